#include "campaign/CampaignPanels.h"

#include "campaign/BattleRewardPanel.h"
#include "campaign/CampaignLook.h"
#include "campaign/CampaignViewIds.h"
#include "campaign/FightPanel.h"
#include "campaign/PassReward.h"
#include "city/CityViewIds.h"

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "campaign/BattleStartSaoDang.h"
#include "campaign/WorldMapView.h"
#include "campaign/ZhanYiView.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "resources/LanguageManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace {
using namespace campaign_look;

// A chapter's frame: style 4 with the chapter's data, its title in colour 1026, the tool bar left hidden.
PopUpOptions chapterFrame(const std::string& title, engine::Dictionary* params) {
    PopUpOptions options;
    options.title = title;
    options.style = 4;
    options.target = params;
    options.showToolBar = false;
    options.titleColor = 1026;
    return options;
}

std::string textOf(const std::string& key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}
engine::Dictionary* paramsOf(const PanelArgs& args) {
    return dynamic_cast<engine::Dictionary*>(args.obj);
}

// A normal map as viewId. Between the guide's third and fourth hands it shows alone, for the guide to
// point at, returning to the battle modes. Otherwise it is the one page of its window, whose return goes
// to the battle modes (the map's own return road stands for its return callback, which would run on
// the window rather than on the map), unless the data says "hideReturn" 1 (no return) or "afterBattle"
// 1 (the chapter's way back after a campaign battle: no return target).
void openMapWindow(int viewId, const PanelArgs& args) {
    engine::Dictionary* data = paramsOf(args);
    WorldMapView* map = WorldMapView::create(data, 1);
    if (!map) return;
    engine::RefPtr<WorldMapView> hold(map);
    if (texts()->isNewIndex("hand3", "hand4")) {
        panels()->PopUpView(map, static_cast<unsigned int>(viewId),
                            {.title = map->text("normalModel"),
                             .openCallback = callfunc_selector(WorldMapView::returnfightPanel),
                             .returnArg1 = args.first,
                             .style = WorldMapView::kFrameStyle,
                             .target = data});
        map->getData(nullptr);
        return;
    }
    xTab* window = WorldMapView::onePageWindow(map);
    if (!window) return;
    if (intParam(data, "afterBattle", 0) == 1) {
        // The chapter's way back: no title over the map.
        panels()->PopUpView(window, static_cast<unsigned int>(viewId), {.style = WorldMapView::kFrameStyle});
        return;
    }
    const bool hideReturn = intParam(data, "hideReturn", 0) == 1;
    // The return reaches the main interface's battle button by way of the hub (view 349): a tab window's
    // return runs on the window, not on the map page.
    panels()->PopUpView(window, static_cast<unsigned int>(viewId),
                        {.title = map->text("normalModel"),
                         .returnViewId = hideReturn ? 0 : ViewIds::kBattleEntry,
                         .returnArg1 = hideReturn ? 0 : args.first,
                         .style = WorldMapView::kFrameStyle,
                         .target = data,
                         .hideReturn = hideReturn});
}

BaseView* makeSweep(const PanelArgs& args) {
    if (args.operation == kBattleServiceSceneTeamInstance) {
        BattleStartSaoDang* sweep = BattleStartSaoDang::create();
        if (!sweep) return nullptr;
        WarModel* war = WarModel::create();
        war->setWarId(args.first);
        war->setStoryId(args.first);
        war->setNeedPoint(args.second);
        sweep->setData(war);
        sweep->beginSaoDang(args.third, dynamic_cast<engine::Dictionary*>(args.obj), 1);
        return sweep;
    }
    const int warId = args.first > 0 ? args.first : intParam(paramsOf(args), "storyId", 1) * 100 + 1;
    WarModel* war = Singleton<BattleGlobal>::instance()->getBattleServiceController()->getWarSimpleModel(
        warId % 10000 / 100, warId);
    BattleStartSaoDang* sweep = BattleStartSaoDang::create();
    if (sweep) sweep->setData(war);
    return sweep;
}
} // namespace

