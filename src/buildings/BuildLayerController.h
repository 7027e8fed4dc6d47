// BuildLayerController: the city's building hub, one per city map: the city's bottom menus (the lord's
// menu, tag 77; a building's menu, tag 87; the lord's quick menu, tag 67, made by the main interface),
// the camera move of the city map, and the one door to the city's panels: by operation type (openView,
// the request dictionary {"operateType", "buildingId", "viewindex"[, "buildingType"]}) and by view id
// (openViewByViewId), each through one table of rows.
//
// Rules:
// - An operation acts in the first dispatch (before the chat gate: 34, 36, 37, 39, 40, 45, 51 to 53) or
//   the second (skipped while the chat window is open); a type without a row logs and does nothing.
// - Panels open by view id through the panel catalog; a row naming a class (the shared ids 170, 172,
//   280) opens only when the catalog's row is that class. Start tabs are clamped to the window's pages.
// - Requests go through the hub's request helper, so their replies drop when the hub goes. They go
//   alongside each other (pushes, timers and menus do not wait on one another), except 16000, which takes
//   the turn with the spinner up until its reply or its time-out.
// - The selected building and the menus are weak handles; the menu kind shown last comes back when a
//   panel closes with its tool-bar flag (showSelectedBuildToolBar).
// - The hub is a controller, not a panel: a node of the city map (its camera move calls back on it)
//   with a request helper of its own. Other features reach it through the city port (cityPort(),
//   core/CityPort.h); what it shows is the menus' own panels.
// The hub of the running city is kept as a weak handle here (running), set through CityContext; the
// hub reaches the city's map, main interface and scene through the city port. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "ui/RequestDesk.h"

#include <string>

namespace engine {
class Dictionary;
}
class NewBuilding;

// 0 the lord's menu, 1 a building's menu, 2 the lord's quick menu.
typedef int TypeButtomMenuItem;

class BuildLayerController : public engine::Layer {
public:
    // The lord's menu, when it is up on the bottom menu layer, rebuilds its unread bubbles.
    static void refreshRoleMenuBubbles();
    // The lord's menu, when it is up on the bottom menu layer, takes in a new mail (resetUnReadNum).
    static void roleMenuMailArrived();
    static constexpr int kRoleMenuTag = 77;
    static constexpr int kBuildMenuTag = 87;
    static constexpr int kQuickMenuTag = 67;
    static constexpr int kCameraActionTag = 32767;
    static constexpr int kVassalBuildType = 10;
    static constexpr int kLegionBuildType = 15;
    static constexpr int kVassalInfoType = 15126;
    static constexpr int kMatchConfirmType = 91069;
    static constexpr int kSlaveRelationType = 15128;
    static constexpr int kVassalSumType = 15123;
    static constexpr int kDefenceInfoType = 92010;
    static constexpr int kGeneralsAndBagType = 13061;
    static constexpr int kStrengthenSumType = 16000;
    static constexpr int kTalkLogType = 21005;

    static BuildLayerController* create();
    // The hub of the running city; null when there is none or it is gone.
    static BuildLayerController* running();
    static void setRunning(BuildLayerController* hub);
    BuildLayerController();
    ~BuildLayerController() override;
    bool init() override;
    void initListener();
    // A building's general logo: the city map shows the generals itself, so this changes nothing.
    void showGeneralLogo(long) {}

    // --- panels by operation and by view id -----------------------------------------------------------
    // The operation of params (see above); callback is kept and never called.
    void openView(engine::Dictionary* params, int, int, engine::SEL_CallFunc callback);
    // The panel of viewId: its row of the view table, else the catalog's row of the id.
    void openViewByViewId(int first, int viewId, int subjectId, int secondId, engine::Object* data);
    int getOperateType() const { return m_operateType; }
    int getBuildingId() const { return m_buildingId; }
    int getViewIndex() const { return m_viewIndex; }
    // The callback of the last operation (the treasure view's smithy: the equipment panel's road back).
    engine::SEL_CallFunc getOpenCallback() const { return m_openCallback; }
    // Whether the operation type / view id has a row.
    static bool hasOperation(int operateType);
    static bool isFirstDispatch(int operateType);
    static bool hasViewRow(int viewId);
    // A tab counted from 0, within pages.
    static int clampTab(int tab, int pages);
    // The general window (553) on startTab (clamped): details, training (withTraining) and advancement,
    // each page reloaded when its tab is chosen; with trainingCloses the training page's guide step
    // (TrainingPanel::closeTrainingPanel) runs when the window closes.
    static void openGeneralWindow(bool withTraining, int startTab, bool trainingCloses);

