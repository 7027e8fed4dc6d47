/*
 * Builds the horizontal list view over its placeholder and replaces it on every update, asking the
 * derived class for its entry count.
 */
#include "arena/BattleReportList.h"

#include "widgets/AreaList.h"
#include "widgets/ZZ_TableView.h"

BattleReportList::~BattleReportList() {
    // The list view may outlive this object, so it must not keep a pointer to it as delegate.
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
    // Two entries still give 4 slots without scrolling; 5 entries give 5 slots that scroll.
    const int slots = entries() >= kInView + 1 ? entries() : kInView;
    m_pList = makeAreaList(m_pPlaceholder, m_pRoot ? m_pRoot->getContentSize() : engine::Size(), this,
                           {.rows = slots,
                            .scrolls = slots > kInView,
                            .rowsInView = kInView,
                            .direction = engine::kScrollViewDirectionHorizontal});
    if (!m_pList) return;
    addChild(m_pList, 1, kListTag);
}
