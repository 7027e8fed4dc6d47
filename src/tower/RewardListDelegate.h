// RewardListDelegate: the reward strip of a team instance difficulty: each cell shows one reward of the
// selected instance (from the keeper's list of that difficulty) as an item icon without a count.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "widgets/ZZ_TableViewDelegate.h"

class RewardListDelegate : public ZZ_TableViewDelegate {
public:
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override {}
    int getSelectIndex() const { return m_selectIndex; }
    void setSelectIndex(int index) { m_selectIndex = index; }
    engine::Point getCellCenter() const { return m_cellCenter; }
    void setCellCenter(const engine::Point& at) { m_cellCenter = at; }
    int getDifficult() const { return m_difficult; }
    void setDifficult(int d) { m_difficult = d; }

private:
    int m_selectIndex = -1;
    engine::Point m_cellCenter;
    int m_difficult = 0;
};
