// ZZ_TableGrid: the engine table view inside a list.
//
// It adds a scroll switch (off: moves are ignored, so the content stays and a tap still selects), a
// real (world) position that getPosition answers while drawing keeps the node's own position, a hit test
// against its own view rectangle and a touch-began notice to its owner. It registers at the topmost
// panel's priority - 20 without swallowing, and claims every touch inside its view unless it is hidden
// and has no owner.
// Main thread only.
#pragma once

#include "engine/TableView.h"

class ZZ_TableGridDelegate;

// Where a list puts its grid's real position: the given point, or the parent's world conversion of the
// rectangle's origin (plain or anchor-relative; without a parent the origin itself).
enum class ZZ_GridPlacement { AtPoint, WorldOfParent, WorldOfParentAR };

class ZZ_TableGrid : public engine::TableView {
public:
    static constexpr int kPriorityOffset = -20;

    static ZZ_TableGrid* create(engine::TableViewDataSource* dataSource, const engine::Size& size);
    static ZZ_TableGrid* create(engine::TableViewDataSource* dataSource, const engine::Size& size,
                                engine::Node* container);
    // The grid of a list: view size and drawing position from rect, the list as its data source, table
    // delegate and grid delegate, added to the list, whose content size becomes the view size.
    template <class List>
    static ZZ_TableGrid* createInList(List* list, const engine::Rect& rect, const engine::Point& point,
                                      engine::Node* parent, ZZ_GridPlacement placement,
                                      engine::ScrollViewDirection direction,
                                      engine::TableViewVerticalFillOrder order) {
        ZZ_TableGrid* grid = create(list, rect.size);
        if (!grid) return nullptr;
        grid->setGridDelegate(list);
        grid->setUp(list, list, rect, point, parent, placement, direction, order);
        return grid;
    }
    ZZ_TableGrid();
    ~ZZ_TableGrid() override;

    // Not owned.
    void setGridDelegate(ZZ_TableGridDelegate* delegate) { m_pGridDelegate = delegate; }
    void setIsScroll(bool scroll) { m_bScroll = scroll; }
    bool getIsScroll() const { return m_bScroll; }
    void setRealPosition(const engine::Point& position) { m_tRealPosition = position; }
    engine::Point getPosition() const override { return m_tRealPosition; }
    engine::Point getTouchPos() const { return getTouchPoint(); }
    void clearTouch() { clearTouches(); }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    void didScroll() override;

private:
    void setUp(engine::TableViewDelegate* delegate, engine::Node* list, const engine::Rect& rect,
               const engine::Point& point, engine::Node* parent, ZZ_GridPlacement placement,
               engine::ScrollViewDirection direction, engine::TableViewVerticalFillOrder order);

    engine::Point m_tRealPosition;
    ZZ_TableGridDelegate* m_pGridDelegate = nullptr;
    bool m_bScroll = true;
    engine::Size m_tGridViewSize;
};
