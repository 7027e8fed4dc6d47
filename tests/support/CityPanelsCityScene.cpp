// The city scene's panels in the panel-open test: the game menu (240) and the leaderboard list it opens
// (79), the improve-ability tip (353) and the sign-in tabs (331) of the panels after a login, each
// opened as the game opens it.
#include "activities/SignIn_New.h"
#include "arena/RankingEntrance.h"
#include "city/GameMainMenuPanel.h"
#include "resources/LanguageManager.h"
#include "rewards/ImproveAbilityTip.h"
#include "rewards/RewardByMonth.h"
#include "support/PanelRegistry.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace testsupport {

namespace {
std::string text(const char* key) {
    return Singleton<LanguageManager>::instance()->getLanguageByKey(key, nullptr, nullptr);
}
PopUpViewManager* panels() {
    return Singleton<PopUpViewManager>::instance();
}
// Sets sendsRequest to false for every panel built through it; a panel that sends a request on
// opening needs its entry filled in differently.
PanelEntry entryOf(const char* name, int style, std::function<void(int)> open) {
    PanelEntry entry;
    entry.name = name;
    entry.frameStyle = style;
    entry.sendsRequest = false;
    entry.open = std::move(open);
    return entry;
}
} // namespace

void registerCityScenePanels(PanelRegistry::Table& table) {
    // The view id is ignored because the menu's own open() shows it.
    PanelRegistry::add(table, GameMainMenuPanel::kViewId,
                       entryOf("game menu", 0, [](int) { GameMainMenuPanel::open(); }));
    PanelRegistry::add(table, RankingEntrance::kViewId, entryOf("leaderboard list", 0, [](int viewId) {
                           panels()->PopUpView(
                               RankingEntrance::create(), static_cast<unsigned int>(viewId),
                               {.title = text("GameMenuName_3"),
                                .openCallback = callfunc_selector(RankingEntrance::callBackFun)});
                       }));
    PanelRegistry::add(table, ImproveAbilityTip::kViewId, entryOf("improve-ability tip", 0, [](int viewId) {
                           // Made with new, so this function holds a reference of its own and
                           // gives it up once the panel has been handed to the manager. The panels
                           // made by create() need no such release.
                           auto* tip = new ImproveAbilityTip();
                           panels()->PopUpView(tip, static_cast<unsigned int>(viewId),
                                               {.title = text("ImpAbility_PageTitle")});
                           tip->release();
                       }));
    // The style stands twice, here and in the PopUpView call below; the two must stay equal.
    PanelRegistry::add(table, 331, entryOf("sign-in tabs", 4, [](int viewId) {
                           engine::RefPtr<SignIn_New> signIn(SignIn_New::create());
                           engine::RefPtr<RewardByMonth> monthly(RewardByMonth::create());
                           // The tabs take their size from the sign-in layer, so that layer has to
                           // be made first. The 2 must match the number of labels and layers given
                           // below.
                           xTab* tabs = xTab::create(signIn->getContentSize(), 2);
                           // The null ends the list of labels. Labels and layers are paired by
                           // order: sign-in first, monthly second.
                           tabs->intiLabel(text("ActivitiesName2").c_str(), text("ActivitiesName18").c_str(),
                                           nullptr);
                           // These references are in addition to those of the RefPtrs, which are
                           // dropped when the lambda returns.
                           signIn->retain();
                           monthly->retain();
                           tabs->initWithLayers(signIn.get(), monthly.get(), nullptr);
                           // The first tab is chosen before the panel is shown.
                           tabs->switchTo(0);
                           panels()->PopUpView(tabs, static_cast<unsigned int>(viewId), {.style = 4});
                       }));
}

} // namespace testsupport
