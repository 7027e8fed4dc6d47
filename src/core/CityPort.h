// CityPort: what the lower layers (and the city's own layers, which hold no building hub of their own)
// ask of the city while one is up: its hub (the bottom menus, opening a panel by view id or an
// operation), its main interface (the name, camp, award icons, button
// priority, shop entries and the top bar's labels), the award prompt's re-check, the level-up
// celebration, the game menu and the interior bonus of its buildings. The city's classes live above
// these layers, so the callers name none of them; the answerer finds the live ones itself.
//
// Answered by MainCityPort (city/), installed by installGameHooks. The default (no city): every
// call does nothing, no hub is up, the lord's menu has no general position, the button priority reads 0, the
// labels are null and the soldier limit keeps its value. Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {
class Dictionary;
class Node;
class Object;
} // namespace engine

class CityPort {
public:
    class Default;

    // --- the main interface (nothing happens without a live one) ---------------------------------
    virtual int getBtnPriority() = 0;
    virtual void clickChargeHD() = 0;
    virtual void otherMoney() = 0;
    virtual void setName(const std::string& name) = 0;
    virtual void setCamp(int camp) = 0;
    virtual void flashingGround(int icon, bool on) = 0;
    // The top bar's gold label, copper label and player head; null when there is none.
    virtual engine::Node* getGoldLabel() = 0;
    virtual engine::Node* getCopperLabel() = 0;
    virtual engine::Node* getUserHead() = 0;

    // --- the hub of the running city -------------------------------------------------------------
    // Clear the selected building's bottom menu; show its tool bar again; put the role menu back.
    virtual void removeAllButtomMenuItem() = 0;
    virtual void showSelectedBuildToolBar() = 0;
    virtual void showRoleButtomMenuItem() = 0;
    // Take the lord's menu away; the lord's quick menu (unless a guide step keeps it); a building's menu.
    virtual void removeRoleButtomMenuItem() = 0;
    virtual void removeButtomMenuItem() = 0;
    virtual void removeBuildButtomMenuItem() = 0;
    // The menu kind the bottom bar shows (0 the lord's, 1 a building's, 2 the lord's quick menu), with no
    // building.
    virtual void setButtomBtnType(int kind) = 0;
    // A panel's return road: reopen its target by view id.
    virtual void openViewByViewId(int operation, int viewId, int first, int second, engine::Object* obj) = 0;
    // An operation of the hub: {"operateType", "buildingId", "viewindex"[, "buildingType"]}.
    virtual void openView(engine::Dictionary* params) = 0;
    // The treasure window of the lord's menu.
    virtual void openNewTreasure(int first, int second, int third) = 0;
    // The one-second check of the player's hold end time.
    virtual void addSlaveTime() = 0;
    // Whether a hub is up: a caller that has something to say without one asks first.
    virtual bool hubUp() = 0;
    // The fighting power asked again (13014).
    virtual void updateFighting() = 0;
    // The timer switch the hub keeps goes off.
    virtual void closeSchedule() = 0;
    // The arena match entered now (9902), or at its entry time.
    virtual void enterPvp() = 0;
    virtual void addArenaTime() = 0;
    // The equipment strengthening window on startTab; the star rising, asked first; the shop on tab.
    virtual void openEquipStrenXianlian(int startTab, int second, int third) = 0;
    virtual void openRisingStarPanel() = 0;
    virtual void openSuperShop(int tab) = 0;
    // A task's award claimed by the hub, so that its reply outlives the task panel.
    virtual void claimTaskAward(int mid) = 0;
    // A recruited general at location, told to the hub (whose general logo changes nothing: the map
    // shows the generals itself).
    virtual void showHubGeneralLogo(long location) = 0;
    // The formation window rebuilt by the hub from the roster already loaded, asking nothing (the
    // soldier assignment's close road).
    virtual void openSelectSoilder() = 0;
    // When the bottom menu layer shows another menu than the lord's: the building's goes, the lord's comes.
    virtual void restoreRoleMenu() = 0;
    // The lord's menu's general button: its world position (false without the menu) and its unlock effect.
    virtual bool roleGeneralPos(engine::Point& at) = 0;
    virtual void playRoleGeneralAction() = 0;

