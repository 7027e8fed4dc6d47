// The panels the top bar's neighbours open, in the panel-open test: the pacification panel from a
// shown pacification icon, and the feature tip's panels from the tip's own button.
#include "city/FunctionTip.h"
#include "city/PingLuanIcon.h"
#include "core/Global.h"
#include "engine/Layer.h"
#include "support/PanelRegistry.h"
#include "tower/LimitTimeWarView.h"
#include "ui/PopUpViewManager.h"

namespace testsupport {

namespace {

// A kind-1 tip of id put up on the popup layer as the city scene does; tip then does what its
// button does.
FunctionTip* tipOnPopup(int id) {
    FunctionTip* tip = FunctionTip::create(nullptr);
    tip->setMsg(1, id);
    if (engine::Layer* popup = Singleton<Global>::instance()->getPopupLayer())
        popup->addChild(tip, 0, PopUpViewManager::kFunctionTipTag);
    Singleton<PopUpViewManager>::instance()->setShowFunTip(true);
    return tip;
}

} // namespace

void registerCityPanelsTopUI(PanelRegistry::Table& table) {
    PanelEntry pacification;
    pacification.name = "pacification panel";
    pacification.sendsRequest = false;
    pacification.open = [](int) {
        PingLuanIcon* icon = PingLuanIcon::create();
        if (engine::Layer* popup = Singleton<Global>::instance()->getPopupLayer()) popup->addChild(icon);
        icon->setVisible(true);
        icon->openView(nullptr);
    };
    PanelRegistry::add(table, LimitTimeWarView::kViewId, std::move(pacification));

    struct Row {
        int viewId;
        int tipId;
        const char* name;
    };
    const Row rows[] = {{562, 4, "friends' interaction panel"}, {170, 7, "training panel"}};
    for (const Row& row : rows) {
        PanelEntry entry;
        entry.name = row.name;
        entry.sendsRequest = false;
        entry.open = [tipId = row.tipId](int) { tipOnPopup(tipId)->callFunc(nullptr); };
        PanelRegistry::add(table, row.viewId, std::move(entry));
    }
}

} // namespace testsupport
