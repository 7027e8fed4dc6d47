// BarracksPanel: the soldier types of one barracks building (view 200, "BarracksView.ccbi"), as a grid of
// soldier items of at most five columns; the soldier hub opens it for a building id and ticks it while it
// is the hub's current view.
//
// Rules:
// - Items are ordered by their type's open level, ascending; equal levels keep the list's order.
// - n items lay out in ceil(n / 2) columns of two rows when there are more than ten (scrolling), else in
//   min(5, n) columns with column c holding item c above item c + columns.
// - An empty list shows the panel without a grid.
// - The per-account "hand2" (guide through the barracks done) and "barrack" (10 opened, 11 touched) follow
//   the new player: until the guide is done a touch on an open type closes every panel.
// Main thread only.
#pragma once

#include "barracks/model/tagSOLDIERSINFO.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <memory>
#include <vector>

class SoldiersItem;
class ZZ_TableView;

class BarracksPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kColumnLimit = 5;

    // Takes the records of the building's soldier types; the caller holds the one reference.
    BarracksPanel(std::vector<std::unique_ptr<tagSOLDIERSINFO>> records, int buildingLevel);
    ~BarracksPanel() override;
    // The panel of a registered building (an unknown id gives an empty list), shown framed under its
    // building type's title.
    static void showForBuilding(int buildId);

    void update(engine::Object* object = nullptr) override;
    std::size_t getItemCount() const { return m_records.size(); }
    const tagSOLDIERSINFO* getRecord(std::size_t index) const;
    int getSoliderIndexByType(int soldierType) const;
    // Columns of the grid for n items, and the (column, row) of item k.
    static int columnsFor(int n);
    static std::pair<int, int> cellOf(int k, int n);
    static bool scrollsFor(int n) { return n > 2 * kColumnLimit; }
    void setguide() {}
    // Guide: the task hand on the item of the guided soldier type (the first five only).
    void pointSoldierItem();
    // Takes the new-player pointer away; nothing to forget, it sends nothing.
    void close() override;
    // An item's touch button: its tag is the item's index.
    void clickEvent(engine::Object* sender);
    SoldiersItem* getSoldierItemByIndex(int index) const;
    ZZ_TableView* getTable() const { return m_pTable; }
    VELMO_NODE_PROPERTY(engine::Node, BgLayer, m_pBgLayer)
    VELMO_NODE_PROPERTY(engine::Node, listLayer, m_pListLayer)
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

private:
    void sortItem();

    std::vector<std::unique_ptr<tagSOLDIERSINFO>> m_records;
    int m_buildingLevel = 0;
    engine::RefPtr<engine::Node> m_pBgLayer;
    engine::RefPtr<engine::Node> m_pListLayer;
    std::vector<engine::RefPtr<SoldiersItem>> m_items;
    ZZ_TableView* m_pTable = nullptr;
};
