// BuildLayerController: the city's building hub, which opens city panels by operation and by view id.
//
// So far the hub opens panels through a table of openers by view id (and counts the panel manager's
// requests to show the selected building's tool bar), which the features fill as their
// panels join; an id without an opener is logged and opens nothing. Global keeps a weak pointer to the
// hub of the running city. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <functional>

namespace engine {
class Dictionary;
}
class NewBuilding;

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

    // City map: a touched building. Remembered, and the hub's reaction counted until the per-building
    // menu joins.
    void showBuildButtomMenuItem(NewBuilding* building);
    NewBuilding* getSelectedBuilding() const { return m_pSelectedBuilding.get(); }
    int getBuildMenuShows() const { return m_buildMenuShows; }
    // City map: opens a city panel by "operateType" of params (also "buildingId", "viewindex"); so far
    // operation 4, the achievements (view 172); another is logged and opens nothing.
    void openView(engine::Dictionary* params, int first, int second, engine::SEL_CallFuncO selector);

private:
    engine::WeakPtr<NewBuilding> m_pSelectedBuilding;
    int m_buildMenuShows = 0;
    int m_toolBarShows = 0;
    int m_roleMenuShows = 0;
};
