/*
 * Lets one grade be picked from a table that folds out, and reports it to the owning page through
 * a selector. Row r stands for grade 10 - r throughout. showOpen is the one switch between folded
 * and open: both buttons and a touch outside the list go through it, and it tells the owner at the
 * end. A pick in the table stores the grade, moves the mark, rewrites the label and then calls the
 * owner. m_rowCells remembers the drawn rows so that an old mark can be cleared.
 */
#include "gems/SynthesisDan.h"

#include "core/Global.h"
#include "engine/Application.h"
#include "engine/CallFuncAction.h"
#include "engine/CallFuncNDAction.h"
#include "engine/Create.h"
#include "engine/EaseIn.h"
#include "engine/LabelTTF.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "gems/Synthesis.h"
#include "gems/SynthesisDanCell.h"
#include "gems/TreasureBase.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
// The fold buttons' sheet; their frame is in the gem window's sheet, which the window loads first.
constexpr const char* kSheet = "component.plist";
// Marks the slide on the table's container, so that showTaskItem can stop its own action and leave
// others running.
constexpr int kSlideTag = 0x51de;
constexpr float kSlideSeconds = 0.2f;
// EaseIn raises the elapsed share of the time to this power. After a tenth of the time 0.1^0.1 is
// about 0.79, so most of the way is covered at once and the rest slowly.
constexpr float kSlideRate = 0.1f;
} // namespace

SynthesisDan* SynthesisDan::create(int kind, Synthesis* owner, engine::SEL_CallFuncO selector) {
    return engine::create<SynthesisDan>(&SynthesisDan::initView, kind, owner, selector);
}

// The children are removed with cleanup while this object is still whole, since the table and the
// buttons call back into it.
SynthesisDan::~SynthesisDan() {
    removeAllChildrenWithCleanup(true);
}

// The owner and the selector are stored first because the table built at the end hands them to its
// rows.
bool SynthesisDan::initView(int kind, Synthesis* owner, engine::SEL_CallFuncO selector) {
    m_kind = kind;
    m_pOwner = owner;
    m_selector = selector;
    if (!CellView::init()) return false;
    PanelTouch::follow(this, 0, false);
    TreasureBase::loadSheet();
    m_pRoot = build({"SynthesisDan",
                     "synthesisDan.ccbi",
                     {node(m_pListPart, "1"), node(m_pListBg, "1/1"), node(m_pTableArea, "1/2"),
                      node(m_pButtonPlace, "2"), label(m_pLayoutLabel, "3", nullptr, {16, 45}),
                      node(m_pArrowPlace, "4")}});
    if (!m_pRoot) return false;
    // Folded at first: no touches, the list hidden.
    setTouchEnabled(false);
    if (m_pListPart) m_pListPart->setVisible(false);
    const engine::Point place = m_pButtonPlace ? m_pButtonPlace->getPosition() : engine::Point();
    // Two buttons share one place and one picture, and only one of them is visible and enabled at
    // a time. The fold button calls openUp, which closes the list; the unfold button calls
    // roundin, which opens it.
    m_pFoldBtn = XCustomButton::create(this, callfuncO_selector(SynthesisDan::openUp), "downbar.png",
                                       "downbar.png", "downbar.png", kSheet, -25);
    m_pUnfoldBtn = XCustomButton::create(this, callfuncO_selector(SynthesisDan::roundin), "downbar.png",
                                         "downbar.png", "downbar.png", kSheet, -25);
    const bool pad = engine::Application::getTargetPlatform() == SystemStyle::kIPad;
    for (XCustomButton* button : {m_pFoldBtn, m_pUnfoldBtn}) {
        if (!button) continue;
        button->setPosition(place);
        if (!pad) {
            button->setScale(1.2f);
            button->setDefaultScale(1.2f);
        }
        m_pRoot->addChild(button);
    }
    if (m_pFoldBtn) {
        m_pFoldBtn->setEnabled(false);
        m_pFoldBtn->setVisible(false);
    }
    m_pArrow = engine::Sprite::createWithSpriteFrameName("drop_up.png");
    if (m_pArrow) {
        m_pArrow->setPosition(m_pArrowPlace ? m_pArrowPlace->getPosition() : engine::Point());
        // Order 1 puts the arrow above the buttons, which are added with the default order; the
        // grade label gets the same.
        m_pRoot->addChild(m_pArrow, 1);
    }
    m_pGradeLabel = engine::LabelTTF::create("", SystemStyle::kDefFontName, 16);
    if (m_pGradeLabel) {
        style()->setDefaultFont(m_pGradeLabel, static_cast<float>(style()->getFontSize16()), 45,
                                SystemStyle::kDefFontName);
        m_pGradeLabel->setPosition(place - engine::Point(15, 0));
        m_pRoot->addChild(m_pGradeLabel, 1);
    }
    showGrade();
    updateShowDanCell();
    return true;
}

void SynthesisDan::showGrade() {
    if (m_pGradeLabel) m_pGradeLabel->setString((std::to_string(m_chosenGrade) + text("gradejie")).c_str());
}

SynthesisDanCell* SynthesisDan::rowCell(int row) const {
    auto it = m_rowCells.find(row);
    return it == m_rowCells.end() ? nullptr : it->second.get();
}