void registerCampaignPanels(PanelCatalog& catalog) {
    for (int viewId : {ViewIds::kWorldMap, ViewIds::kReturnWorldMap})
        catalog.add({.viewId = viewId, .name = "WorldMapView", .open = [viewId](const PanelArgs& args) {
                         openMapWindow(viewId, args);
                     }});
    catalog.add({.viewId = ViewIds::kZhanYi, .name = "ZhanYiView", .open = [](const PanelArgs& args) {
                     engine::Dictionary* params = paramsOf(args);
                     ZhanYiView* chapter = ZhanYiView::create(params);
                     if (!chapter) return;
                     const std::string title = textOf("StoryName" + std::to_string(chapter->getMapId()) +
                                                      "_" + std::to_string(chapter->getStoryId()));
                     PopUpViewManager* panels = ::panels();
                     // In the city the frame's back path leads to the map; elsewhere (after a campaign
                     // battle) the chapter's own return closes it and its close brings the map back.
                     if (player()->getCurrScene() == kSceneCity) {
                         PopUpOptions options = chapterFrame(title, params);
                         options.returnViewId = args.first > 0 ? args.first : ViewIds::kWorldMap;
                         panels->PopUpView(chapter, ViewIds::kZhanYi, options);
                         return;
                     }
                     engine::RefPtr<ZhanYiView> hold(chapter);
                     PopUpOptions options = chapterFrame(title, params);
                     options.openCallback = callfunc_selector(ZhanYiView::returnFunction);
                     panels->PopUpView(chapter, ViewIds::kZhanYi, options);
                     if (panels->getPanelById(ViewIds::kZhanYi) == chapter)
                         panels->addCloseViewCallBack(ViewIds::kZhanYi, chapter,
                                                      callfuncO_selector(ZhanYiView::returnWarMap), nullptr);
                 }});
    // The sweep of a battle (args.first its id, else the first battle of the parameters' "storyId",
    // chapter 1 by default) in a frame of its own. A team instance's (operation the team battle type) is
    // made unframed and begun at once: args.first the instance, args.second the action points it takes,
    // args.third the attempts swept, args.obj the request's extras (the partners).
    catalog.add({.viewId = ViewIds::kBattleStartSaoDang, .name = "BattleStartSaoDang", .make = makeSweep});
    // The battle entry's modes, their states asked when the tab is chosen; the guide points into them
    // once the entry is up.
    catalog.add(
        {.viewId = ViewIds::kFightPage,
         .name = "FightPanel",
         .make = [](const PanelArgs&) -> BaseView* { return engine::create<FightPanel>(); },
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<FightPanel*>(panel)->newTaskindex(); },
         .page = true,
         .reload = callfuncO_selector(FightPanel::toUpdataEntryState)});
    // The sweep laid centred over its opener, unframed, as above; with args.obj a war (the reward
    // panel's), of that war.
    catalog.add({.viewId = ViewIds::kBattleSweep,
                 .name = "BattleStartSaoDang laid",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     BaseView* sweep = nullptr;
                     if (auto* war = dynamic_cast<WarModel*>(args.obj)) {
                         BattleStartSaoDang* made = BattleStartSaoDang::create();
                         if (made) made->setData(war);
                         sweep = made;
                     } else {
                         sweep = makeSweep(args);
                     }
                     centreInWindow(sweep);
                     return sweep;
                 },
                 .layerTag = BattleStartSaoDang::kTag});
    // A battle's rewards over the chapter (obj: the war), centred.
    catalog.add({.viewId = ViewIds::kBattleReward,
                 .name = "BattleRewardPanel",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     auto* war = dynamic_cast<WarModel*>(args.obj);
                     BattleRewardPanel* panel = war ? BattleRewardPanel::create() : nullptr;
                     if (!panel) return nullptr;
                     panel->setDate(war);
                     centreInWindow(panel);
                     return panel;
                 },
                 .layerTag = BattleRewardPanel::kTag,
                 .under = LayerUnder::Replaced});
    // A chapter's pass reward (first: the chapter), centred.
    catalog.add({.viewId = ViewIds::kPassReward,
                 .name = "PassReward",
                 .layer = [](const PanelArgs& args) -> engine::Node* {
                     PassReward* reward = PassReward::create();
                     if (!reward) return nullptr;
                     reward->setData(args.first);
                     centreInWindow(reward);
                     return reward;
                 },
                 .layerTag = PassReward::kTag,
                 .under = LayerUnder::Replaced});
}
