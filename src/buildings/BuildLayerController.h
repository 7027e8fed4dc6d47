// BuildLayerController: the city's building hub, which opens city panels by operation and by view id.
//
// The hub opens panels by view id through the panel catalog (PanelCatalog; an id without a row is logged
// and opens nothing); it counts the panel manager's
// requests to show the selected building's tool bar, and makes the building menu of a touched building
// (one at a time), whose operations it maps to view ids. Global keeps a weak pointer to the hub of the
// running city. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <functional>
#include <string>

namespace engine {
class Dictionary;
}
class NewBuilding;
class NewCityBottomBtn;

class BuildLayerController : public engine::Layer {
public:
    static BuildLayerController* create();

    // Opens the panel of viewId, built from first (for several views a building id) and second (for
    // example a general id); obj goes to the panel's road where that view needs one.
    void openViewByViewId(int operation, int viewId, int first, int second, engine::Object* obj);
    // Removes every item of Global's bottom menu (with clean-up); nothing without one.
    void removeAllButtomMenuItem();
    // Shows the selected building's tool bar again after a panel closed; counted until the city map's
    // building menus join.
    void showSelectedBuildToolBar() { ++m_toolBarShows; }
    int getToolBarShows() const { return m_toolBarShows; }
    // Puts the role menu back after a prompt about workers; counted until the role menu joins.
    void showRoleButtomMenuItem() { ++m_roleMenuShows; }
    int getRoleMenuShows() const { return m_roleMenuShows; }

    // The main interface's entries: the lord's menu (tag 77), the building menus (tag 87) and which
    // bottom menu is shown (2 with no building: the lord's function dialog).
    static constexpr int kRoleMenuTag = 77;
    static constexpr int kBuildMenuTag = 87;
    void removeRoleButtomMenuItem();
    void removeButtomMenuItem();
    void setButtomBtnType(int type, engine::Node* building);
    int getButtomBtnType() const { return m_buttomBtnType; }
    // Quick menu: the treasure panel.
    static constexpr int kTreasureViewId = 152;
    // Opens the treasure panel (view 152) through its opener.
    void openNewTreasure(int first, int second, int third);

private:
    int m_buttomBtnType = 0;

public:
    // --- the per-building menu ---
    static constexpr int kVassalBuildType = 10;
    static constexpr int kLegionBuildType = 15;
    static constexpr int kVassalInfoType = 15126;
    // The hub's answer to a touched building: the vassal building asks 15126 first (its menu follows the
    // reply); the legion building opens no menu; the menu already open for the same building type stays;
    // otherwise the guide's highlight and hand go, every bottom menu goes, and a new menu (tag 87) goes
    // onto Global's bottom menu layer. Nothing without a building or a bottom menu layer.
    void showBuildButtomMenuItem(NewBuilding* building);
    // Reply of 15126: the resistance list to the roster; with "flag" 1 the number of its entries is
    // stored (Global::setbuildValue) and the vassal building's menu is made; otherwise the server's
    // message.
    void lifanyuanCallBack(engine::Object* reply);
    // Removes the building menu this hub made (by its own pointer), when it is still there.
    void removeBuildButtomMenuItem();
    NewCityBottomBtn* getBuildButtomMenu() const { return m_pBuildMenu.get(); }
    // The building last touched on the city map (held weakly).
    NewBuilding* getSelectedBuilding() const { return m_pSelectedBuilding.get(); }
    // Opens the city panel of params "operateType" through openViewByViewId (first = "buildingId");
    // an operation without a panel is logged.
    void openView(engine::Dictionary* params, int, int, engine::SEL_CallFuncO selector);
    // The view id of an operation of the building menus; 0 for one that opens no panel.
    static int viewIdOfOperation(int operation);

private:
    void makeBuildMenu(NewBuilding* building);

    engine::WeakPtr<NewBuilding> m_pSelectedBuilding;
    engine::WeakPtr<NewCityBottomBtn> m_pBuildMenu;

public:
    // --- the city scene's calls --------------------------------------------------------------------
    static constexpr int kMatchConfirmType = 91069;
    static constexpr int kSlaveRelationType = 15128;
    // The end of the player's hold time (server seconds, 0 for none). While it lies in the future,
    // addSlaveTime registers the one-second check of the vassal relation with TimerManager; once it is
    // reached the check unregisters and sends 15128.
    void setSlaveEndTime(int serverSeconds) { m_slaveEndTime = serverSeconds; }
    void addSlaveTime();
    void getSlaveRelation(engine::Object* sender);
    // Push "901", a match found: a push whose body has entries keeps the "opUser" "UserLevel",
    // "NickName" and "UserIcon" and sends 91069.
    void MatchPushCallBack(engine::Object* push);
    int getMatchUserLevel() const { return m_matchUserLevel; }
    const std::string& getMatchNickName() const { return m_matchNickName; }
    int getMatchUserIcon() const { return m_matchUserIcon; }
    // The siege countdown of seconds naming the attacker, on Global's top layer; nothing without one.
    void isCountingDown(int seconds, const std::string& attackerName);

private:
    void UpdatePvpCallBack(engine::Object* reply);
    void onSlaveRelation(engine::Object* reply);

    int m_slaveEndTime = 0;
    int m_matchUserLevel = 0;
    std::string m_matchNickName;
    int m_matchUserIcon = 0;
    int m_toolBarShows = 0;
    int m_roleMenuShows = 0;

    // --- rivals, pushes and rewards (BuildLayerController_rivals.cpp, BuildLayerController_pushes.cpp) ----
public:
    static constexpr int kFightPowerType = 13014;
    // Asks the fighting power (13014); a flag-1 reply sets it from body "P".
    void updateFighting();
    void onUpdateFightCallBack(engine::Object* reply);
};
