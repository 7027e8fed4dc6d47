/*
 * Builds one hub column from two cells placed at marker nodes of its layout, then binds them to
 * entries of a flat list. The cells are made once in initCow and only rebound or hidden by
 * updataCowInfo, so a column can be reused.
 */
#include "campaign/FightPanelCow.h"

#include "campaign/FightPanelCell.h"
#include "engine/Create.h"
#include "ui/PanelLayout.h"

FightPanelCow* FightPanelCow::create(int) {
    return engine::create<FightPanelCow>(&FightPanelCow::initCow);
}

bool FightPanelCow::initCow() {
    engine::Node* firstAt = nullptr;
    engine::Node* secondAt = nullptr;
    m_pLayout = buildLayout(this, {.panel = "FightPanelCow",
                                   .file = "fightPanelCow.ccbi",
                                   .rows = {node(firstAt, "1"), node(secondAt, "0")},
                                   .attach = PanelLayout::Attach::Add});
    if (!m_pLayout) return false;
    setContentSize(m_pLayout->getContentSize());
    m_pFirst = FightPanelCell::create();
    m_pSecond = FightPanelCell::create();
    if (!m_pFirst || !m_pSecond) return false;
    if (firstAt) m_pFirst->setPosition(firstAt->getPosition());
    if (secondAt) m_pSecond->setPosition(secondAt->getPosition());
    addChild(m_pFirst, 1, 0);
    addChild(m_pSecond, 1, 1);
    return true;
}

// With 5 entries and 4 columns, column 0 shows entries 0 and 4, while column 1 shows entry 1 and
// hides its second cell because 5 is past the end.
void FightPanelCow::updataCowInfo(int column, const std::vector<FightPanelModel*>& entries, int columns) {
    const int n = static_cast<int>(entries.size());
    if (column >= n) {
        m_pFirst->setVisible(false);
        m_pSecond->setVisible(false);
        return;
    }
    m_pFirst->updataCellInfo(entries[static_cast<size_t>(column)]);
    // Needed when an earlier call hid this cell.
    m_pFirst->setVisible(true);
    const int second = column + columns;
    if (second < n) m_pSecond->updataCellInfo(entries[static_cast<size_t>(second)]);
    m_pSecond->setVisible(second < n);
}
