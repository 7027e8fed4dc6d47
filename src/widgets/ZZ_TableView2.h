// ZZ_TableView2: a second, smaller list built like ZZ_TableView on the same ZZ_TableList.
//
// It reports only the delegate forms without the list, has no touch callback, and writes the index of
// the cell a touch begins on to the stored setting "GET_CELL" (flushed at once) when a delegate is set.
// It has no setters for its delegate, row count or row height (subclasses set the fields); nothing in
// the game creates one. Main thread only.
#pragma once

#include "widgets/ZZ_TableList.h"

class ZZ_TableView2 : public ZZ_TableList<ZZ_TableView2> {
public:
    static constexpr const char* kCellKey = "GET_CELL";

    ZZ_TableView2();

    // The engine's questions.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index) override;
    void tableCellTouchedBegan(engine::TableView* table, engine::TableViewCell* cell) override;

    // The layer's handlers: it never switches touches on.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
};
