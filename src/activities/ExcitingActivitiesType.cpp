/*
 * Lists the activities and keeps track of the chosen one. setPAnel stores the nodes and the
 * starting position and builds the table through updateCell; the table's rows are then filled in
 * tableListCellWithShowed. A pick moves the highlight and calls back the target given at creation.
 */
#include "activities/ExcitingActivitiesType.h"

#include "activities/ExcitingActivitiesTypeCell.h"
#include "activities/model/ExcitingActivitiesCfg.h"
#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "ui/CellRow.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

ExcitingActivitiesType* ExcitingActivitiesType::create(engine::Object* target,
                                                       engine::SEL_CallFuncO selector) {
    return engine::create<ExcitingActivitiesType>(&ExcitingActivitiesType::initWith, target, selector);
}

bool ExcitingActivitiesType::initWith(engine::Object* target, engine::SEL_CallFuncO selector) {
    if (!CellView::init()) return false;
    m_callback = engine::CallFuncO(target, selector);
    return true;
}

void ExcitingActivitiesType::setPAnel(engine::Node* root, engine::Node* holder, int position) {
    m_pTypeRoot = root;
    m_pTypeHolder = holder;
    // Set before updateCell, because rows compare themselves with it when they are shown.
    m_iSelectedType = position;
    updateCell();
}

void ExcitingActivitiesType::updateCell() {
    if (!m_pTypeRoot || !m_pTypeHolder) return;
    const int rows = Singleton<ExcitingActivitiesCfg>::instance()->getActivitiesCellNum();
    const engine::Size size = m_pTypeHolder->getContentSize();
    m_pTypeTable = ZZ_TableView::createTable(
        engine::Rect(0, 0, size.width, size.height),
        panels()->getTargetRelativeViewOffset(m_pTypeRoot->getContentSize()) + m_pTypeHolder->getPosition(),
        engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!m_pTypeTable) return;
    m_pTypeTable->setDelegate(this);
    m_pTypeTable->setRowNumber(rows);
    // Five rows fill the holder: at a height of 500 each is 100 high, and a sixth row turns
    // scrolling on.
    m_pTypeTable->setIsScroll(rows > kRowsInView);
    m_pTypeTable->setRowHight(size.height / kRowsInView);
    m_pTypeTable->reloadData();
    addChild(m_pTypeTable, 1, kTableTag);
}

void ExcitingActivitiesType::offsetByIndex(int n) {
    if (m_pTypeTable) m_pTypeTable->offsetByIndex(n, false);
}

void ExcitingActivitiesType::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    bool made = false;
    ExcitingActivitiesTypeCell* shown = cellRowMade<ExcitingActivitiesTypeCell>(cell, 0, made);
    if (!shown) return;
    // Only a newly made cell is added, so a reused one isn't listed twice; the list keeps a
    // reference to each.
    if (made) m_vecTypeCells.emplace_back(shown);
    shown->setInfo(row);
    // Set on each showing, since a reused cell may still carry the highlight of its former row.
    shown->setSelected(row == m_iSelectedType);
}

void ExcitingActivitiesType::TableListCellWithSelected(engine::TableViewCell* cell, int row) {
    // Clears all cells made so far, which takes the highlight off the old row without having to
    // find its cell.
    for (const auto& each : m_vecTypeCells)
        each->setSelected(false);
    // Stored before the callback, so getSelectedType already gives the new row there.
    m_iSelectedType = row;
    if (auto* picked = cell ? dynamic_cast<ExcitingActivitiesTypeCell*>(cell->getChildByTag(0)) : nullptr)
        picked->setSelected(true);
    m_callback.invoke(engine::Integer::create(row));
}
