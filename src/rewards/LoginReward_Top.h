// LoginReward_Top: the days of consecutive login in a horizontal row of day cells (LoginRewardCell_Top),
// three across; more scroll. It keeps which day is framed, which is enlarged and how many are claimed,
// so that a cell shown again (scrolled back into view) shows the same.
//
// Rules (c the current row, "RecordNum" - 1; L "RecordLock"):
// - At opening the days before c show as claimed. L 0: c is framed, enlarged and its rewards shown.
//   L not 0 on the last day: c shows claimed, nothing framed. L not 0 before the last day: c shows
//   claimed, the next day is framed, enlarged and its rewards shown.
// - Tapping a day enlarges it alone and shows its rewards; the claim button is on exactly for the
//   unclaimed current day.
// - After a claim the current day moves on: the claimed one shows claimed, the next is framed, enlarged
//   and shown; after the last day nothing is framed and the last day's rewards stay.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class LoginReward;
class LoginReward_Bottom;
class LoginRewardCell_Top;
class ZZ_TableView;

class LoginReward_Top : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static LoginReward_Top* create(engine::Node* area, engine::Node* root, engine::Dictionary* rewardStat,
                                   LoginReward_Bottom* rewards, LoginReward* owner);
    // Keeps the arguments and the "RecordSeq" entries, then builds the view (initView).
    LoginReward_Top(engine::Node* area, engine::Node* root, engine::Dictionary* rewardStat,
                    LoginReward_Bottom* rewards, LoginReward* owner);
    ~LoginReward_Top() override;
    // The day table over the area and the first selection; false (nothing built) without an area or a
    // root.
    bool initView();

    void DefaultShow(int current);
    void callFuncGetReward();
    void updateCellVis();

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    int getDayCount() const { return static_cast<int>(m_recordSeq.size()); }
    int getCurDayIndex() const { return m_curDayIndex; }
    int getFramedRow() const { return m_framedRow; }
    int getEnlargedRow() const { return m_enlargedRow; }
    int getClaimedRows() const { return m_claimedRows; }
    ZZ_TableView* getTable() const { return m_tableView; }
    // The cell showing row, while it is in view.
    LoginRewardCell_Top* cellOf(int row) const;

private:
    int lockOf() const;
    void refreshCells();
    void showCell(LoginRewardCell_Top* cell, int row);

    ZZ_TableView* m_tableView = nullptr;
    engine::Node* m_listArea = nullptr;
    engine::Node* m_rootNode = nullptr;
    engine::RefPtr<engine::Dictionary> m_rewardStat;
    LoginReward_Bottom* m_dayRewardList = nullptr;
    LoginReward* m_owner = nullptr;
    engine::RefPtr<engine::Array> m_recordSeqArray;
    std::vector<int> m_recordSeq;
    std::vector<LoginRewardCell_Top*> m_dayCells;
    int m_selectIndex = -1;
    int m_curDayIndex = 0;
    int m_framedRow = -1;
    int m_enlargedRow = -1;
    int m_claimedRows = 0;
};
