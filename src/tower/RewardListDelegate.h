// RewardListDelegate: the reward strip of a team instance difficulty: each cell shows one reward of the
// selected instance (from the keeper's list of that difficulty) as an item icon without a count; a touch
// on a reward fills the panel's item tip with it and shows it by the icon.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "widgets/ZZ_TableViewDelegate.h"

class RewardInfo;
class XTipsPanel;

class RewardListDelegate : public ZZ_TableViewDelegate {
public:
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    int getSelectIndex() const { return m_selectIndex; }
    void setSelectIndex(int index) { m_selectIndex = index; }
    engine::Point getCellCenter() const { return m_cellCenter; }
    void setCellCenter(const engine::Point& at) { m_cellCenter = at; }
    int getDifficult() const { return m_difficult; }
    void setDifficult(int d) { m_difficult = d; }
    // The panel's item tip (not owned).
    void setTips(XTipsPanel* tips);
    XTipsPanel* getTips() const { return m_pTips.get(); }

private:
    // The reward at index of the selected instance; null past its rewards or without an instance.
    RewardInfo* rewardAt(int index) const;

    engine::WeakPtr<XTipsPanel> m_pTips;
    int m_selectIndex = -1;
    engine::Point m_cellCenter;
    int m_difficult = 0;
};
