// ZZ_TableList: what the two lists (ZZ_TableView, ZZ_TableView2) share, written once: the layer around
// one ZZ_TableGrid, its four creation forms and initialisers, the grid operations both offer and the
// data-source answers from the row count and row height. List is the list class itself, so that the
// creation forms hand back that class. Every row has the same size: the row height along the scroll
// direction and the view's cross extent across it. Main thread only.
#pragma once

#include "engine/Create.h"
#include "engine/Layer.h"
#include "engine/TableView.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableGridDelegate.h"

#include <algorithm>

class ZZ_TableViewDelegate;

template <class List>
class ZZ_TableList : public engine::Layer,
                     public engine::TableViewDelegate,
                     public engine::TableViewDataSource,
                     public ZZ_TableGridDelegate {
public:
    // The grid sits at rect's origin with rect's size; the real position is the point.
    static List* createTable(const engine::Rect& rect, const engine::Point& point,
                             engine::ScrollViewDirection direction,
                             engine::TableViewVerticalFillOrder order) {
        return engine::create<List>([&](List* list) { return list->init(rect, point, direction, order); });
    }
    // As above; every cell gets the tag.
    static List* createTableView(const engine::Rect& rect, const engine::Point& point, int cellTag,
                                 engine::ScrollViewDirection direction,
                                 engine::TableViewVerticalFillOrder order) {
        return engine::create<List>(
            [&](List* list) { return list->init(rect, point, cellTag, direction, order); });
    }
    // The real position is the parent's world conversion of rect's origin.
    static List* createTable(const engine::Rect& rect, engine::Node* parent,
                             engine::ScrollViewDirection direction,
                             engine::TableViewVerticalFillOrder order) {
        return engine::create<List>([&](List* list) { return list->init(rect, parent, direction, order); });
    }
    // The real position is the parent's anchor-relative world conversion of rect's origin; the tag is
    // the grid's and every cell's.
    static List* createListView(const engine::Rect& rect, engine::Node* parent, int tag,
                                engine::ScrollViewDirection direction,
                                engine::TableViewVerticalFillOrder order) {
        return engine::create<List>(
            [&](List* list) { return list->initView(rect, parent, tag, direction, order); });
    }

    using engine::Layer::init;
    bool init(const engine::Rect& rect, const engine::Point& point, engine::ScrollViewDirection direction,
              engine::TableViewVerticalFillOrder order) {
        return init(rect, point, 0, direction, order);
    }
    bool init(const engine::Rect& rect, const engine::Point& point, int cellTag,
              engine::ScrollViewDirection direction, engine::TableViewVerticalFillOrder order) {
        m_nCellTag = cellTag;
        return build(rect, point, nullptr, ZZ_GridPlacement::AtPoint, direction, order);
    }
    bool init(const engine::Rect& rect, engine::Node* parent, engine::ScrollViewDirection direction,
              engine::TableViewVerticalFillOrder order) {
        return build(rect, engine::Point(), parent, ZZ_GridPlacement::WorldOfParent, direction, order);
    }
    bool initView(const engine::Rect& rect, engine::Node* parent, int tag,
                  engine::ScrollViewDirection direction, engine::TableViewVerticalFillOrder order) {
        if (!build(rect, engine::Point(), parent, ZZ_GridPlacement::WorldOfParentAR, direction, order))
            return false;
        m_pGrid->setTag(tag);
        m_nCellTag = tag;
        return true;
    }

    // To the first row: the top of a vertical list, the left of a horizontal one.
    void reloadData() {
        if (m_pGrid) m_pGrid->reloadData(engine::kTableViewReloadTop);
    }
    // The rows again where the player left them (a row tap's new highlight, a row taken away): a
    // top-down list keeps the view's distance from its first row, any other its offset, within the new
    // bounds.
    void reloadKeepingOffset() {
        if (!m_pGrid) return;
        const float height = m_pGrid->getContentSize().height;
        engine::Point offset = m_pGrid->getContentOffset();
        m_pGrid->reloadData(engine::kTableViewReloadKeep);
        if (!m_bVertical || m_pGrid->getVerticalFillOrder() != engine::kTableViewFillTopDown) return;
        offset.y += height - m_pGrid->getContentSize().height;
        const float low = m_pGrid->minContainerOffset().y;
        const float high = m_pGrid->maxContainerOffset().y;
        offset.y = std::clamp(offset.y, std::min(low, high), std::max(low, high));
        m_pGrid->setContentOffset(offset, false);
    }
    void setIsScroll(bool scroll) {
        if (m_pGrid) m_pGrid->setIsScroll(scroll);
    }
    // The grid's real position: the node's world conversion of the list's position (none: the position).
    void setContainer(engine::Node* node) {
        if (m_pGrid) m_pGrid->setRealPosition(node ? node->convertToWorldSpace(m_tPosition) : m_tPosition);
    }
    void updateCellAtIndex(unsigned int index) {
        if (m_pGrid) m_pGrid->updateCellAtIndex(index);
    }
    void insertCellAtIndex(unsigned int index) {
        if (m_pGrid) m_pGrid->insertCellAtIndex(index);
    }
    void removeCellAtIndex(unsigned int index) {
        if (m_pGrid) m_pGrid->removeCellAtIndex(index);
    }
    engine::TableViewCell* cellAtIndex(unsigned int index) const {
        return m_pGrid ? m_pGrid->cellAtIndex(index) : nullptr;
    }
    void setContentOffset(const engine::Point& offset, bool animated) {
        if (m_pGrid) m_pGrid->setContentOffset(offset, animated);
    }
    engine::Point getContentOffset() const { return m_pGrid ? m_pGrid->getContentOffset() : engine::Point(); }

    // The engine's questions.
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    engine::Size cellSizeForTable(engine::TableView*) override {
        return m_bVertical ? engine::Size(m_fCrossExtent, m_fRowHeight)
                           : engine::Size(m_fRowHeight, m_fCrossExtent);
    }
    unsigned int numberOfCellsInTableView(engine::TableView*) override {
        return m_nRowNumber > 0 ? static_cast<unsigned int>(m_nRowNumber) : 0;
    }

protected:
    // layerReady: the constructor of the list has initialised the layer, so the initialisers do not.
    explicit ZZ_TableList(bool layerReady = false) : m_bLayerReady(layerReady) {}

    // A cell the table recycled, or a new one with the cell tag (isNew tells which).
    engine::TableViewCell* supplyCell(engine::TableView* table, bool& isNew) {
        engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
        isNew = cell == nullptr;
        if (isNew) {
            cell = engine::TableViewCell::create();
            cell->setTag(m_nCellTag);
        }
        return cell;
    }

    ZZ_TableGrid* m_pGrid = nullptr; // a child
    int m_nRowNumber = 0;
    float m_fRowHeight = 0;
    float m_fCrossExtent = 0;
    engine::Size m_tViewSize;
    engine::Point m_tPosition;
    bool m_bVertical = true;
    int m_nCellTag = 0;
    ZZ_TableViewDelegate* m_pDelegate = nullptr;

private:
    bool build(const engine::Rect& rect, const engine::Point& point, engine::Node* parent,
               ZZ_GridPlacement placement, engine::ScrollViewDirection direction,
               engine::TableViewVerticalFillOrder order) {
        if (!m_bLayerReady && !engine::Layer::init()) return false;
        m_tViewSize = rect.size;
        m_tPosition = rect.origin;
        m_bVertical = direction == engine::kScrollViewDirectionVertical;
        m_fCrossExtent = m_bVertical ? m_tViewSize.width : m_tViewSize.height;
        m_pGrid = ZZ_TableGrid::createInList(static_cast<List*>(this), rect, point, parent, placement,
                                             direction, order);
        return m_pGrid != nullptr;
    }

    bool m_bLayerReady;
};
