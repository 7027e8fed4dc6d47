// ZZ_TableView: the list of the whole game, a layer around one ZZ_TableGrid.
//
// Every row has the same size: the row height along the scroll direction and the view's cross extent
// across it. The list answers the grid's data-source questions from its row count and row height and
// turns cell requests and taps into calls on the panel's ZZ_TableViewDelegate; the panel owns the row
// data. Panels create it, set the delegate, row count, scroll switch and row height, reload, and add it
// at (0, 0) of their layer, so the grid is drawn at the creation rectangle's origin.
// The delegate and the touch callback's target are not owned (the callback is dropped once its target
// is gone). Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "engine/TableView.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableGridDelegate.h"

class ZZ_TableViewDelegate;

class ZZ_TableView : public engine::Layer,
                     public engine::TableViewDelegate,
                     public engine::TableViewDataSource,
                     public ZZ_TableGridDelegate {
public:
    // The grid sits at rect's origin with rect's size; the real position is the point.
    static ZZ_TableView* createTable(const engine::Rect& rect, const engine::Point& point,
                                     engine::ScrollViewDirection direction,
                                     engine::TableViewVerticalFillOrder order);
    // As above; every cell gets the tag.
    static ZZ_TableView* createTableView(const engine::Rect& rect, const engine::Point& point, int cellTag,
                                         engine::ScrollViewDirection direction,
                                         engine::TableViewVerticalFillOrder order);
    // The real position is the parent's world conversion of rect's origin.
    static ZZ_TableView* createTable(const engine::Rect& rect, engine::Node* parent,
                                     engine::ScrollViewDirection direction,
                                     engine::TableViewVerticalFillOrder order);
    // The real position is the parent's anchor-relative world conversion of rect's origin; the tag is
    // the grid's and every cell's.
    static ZZ_TableView* createListView(const engine::Rect& rect, engine::Node* parent, int tag,
                                        engine::ScrollViewDirection direction,
                                        engine::TableViewVerticalFillOrder order);
    ~ZZ_TableView() override;

    using engine::Layer::init;
    bool init(const engine::Rect& rect, const engine::Point& point, engine::ScrollViewDirection direction,
              engine::TableViewVerticalFillOrder order);
    bool init(const engine::Rect& rect, const engine::Point& point, int cellTag,
              engine::ScrollViewDirection direction, engine::TableViewVerticalFillOrder order);
    bool init(const engine::Rect& rect, engine::Node* parent, engine::ScrollViewDirection direction,
              engine::TableViewVerticalFillOrder order);
    bool initView(const engine::Rect& rect, engine::Node* parent, int tag,
                  engine::ScrollViewDirection direction, engine::TableViewVerticalFillOrder order);

    void setDelegate(ZZ_TableViewDelegate* delegate) { m_pDelegate = delegate; }
    void setRowNumber(int count) { m_nRowNumber = count; }
    void setRowHight(float height) { m_fRowHeight = height; }
    int getRowNumber() const { return m_nRowNumber; }
    int getRowHeight() const;
    void setIsScroll(bool scroll);
    bool getIsScroll() const;
    // To the first row: the top of a vertical list, the left of a horizontal one.
    void reloadData();
    // To offset (0, 0): the end of a vertical top-down list.
    void reloadDataEx();
    // Brings row index into view; nothing when the row height is not positive.
    void offsetByIndex(int index, bool animated);
    void setContentOffset(const engine::Point& offset, bool animated);
    engine::Point getContentOffset() const;
    engine::Point minContainerOffset() const;
    engine::Node* getContainer() const;
    engine::TableViewCell* cellAtIndex(unsigned int index) const;
    // Ends an animated scroll or a glide where it is.
    void stopScrolling();
    engine::Point getTouchPos() const;
    void resetTouchPriority(int priority);
    void setVisible(bool visible) override;
    void setTouchCallBack(engine::Object* target, engine::SEL_CallFunc selector);
    void setContainer(engine::Node* node);
    void updateCellAtIndex(unsigned int index);
    void insertCellAtIndex(unsigned int index);
    void removeCellAtIndex(unsigned int index);
    void clearTouch();

    // The engine's questions.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override {}
    void scrollViewDidZoom(engine::ScrollView* view) override {}
    void tableCellTouchedBegan(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

private:
    bool build(const engine::Rect& rect, const engine::Point& point, engine::Node* parent,
               ZZ_GridPlacement placement, engine::ScrollViewDirection direction,
               engine::TableViewVerticalFillOrder order);

    ZZ_TableGrid* m_pGrid = nullptr; // a child
    int m_nRowNumber = 0;
    float m_fRowHeight = 0;
    float m_fCrossExtent = 0;
    engine::Size m_tViewSize;
    engine::Point m_tPosition;
    bool m_bVertical = true;
    int m_nCellTag = 0;
    ZZ_TableViewDelegate* m_pDelegate = nullptr;
    engine::CallFunc m_touchCallback;
};