    // --- the rest of the city --------------------------------------------------------------------
    // The award prompt looks again at what the player may claim.
    virtual void chackCanGet() = 0;
    // A level-up celebration of that kind on the top layer.
    virtual void setUpgradeEffectType(int kind) = 0;
    // The game menu, which the volume panel closes back into.
    virtual void openGameMenu() = 0;
    // The soldier limit with the interior bonus of the buildings applied.
    virtual double soldierLimitWithBonus(double limit) = 0;
    // The player-versus-player login of that kind (the city scene's; nothing outside the city).
    virtual void loginBattlePVPScene(int arenaType) = 0;
    // The main interface's buff list closes when it is showing.
    virtual void closeBuffView() = 0;
    // The lord's menu, when it is up, rebuilds its unread bubbles from the counters.
    virtual void refreshLordBubbles() = 0;
    // The lord's menu, when it is up, takes in that a mail arrived.
    virtual void lordMailArrived() = 0;

    // --- what the arena, the barracks, the chat, the academy and the generals ask of the city --------
    // The player-versus-city battle entered with these parameters (the city scene's; nothing outside
    // the city).
    virtual void enterBattlePVCScene(engine::Dictionary* params) = 0;
    // The city map shows or hides the logo of a general placed at that formation position.
    virtual void showGeneralLogo(int generalType, int generalId, int position, bool show) = 0;
    // The friend list, when it shows, goes; the lord's menu stays as it is.
    virtual void closeFriendList() = 0;
    // The buff id of the altar's (DiTan) buff group in force; -1 when none.
    virtual int diTanBuffId() = 0;
    // A general's training cost with the interior bonus of the buildings applied (kept without a city).
    virtual double trainCopperWithBonus(double cost) = 0;
    // --- what the building hub and the buildings ask of the city ---------------------------------
    // Whether the main interface is up.
    virtual bool mainUIUp() = 0;
    // The main interface's head, VIP, attack and build buttons, as if touched.
    virtual void clickHeadHD() = 0;
    virtual void clickVipHD() = 0;
    virtual void clickAttackHD() = 0;
    virtual void clickBuildHD() = 0;
    // The main interface's new-task icon of that state goes.
    virtual void removeNewTaskIcon(int state) = 0;
    // The bottom right corner of the main interface's quick menu button, in the world; false (at
    // untouched) without the interface.
    virtual bool taskBottmRightPoint(engine::Point& at) = 0;
    // A touched building's menu (tag 87) for building, a building of the city map; null when it cannot
    // be made. The caller places it.
    virtual engine::Node* makeBuildMenu(engine::Node* building) = 0;
    // The siege countdown, counting from seconds for the attacker's name; null when it cannot be made.
    // The caller places it.
    virtual engine::Node* makeSiegeCountdown(int seconds, const std::string& attackerName) = 0;
    // The city map layer; null without one.
    virtual engine::Node* cityMap() = 0;
    // The city map's building of that type and number; null without it.
    virtual engine::Node* cityBuilding(int type, int n) = 0;
    // The map that holds node (before it is placed, the city map) records that general on the platform.
    virtual void setPlatformGeneral(engine::Node* node, int platform, int generalId) = 0;
    // The city map's good-wine button over the platform of that general.
    virtual void addGoodWineBtn(int generalId) = 0;
    // The city map's gift box at position: taken away; put up of that type with its end time and sender.
    virtual void removeGiveBox(int position) = 0;
    virtual void addGiveBox(int position, int type, int endTime, const std::string& nickName, int userId) = 0;
    // The city scene leaves for the defence scene; for the battle reports.
    virtual void loginDefenseScene() = 0;
    virtual void loginBattleReport() = 0;
    // --- what the guide points at and opens -------------------------------------------------------
    // The main interface's spots that the guide and the task hands point at.
    enum class MainUISpot {
        TaskBottomRight,
        TaskBottomLeft,
        TaskBottomLeftAR,
        CentreRight,
        UserIcon,
        MenuGame,
        Chest,
        ShoppingButton
    };
    // That spot's world point and the treasure box's size; (0, 0) without a main interface.
    virtual engine::Point mainUISpot(MainUISpot spot) = 0;
    virtual engine::Size mainUIChestSize() = 0;
    // The main interface's entries: the activities hub asked for on that tab, the task panel the task
    // icon's way (the battle entry is clickAttackHD).
    virtual void callFuncBackBox(int tab) = 0;
    virtual void clicktaskHD() = 0;
    // The entry row takes the player's gain-ground list again.
    virtual void refrechGainGround() = 0;
    // The task icon: hidden (show false) or shown with its look; or it stops and takes its look (state 1
    // the task look, any other the reward look).
    virtual void StopTaskVissual(bool show, int state) = 0;
    // The first building of that type on the city map (cityBuilding(type, 1)): whether it is open to the
    // player, its building rectangle's size and its slot's position on the map ((0, 0) without).
    virtual bool cityBuildingOpen(int type) = 0;
    virtual engine::Size cityBuildingSize(int type) = 0;
    virtual engine::Point cityBuildingSlot(int type) = 0;
    // The map scrolls at once to centre that building (as far as its edges allow); it opens to the player.
    virtual void moveToCityBuilding(int type) = 0;
    virtual void openCityBuilding(int type) = 0;
    // The map's camera to a map point (the building hub's moveCitySceneByPos).
    virtual void moveCitySceneByPos(const engine::Point& mapPoint, bool flag, float seconds,
                                    bool keepTouches) = 0;

protected:
    ~CityPort() = default;
};