    // --- requests before panels (replies read only on flag 1 where they change data) ----------------
    void toOpenJubao(engine::Object* userId);
    void toGetOwnUserGeneralMess(engine::Object* reply);
    void openEquipStrenXianlian(int startTab, int, int);
    void onCanStrengthenSum(engine::Object* reply);
    void openNewTreasure(int, int, int);
    void openRisingStarPanel(engine::Object* object);
    // The skill-book choice's return road: the flag its close reads, the choice (187) closed, the
    // skill books (183) opened.
    void toOpenSealedBook();
    // The star-rising answer: on "flag" 1 the star rising (178) when "GeneralInfos" has entries, else the
    // toast "noThreeStar"; a refusal toasts the server's message.
    void GetOwnUserGeneralMess(engine::Object* reply);
    void GetForwardGeneralMess(engine::Object*) {}
    void GotoEquipOrTreasuerOrWarBookByTag(int, int, engine::SEL_CallFuncO) {}
    void openSuperShop(int tab);
    // The soldier adjustment's close road: the formation window (103) again, tab 0, without clearing the
    // task requirement or asking the formation data; then the guide's hand on its close button.
    void openSelectSoilder(engine::Object* object);
    // The recruiting hall's offer reply: a refusal is logged; "flag" 1 with a "RemainedTime" other
    // than 0 sets the hall record m_buildingId's cost ("CostValue"), refresh time and completion time
    // (server time + "RemainedTime") and stores the offers with their states.
    void onCallBackObject(engine::Object* reply);
    // The blacksmith shop's goods reply: on "flag" 1 the shop list stored and the shop (151) opened, its
    // return record from "XcustomData" ("returnOperateType", "returnBuildId"), then the guide's hand on its
    // buy button.
    void onGetShowEquipsInfo(engine::Object* reply);
    // 13061's reply for the equipment change: on "flag" 1 the bag and roster stored; then the equipment
    // change (ChangeEquip) opens as view 152 for the hub's building and refreshes.
    void toGetOwnUserGeneralOrbagMess(engine::Object* reply);
    // 15123's and 92010's replies, on "flag" 1: the vassal count ("Holds") on the vassal office's
    // record, the wall's defence numbers ("DefenseNum", all 0 without it), then the building
    // information panel (100) of the building the request carried ("XcustomData").
    void onMyVassalSum(engine::Object* reply);
    void onGetDefenceInfo(engine::Object* reply);
    // 21005's reply: on "flag" 1 the talk log panel (310, through its catalog row) for the general the
    // request named.
    void onGetGeneralTalkLog(engine::Object* reply);

    // --- bottom menus --------------------------------------------------------------------------------
    void showRoleButtomMenuItem();
    void removeRoleButtomMenuItem();
    // The lord's menu when the bottom menu layer shows it: its general button's world position (false,
    // and at left as it is, without the menu) and the button's function-unlock effect (nothing without).
    static bool roleGeneralPos(engine::Point& at);
    static void playRoleGeneralAction();
    void showBuildButtomMenuItem(NewBuilding* building);
    void removeBuildButtomMenuItem();
    void removeAllButtomMenuItem();
    // Removes the lord's quick menu unless a guide step needs it, then shows the chat entry.
    void removeButtomMenuItem();
    void setButtomBtnType(TypeButtomMenuItem type, NewBuilding* building);
    TypeButtomMenuItem getButtomBtnType() const { return m_buttomMenuType; }
    void showSelectedBuildToolBar();
    // Logs the object and gives the bottom menus back as after a sale: the building's goes, the lord's
    // comes. Nothing in the city calls it.
    void SureCallBack(engine::Object* object);
    // The altars' 15021 replies, handled by the altar hub (AltarDraws).
    void onGetSkyAwardCallBack(engine::Object* reply);
    void onGetGroundAwardCallBack(engine::Object* reply);
    void CanceBox();
    void sureBox() {}
    // Whether the per-account guide settings keep the lord's quick menu (the steps between hands).
    static bool guideKeepsQuickMenu();
    // The older entry to a building's quick menu (nothing in the city calls it): the vassal office (10)
    // asks 15125 with lifanyuanCallBack as its answer; any other building, while no panel is shown, is
    // recorded (Global::setbuildValue1) and gets its marker dialog (UPLevelDialog, tag 67) on the bottom
    // menu layer. Then the chat entry is hidden and the lord's menu goes. An id without a record does
    // nothing.
    void showButtomMenuItem(int buildingId);
    static constexpr int kVassalMenuType = 15125;
    // 15126's reply: the resistance list to the roster; with "flag" 1 the number of its entries
    // (Global::setbuildValue) and, while the vassal office is still the building selected, its menu.
    void lifanyuanCallBack(engine::Object* reply);
    // The building's menu shown last (NewCityBottomBtn), while it stands.
    engine::Node* getBuildButtomMenu() const { return m_pBuildMenu.get(); }
    NewBuilding* getSelectedBuilding() const { return m_pSelectedBuilding.get(); }
    // How often the lord's menu and the recorded menu were asked for.
    int getRoleMenuShows() const { return m_roleMenuShows; }
    int getToolBarShows() const { return m_toolBarShows; }

