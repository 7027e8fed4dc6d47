#include "generals/GeneralsPanels.h"

#include "engine/Create.h"
#include "generals/GeneralDetailsInfo.h"
#include "generals/GeneralExclusiveSkill.h"
#include "generals/GeneralForward.h"
#include "generals/GeneralTrain.h"
#include "generals/GeneralsInfoControl.h"
#include "generals/GeneralsViewIds.h"
#include "generals/RecruitgMessage.h"
#include "generals/SkillUpAnimation.h"
#include "recruit/RecruitViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace {

// The recruit's specialist skill list under its id.
constexpr const char* kSpecialistSkills = "specialist skills";

// The generals window of a layout, its pages handed to the container, which asks for the generals: the
// exclusive skill page alone (100004), the details and exclusive skill pages (553, layout 3) or the
// exclusive skill page and the recruit's specialist skill list, made by its id (553, layout 4). A page
// that cannot be made shows nothing.
void openGeneralsWindow(eOpenPanelType layout, int userId) {
    GeneralsInfoControl* control = GeneralsInfoControl::instance();
    control->prepare(layout, userId);
    // The pages' one reference each goes to their frame or tab.
    auto skill = engine::RefPtr<GeneralExclusiveSkill>::adopt(new GeneralExclusiveSkill());
    if (layout == kOpenPanelSkill) {
        panels()->PopUpView(skill.get(), ViewIds::kGeneralExclusiveSkill,
                            {.title = panelText("userspecialist")});
        panels()->addCloseViewCallBack(ViewIds::kGeneralExclusiveSkill, control,
                                       callfuncO_selector(GeneralsInfoControl::onWindowClosed), nullptr);
        control->showPages(nullptr, skill.get());
        return;
    }
    xTab* tab = xTab::create(skill->getContentSize(), 1);
    if (!tab) return;
    GeneralDetailsInfo* details = nullptr;
    engine::RefPtr<BaseView> skills;
    if (layout == kOpenPanelInfoAndSkill) {
        auto page = engine::RefPtr<GeneralDetailsInfo>::adopt(new GeneralDetailsInfo());
        if (!page->initView()) return;
        details = page.get();
        page->retain(); // the tab takes these references over
        skill->retain();
        tab->initWithLayers(details, skill.get(), nullptr);
        const std::string first = panelText("infoTitle");
        const std::string second = panelText("userspecialist");
        tab->intiLabel(first.c_str(), second.c_str(), nullptr);
    } else {
        skills = PanelCatalog::shared().make(ViewIds::kUserSkill, {.panel = kSpecialistSkills});
        if (!skills) return;
        skill->retain();
        skills->retain();
        tab->initWithLayers(skill.get(), skills.get(), nullptr);
        const std::string first = panelText("userspecialist");
        const std::string second = panelText("UserSkill3");
        tab->intiLabel(first.c_str(), second.c_str(), nullptr);
    }
    tab->switchTo(0);
    tab->setCloseCallBackFun(control, callfunc_selector(GeneralsInfoControl::onTabClosed));
    panels()->PopUpView(tab, ViewIds::kGeneralsInfoControl, {.title = ""});
    // The list loads once the window is up, as its row does when opened alone.
    const PanelEntry* row =
        skills ? PanelCatalog::shared().find(ViewIds::kUserSkill, kSpecialistSkills) : nullptr;
    if (row && row->shown) row->shown(skills.get(), {});
    control->showPages(details, skill.get());
}

} // namespace

