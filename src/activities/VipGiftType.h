// VipGiftType: the VIP gifts' tier list, one VipGiftTypeCell a tier, a row a sixth of the list's height,
// scrolling only past six tiers. Choosing (a tap, or the panel's choice of tier 0 with no cell): the
// list keeps the tier chosen, the row showing it is selected and every other not, then "VIP_GIFT_EVENT"
// with its index. A row shown again (made or reused) is selected exactly when it shows the chosen tier.
// Main thread only.
#pragma once

#include "activities/VipGiftTypeCell.h"
#include "engine/Array.h"
#include "engine/Geometry.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ZZ_TableView;

class VipGiftType : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTableTag = 100;
    static constexpr int kCellTag = 1;

    // Null when tiers is null.
    static VipGiftType* create(const engine::Point& position, const engine::Rect& rect, engine::Array* tiers);
    ~VipGiftType() override;
    bool initTable(const engine::Point& position, const engine::Rect& rect, engine::Array* tiers);
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    void unselectCell();

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Array* getRowCells() const { return m_pCells.get(); }

private:
    engine::RefPtr<engine::Array> m_pTiers;
    engine::RefPtr<engine::Array> m_pCells;
    ZZ_TableView* m_pTable = nullptr;
    int m_chosen = 0;
};
