// ZZ_TableGrid: the engine table view inside a list.
//
// It adds a scroll switch (off: moves are ignored, so the content stays and a tap still selects), a
// real (world) position that getPosition answers while drawing keeps the node's own position, a hit test
// against its own view rectangle and a touch-began notice to its owner. It registers at the topmost
// panel's priority - 20 without swallowing, and claims every touch inside its view while it is visible.
// Main thread only.
#pragma once

#include "engine/TableView.h"

class ZZ_TableGridDelegate;

class ZZ_TableGrid : public engine::TableView {
public:
    static constexpr int kPriorityOffset = -20;

    static ZZ_TableGrid* create(engine::TableViewDataSource* dataSource, const engine::Size& size);
    static ZZ_TableGrid* create(engine::TableViewDataSource* dataSource, const engine::Size& size,
                                engine::Node* container);
    ~ZZ_TableGrid() override;

    // Not owned.
    void setGridDelegate(ZZ_TableGridDelegate* delegate) { m_pGridDelegate = delegate; }
    void setIsScroll(bool scroll) { m_bScroll = scroll; }
    bool getIsScroll() const { return m_bScroll; }
    void setRealPosition(const engine::Point& position) { m_tRealPosition = position; }
    engine::Point getPosition() const override { return m_tRealPosition; }
    engine::Point getTouchPos() const { return getTouchPoint(); }
    void clearTouch() { clearTouches(); }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    void didScroll() override;

private:
    engine::Point m_tRealPosition;
    ZZ_TableGridDelegate* m_pGridDelegate = nullptr;
    bool m_bScroll = true;
    engine::Size m_tGridViewSize;
};
