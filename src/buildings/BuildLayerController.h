// BuildLayerController: the city's building hub, which opens city panels by operation and by view id.
//
// So far the hub opens panels through a table of openers by view id (and counts the panel manager's
// requests to show the selected building's tool bar), which the features fill as their
// panels join; an id without an opener is logged and opens nothing. Global keeps a weak pointer to the
// hub of the running city. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <functional>
#include <string>

class BuildLayerController : public engine::Layer {
public:
    // Opens the panel of one view id from the hub's arguments (see openViewByViewId).
    using ViewOpener = std::function<void(BuildLayerController* hub, int operation, int first, int second,
                                          engine::Object* obj)>;

    static BuildLayerController* create();

    // Replaces the opener of viewId; an empty one removes it.
    static void setViewOpener(int viewId, ViewOpener opener);
    static void removeAllViewOpeners();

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

    // --- the city scene's calls --------------------------------------------------------------------
    static constexpr int kRoleMenuTag = 77;
    static constexpr int kBuildMenuTag = 67;
    static constexpr int kMatchConfirmType = 91069;
    static constexpr int kSlaveRelationType = 15128;
    // Takes the lord's bottom menu (tag 77) off Global's bottom menu layer.
    void removeRoleButtomMenuItem();
    // Takes the building's bottom menu (tag 67) off it.
    void removeButtomMenuItem();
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
};
