/*
 * Fills a table row with up to two friend entries, making each entry when it is first needed and
 * reusing it afterwards.
 */
#include "friends/InteractionCell.h"

#include "engine/Create.h"
#include "friends/InteractionInsideCell.h"
#include "ui/PanelLayout.h"

using namespace engine;

InteractionCell* InteractionCell::create(InteractionInfoModel* first, InteractionInfoModel* second) {
    return engine::create<InteractionCell>(&InteractionCell::initCell, first, second);
}

bool InteractionCell::initCell(InteractionInfoModel* first, InteractionInfoModel* second) {
    if (!Layer::init()) return false;
    Node* root = buildLayout(
        this,
        {"InteractionCell", "InteractionCell.ccbi", {node(m_pLeftPlace, "1"), node(m_pRightPlace, "2")}});
    if (!root) return false;
    updataCell(first, second);
    return true;
}

// Reuse example: after (A, B), the pair (C, null) refills the left entry and hides the right one;
// a later (D, E) refills both and shows the right one again. A null first leaves the left entry as
// it was.
void InteractionCell::updataCell(InteractionInfoModel* first, InteractionInfoModel* second) {
    if (m_pLeft) {
        m_pLeft->updataCell(first);
    } else if (first && m_pLeftPlace) {
        m_pLeft = InteractionInsideCell::create(first);
        if (m_pLeft) m_pLeftPlace->addChild(m_pLeft, 0, 1);
    }
    if (!second) {
        if (m_pRight) m_pRight->setVisible(false);
        return;
    }
    if (m_pRight) {
        m_pRight->updataCell(second);
        m_pRight->setVisible(true);
    } else if (m_pRightPlace) {
        m_pRight = InteractionInsideCell::create(second);
        if (m_pRight) m_pRightPlace->addChild(m_pRight, 0, 2);
    }
}
