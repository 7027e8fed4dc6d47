#include "arena/ArenaPanels.h"

#include "arena/ArenaPanel.h"
#include "arena/ArenaRank.h"
#include "arena/ArenaShop.h"
#include "arena/ArenaViewIds.h"
#include "arena/BattleReportPanel.h"
#include "arena/ContactReception.h"
#include "arena/MatchPannel.h"
#include "arena/MyVassal.h"
#include "arena/PVPSelectView.h"
#include "arena/PeriodReward.h"
#include "arena/PlayPorceView.h"
#include "arena/RankingEntrance.h"
#include "arena/RankingPanel.h"
#include "arena/ResistView.h"
#include "arena/Revenge.h"
#include "arena/WeekReward.h"
#include "buildings/BuildingsViewIds.h"
#include "city/CityViewIds.h"
#include "engine/Create.h"
#include "generals/model/GeneralListModel.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <string>

namespace {
// The weekly and season rewards of the dan, as two tabs.
void openRewards(const PanelArgs& args) {
    engine::RefPtr<PeriodReward> period(PeriodReward::create(args.first));
    engine::RefPtr<WeekReward> week(WeekReward::create(args.first));
    if (!period || !week) return;
    xTab* window = xTab::create(period->getContentSize(), 1);
    if (!window) return;
    // The window takes over these references.
    period->retain();
    week->retain();
    window->initWithLayers(period.get(), week.get(), nullptr);
    const std::string weekly = panelText("weekAward"), season = panelText("PeriodReward");
    window->intiLabel(weekly.c_str(), season.c_str(), nullptr);
    window->addFun(period.get(), callfuncO_selector(PeriodReward::refresh), nullptr);
    window->addFun(week.get(), callfuncO_selector(WeekReward::refresh), nullptr);
    window->switchTo(0);
    // The frame's return runs on the tab window, not on its pages: the return road back to the arena
    // stands for the season page's own.
    panels()->PopUpView(window, ViewIds::kWeekReward, {.title = "", .returnViewId = ViewIds::kArena});
}
} // namespace

