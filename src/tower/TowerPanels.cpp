#include "tower/TowerPanels.h"

#include "battle/BattleViewIds.h"
#include "city/CityViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "shop/ShopPages.h"
#include "tower/BuyBuffPanel.h"
#include "tower/HeroTowerPanel.h"
#include "tower/HeroTowerResultPanel.h"
#include "tower/LimitTimeFinish.h"
#include "tower/LimitTimeWarView.h"
#include "tower/MushoudenController.h"
#include "tower/MushoudenView.h"
#include "tower/SelectPartnerView.h"
#include "tower/SiegeAttack.h"
#include "tower/TowerViewIds.h"
#include "tower/heroRank.h"
#include "tower/heroRewardPanel.h"
#include "tower/model/TeamWardInfo.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace {
// The team instances: one page per difficulty; args.first 1 when coming back from the partner
// selection or a sweep, which opens the difficulty prepared last.
void openTeamInstances(const PanelArgs& args) {
    engine::RefPtr<MushoudenView> pages[3];
    for (int d = 1; d <= 3; ++d) {
        pages[d - 1] = MushoudenView::create(d);
        if (!pages[d - 1]) return;
    }
    xTab* tabs = xTab::create(pages[0]->getContentSize(), 1);
    if (!tabs) return;
    // The tab takes over one reference of each page.
    for (auto& page : pages)
        page->retain();
    tabs->initWithLayers(pages[0].get(), pages[1].get(), pages[2].get(), nullptr);
    tabs->intiLabel(panelText("MushoudenView1").c_str(), panelText("MushoudenView2").c_str(),
                    panelText("MushoudenView3").c_str(), nullptr);
    for (auto& page : pages)
        tabs->addFun(page.get(), callfuncO_selector(MushoudenView::refresh), nullptr);
    int index = args.first == 1 ? MushoudenController::m_nBackupIndex - 1 : 0;
    if (index < 0 || index > 2) index = 0;
    // On the first tab the task guide may ask for the difficulty it leads to.
    if (index == 0) {
        TaskIndexController* guide = tasks();
        const int tab = guide->getNumbyTag("tabtag");
        if (guide->getNumbyTag("markflag") == 102 && guide->getNumbyTag("t_tag") == 4 && tab >= 1 && tab <= 3)
            index = tab - 1;
    }
    tabs->switchTo(index);
    PopUpViewManager* manager = panels();
    manager->PopUpView(tabs, ViewIds::kTeamInstanceFirst, {});
    if (player()->getCurrScene() != kSceneCity)
        manager->addCloseViewCallBack(ViewIds::kTeamInstanceFirst, pages[0].get(),
                                      callfuncO_selector(MushoudenView::toCheckGotoCity), nullptr);
    pages[index]->updateView();
}
// The hero tower from the city: a window of three tabs (the tower, the ranking hub, the diamond store)
// on the tab args.second (the ranking hub coming back from the full ranking), whose return goes back
// to the battle modes. From inside the battle (args.first not 1) the tower alone in its frame.
void openHeroTower(const PanelArgs& args) {
    PopUpViewManager* manager = panels();
    if (args.first != 1) {
        manager->frame(ViewIds::kHeroTower, args);
        return;
    }
    engine::RefPtr<HeroTowerPanel> tower(HeroTowerPanel::create());
    engine::RefPtr<heroRewardPanel> hub(heroRewardPanel::create());
    const ExchangeStorePage store = makeExchangeStorePage(7, false);
    engine::RefPtr<BaseView> storeView;
    if (store.view) {
        storeView = store.view;
        store.view->release();
    }
    if (!tower || !hub || !storeView) return;
    if (manager->getPanelById(ViewIds::kBattleEntry)) manager->close(ViewIds::kBattleEntry);
    xTab* tabs = xTab::create(tower->getContentSize(), 1);
    if (!tabs) return;
    // The tab takes over one reference of each page.
    tower->retain();
    hub->retain();
    storeView->retain();
    tabs->initWithLayers(tower.get(), hub.get(), storeView.get(), nullptr);
    tabs->intiLabel(panelText("herobattle").c_str(), panelText("pmjlTitle").c_str(),
                    panelText("blacksmithTitle").c_str(), nullptr);
    tabs->addFun(tower.get(), callfuncO_selector(HeroTowerPanel::updataView), engine::Integer::create(1));
    tabs->addFun(hub.get(), callfuncO_selector(heroRewardPanel::showInfo), nullptr);
    tabs->addFun(storeView.get(), store.askBalance, nullptr);
    tabs->switchTo(args.second == heroRewardPanel::kRankingTab ? heroRewardPanel::kRankingTab : 0);
    // The window's return is the tower's from the city: back to the battle modes.
    manager->PopUpView(tabs, ViewIds::kHeroTower, {.returnViewId = ViewIds::kBattleEntry, .titleColor = 45});
}
// The instance of id the keeper holds; null when the instance list has not named it.
TeamWardInfo* instanceOf(int wardId) {
    for (engine::Object* o : *Singleton<MushoudenController>::instance()->getAllInstances())
        if (auto* ward = static_cast<TeamWardInfo*>(o); ward->m_teamWardId == wardId) return ward;
    return nullptr;
}
} // namespace