    // --- switches and camera ---------------------------------------------------------------------------
    void openSchedule();
    void closeSchedule() { m_openScheduleFlag = false; }
    bool getOpenScheduleFlag() const { return m_openScheduleFlag; }
    void updateSchedule(float) {}
    void showIconLayer();
    void hideIconLayer();
    // Scrolls the city map so mapPoint comes to the screen centre, kept within the map (cityCameraTarget),
    // over seconds; unless keepTouches, the top layer swallows touches until the move ends.
    void moveCitySceneByPos(const engine::Point& mapPoint, bool, float seconds, bool keepTouches);
    void toCitySceneMovedCallBack(engine::Node* node);
    // The map layer's position that brings p (map space) to centre at scale s, clamped so the map
    // covers the window: never right of or above 0, never leaving window space uncovered at the far side.
    static engine::Point cityCameraTarget(const engine::Point& centre, const engine::Point& p, float s,
                                          const engine::Size& map, const engine::Size& win);

    // --- the city scene's calls ------------------------------------------------------------------------
    // While the player's hold end time (PlayerInfo) lies ahead, a one-second check (one registration)
    // that asks the vassal relation again (15128) once it is reached.
    void addSlaveTime();
    void getSlaveRelation(engine::Object* sender);
    void MatchPushCallBack(engine::Object* push);
    int getMatchUserLevel() const { return m_matchUserLevel; }
    const std::string& getMatchNickName() const { return m_matchNickName; }
    int getMatchUserIcon() const { return m_matchUserIcon; }
    // A siege countdown on the top layer, kept (not owned) in m_siegeCountdown.
    void isCountingDown(int seconds, const std::string& attackerName);
    // The last countdown made; null once it has gone.
    engine::Node* getSiegeCountdown() const { return m_siegeCountdown.get(); }

private:
    // Through the hub's own request helper: a reply drops once the hub has gone.
    bool request(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                 const RequestOptions& options = {});
    engine::RefPtr<RequestDesk> m_pDesk;

    struct OperationRow;
    struct ViewRow;
    static const OperationRow kOperations[];
    static const ViewRow kViews[];
    static const OperationRow* operationRow(int type);
    static const ViewRow* viewRow(int viewId);
    void runOperation(const OperationRow& row);
    // Opens viewId through the catalog when its row is panelClass (any row for null); logs otherwise.
    bool openPanel(int viewId, const char* panelClass, int first, int second, int operation = -1);
    int buildingTypeOf(engine::Dictionary* params) const;
    void openOperation(int operateType, int buildingId, int viewIndex, engine::SEL_CallFunc callback);

    // The operations that do more than open their view (BuildLayerController_operations.cpp).
    void opInfo();
    void opUpgrade();
    void opAcademy();
    void opAchievements();
    void opHonorStore();
    void opNothing() {}
    void opBarracksScienceGuide();
    void opFormation();
    void opVassals();
    void opStrengthen();
    void opAcademyList();
    void opGeneralTraining();
    void opSmithy();
    void opTraining();
    void opLegionTech();
    void opLegionBox();
    void opDefence();
    void opBattleReport();
    void opBackpack();
    void opSellDecoration();
    void opPlayerCard();
    void opVip();
    void opWallTraps();
    void opJubao();
    void opMail();
    void opServerList();
    void opGameMenu();
    void opGeneralWindow();
    void opGeneralContainer();
    bool needsGeneral();
    bool needsLegion();

