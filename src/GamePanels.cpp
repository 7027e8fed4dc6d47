/*
 * Passes the shared PanelCatalog to each subsystem's register function in turn, from the basic UI
 * and core views to the legion hall. The entries themselves belong to the subsystems; this code
 * holds only the order and the guard against a second run. A new subsystem joins by adding its
 * header and its call here.
 */
#include "GamePanels.h"

#include "academy/AcademyPanels.h"
#include "activities/ActivitiesPanels.h"
#include "arena/ArenaPanels.h"
#include "barracks/BarracksPanels.h"
#include "boss/BossPanels.h"
#include "buildings/BuildingsInfoPanels.h"
#include "buildings/BuildingsPanels.h"
#include "campaign/CampaignPanels.h"
#include "chat/ChatPanels.h"
#include "city/CityPanels.h"
#include "core/views/CoreViewPanels.h"
#include "friends/FriendsPanels.h"
#include "gems/GemsPanels.h"
#include "generals/GeneralsPanels.h"
#include "guide/GuidePanels.h"
#include "inventory/InventoryPanels.h"
#include "legion/LegionPanels.h"
#include "legionhall/LegionHallPanels.h"
#include "login/LoginPanels.h"
#include "mail/MailPanels.h"
#include "recruit/RecruitPanels.h"
#include "rewards/RewardsPanels.h"
#include "shop/ShopPanels.h"
#include "smithy/SmithyPanels.h"
#include "tower/TowerPanels.h"
#include "ui/PanelCatalog.h"
#include "ui/UiPanels.h"

void registerGamePanels() {
    static bool registered = false;
    if (registered) return;
    // The flag is set before the first registration, so a call made from inside a register
    // function returns at once instead of starting the list again. It is never cleared: a catalog
    // emptied later would not be refilled by calling this function.
    registered = true;
    PanelCatalog& catalog = PanelCatalog::shared();
    registerUiPanels(catalog);
    registerCoreViewPanels(catalog);
    registerLoginPanels(catalog);
    registerCityPanels(catalog);
    registerBuildingsPanels(catalog);
    registerBuildingsInfoPanels(catalog);
    registerBarracksPanels(catalog);
    registerGeneralsPanels(catalog);
    registerRecruitPanels(catalog);
    registerAcademyPanels(catalog);
    registerGuidePanels(catalog);
    registerFriendsPanels(catalog);
    registerChatPanels(catalog);
    registerArenaPanels(catalog);
    registerBossPanels(catalog);
    registerTowerPanels(catalog);
    registerActivitiesPanels(catalog);
    registerRewardsPanels(catalog);
    registerShopPanels(catalog);
    registerInventoryPanels(catalog);
    registerSmithyPanels(catalog);
    registerGemsPanels(catalog);
    registerCampaignPanels(catalog);
    registerMailPanels(catalog);
    registerLegionPanels(catalog);
    registerLegionHallPanels(catalog);
}
