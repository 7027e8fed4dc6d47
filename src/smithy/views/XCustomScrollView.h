// XCustomScrollView: a vertically scrolling grid of equipment (GoodsCell), four columns, at least one
// page of four rows; position 0 is the top left. A long press lifts an item's picture, which follows the
// finger; its end tells the owner whether it fell on the target rectangle or elsewhere. The owner frees
// positions and puts items into the first free one (appending a row when the grid is full).
//
// Rules:
// - Cells: 16 for 0 to 16 items, else the items rounded up to a multiple of four.
// - Gaps and margin: 32 on a window at least 1024 by 1024, else 16.
// - No position is selected after construction (-1). A drop on the target with none selected calls
//   nothing; elsewhere the elsewhere callback gets the selected position (-1 for none).
// - The items are the owner's (not held); a record of equipment type 0 is a free position.
// - The press comes through the scroll view: held for its long-press time on an item it lifts the item;
//   a move of the drag threshold or a page turn before that time cancels it; a shorter press is a tap,
//   which tells the tap callback the position under the finger. A lifted item that is cancelled (or
//   whose grid leaves the scene) is put back: its picture shows again and nothing is called.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Callback.h"
#include "engine/Layer.h"

class EquipModel;
class GoodsCell;
class XScrollView;

class XCustomScrollView : public engine::Layer {
public:
    static constexpr int kColumns = 4;
    static constexpr int kPageRows = 4;

    static XCustomScrollView* createView(engine::Array* items, const engine::Point& viewOffset, int flag);
    bool initView(engine::Array* items, const engine::Point& viewOffset, int flag);
    engine::Size initContainer(engine::Array* items, int flag);
    void updataContainer();

    static int getRolGap();
    static int getRowGap() { return getRolGap(); }
    static int getLeftPadding() { return getRolGap(); }

    bool selectItemByPosion(const engine::Point& point);
    void toBeenTouch(engine::Object* dictionary);
    void toTouchMoved(engine::Object* touch);
    void toTouchEnded(engine::Object* touch);
    void toTouchCancelled(engine::Object* touch);
    void toTouchTap(engine::Object* dictionary);
    void setCompareRect(const engine::Rect& rect, engine::Object* target, engine::SEL_CallFuncO onTarget,
                        engine::SEL_CallFuncO onElsewhere);
    // The callback gets an engine integer holding the tapped position.
    void setTapCallBack(engine::Object* target, engine::SEL_CallFuncO onTap);
    // The position of the cell under a point of the scroll view's space, -1 for none.
    int positionAt(const engine::Point& point) const;

    void updataScrollViewCellInfo(int position);
    void showCellLodeByIndex(int position);
    void hideCellLodeByIndex(int position);
    void removeCellInfoByindex(int position);
    void insertCellInfo(EquipModel* item);
    int findEmptyPositionFromCellData();

    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    int getSelected() const { return m_selected; }
    bool getAppend() const { return m_append; }
    int getCellCount() const;
    GoodsCell* cellAt(int position) const;
    engine::Layer* getContainer() const { return m_pContainer; }
    XScrollView* getScrollView() const { return m_pScroll; }
    engine::Node* getDragNode() const { return m_pDrag.get(); }

private:
    int itemCount() const;
    EquipModel* itemAt(int position) const;
    GoodsCell* makeCell(int position);
    void placeCells(int rows);
    void dropLifted();

    engine::Layer* m_pContainer = nullptr;
    XScrollView* m_pScroll = nullptr;
    engine::RefPtr<engine::Node> m_pDrag;
    engine::WeakPtr<engine::Array> m_items;
    int m_selected = -1;
    engine::Rect m_target;
    bool m_append = false;
    engine::WeakPtr<engine::Object> m_callbackTarget;
    engine::CallFuncO m_onElsewhere;
    engine::CallFuncO m_onTarget;
    engine::CallFuncO m_onTap;
    engine::Size m_cellSize;
};