class CityPort::Default : public CityPort {
public:
    int getBtnPriority() override { return 0; }
    void clickChargeHD() override {}
    void otherMoney() override {}
    void setName(const std::string&) override {}
    void setCamp(int) override {}
    void flashingGround(int, bool) override {}
    engine::Node* getGoldLabel() override { return nullptr; }
    engine::Node* getCopperLabel() override { return nullptr; }
    engine::Node* getUserHead() override { return nullptr; }
    void removeAllButtomMenuItem() override {}
    void showSelectedBuildToolBar() override {}
    void showRoleButtomMenuItem() override {}
    void removeRoleButtomMenuItem() override {}
    void removeButtomMenuItem() override {}
    void removeBuildButtomMenuItem() override {}
    void setButtomBtnType(int) override {}
    void openViewByViewId(int, int, int, int, engine::Object*) override {}
    void openView(engine::Dictionary*) override {}
    void openNewTreasure(int, int, int) override {}
    void addSlaveTime() override {}
    bool hubUp() override { return false; }
    void updateFighting() override {}
    void closeSchedule() override {}
    void enterPvp() override {}
    void addArenaTime() override {}
    void openEquipStrenXianlian(int, int, int) override {}
    void openRisingStarPanel() override {}
    void openSuperShop(int) override {}
    void claimTaskAward(int) override {}
    void showHubGeneralLogo(long) override {}
    void openSelectSoilder() override {}
    void restoreRoleMenu() override {}
    bool roleGeneralPos(engine::Point&) override { return false; }
    void playRoleGeneralAction() override {}
    void chackCanGet() override {}
    void setUpgradeEffectType(int) override {}
    void openGameMenu() override {}
    double soldierLimitWithBonus(double limit) override { return limit; }
    void loginBattlePVPScene(int) override {}
    void closeBuffView() override {}
    void refreshLordBubbles() override {}
    void lordMailArrived() override {}
    // --- what the arena, the barracks, the chat, the academy and the generals ask of the city ---
    void enterBattlePVCScene(engine::Dictionary*) override {}
    void showGeneralLogo(int, int, int, bool) override {}
    void closeFriendList() override {}
    int diTanBuffId() override { return -1; }
    double trainCopperWithBonus(double cost) override { return cost; }
    // --- what the building hub and the buildings ask of the city ---
    bool mainUIUp() override { return false; }
    void clickHeadHD() override {}
    void clickVipHD() override {}
    void clickAttackHD() override {}
    void clickBuildHD() override {}
    void removeNewTaskIcon(int) override {}
    bool taskBottmRightPoint(engine::Point&) override { return false; }
    engine::Node* makeBuildMenu(engine::Node*) override { return nullptr; }
    engine::Node* makeSiegeCountdown(int, const std::string&) override { return nullptr; }
    engine::Node* cityMap() override { return nullptr; }
    engine::Node* cityBuilding(int, int) override { return nullptr; }
    void setPlatformGeneral(engine::Node*, int, int) override {}
    void addGoodWineBtn(int) override {}
    void removeGiveBox(int) override {}
    void addGiveBox(int, int, int, const std::string&, int) override {}
    void loginDefenseScene() override {}
    void loginBattleReport() override {}
    engine::Point mainUISpot(MainUISpot) override { return engine::Point(); }
    engine::Size mainUIChestSize() override { return engine::Size(); }
    void callFuncBackBox(int) override {}
    void clicktaskHD() override {}
    void refrechGainGround() override {}
    void StopTaskVissual(bool, int) override {}
    bool cityBuildingOpen(int) override { return false; }
    engine::Size cityBuildingSize(int) override { return engine::Size(); }
    engine::Point cityBuildingSlot(int) override { return engine::Point(); }
    void moveToCityBuilding(int) override {}
    void openCityBuilding(int) override {}
    void moveCitySceneByPos(const engine::Point&, bool, float, bool) override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installCityPort(CityPort* port);
CityPort& cityPort();
bool cityPortInstalled();