    // The view rows that do more than an operation (BuildLayerController_views.cpp).
    void viewTreasure(int subjectId);
    void viewShop();
    void viewCampaignMap(int viewId, int subjectId, engine::Object* data);
    void viewChapter(int subjectId, engine::Object* data);
    // 310: the general's talk log, asked first (21005 {"GeneralId"}, the id also as extra data).
    void viewTalkLog(int generalId);
    // A flag-1 13061 body into the bag and the roster.
    static void storeGeneralsAndBag(engine::Object* reply);

    void makeBuildMenu(NewBuilding* building);
    void makeRoleMenu();
    void UpdatePvpCallBack(engine::Object* reply);
    void onGetSlaveRelation(engine::Object* reply);

    bool m_openScheduleFlag = false;
    int m_operateType = 0;
    int m_buildingId = 0;
    int m_viewIndex = 0;
    int m_buildType = 0;
    engine::SEL_CallFunc m_openCallback = nullptr;
    engine::WeakPtr<engine::Node> m_siegeCountdown;
    engine::RefPtr<engine::Object> m_pOpenData;
    int m_matchUserLevel = 0;
    std::string m_matchNickName;
    int m_matchUserIcon = 0;
    TypeButtomMenuItem m_buttomMenuType = 0;
    engine::WeakPtr<NewBuilding> m_pSelectedBuilding;
    engine::WeakPtr<NewBuilding> m_pVassalOfficeBuilding;
    engine::WeakPtr<engine::Node> m_pBuildMenu;
    int m_roleMenuShows = 0;
    int m_toolBarShows = 0;

    // --- rivals, pushes and rewards (BuildLayerController_rivals.cpp, BuildLayerController_pushes.cpp) ----
public:
    static constexpr int kFightPowerType = 13014;
    // Asks the fighting power (13014); a flag-1 reply sets it from body "P".
    void updateFighting();
    void onUpdateFightCallBack(engine::Object* reply);
    // The arena: while the entry time lies ahead, a one-second check (one registration) that enters the
    // match (9902 on the battle connection) once it is reached. An accepted set-up goes, whole, to the
    // scene switch into the rank fight's scene, which plays a fight against another player's army.
    static constexpr int kArenaEntryType = 9902;
    void addArenaTime();
    void getArenaRelation(engine::Object* sender);
    void EnterPvp();
    void PvpCallBack(engine::Object* reply);
    void onPvpRefused(engine::Object* reply);
    // Pushes: "104" a general's good-wine visit (body "InteractGid" above 0), "105" an attack on the city
    // (toast "attactCity" + body "Type" naming body "Fighter", when "type" is 1), "215" a visitor's gift
    // box (own city only: type 500 + "SendType" at "PosId").
    void addGoodWineButton(engine::Object* push);
    void getTimeofReadthetable(engine::Object* push);
    void onListenerHaveGive(engine::Object* push);
    // Subscribes the three pushes (the hub's listener calls it); the destructor's clean-up drops them.
    void listenCityPushes();
    void dropCityPushes();
    // The soldiers no general leads: the barracks' soldiers less those the generals of the roster take
    // along, never below 0, into the barracks (nothing calls it yet).
    void setNewSoldierRetain();
    // 22003, a task's award, for a task view that may have closed: the open view takes it; else, on a
    // flag-1 reply, the mission's rows ("XcustomData") are applied; equipment is never made up here,
    // the bag is asked again (13061) instead.
    static constexpr int kTaskAwardType = 22003;
    void onGetTaskAwardCallBack(engine::Object* reply);
    // The task panel's claim of mission mid (22003, the id riding as "XcustomData"): sent by the hub so
    // that its reply outlives the panel; a refusal reaches onGetTaskAwardCallBack too, quietly.
    void claimTaskAward(int mid);
    // A claim that ended with no answer in time or that could not leave: the open task view is told.
    void onTaskAwardLapsed(engine::Object* reply);
    void onBagRefresh(engine::Object* reply);
};
