// xCoreListView: the engine's paged list view with the game's press handling.
//
// It registers at the topmost panel's priority - 50 without swallowing. Every touch begin stores the
// row under it (-1 when none) under "cell_index"; a move stores "IS_SCROLL" true, an end or a cancel
// false; the settings are flushed when the touch ends or is cancelled. Selecting a row without a cell
// selects row 0 instead. A touch that ends as a tap reports its row; endTouch without the tap ends it as a
// cancel does (a menu in a cell that took the tap, XListViewMenu). Main thread only.
#pragma once

#include "engine/ListView.h"

class xCoreListView : public engine::ListView {
public:
    static constexpr int kPriorityOffset = -50;
    static constexpr const char* kCellIndexKey = "cell_index";
    static constexpr const char* kIsScrollKey = "IS_SCROLL";

    xCoreListView();
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void selectCellAtRow(unsigned int row) override;

protected:
    // The end of the list's touch: easing out and snapping as ever, the row reported only with tap.
    void endTouch(engine::Touch* touch, engine::Event* event, bool tap);
};
