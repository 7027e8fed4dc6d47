/*
 * Builds the grade drop-down and keeps its arrows, list and touch state in step. Both arrows end
 * in setExpanded, which switches all of these together and stores the state in Global, where row
 * taps read it back. The table reports shown rows, which are remembered weakly in m_cells so that
 * a later tap can clear their highlights. A tap on a new grade goes out through m_callback, but
 * the label changes only through setCurrentGrade.
 */
#include "arena/ArenaDan.h"

#include "arena/ArenaList.h"
#include "arena/DanCell.h"
#include "core/Global.h"
#include "core/views/ShopTip.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
// The arrows' sheet.
const char* const kArrowSheet = "newTreasure.plist";
} // namespace

ArenaDan* ArenaDan::create(int grade, engine::Object* target, engine::SEL_CallFuncO selector) {
    return engine::create<ArenaDan>(&ArenaDan::initView, grade, target, selector);
}

bool ArenaDan::initView(int grade, engine::Object* target, engine::SEL_CallFuncO selector) {
    if (!CellView::init()) return false;
    m_selected = grade;
    m_callback = engine::CallFuncO(target, selector);
    engine::Node* root = build({"ArenaDan",
                                "ArenaDan.ccbi",
                                {node(m_pContainer, "1"), node(m_pListFrame, "1/1"),
                                 label(m_pCurrent, "3", nullptr, {14, 26}), node(m_pAnchor, "4")}});
    if (!root) return false;
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(global()->getequipValue() != 0);
    // Both arrows are placed on the same anchor, so only one of them may be visible at a time.
    auto arrow = [&](void (ArenaDan::*handler)(), const char* frame) {
        XCustomButton* b = XCustomButton::create(this, static_cast<engine::SEL_CallFunc>(handler), frame,
                                                 frame, frame, kArrowSheet, -25);
        if (b) {
            if (m_pAnchor) b->setPosition(m_pAnchor->getPosition());
            root->addChild(b);
        }
        return b;
    };
    m_pCollapse = arrow(&ArenaDan::onCollapse, "drop_down.png");
    m_pExpand = arrow(&ArenaDan::onExpand, "drop_up.png");
    // Starts with the collapsed pair of arrows: only the expand arrow shows and reacts.
    if (m_pCollapse) {
        m_pCollapse->setEnabled(false);
        m_pCollapse->setVisible(false);
    }
    setCurrentGrade(grade);
    // Comes after m_selected is set, since rows read it as they are shown to decide their
    // highlight.
    updateShowDanCell();
    return true;
}

void ArenaDan::setCurrentGrade(int grade) {
    if (m_pCurrent) m_pCurrent->setString(kindText("Dan", grade).c_str());
}

void ArenaDan::updateShowDanCell() {
    // The old list leaves the container before a new one is made, and the plain pointer is cleared
    // because the removal may free the list.
    if (m_pList) {
        m_pList->removeFromParentAndCleanup(true);
        m_pList = nullptr;
    }
    m_pList = makeArenaList(m_pContainer, this, this,
                            {.area = m_pListFrame, .rows = kGrades, .visible = 4, .cellTag = kCellTag});
}

DanCell* ArenaDan::getShownCell(int row) const {
    return row >= 0 && row < kGrades ? m_cells[row].get() : nullptr;
}

void ArenaDan::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    if (row < 0 || row >= kGrades) return;
    DanCell* dan = cellRow<DanCell>(cell, row);
    if (!dan) return;
    dan->setInfo(row);
    // A reused cell no longer stands for the row it showed.
    for (auto& shown : m_cells)
        if (shown.get() == dan) shown = nullptr;
    // When the cell of row 0 is reused for row 4, entry 0 has just been cleared and entry 4 now
    // points to it, so getShownCell(0) gives null.
    m_cells[row] = dan;
    // Set on each showing, as a reused cell may still carry the highlight of its former row.
    dan->showSelect(row == m_selected);
}

void ArenaDan::unselectAllTaskCell() {
    for (auto& shown : m_cells)
        if (DanCell* dan = shown.get()) dan->showSelect(false);
}

void ArenaDan::TableListCellWithSelected(engine::TableViewCell* cell, int row) {
    if (global()->getequipValue() == 0 || row < 0 || row >= kGrades) return;
    // The former grade is kept for the comparison below: with 2 selected, a tap on 2 only redraws
    // the highlight, while a tap on 3 also calls back with 3.
    const int old = m_selected;
    m_selected = row;
    unselectAllTaskCell();
    if (DanCell* dan = cellRow<DanCell>(cell, row)) dan->showSelect(true);
    if (row != old) m_callback.invoke(engine::Integer::create(row));
}

// The callback's target also serves as the tip's parent; a target that is gone or is not a node is
// passed over.
void ArenaDan::collapseTip() {
    if (engine::Object* target = m_callback.target())
        if (auto* owner = dynamic_cast<engine::Node*>(target)) owner->removeChildByTag(ShopTip::kTag, true);
}

void ArenaDan::setExpanded(bool expanded) {
    // Keeps this object alive to the end of the method, even if a call below drops the last other
    // reference.
    engine::RefPtr<ArenaDan> hold(this);
    if (m_pContainer) m_pContainer->setVisible(expanded);
    global()->setequipValue(expanded ? 1 : 0);
    if (m_pCollapse) {
        m_pCollapse->setEnabled(expanded);
        m_pCollapse->setVisible(expanded);
    }
    if (m_pExpand) {
        m_pExpand->setEnabled(!expanded);
        m_pExpand->setVisible(!expanded);
    }
    setTouchEnabled(expanded);
    collapseTip();
}

// Collapses the list, despite its name; roundin is the one that expands it.
void ArenaDan::openUp(engine::Object*) {
    setExpanded(false);
}

void ArenaDan::roundin(engine::Object*) {
    setExpanded(true);
}

void ArenaDan::registerWithTouchDispatcher() {
    CellView::registerWithTouchDispatcher();
}

bool ArenaDan::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    bool inside = false;
    // boundingBox is in the parent's coordinates, so the touch is converted to the parent's space.
    // A missing frame or parent counts as outside.
    if (touch && m_pListFrame && m_pListFrame->getParent())
        inside = m_pListFrame->boundingBox().containsPoint(
            m_pListFrame->getParent()->convertTouchToNodeSpace(touch));
    // Written for outside touches too, so a 1 from an earlier touch does not linger.
    tasks()->setTempValue(inside ? 1 : 0);
    return inside;
}