// Builds the table anew. The old row cells are forgotten before the new table is made, so that
// m_rowCells never mixes rows of two tables. Without an area or a list part there is simply no
// table, and the other methods test for that.
void SynthesisDan::updateShowDanCell() {
    if (m_pTable) {
        if (m_pTable->getParent()) m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    m_rowCells.clear();
    if (!m_pTableArea || !m_pListPart) return;
    ZZ_TableView* table =
        makeAreaList(m_pTableArea, getContentSize(), this,
                     {.rows = kRows, .scrolls = true, .rowsInView = 4, .drawnAtArea = true});
    if (!table) return;
    m_pListPart->addChild(table);
    // Scrolls to the chosen grade without animation: grade 2 is at index 8.
    table->offsetByIndex(10 - m_chosenGrade, false);
    m_pTable = table;
}

// Table cells are used again for other rows while scrolling, so the mark and the row's contents
// are set each time a cell is shown. With grade 2 chosen, row 8 gets the mark.
void SynthesisDan::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    SynthesisDanCell* rowCell =
        cellRowTagged<SynthesisDanCell>(cell, kRowTag, row, m_pOwner.get(), m_selector);
    if (!rowCell) return;
    rowCell->showSelect(m_chosenGrade == 10 - row);
    rowCell->setInfo(row, m_pOwner.get(), m_selector);
    m_rowCells[row] = rowCell;
}

void SynthesisDan::TableListCellWithSelected(engine::TableViewCell* cell, int row) {
    if (!m_open || !cell) return;
    const int grade = 10 - row;
    // A second touch on the chosen grade ends here, so the owner is told only of a real change.
    // Row 6 would give grade 4.
    if (grade == m_chosenGrade || row < 0 || row >= kRows) return;
    m_chosenGrade = grade;
    // The old mark is cleared before the new one is set, as this call takes the mark off the
    // touched row too.
    unselectAllTaskCell();
    if (auto* rowCell = dynamic_cast<SynthesisDanCell*>(cell->getChildByTag(kRowTag)))
        rowCell->showSelect(true);
    showGrade();
    // The reference keeps the page alive until its handler has returned; if the page is already
    // gone, the choice is stored without a report.
    engine::RefPtr<Synthesis> owner(m_pOwner.get());
    if (owner && m_selector) (owner.get()->*m_selector)(engine::Integer::create(grade));
}

void SynthesisDan::unselectAllTaskCell() {
    for (const auto& [row, cell] : m_rowCells)
        if (SynthesisDanCell* c = cell.get()) c->showSelect(false);
}

// Opens the list, whatever the name suggests; openUp folds it.
void SynthesisDan::roundin(engine::Object*) {
    showOpen(true);
}

void SynthesisDan::openUp(engine::Object*) {
    showOpen(false);
}

// The new state is stored first and the owner told last, when the list, the buttons and the touch
// state have already changed.
void SynthesisDan::showOpen(bool open) {
    m_open = open;
    global()->setequipValue(open ? 1 : 0);
    if (m_pListPart) m_pListPart->setVisible(open);
    if (m_pFoldBtn) {
        m_pFoldBtn->setEnabled(open);
        m_pFoldBtn->setVisible(open);
    }
    if (m_pUnfoldBtn) {
        m_pUnfoldBtn->setEnabled(!open);
        m_pUnfoldBtn->setVisible(!open);
    }
    if (m_pArrow) m_pArrow->initWithSpriteFrameName(open ? "drop_down.png" : "drop_up.png");
    // Touches are taken only while the list is open, so a folded list does not run ccTouchBegan
    // and leaves touches to the page.
    setTouchEnabled(open);
    if (Synthesis* owner = m_pOwner.get()) owner->listOpened(open);
}

void SynthesisDan::registerWithTouchDispatcher() {
    CellView::registerWithTouchDispatcher();
}

bool SynthesisDan::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !m_pListBg || !m_pListBg->getParent()) return false;
    // boundingBox is in the parent's coordinates, so the touch is converted with the parent and
    // not with the background itself.
    if (m_pListBg->boundingBox().containsPoint(m_pListBg->getParent()->convertTouchToNodeSpace(touch)))
        return true;
    // A touch outside folds the list and is not claimed, so it goes on to whatever lies behind.
    openUp(nullptr);
    return false;
}

void SynthesisDan::showTaskItem(bool show) {
    if (m_taskItemShown == show) return;
    m_taskItemShown = show;
    engine::Node* container = m_pTable ? m_pTable->getContainer() : nullptr;
    if (!container) return;
    // A slide still under way is stopped first, or two moves would pull the container at the same
    // time.
    container->stopActionByTag(kSlideTag);
    engine::Action* slide = nullptr;
    if (!show) {
        slide = engine::Sequence::create(
            engine::EaseIn::create(engine::MoveTo::create(kSlideSeconds, engine::Point(0, 0)), kSlideRate),
            engine::CallFuncNDAction::create(this, callfuncND_selector(SynthesisDan::settaskItemVisible),
                                             this),
            nullptr);
    } else {
        settaskItemVisible(nullptr, this);
        const float height = m_pTableArea ? m_pTableArea->getContentSize().height : 0;
        slide = engine::Sequence::create(
            engine::EaseIn::create(engine::MoveTo::create(kSlideSeconds, engine::Point(0, height)),
                                   kSlideRate),
            engine::CallFuncAction::create(this, callfunc_selector(SynthesisDan::afterItemMove)), nullptr);
    }
    slide->setTag(kSlideTag);
    container->runAction(slide);
}

// data serves only as a flag: null hides the table and any other pointer shows it. The offset goes
// back to the origin either way.
void SynthesisDan::settaskItemVisible(engine::Node*, void* data) {
    if (!m_pTable) return;
    m_pTable->setVisible(data != nullptr);
    m_pTable->setContentOffset(engine::Point(0, 0), false);
}

void SynthesisDan::afterItemMove() {
    if (m_pTable) m_pTable->setVisible(false);
}
