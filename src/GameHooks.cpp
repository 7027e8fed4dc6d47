#include "GameHooks.h"

#include "GameScenes.h"
#include "activities/ActivityRechargePort.h"
#include "activities/TargetTrackJumps.h"
#include "barracks/BarracksUnitPort.h"
#include "battle/view/ArmyFigurePort.h"
#include "boss/CorpsRoomPort.h"
#include "bridge/ProductManagerPort.h"
#include "buildings/BuildListPlayerPort.h"
#include "chat/ChatGlobalPort.h"
#include "city/MainCityPort.h"
#include "core/PlayerInfoPort.h"
#include "core/views/CustomTipPort.h"
#include "friends/FriendControllersPort.h"
#include "friends/FriendVisitsPort.h"
#include "guide/GuideControllersPort.h"
#include "inventory/ChangeEquipPort.h"
#include "legion/LegionContributionPort.h"
#include "login/LoginRoadPort.h"
#include "shop/ShopPagesPort.h"
#include "tower/TowerScreensPort.h"
#include "ui/HTMLLabelPort.h"
#include "ui/LoadingSpinnerPort.h"

void installGameHooks() {
    // The connections: the login road (also the updaters' restart and the role report), the spinner,
    // chat pushes.
    static LoginRoadPort login;
    installLoginPort(&login);
    static LoadingSpinnerPort spinner;
    installSpinnerPort(&spinner);
    static ChatGlobalPort chat;
    installChatPort(&chat);

    // Texts, tables and records: the player's values, the centre toast, the rich-text label, the
    // barracks' unit factor.
    static PlayerInfoPort player;
    installPlayerPort(&player);
    static CustomTipPort tip;
    installTipPort(&tip);
    static HTMLLabelPort markup;
    installMarkupPort(&markup);
    static BarracksUnitPort barracks;
    installBarracksPort(&barracks);

    // Player state, Global and the panels reach the city, the guide, the shops, the legion and the
    // recharge products.
    static MainCityPort city;
    installCityPort(&city);
    static GuideControllersPort guide;
    installGuidePort(&guide);
    static ShopPagesPort shop;
    installShopPort(&shop);
    static LegionContributionPort legion;
    installLegionPort(&legion);
    static ProductManagerPort product;
    installProductPort(&product);
    // The building list tells the player its lord's-mansion level and stock limit.
    static BuildListPlayerPort buildList;
    installBuildListPort(&buildList);
    // The buildings and the hub open the friend list and read the visited city.
    static FriendControllersPort friends;
    installFriendPort(&friends);
    // The target system's track buttons reach the features they name.
    static TargetTrackJumps targetTracks;
    installTargetTrackPort(&targetTracks);

    // The main interface reaches the recharge entrance and the gift clock; the city map a friend's
    // visit; the barracks' bars the battle's general figures.
    static ActivityRechargePort activity;
    installActivityPort(&activity);
    static FriendVisitsPort visits;
    installVisitPort(&visits);
    static ArmyFigurePort figures;
    installGeneralFigurePort(&figures);
    // The scene switch makes the features' scenes by kind; the battles reach the boss room and the tower.
    static GameScenes scenes;
    installScenePort(&scenes);
    static CorpsRoomPort bossRoom;
    installBossRoomPort(&bossRoom);
    static TowerScreensPort tower;
    installTowerPort(&tower);
    // The hub keeps the equipment panel's road back to the smithy.
    static ChangeEquipPort equipment;
    installEquipmentPort(&equipment);
}