void registerGeneralsPanels(PanelCatalog& catalog) {
    // A skill's level-up (first: the skill), closing itself after a while or on a touch outside.
    catalog.add({.viewId = ViewIds::kSkillUp,
                 .name = "SkillUpAnimation",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     return engine::create<SkillUpAnimation>(args.first);
                 }});
    // The general window: the layout the opener names (4 unless it names 3), for a player id or the
    // player's own.
    catalog.add({.viewId = ViewIds::kGeneralsInfoControl,
                 .name = "GeneralsInfoControl",
                 .open = [](const PanelArgs& args) {
                     const eOpenPanelType layout = args.first == kOpenPanelInfoAndSkill
                                                       ? kOpenPanelInfoAndSkill
                                                       : kOpenPanelDetailAndSkill;
                     openGeneralsWindow(layout, args.second);
                 }});
    catalog.add({.viewId = ViewIds::kGeneralExclusiveSkill,
                 .name = "GeneralExclusiveSkill",
                 .open = [](const PanelArgs& args) { openGeneralsWindow(kOpenPanelSkill, args.second); }});
    // The training window of a building (args.first): the common and card training tabs, each refreshed
    // when shown; the guide then points at the common page's button.
    catalog.add({.viewId = ViewIds::kGeneralTrain, .name = "GeneralTrain", .open = [](const PanelArgs& args) {
                     // The tab takes over the pages' references.
                     auto common = engine::RefPtr<GeneralTrain>::adopt(new GeneralTrain(args.first, 1));
                     auto card = engine::RefPtr<GeneralTrain>::adopt(new GeneralTrain(args.first, 3));
                     xTab* tab = xTab::create(common->getContentSize(), 1);
                     if (!tab) return;
                     common->retain();
                     card->retain();
                     tab->initWithLayers(common.get(), card.get(), nullptr);
                     const std::string first = panelText("commonTrain");
                     const std::string second = panelText("carTrain");
                     tab->intiLabel(first.c_str(), second.c_str(), nullptr);
                     tab->addFun(common.get(), callfuncO_selector(GeneralTrain::refresh), nullptr);
                     tab->addFun(card.get(), callfuncO_selector(GeneralTrain::refresh), nullptr);
                     tab->switchTo(0);
                     panels()->PopUpView(tab, ViewIds::kGeneralTrain, {.title = ""});
                     common->PointToTrainBtnOrSetBtn();
                 }});
    // The advancement panel, asking its candidates once shown.
    catalog.add({.viewId = ViewIds::kGeneralForward,
                 .name = "GeneralForward",
                 .make = [](const PanelArgs&) -> BaseView* { return GeneralForward::create(); },
                 .titleKey = "generalforward",
                 .shown = [](BaseView* panel,
                             const PanelArgs&) { static_cast<GeneralForward*>(panel)->refresh(nullptr); }});
    // The general window's advancement page, reloaded when its tab is chosen.
    catalog.add({.viewId = ViewIds::kGeneralForwardPage,
                 .name = "GeneralForward page",
                 .make = [](const PanelArgs&) -> BaseView* { return GeneralForward::create(); },
                 .page = true,
                 .reload = callfuncO_selector(GeneralForward::refresh)});
    // The general window's details page, reloaded when its tab is chosen or the window shows on it.
    catalog.add(
        {.viewId = ViewIds::kGeneralDetailsPage,
         .name = "GeneralDetailsInfo",
         .make = [](const PanelArgs&) -> BaseView* { return GeneralDetailsInfo::create(); },
         .shown = [](BaseView* panel,
                     const PanelArgs&) { static_cast<GeneralDetailsInfo*>(panel)->callGeneralInfo(); },
         .page = true,
         .reload = callfuncO_selector(GeneralDetailsInfo::callGeneralInfo)});
    // One offer of the recruiting hall in detail: the building and the offer's slot. Opened from the hall
    // (a return target given), its return reopens the hall.
    catalog.add(
        {.viewId = ViewIds::kRecruitgMessage, .name = "RecruitgMessage", .open = [](const PanelArgs& args) {
             RecruitgMessage* panel = RecruitgMessage::create(args.first, args.second);
             if (!panel) return;
             PopUpOptions options{.title = panelText("generalInfo")};
             if (args.returnViewId > 0) {
                 options.target = panel;
                 options.openCallback = callfunc_selector(RecruitgMessage::backtoRecruitView);
             }
             panels()->PopUpView(panel, ViewIds::kRecruitgMessage, options);
         }});
}
