#include "arena/MyVassal.h"

#include "arena/DefeatedGeneral.h"
#include "guide/TaskIndexController.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "widgets/xTab.h"

#include <algorithm>
#include <string>

MyVassal::MyVassal(int buildingId) : m_buildingId(buildingId) {
    // The framed panel size until the page's layout joins.
    setContentSize(engine::Size(800, 480));
}

void MyVassal::refresh(engine::Object*) {
    ++m_refreshes;
}

void MyVassal::pointtabIndex(int viewId) {
    Singleton<TaskIndexController>::instance()->setTabIndexPos(viewId, nullptr, 0);
}

xTab* MyVassal::makeWindow(int buildingId, int tab) {
    BaseView* vassals = newPanel<MyVassal>(buildingId);
    BaseView* defeated = newPanel<DefeatedGeneral>(buildingId);
    xTab* window = xTab::create(vassals->getContentSize(), 1);
    if (!window) return nullptr;
    // The window takes over one reference of each page.
    vassals->retain();
    defeated->retain();
    window->initWithLayers(vassals, defeated, nullptr);
    const std::string mine = panelText("myVassal");
    const std::string beaten = panelText("defeatedGeneral");
    window->intiLabel(mine.c_str(), beaten.c_str(), nullptr);
    window->addFun(vassals, callfuncO_selector(MyVassal::refresh), nullptr);
    window->addFun(defeated, callfuncO_selector(DefeatedGeneral::refresh), nullptr);
    window->switchTo(std::clamp(tab, 0, 1));
    return window;
}
