#include "campaign/CampaignPanels.h"

#include "campaign/CampaignLook.h"

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "campaign/BattleStartSaoDang.h"
#include "campaign/WorldMapView.h"
#include "campaign/ZhanYiView.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

namespace {
using namespace campaign_look;
constexpr int kSweepViewId = 260;

std::string textOf(const std::string& key) {
    return Singleton<LanguageManager>::instance()->getLanguageByKey(key, nullptr, nullptr);
}
engine::Dictionary* paramsOf(const PanelArgs& args) {
    return dynamic_cast<engine::Dictionary*>(args.obj);
}

} // namespace

void registerCampaignPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = WorldMapView::kViewId, .name = "WorldMapView", .open = [](const PanelArgs& args) {
                     WorldMapView::popUpFramed(WorldMapView::kViewId, args.first, paramsOf(args));
                 }});
    catalog.add(
        {.viewId = WorldMapView::kReturnMapViewId, .name = "WorldMapView", .open = [](const PanelArgs& args) {
             WorldMapView::popUpFramed(WorldMapView::kReturnMapViewId, args.first, paramsOf(args));
         }});
    catalog.add(
        {.viewId = ZhanYiView::kViewId, .name = "ZhanYiView", .open = [](const PanelArgs& args) {
             engine::Dictionary* params = paramsOf(args);
             ZhanYiView* chapter = ZhanYiView::create(params);
             if (!chapter) return;
             const std::string title = textOf("StoryName" + std::to_string(chapter->getMapId()) + "_" +
                                              std::to_string(chapter->getStoryId()));
             PopUpViewManager* panels = Singleton<PopUpViewManager>::instance();
             // In the city the frame's back path leads to the map; elsewhere (after a campaign battle)
             // the chapter's own return closes it and its close brings the map back.
             if (Singleton<PlayerInfo>::instance()->getCurrScene() == kSceneCity) {
                 panels->PopUpView(
                     chapter, ZhanYiView::kViewId,
                     {.title = title, .returnViewId = args.first > 0 ? args.first : WorldMapView::kViewId});
                 return;
             }
             engine::RefPtr<ZhanYiView> hold(chapter);
             panels->PopUpView(
                 chapter, ZhanYiView::kViewId,
                 {.title = title, .openCallback = callfunc_selector(ZhanYiView::returnFunction)});
             if (panels->getPanelById(ZhanYiView::kViewId) == chapter)
                 panels->addCloseViewCallBack(ZhanYiView::kViewId, chapter,
                                              callfuncO_selector(ZhanYiView::returnWarMap), nullptr);
         }});
    // The sweep of a battle (args.first its id, else the first battle of the parameters' "storyId",
    // chapter 1 by default) in a frame of its own.
    catalog.add({.viewId = kSweepViewId,
                 .name = "BattleStartSaoDang",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     const int warId =
                         args.first > 0 ? args.first : intParam(paramsOf(args), "storyId", 1) * 100 + 1;
                     WarModel* war =
                         Singleton<BattleGlobal>::instance()->getBattleServiceController()->getWarSimpleModel(
                             warId % 10000 / 100, warId);
                     BattleStartSaoDang* sweep = BattleStartSaoDang::create();
                     if (sweep) sweep->setData(war);
                     return sweep;
                 }});
}
