// BuildLayerController: the city's building hub, which opens city panels by operation and by view id.
//
// So far the hub opens panels through a table of openers by view id (and counts the panel manager's
// requests to show the selected building's tool bar), which the features fill as their
// panels join; an id without an opener is logged and opens nothing. Global keeps a weak pointer to the
// hub of the running city. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <functional>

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

    // Quick menu: the treasure panel.
    static constexpr int kTreasureViewId = 152;
    // Opens the treasure panel (view 152) through its opener.
    void openNewTreasure(int first, int second, int third);

private:
    int m_toolBarShows = 0;
    int m_roleMenuShows = 0;
};
