// ZZ_TableView2: a second, smaller list built like ZZ_TableView around one ZZ_TableGrid.
//
// It reports only the delegate forms without the list, has no touch callback, and writes the index of
// the cell a touch begins on to the stored setting "GET_CELL" (flushed at once) when a delegate is set.
// It has no setters for its delegate, row count or row height; nothing in the game creates one.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/TableView.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableGridDelegate.h"

class ZZ_TableViewDelegate;

class ZZ_TableView2 : public engine::Layer,
                      public engine::TableViewDelegate,
                      public engine::TableViewDataSource,
                      public ZZ_TableGridDelegate {
public:
    static constexpr const char* kCellKey = "GET_CELL";

    ZZ_TableView2();

    static ZZ_TableView2* createTable(const engine::Rect& rect, const engine::Point& point,
                                      engine::ScrollViewDirection direction,
                                      engine::TableViewVerticalFillOrder order);
    static ZZ_TableView2* createTableView(const engine::Rect& rect, const engine::Point& point, int cellTag,
                                          engine::ScrollViewDirection direction,
                                          engine::TableViewVerticalFillOrder order);
    static ZZ_TableView2* createTable(const engine::Rect& rect, engine::Node* parent,
                                      engine::ScrollViewDirection direction,
                                      engine::TableViewVerticalFillOrder order);
    static ZZ_TableView2* createListView(const engine::Rect& rect, engine::Node* parent, int tag,
                                         engine::ScrollViewDirection direction,
                                         engine::TableViewVerticalFillOrder order);

    using engine::Layer::init;
    bool init(const engine::Rect& rect, const engine::Point& point, engine::ScrollViewDirection direction,
              engine::TableViewVerticalFillOrder order);
    bool init(const engine::Rect& rect, const engine::Point& point, int cellTag,
              engine::ScrollViewDirection direction, engine::TableViewVerticalFillOrder order);
    bool init(const engine::Rect& rect, engine::Node* parent, engine::ScrollViewDirection direction,
              engine::TableViewVerticalFillOrder order);
    bool initView(const engine::Rect& rect, engine::Node* parent, int tag,
                  engine::ScrollViewDirection direction, engine::TableViewVerticalFillOrder order);

    void reloadData();
    void setIsScroll(bool scroll);
    void setContainer(engine::Node* node);
    void updateCellAtIndex(unsigned int index);
    void insertCellAtIndex(unsigned int index);
    void removeCellAtIndex(unsigned int index);
    engine::TableViewCell* cellAtIndex(unsigned int index) const;
    void setContentOffset(const engine::Point& offset, bool animated);
    engine::Point getContentOffset() const;

    // The engine's questions.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override {}
    void scrollViewDidZoom(engine::ScrollView* view) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouchedBegan(engine::TableView* table, engine::TableViewCell* cell) override;

    // The layer's handlers: it never switches touches on.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

protected:
    // Nothing in the game sets these; subclasses and tests do.
    int m_nRowNumber = 0;
    float m_fRowHeight = 0;
    ZZ_TableViewDelegate* m_pDelegate = nullptr;

private:
    bool build(const engine::Rect& rect, const engine::Point& point, engine::Node* parent,
               ZZ_GridPlacement placement, engine::ScrollViewDirection direction,
               engine::TableViewVerticalFillOrder order);

    ZZ_TableGrid* m_pGrid = nullptr; // a child
    float m_fCrossExtent = 0;
    engine::Size m_tViewSize;
    engine::Point m_tPosition;
    bool m_bVertical = true;
    int m_nCellTag = 0;
};