void registerArenaPanels(PanelCatalog& catalog) {
    // The battle reports of the battle report model, as the city has read them.
    catalog.add({.viewId = ViewIds::kBattleReport,
                 .name = "BattleReportPanel",
                 .make = [](const PanelArgs&) -> BaseView* {
                     BattleReportPanel* panel = BattleReportPanel::create();
                     if (panel) {
                         panel->initView();
                         panel->showReports();
                     }
                     return panel;
                 },
                 .titleKey = "battleReport"});
    // The battle entry's pages: the reports, asked of the server when their tab is chosen, and the foes.
    catalog.add({.viewId = ViewIds::kBattleReportPage,
                 .name = "BattleReportPanel page",
                 .make = [](const PanelArgs&) -> BaseView* {
                     BattleReportPanel* panel = BattleReportPanel::create();
                     if (panel) panel->initView();
                     return panel;
                 },
                 .page = true,
                 .reload = callfuncO_selector(BattleReportPanel::callBattleReportFromService)});
    catalog.add({.viewId = ViewIds::kRevengePage,
                 .name = "Revenge",
                 .make = [](const PanelArgs&) -> BaseView* { return engine::create<Revenge>(); },
                 .page = true,
                 .reload = callfuncO_selector(Revenge::refresh)});
    // The vassal office's windows the hub opens: the vassals of a building (first) on a start tab
    // (second), with the guide's hand on its tab, and its resist panel, filled at once from the
    // roster's resist list.
    catalog.add({.viewId = ViewIds::kMyVassal,
                 .name = "MyVassal",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return MyVassal::makeWindow(args.first, args.second);
                 },
                 .shown =
                     [](BaseView* panel, const PanelArgs&) {
                         xTab* window = dynamic_cast<xTab*>(panel);
                         if (auto* page =
                                 window ? dynamic_cast<MyVassal*>(window->getViewByIndex(0)) : nullptr)
                             page->pointtabIndex(ViewIds::kMyVassal);
                     }});
    catalog.add({.viewId = ViewIds::kResist,
                 .name = "ResistView",
                 .make = [](const PanelArgs& args) { return newPanel<ResistView>(args.first); },
                 .titleKey = "resist",
                 .shown =
                     [](BaseView* panel, const PanelArgs&) {
                         static_cast<ResistView*>(panel)->resistInfoCallback(
                             Singleton<GeneralListModel>::instance()->getResistInfo());
                     }});
    // The matching dialog of a fight kind (first) over the fight choice, which stays open under it.
    catalog.add(
        {.viewId = ViewIds::kMatch,
         .name = "MatchPannel",
         .layer = [](const PanelArgs& args) -> engine::Node* { return MatchPannel::create(args.first); }});
    // Its return button leads to the game menu.
    catalog.add({.viewId = ViewIds::kRankingEntrance,
                 .name = "RankingEntrance",
                 .make = [](const PanelArgs&) -> BaseView* { return RankingEntrance::create(); },
                 .titleKey = "GameMenuName_3",
                 .titleColour = 45,
                 .back = callfunc_selector(RankingEntrance::callBackFun)});
    // The same entrance from the main interface's game-menu icon: no call of its own on return.
    catalog.add({.viewId = ViewIds::kRankingEntrance,
                 .name = "main interface leaderboards",
                 .make = [](const PanelArgs&) -> BaseView* { return RankingEntrance::create(); },
                 .titleKey = "GameMenuName_3",
                 .titleColour = 45,
                 .sharesId = true});
    // The boards by type, each under its own id; their return leads back to the entrance, and each asks
    // for its first page once framed.
    static const struct {
        int viewId;
        int rankType;
        const char* title;
    } kBoards[] = {{ViewIds::kHonourBoard, 2, "RankType_2"}, {ViewIds::kLevelBoard, 1, "RankType_1"},
                   {ViewIds::kPowerBoard, 4, "RankType_4"},  {ViewIds::kRankFightBoard, 3, "RankType_3"},
                   {ViewIds::kLegionBoard, 5, "RankType_5"}, {ViewIds::kEmptyBoard, 6, "RankType_6"}};
    for (const auto& board : kBoards) {
        const int type = board.rankType;
        catalog.add({.viewId = board.viewId,
                     .name = "RankingPanel",
                     .make = [type](const PanelArgs&) -> BaseView* { return RankingPanel::create(0, type); },
                     .titleKey = board.title,
                     .titleColour = 45,
                     .back = callfunc_selector(RankingPanel::backToEntrance),
                     .shown = [](BaseView* panel,
                                 const PanelArgs&) { static_cast<RankingPanel*>(panel)->onData(); }});
    }
    // The board of the activities' jumps (first: the rank type, 1 to 6; the combat-power board else),
    // titled by the opener; its return only closes it.
    catalog.add(
        {.viewId = ViewIds::kPowerBoard,
         .name = "activity jump board",
         .make = [](const PanelArgs& args) -> BaseView* {
             return RankingPanel::create(0, args.first >= 1 && args.first <= 6 ? args.first : 4);
         },
         .titleKey = "RankType_4",
         .titleColour = 45,
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<RankingPanel*>(panel)->onData(); },
         .sharesId = true});
    // Today's rank-fight board, from the rank-fight window; its return opens that window again.
    catalog.add(
        {.viewId = ViewIds::kTodayRankings,
         .name = "RankingPanel",
         .make = [](const PanelArgs&) -> BaseView* { return RankingPanel::create(1, 3); },
         .titleKey = "TodayRankings",
         .titleColour = 45,
         .back = callfunc_selector(RankingPanel::backToRankFight),
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<RankingPanel*>(panel)->onData(); }});
    // The customer contact form; its return leads to the game menu.
    catalog.add({.viewId = ViewIds::kContactReception,
                 .name = "ContactReception",
                 .make = [](const PanelArgs&) -> BaseView* { return ContactReception::create(); },
                 .titleColour = 45,
                 .back = callfunc_selector(ContactReception::callBackFun)});
    // The arena, full screen.
    catalog.add({.viewId = ViewIds::kArena,
                 .name = "ArenaPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return ArenaPanel::create(); },
                 .frameStyle = 3});
    // The arena's windows, opened as its buttons open them (the dan in first).
    catalog.add(
        {.viewId = ViewIds::kArenaRank,
         .name = "ArenaRank",
         .make = [](const PanelArgs&) -> BaseView* { return ArenaRank::create(1); },
         .titleKey = "ArenaRank",
         .titleColour = 45,
         .back = callfunc_selector(ArenaRank::BacktoArena),
         .shown = [](BaseView* rank, const PanelArgs&) { static_cast<ArenaRank*>(rank)->refresh(); }});
    catalog.add({.viewId = ViewIds::kArenaShop,
                 .name = "ArenaShop",
                 .make = [](const PanelArgs& args) -> BaseView* { return ArenaShop::create(args.first); },
                 .titleKey = "arenashop",
                 .titleColour = 45,
                 .back = callfunc_selector(ArenaShop::BacktoArena)});
    // The player-versus-player entry; the opener's object is its owner.
    catalog.add({.viewId = ViewIds::kPVPSelect,
                 .name = "PVPSelectView",
                 .make = [](const PanelArgs& args) -> BaseView* { return PVPSelectView::create(args.obj); },
                 .titleKey = "jingJiChang"});
    catalog.add({.viewId = ViewIds::kWeekReward, .name = "arena reward tabs", .open = openRewards});
    // The drill ground's window, full screen, on the opener's page (args.first: the arena unless it
    // names the rewards), its store full screen unless args.second asks it inside the frame, its rewards
    // page refreshed too when args.third asks it; its return goes to the opener's return target, if any:
    // the battle window's (its opener names it, lying below this feature) is PlayPorceView's
    // returnfightPanel. Every opener comes this one way.
    catalog.add({.viewId = ViewIds::kPlayPorce,
                 .name = "drill-ground tabs",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return PlayPorceView::createRankWindow(args.second != PlayPorceView::kStoreInFrame);
                 },
                 .open =
                     [](const PanelArgs& args) {
                         PanelArgs framed = args;
                         if (framed.returnViewId == ViewIds::kBattleEntry) {
                             framed.returnViewId = 0;
                             framed.returnAction = &PlayPorceView::returnfightPanel;
                         }
                         panels()->frame(ViewIds::kPlayPorce, framed);
                     },
                 .frameStyle = 7,
                 .shown =
                     [](BaseView* panel, const PanelArgs& args) {
                         PlayPorceView::showPage(static_cast<xTab*>(panel), args.first,
                                                 args.third == PlayPorceView::kRefreshRewards);
                     }});
}
