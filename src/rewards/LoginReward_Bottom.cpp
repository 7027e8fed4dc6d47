/*
 * Keeps each day's reward array by row and shows one day at a time, in a table that is thrown away
 * and built anew for each day chosen. initList stores its arguments without building anything; the
 * first table appears when updateData is called. The table then asks for its cells through
 * tableListCellWithShowed, which reads m_dayIndex, so the index has to be set before the table
 * loads.
 */
#include "rewards/LoginReward_Bottom.h"

#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "rewards/LoginRewardCell_Bottom.h"
#include "ui/CellRow.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr int kAcross = 4;
}

LoginReward_Bottom* LoginReward_Bottom::create(engine::Node* area, engine::Node* root,
                                               engine::Dictionary* rewardInfo, int recordNum) {
    return engine::create<LoginReward_Bottom>(&LoginReward_Bottom::initList, area, root, rewardInfo,
                                              recordNum);
}

LoginReward_Bottom::~LoginReward_Bottom() {
    if (m_tableView) m_tableView->setDelegate(nullptr);
}

bool LoginReward_Bottom::initList(engine::Node* area, engine::Node* root, engine::Dictionary* rewardInfo,
                                  int recordNum) {
    if (!engine::Layer::init()) return false;
    m_listArea = area;
    m_rootNode = root;
    const unsigned int days = rewardInfo ? rewardInfo->count() : 0;
    // A value that is not an array is kept as null, so rows stay in step with the keys: key "3" is
    // row 2 even when the value of "2" is unusable.
    for (unsigned int n = 1; n <= days; ++n)
        m_dayRewards.push_back(dynamic_cast<engine::Array*>(rewardInfo->objectForKey(std::to_string(n))));
    // A recordNum of 0 gives -1, for which rewardsOf returns null.
    m_dayIndex = recordNum - 1;
    return true;
}

engine::Array* LoginReward_Bottom::rewardsOf(int row) const {
    return row >= 0 && row < static_cast<int>(m_dayRewards.size()) ? m_dayRewards[row].get() : nullptr;
}

void LoginReward_Bottom::updateData(int row) {
    m_dayIndex = row;
    if (m_tableView) {
        m_tableView->setDelegate(nullptr);
        m_tableView->removeFromParentAndCleanup(true);
        m_tableView = nullptr;
    }
    updateCell();
}

void LoginReward_Bottom::updateCell() {
    if (!m_listArea || !m_rootNode) return;
    const engine::Size size = m_listArea->getContentSize();
    engine::Array* rewards = rewardsOf(m_dayIndex);
    const int count = rewards ? static_cast<int>(rewards->count()) : 0;
    // The table hangs on this layer, not on the area, hence the area's position plus the panel
    // offset.
    m_tableView = ZZ_TableView::createTable(
        engine::Rect(0, 0, size.width, size.height),
        panels()->getTargetRelativeViewOffset(m_rootNode->getContentSize()) + m_listArea->getPosition(),
        engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!m_tableView) return;
    m_tableView->setDelegate(this);
    m_tableView->setRowNumber(count);
    // 4 rewards stand still, 5 scroll; in an area 400 wide each cell takes 100.
    m_tableView->setIsScroll(count > kAcross);
    m_tableView->setRowHight(size.width / kAcross);
    m_tableView->reloadData();
    addChild(m_tableView, 1, kTableTag);
}

void LoginReward_Bottom::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (LoginRewardCell_Bottom* row = cellRow<LoginRewardCell_Bottom>(cell))
        row->setInfo(index, rewardsOf(m_dayIndex));
}
