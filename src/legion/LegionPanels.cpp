#include "legion/LegionPanels.h"

#include "legion/LegionApplyPanel.h"
#include "legion/LegionContributionPanel.h"
#include "legion/LegionController.h"
#include "legion/LegionCreatePanel.h"
#include "legion/LegionInfoPanel.h"
#include "legion/LegionJoinPanel.h"
#include "legion/LegionLucky.h"
#include "legion/LegionManagementPanel.h"
#include "legion/LegionMemberPanel.h"
#include "legion/LegionRecord.h"
#include "legion/LegionTrasurePanel.h"
#include "legion/LegionViewIds.h"
#include "ui/NodeFit.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <string>

namespace {
// The create page first; the join page asks for its legions each time its tab is chosen.
void openCreateJoin(const PanelArgs&) {
    // A window that is shown stays as it is.
    if (panels()->getViewById(ViewIds::kLegionCreateJoin)) return;
    engine::RefPtr<LegionCreatePanel> create(LegionCreatePanel::create());
    engine::RefPtr<LegionJoinPanel> join(LegionJoinPanel::create());
    if (!create || !join) return;
    xTab* window = xTab::create(create->getContentSize(), 1);
    if (!window) return;
    create->retain();
    join->retain();
    window->initWithLayers(create.get(), join.get(), nullptr);
    const std::string createTitle = panelText("legionCreateTile"), joinTitle = panelText("legionJoinTile");
    window->intiLabel(createTitle.c_str(), joinTitle.c_str(), nullptr);
    // One callback a page, so that switching by index reaches the join page's own.
    window->addFun(create.get(), callfuncO_selector(LegionCreatePanel::shown), nullptr);
    window->addFun(join.get(), callfuncO_selector(LegionJoinPanel::refresh), nullptr);
    window->switchTo(0);
    panels()->PopUpView(window, ViewIds::kLegionCreateJoin, {.title = ""});
}

// The members first (they ask for their first page at once), the applicants on their tab.
void openMembers(const PanelArgs&) {
    if (panels()->getViewById(ViewIds::kLegionMembers)) return;
    engine::RefPtr<LegionMemberPanel> members(LegionMemberPanel::create());
    engine::RefPtr<LegionApplyPanel> applicants(LegionApplyPanel::create());
    if (!members || !applicants) return;
    xTab* window = xTab::create(members->getContentSize(), 1);
    if (!window) return;
    members->retain();
    applicants->retain();
    window->initWithLayers(members.get(), applicants.get(), nullptr);
    const std::string memberTitle = panelText("legionMenberShowTile"),
                      applyTitle = panelText("legionMenberApplyJoin");
    window->intiLabel(memberTitle.c_str(), applyTitle.c_str(), nullptr);
    window->addFun(members.get(), callfuncO_selector(LegionMemberPanel::refresh), nullptr);
    window->addFun(applicants.get(), callfuncO_selector(LegionApplyPanel::refresh), nullptr);
    window->switchTo(0);
    panels()->PopUpView(window, ViewIds::kLegionMembers, {.title = ""});
}

// The settings of the current legion record first, the log on its tab (page 1 each time it is chosen).
// The legion information panel goes first; the opener registers its own close call on the id.
void openManagement(const PanelArgs&) {
    if (panels()->getViewById(ViewIds::kLegionManagement)) return;
    panels()->close(ViewIds::kLegionInfo);
    engine::RefPtr<LegionManagementPanel> settings(LegionManagementPanel::create());
    engine::RefPtr<LegionRecord> log(LegionRecord::create());
    if (!settings || !log) return;
    const LegionModel* record = Singleton<LegionController>::instance()->getMyLegionModel();
    settings->initInfo(record->getLegionFlag(), record->getAllowState(), record->getNotice().c_str());
    xTab* window = xTab::create(settings->getContentSize(), 1);
    if (!window) return;
    settings->retain();
    log->retain();
    window->initWithLayers(settings.get(), log.get(), nullptr);
    const std::string settingsTitle = panelText("legionManagementTile"), logTitle = panelText("LegoinRecord");
    window->intiLabel(settingsTitle.c_str(), logTitle.c_str(), nullptr);
    window->addFun(settings.get(), callfuncO_selector(LegionManagementPanel::refresh), nullptr);
    window->addFun(log.get(), callfuncO_selector(LegionRecord::refresh), nullptr);
    window->switchTo(0);
    panels()->PopUpView(window, ViewIds::kLegionManagement, {.title = ""});
}
} // namespace

void registerLegionPanels(PanelCatalog& catalog) {
    // The contribution box, centred, once at a time; its opener gives it the steps, the model and the
    // call after a contribution.
    catalog.add({.viewId = ViewIds::kLegionContribution,
                 .name = "LegionContributionPanel",
                 .layer = [](const PanelArgs&) -> engine::Node* {
                     LegionContributionPanel* panel = LegionContributionPanel::create();
                     centreInWindow(panel);
                     return panel;
                 },
                 .layerTag = LegionContributionPanel::kTag,
                 .under = LayerUnder::Kept});
    catalog.add(
        {.viewId = ViewIds::kLegionCreateJoin, .name = "legion create-or-join tabs", .open = openCreateJoin});
    catalog.add({.viewId = ViewIds::kLegionMembers, .name = "legion member tabs", .open = openMembers});
    catalog.add(
        {.viewId = ViewIds::kLegionManagement, .name = "legion management tabs", .open = openManagement});
    // The information of the current legion record, asked for once it is framed.
    catalog.add({.viewId = ViewIds::kLegionInfo,
                 .name = "LegionInfoPanel",
                 .make = [](const PanelArgs&) -> BaseView* {
                     return LegionInfoPanel::create(
                         Singleton<LegionController>::instance()->getMyLegionModel());
                 },
                 .titleColour = 45,
                 .shown = [](BaseView* panel,
                             const PanelArgs&) { static_cast<LegionInfoPanel*>(panel)->refresh(); }});
    // The boxes on the contribution the controller holds now.
    catalog.add({.viewId = ViewIds::kLegionTreasure,
                 .name = "LegionTrasurePanel",
                 .make = [](const PanelArgs&) -> BaseView* {
                     return LegionTrasurePanel::create(
                         Singleton<LegionController>::instance()->getCurContribution());
                 },
                 .titleKey = "legionCapsule",
                 .titleColour = 45});
    // Its return leads back to the boxes.
    catalog.add({.viewId = ViewIds::kLegionLucky,
                 .name = "LegionLucky",
                 .make = [](const PanelArgs&) -> BaseView* { return LegionLucky::create(); },
                 .titleKey = "legionLucky",
                 .titleColour = 45,
                 .back = callfunc_selector(LegionLucky::returnBlessingPanel)});
}
