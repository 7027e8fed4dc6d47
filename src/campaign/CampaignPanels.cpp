#include "campaign/CampaignPanels.h"

#include "campaign/CampaignLook.h"

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "campaign/BattleStartSaoDang.h"
#include "campaign/WorldMapView.h"
#include "campaign/ZhanYiView.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

namespace {
using namespace campaign_look;
constexpr int kBattleModesViewId = 349;
constexpr int kSweepViewId = 260;

std::string textOf(const std::string& key) {
    return Singleton<LanguageManager>::instance()->getLanguageByKey(key, nullptr, nullptr);
}
engine::Dictionary* paramsOf(const PanelArgs& args) {
    return dynamic_cast<engine::Dictionary*>(args.obj);
}

// The map is framed under "normalModel" and returns to the opener (the battle modes by default) unless
// the parameters hide the return; it fills at once.
void openWorldMap(int viewId, const PanelArgs& args) {
    engine::Dictionary* params = paramsOf(args);
    WorldMapView* map = WorldMapView::create(params, 1);
    if (!map) return;
    const bool hideReturn = intParam(params, "hideReturn", 0) == 1;
    Singleton<PopUpViewManager>::instance()->PopUpView(
        map, static_cast<unsigned int>(viewId),
        {.title = textOf("normalModel"),
         .returnViewId = hideReturn ? 0 : (args.first > 0 ? args.first : kBattleModesViewId),
         .hideReturn = hideReturn});
    map->getData(nullptr);
}
} // namespace

void registerCampaignPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = WorldMapView::kViewId, .name = "WorldMapView", .open = [](const PanelArgs& args) {
                     openWorldMap(WorldMapView::kViewId, args);
                 }});
    catalog.add({.viewId = WorldMapView::kReturnMapViewId,
                 .name = "WorldMapView",
                 .open = [](const PanelArgs& args) { openWorldMap(WorldMapView::kReturnMapViewId, args); }});
    catalog.add(
        {.viewId = ZhanYiView::kViewId, .name = "ZhanYiView", .open = [](const PanelArgs& args) {
             engine::Dictionary* params = paramsOf(args);
             ZhanYiView* chapter = ZhanYiView::create(params);
             if (!chapter) return;
             const std::string title = textOf("StoryName" + std::to_string(chapter->getMapId()) + "_" +
                                              std::to_string(chapter->getStoryId()));
             Singleton<PopUpViewManager>::instance()->PopUpView(
                 chapter, ZhanYiView::kViewId,
                 {.title = title, .returnViewId = args.first > 0 ? args.first : WorldMapView::kViewId});
         }});
    // The sweep of a battle (args.first its id; chapter 1's first by default) in a frame of its own.
    catalog.add({.viewId = kSweepViewId,
                 .name = "BattleStartSaoDang",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     const int warId = args.first > 0 ? args.first : 101;
                     WarModel* war =
                         Singleton<BattleGlobal>::instance()->getBattleServiceController()->getWarSimpleModel(
                             warId % 10000 / 100, warId);
                     BattleStartSaoDang* sweep = BattleStartSaoDang::create();
                     if (sweep) sweep->setData(war);
                     return sweep;
                 }});
}
