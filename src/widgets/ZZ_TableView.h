// ZZ_TableView: the list of the whole game, a layer around one ZZ_TableGrid (the creation forms, the
// grid operations and the row sizes are ZZ_TableList's).
//
// The list answers the grid's data-source questions from its row count and row height and turns cell
// requests and taps into calls on the panel's ZZ_TableViewDelegate, in both forms (with and without the
// list); the panel owns the row data. Panels create it, set the delegate, row count, scroll switch and
// row height, reload, and add it at (0, 0) of their layer, so the grid is drawn at the creation
// rectangle's origin. The delegate and the touch callback's target are not owned (the callback is
// dropped once its target is gone). Main thread only.
#pragma once

#include "engine/Callback.h"
#include "widgets/ZZ_TableList.h"

class ZZ_TableView : public ZZ_TableList<ZZ_TableView> {
public:
    ~ZZ_TableView() override;

    void setDelegate(ZZ_TableViewDelegate* delegate) { m_pDelegate = delegate; }
    void setRowNumber(int count) { m_nRowNumber = count; }
    void setRowHight(float height) { m_fRowHeight = height; }
    int getRowNumber() const { return m_nRowNumber; }
    int getRowHeight() const;
    bool getIsScroll() const;
    // To offset (0, 0): the end of a vertical top-down list.
    void reloadDataEx();
    // Brings row index into view; nothing when the row height is not positive.
    void offsetByIndex(int index, bool animated);
    engine::Point minContainerOffset() const;
    engine::Node* getContainer() const;
    // Ends an animated scroll or a glide where it is.
    void stopScrolling();
    engine::Point getTouchPos() const;
    void resetTouchPriority(int priority);
    void setVisible(bool visible) override;
    void setTouchCallBack(engine::Object* target, engine::SEL_CallFunc selector);
    void clearTouch();

    // The engine's questions.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellTouchedBegan(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index) override;

private:
    engine::CallFunc m_touchCallback;
};