void registerTowerPanels(PanelCatalog& catalog) {
    // The buff offers (obj) with the usable score (first) and whether the tower was entered from the
    // city (second), at the screen's centre; without a pop-up layer over the running scene.
    catalog.add({.viewId = ViewIds::kBuyBuff,
                 .name = "BuyBuffPanel",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     BuyBuffPanel* dialog = BuyBuffPanel::create(dynamic_cast<engine::Dictionary*>(args.obj),
                                                                 args.first, args.second != 0);
                     if (!dialog) return nullptr;
                     dialog->ignoreAnchorPointForPosition(false);
                     dialog->setAnchorPoint(engine::Point(0.5f, 0.5f));
                     dialog->setPosition(global()->getScreenCenter());
                     return dialog;
                 },
                 .orRunningScene = true});
    catalog.add(
        {.viewId = ViewIds::kTeamInstanceFirst, .name = "team instance tabs", .open = openTeamInstances});
    // The partner selection of the instance args.first (one the instance list named), asking its first
    // page once shown; outside the city its close leaves for the city.
    catalog.add({.viewId = ViewIds::kTeamInstanceSecond,
                 .name = "SelectPartnerView",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return instanceOf(args.first) ? SelectPartnerView::create() : nullptr;
                 },
                 .titleKey = "SelectPartner",
                 .titleColour = 45,
                 .back = callfunc_selector(SelectPartnerView::returnToInstances),
                 .shown =
                     [](BaseView* panel, const PanelArgs& args) {
                         auto* view = static_cast<SelectPartnerView*>(panel);
                         view->keepWayToCity();
                         view->updateView(instanceOf(args.first));
                     }});
    catalog.add({.viewId = ViewIds::kLimitTimeWar,
                 .name = "LimitTimeWarView",
                 .make = [](const PanelArgs&) -> BaseView* {
                     LimitTimeWarView* view = LimitTimeWarView::create();
                     if (view) view->updateView();
                     return view;
                 },
                 .titleKey = "scouring_title"});
    // The siege, in the standard frame, asking for its opponents once shown.
    catalog.add(
        {.viewId = ViewIds::kSiegeAttack,
         .name = "SiegeAttack",
         .make = [](const PanelArgs&) -> BaseView* { return SiegeAttack::create(); },
         .titleKey = "quickFun5",
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<SiegeAttack*>(panel)->refresh(); }});
    // The hero tower: from the city its window (openHeroTower); inside the battle alone, asking for its
    // run once shown, its close leaving for the city.
    catalog.add({.viewId = ViewIds::kHeroTower,
                 .name = "HeroTowerPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return HeroTowerPanel::create(); },
                 .open = openHeroTower,
                 .titleKey = "statusBarBtnLabel6",
                 .back = callfunc_selector(HeroTowerPanel::returnFightPanel),
                 .shown =
                     [](BaseView* panel, const PanelArgs& args) {
                         static_cast<HeroTowerPanel*>(panel)->updataView(engine::Integer::create(args.first));
                     }});
    // The full daily ranking, filled from the kept run once shown; its return brings the hero tower
    // window back on the ranking tab.
    catalog.add(
        {.viewId = ViewIds::kHeroTowerRanking,
         .name = "heroRank",
         .make = [](const PanelArgs&) -> BaseView* { return heroRank::create(); },
         .titleKey = "HeroRankList",
         .titleColour = 45,
         .back = callfunc_selector(heroRank::returnToHreoTower),
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<heroRank*>(panel)->updateCell(); }});
    // The ends of the tower's fights, laid by the battle scenes into themselves: the hero tower's result
    // (args.obj the fight's result), the timed war's finish after a lost fight (args.obj the result,
    // args.first the damage dealt, args.second the war).
    catalog.add({.name = "HeroTowerResultPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return HeroTowerResultPanel::create(dynamic_cast<engine::Dictionary*>(args.obj));
                 },
                 .inScene = true});
    catalog.add({.name = "LimitTimeFinish",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     LimitTimeFinish* finish = LimitTimeFinish::create();
                     if (finish)
                         finish->initWithData(dynamic_cast<engine::Dictionary*>(args.obj), args.first,
                                              args.second);
                     return finish;
                 },
                 .inScene = true});
}
