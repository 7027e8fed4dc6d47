#include "arena/BattleReportList.h"

#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

BattleReportList::~BattleReportList() {
    if (m_pList) m_pList->setDelegate(nullptr);
}

bool BattleReportList::init(engine::Node* placeholder, engine::Node* root) {
    if (!BaseView::init()) return false;
    m_pPlaceholder = placeholder;
    m_pRoot = root;
    return true;
}

void BattleReportList::updateCell() {
    if (m_pList) {
        m_pList->setDelegate(nullptr);
        m_pList->removeFromParentAndCleanup(true);
        m_pList = nullptr;
    }
    if (!m_pPlaceholder) return;
    const int slots = entries() >= kInView + 1 ? entries() : kInView;
    const engine::Size size = m_pPlaceholder->getContentSize();
    const engine::Point at =
        panels()->getTargetRelativeViewOffset(m_pRoot ? m_pRoot->getContentSize() : engine::Size()) +
        m_pPlaceholder->getPosition();
    m_pList =
        ZZ_TableView::createTable(engine::Rect(0, 0, size.width, size.height), at,
                                  engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!m_pList) return;
    m_pList->setDelegate(this);
    m_pList->setRowNumber(slots);
    m_pList->setIsScroll(slots > kInView);
    m_pList->setRowHight(size.width / kInView);
    m_pList->reloadData();
    addChild(m_pList, 1, kListTag);
}
