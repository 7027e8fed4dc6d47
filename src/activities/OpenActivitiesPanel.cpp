#include "activities/OpenActivitiesPanel.h"

#include "arena/ArenaViewIds.h"
#include "buildings/BuildLayerController.h"
#include "campaign/CampaignViewIds.h"
#include "city/CityContext.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "generals/GeneralsInfoControl.h"
#include "recruit/RecruitViewIds.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"

namespace {
// The features opened by view id alone: the id, the view and its title key (null: the row's).
struct ByView {
    int id;
    int viewId;
    const char* titleKey;
};
constexpr ByView kByView[] = {
    {1, ViewIds::kResourcePurchase, nullptr},
    {4, ViewIds::kPowerBoard, "RankType_4"},
    {10, ViewIds::kSealedNewBook, "sealedPanelTile"},
    {11, ViewIds::kGeneralsRecruited, "RecruitGenerals"},
    {12, ViewIds::kPlayPorce, nullptr},
    {13, ViewIds::kLevelBoard, "RankType_1"},
    {14, ViewIds::kRankFightBoard, "RankType_3"},
    {15, ViewIds::kLegionBoard, "RankType_5"},
};
} // namespace

bool OpenActivitiesPanel::OpenPanel(int id) {
    panels()->removeAllView();
    for (const ByView& row : kByView)
        if (row.id == id) {
            PanelArgs args;
            if (row.titleKey) args.title = panelText(row.titleKey);
            return panels()->open(row.viewId, args);
        }
    BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController();
    switch (id) {
    case 2:
    case 3:
        if (!hub) return false;
        hub->openSuperShop(id == 2 ? 1 : 3);
        return true;
    case 5:
    case 6:
        if (!hub) return false;
        hub->openEquipStrenXianlian(id == 5 ? 1 : 0, 0, 0);
        return true;
    case 7: {
        if (!hub) return false;
        engine::Dictionary* data = engine::Dictionary::create();
        for (const char* key : {"mapId", "storyId", "campaignModel"})
            data->setObject(engine::Integer::create(1), key);
        hub->openViewByViewId(0, ViewIds::kWorldMap, 349, 0, data);
        return true;
    }
    case 8:
        Singleton<GeneralsInfoControl>::instance()->openPanel(kOpenPanelDetailAndSkill, 0, true);
        return true;
    default:
        engine::log("OpenActivitiesPanel: feature %d has nothing to open", id);
        return false;
    }
}
