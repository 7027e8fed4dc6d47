/*
 * Shows the reward rows of one tier. callFuncUpdateDta stores the tier's rows and completion and
 * then rebuilds the list, whose cells are filled from that stored state in
 * tableListCellWithShowed.
 */
#include "rewards/InviteRewardRight.h"

#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "rewards/AreaList.h"
#include "rewards/InviteRewardRightCell.h"
#include "ui/CellRow.h"
#include "widgets/ZZ_TableView.h"

InviteRewardRight* InviteRewardRight::create(engine::Node* listArea, engine::Node* panelRoot) {
    return engine::create<InviteRewardRight>(&InviteRewardRight::initWithArea, listArea, panelRoot);
}

bool InviteRewardRight::initWithArea(engine::Node* listArea, engine::Node* panelRoot) {
    if (!engine::Layer::init()) return false;
    m_listArea = listArea;
    m_panelRoot = panelRoot;
    return true;
}

ZZ_TableView* InviteRewardRight::getList() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kListTag));
}

void InviteRewardRight::callFuncUpdateDta(int tierIndex, engine::Array* rows,
                                          const std::vector<int>& completedIds) {
    // All three are stored before the rebuild, as the cells read them, also when they are shown
    // later by scrolling; m_rows therefore holds a reference. Entry 2 of completedIds speaks of
    // entry 2 of rows.
    m_rows = rows;
    m_tierIndex = tierIndex;
    m_completedIds = completedIds;
    updateCell();
}

void InviteRewardRight::updateCell() {
    const float height = m_listArea ? m_listArea->getContentSize().height : 0;
    // An area 300 high gives rows of 100. Without stored rows the list is asked for with a count
    // of 0.
    ZZ_TableView* list = rewards_look::areaList(this, kListTag, m_listArea, m_panelRoot, this,
                                                {.rows = m_rows ? static_cast<int>(m_rows->count()) : 0,
                                                 .rowSize = height / kRowsInView,
                                                 .scroll = true});
    if (list) addChild(list, 1, kListTag);
}

void InviteRewardRight::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (InviteRewardRightCell* row = cellRowTagged<InviteRewardRightCell>(cell, 0, index))
        row->setInfo(index, m_tierIndex, m_rows.get(), m_completedIds);
}
