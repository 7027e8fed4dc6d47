/*
 * Holds the display state of the day row in three numbers, the framed row, the enlarged row and
 * the count of claimed rows, and paints the cells from them. DefaultShow at opening, a tap, and
 * callFuncGetReward after a claim change these numbers, call refreshCells to repaint the cells
 * made so far and pass the row to look at to the reward list. The table's own requests for cells
 * end in the same showCell, so a reused cell is painted by the same rules.
 */
#include "rewards/LoginReward_Top.h"

#include "engine/Create.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "net/base/ReplyNumber.h"
#include "rewards/LoginReward.h"
#include "rewards/LoginRewardCell_Top.h"
#include "rewards/LoginReward_Bottom.h"
#include "rewards/RewardsLook.h"
#include "ui/CellRow.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

namespace {
constexpr int kAcross = 3;
}

LoginReward_Top* LoginReward_Top::create(engine::Node* area, engine::Node* root,
                                         engine::Dictionary* rewardStat, LoginReward_Bottom* rewards,
                                         LoginReward* owner) {
    return engine::create<LoginReward_Top>(area, root, rewardStat, rewards, owner);
}

LoginReward_Top::LoginReward_Top(engine::Node* area, engine::Node* root, engine::Dictionary* rewardStat,
                                 LoginReward_Bottom* rewards, LoginReward* owner)
    : m_listArea(area), m_rootNode(root), m_rewardStat(rewardStat), m_dayRewardList(rewards), m_owner(owner) {
    m_recordSeqArray =
        rewardStat ? dynamic_cast<engine::Array*>(rewardStat->objectForKey("RecordSeq")) : nullptr;
    if (engine::Array* seq = m_recordSeqArray.get())
        for (int i = 0; i < static_cast<int>(seq->count()); ++i)
            m_recordSeq.push_back(rewards_look::intAt(seq, i));
    initView();
}

LoginReward_Top::~LoginReward_Top() {
    if (m_tableView) m_tableView->setDelegate(nullptr);
}

bool LoginReward_Top::initView() {
    if (!engine::Layer::init() || !m_listArea || !m_rootNode) return false;
    // A count of days: a negative one is none (and would wrap in the row arithmetic below).
    const int recordNum = m_rewardStat ? std::max(0, ReplyNumber::intOf(m_rewardStat, "RecordNum")) : 0;
    // A RecordNum of 3 makes rows 0 and 1 claimed. This has to stand before reloadData, since
    // showCell compares rows with it; DefaultShow may raise it afterwards.
    m_claimedRows = recordNum - 1 > 0 ? recordNum - 1 : 0;
    const engine::Size size = m_listArea->getContentSize();
    m_tableView = ZZ_TableView::createTable(
        engine::Rect(0, 0, size.width, size.height),
        panels()->getTargetRelativeViewOffset(m_rootNode->getContentSize()) + m_listArea->getPosition(),
        engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (m_tableView) {
        m_tableView->setDelegate(this);
        m_tableView->setRowNumber(getDayCount());
        m_tableView->setIsScroll(getDayCount() > kAcross);
        m_tableView->setRowHight(size.width / kAcross);
        m_tableView->reloadData();
        addChild(m_tableView);
    }
    // A RecordNum of 0 gives -1, which with a lock of 0 leaves nothing framed or enlarged and the
    // reward list empty.
    m_curDayIndex = recordNum - 1;
    DefaultShow(m_curDayIndex);
    return true;
}

int LoginReward_Top::lockOf() const {
    return ReplyNumber::intOf(m_rewardStat, "RecordLock");
}

LoginRewardCell_Top* LoginReward_Top::cellOf(int row) const {
    // The row number alone does not prove that a cell is in view, as the list also keeps cells
    // that have no parent at the moment.
    for (LoginRewardCell_Top* cell : m_dayCells)
        if (cell->getRow() == row && cell->getParent()) return cell;
    return nullptr;
}

void LoginReward_Top::showCell(LoginRewardCell_Top* cell, int row) {
    cell->setInfo(row, m_recordSeqArray.get(), row < m_claimedRows);
    cell->callFuncSelect(row == m_framedRow);
    if (row == m_enlargedRow)
        cell->setSelectEffect();
    else
        cell->setUnSelectEffect();
}

void LoginReward_Top::refreshCells() {
    // Row -1 marks a cell not yet given a day; painting it would also match the -1 that stands for
    // no framed or enlarged row.
    for (LoginRewardCell_Top* cell : m_dayCells)
        if (cell->getRow() >= 0) showCell(cell, cell->getRow());
}

void LoginReward_Top::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    LoginRewardCell_Top* day = cellRow<LoginRewardCell_Top>(cell);
    if (!day) return;
    if (std::find(m_dayCells.begin(), m_dayCells.end(), day) == m_dayCells.end()) m_dayCells.push_back(day);
    showCell(day, index);
}

void LoginReward_Top::DefaultShow(int current) {
    const int days = getDayCount();
    const int lock = lockOf();
    int shown = current;
    m_framedRow = -1;
    m_enlargedRow = -1;
    if (lock == 0) {
        m_framedRow = current;
        m_enlargedRow = current;
    } else {
        // With 7 days, current 2 and a lock of 1, rows 0 to 2 count as claimed and row 2 + 1 = 3
        // is framed. With current 6 the claimed count is 7 and row 6 is still the one shown,
        // unframed.
        m_claimedRows = current + 1;
        if (current + 1 < days) {
            shown = ReplyNumber::add(current, lock);
            m_framedRow = shown;
            m_enlargedRow = shown;
        }
    }
    refreshCells();
    if (m_dayRewardList) m_dayRewardList->updateData(shown);
}

void LoginReward_Top::updateCellVis() {
    m_enlargedRow = -1;
    refreshCells();
}

void LoginReward_Top::TableListCellWithSelected(engine::TableViewCell*, int index) {
    // Takes away the old enlargement but leaves the frame, which keeps marking its day while
    // another is looked at.
    updateCellVis();
    m_selectIndex = index;
    m_enlargedRow = index;
    refreshCells();
    if (m_dayRewardList) m_dayRewardList->updateData(index);
    if (m_owner) m_owner->setButtonEnd(lockOf() == 0 && index == m_curDayIndex);
}

void LoginReward_Top::callFuncGetReward() {
    m_framedRow = -1;
    m_enlargedRow = -1;
    // Past the last day there is no next one: the current day stays (a server's day count near the
    // top of int would otherwise wrap).
    if (m_curDayIndex < getDayCount()) ++m_curDayIndex;
    // The index equals the count of days before it: claiming row 2 moves it to 3, and rows 0 to 2
    // show claimed. After the last of 7 days it is 7, one past the end, so the block below is
    // skipped.
    m_claimedRows = m_curDayIndex;
    if (m_curDayIndex < getDayCount()) {
        m_framedRow = m_curDayIndex;
        m_enlargedRow = m_curDayIndex;
        if (m_dayRewardList) m_dayRewardList->updateData(m_curDayIndex);
    }
    refreshCells();
}
