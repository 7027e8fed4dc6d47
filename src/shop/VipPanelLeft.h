// VipPanelLeft: the VIP panel's list of levels 1 to the top ("VipPanelLeftCell.ccbi" rows, four in
// view): a touched row becomes the chosen one, points the gift box at its level and shows its
// privileges. Its rows are VipPanelLeftCell ("legionIconVip" and the level, the mark while chosen).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "shop/VipPanelLeftCell.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

namespace engine {
class LabelTTF;
}
class VipPanel;
class VipPanelRight;
class ZZ_TableView;

class VipPanelLeft : public CellView, public ZZ_TableViewDelegate {
public:
    // Neither the holder, the privileges nor the panel is owned. The caller holds the one reference.
    VipPanelLeft(engine::Node* holder, VipPanelRight* privileges, VipPanel* panel, int rows);
    void initView();
    void updateCell();
    // "VipGift" of the chosen level.
    std::string getVipGiftLv();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;

    int getSelectedRow() const { return m_selected; }
    int getRowCount() const { return m_rows; }
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Array* getCells() const { return m_pCells.get(); }

private:
    engine::Node* m_pHolder;
    VipPanelRight* m_pRight;
    VipPanel* m_pPanel;
    ZZ_TableView* m_pTable = nullptr; // a child
    engine::RefPtr<engine::Array> m_pCells;
    int m_selected = 0;
    int m_rows;
    std::string m_giftTitle;
};
