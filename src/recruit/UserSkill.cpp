#include "recruit/UserSkill.h"

#include "generals/GeneralsInfoControl.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace {
void openTabs(int viewId, int firstType, const char* firstKey, int secondType, const char* secondKey) {
    // The tab panel takes the pages' one reference each.
    auto* first = new UserSkill(firstType);
    auto* second = new UserSkill(secondType);
    xTab* tab = xTab::create(first->getContentSize(), 1);
    if (!tab) {
        first->release();
        second->release();
        return;
    }
    tab->initWithLayers(first, second, nullptr);
    const std::string a = panelText(firstKey);
    const std::string b = panelText(secondKey);
    tab->intiLabel(a.c_str(), b.c_str(), nullptr);
    tab->addFun(first, callfuncO_selector(UserSkill::refresh), nullptr);
    tab->addFun(second, callfuncO_selector(UserSkill::refresh), nullptr);
    tab->switchTo(0);
    Singleton<PopUpViewManager>::instance()->PopUpView(tab, viewId, {.title = ""});
    first->refresh();
}
} // namespace

UserSkill::UserSkill(int type) : m_type(type) {
    BaseView::init();
    // The page size until the rows join.
    setContentSize(engine::Size(800, 480));
}

UserSkill* UserSkill::create(int type) {
    auto* page = new UserSkill(type);
    page->autorelease();
    return page;
}

void UserSkill::openSkillTabs() {
    openTabs(kViewId, 1, "userunique", 3, "userspecialist");
}

void UserSkill::openGeneralSkills() {
    // The general window owns view 553: its exclusive skill page beside the specialist skills.
    GeneralsInfoControl::instance()->openPanel(kOpenPanelDetailAndSkill, 0, false);
}

void UserSkill::refresh(engine::Object*) {}
