/*
 * Draws one row of four gem slots and turns taps on it into callbacks. initView builds the nodes
 * once; setInfo then fills them for a given row and can run again on the same cell, so it resets
 * pictures, marks and highlights each time. A touch goes through ccTouchBegan and ccTouchEnded,
 * which both ask columnAt which frame is hit. The last tapped column is shared through tasks(),
 * from which SelectCell restores a highlight. Columns run from 0 to 3, while m_records is keyed 1
 * to 4.
 */
#include "gems/TreasureLibCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "gems/TreasureBase.h"
#include "guide/TaskIndexController.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"

#include <string>

namespace {
constexpr float kTapSlack = 7;
constexpr const char* kUnselectedFrame = "equip_Unselected.png";

// Null and a type below 1 both count as a placeholder, so a slot missing from the map and one
// holding an empty record draw alike and refuse touches alike.
bool isGem(const NewTreasureModel* record) {
    return record && record->getGemType() >= 1;
}
} // namespace

TreasureLibCell* TreasureLibCell::create(int row, engine::Object* target, engine::SEL_CallFuncO selector,
                                         engine::Node* layer) {
    return engine::create<TreasureLibCell>(
        [&](TreasureLibCell* cell) { return cell->initView(row, target, selector, layer); });
}

bool TreasureLibCell::initView(int, engine::Object* target, engine::SEL_CallFuncO selector, engine::Node*) {
    if (!BaseButton::init()) return false;
    m_pTarget = target;
    m_selector = selector;
    m_clicked = 0;
    // Building a row clears the shared column, so SelectCell finds -1 and returns early unless a
    // column has been stored since.
    tasks()->setTreasureClick(-1);
    PanelTouch::follow(this);
    setTouchEnabled(true);
    std::vector<PanelRow> rows;
    for (int c = 0; c < kColumns; ++c) {
        const std::string slot = std::to_string(c + 1);
        rows.push_back(node(m_slots[c], slot));
        rows.push_back(node(m_frames[c], slot + "/1"));
        rows.push_back(node(m_highlights[c], slot + "/2"));
        rows.push_back(node(m_pictures[c], slot + "/3"));
        rows.push_back(node(m_boxes[c], slot + "/4"));
        rows.push_back(node(m_marks[c], slot + "/5"));
    }
    TreasureBase::loadSheet();
    m_pRoot = buildLayout(this, {"TreasureLibCell", "treasurelibCell.ccbi", rows});
    for (engine::Sprite* mark : m_marks)
        if (mark) mark->setVisible(false);
    // The layout's frame size is kept because changing a sprite frame can alter it. The last
    // column's size serves all four frames and the highlights.
    if (m_frames[kColumns - 1]) m_frameSize = m_frames[kColumns - 1]->getContentSize();
    return true;
}

void TreasureLibCell::setInfo(int row, const std::map<int, engine::RefPtr<NewTreasureModel>>& slots,
                              engine::Object* target, engine::SEL_CallFuncO selector, engine::Node*) {
    m_pTarget = target;
    m_selector = selector;
    m_records.clear();
    for (int c = 0; c < kColumns; ++c) {
        // Keys start at 1 and run on across rows: row 2, column 1 reads key 4 x 2 + 1 + 1 = 10. A
        // key absent from the map leaves no record, and recordAt then returns null.
        auto it = slots.find(kColumns * row + c + 1);
        if (it != slots.end()) m_records[c + 1] = it->second;
    }
    for (int c = 0; c < kColumns; ++c) {
        NewTreasureModel* record = recordAt(c);
        if (isGem(record)) {
            if (m_highlights[c]) m_highlights[c]->setVisible(false);
            AwardConfig* award = goods()->getAwardConfigByClassAndType(10, record->getGemType());
            if (m_pictures[c]) {
                m_pictures[c]->setVisible(true);
                if (award) m_pictures[c]->initWithFile(award->getAwardIconPath());
                // Fitted after the image is loaded, since loading gives the sprite the new image's
                // size.
                fitWidth(m_pictures[c], m_boxes[c]);
            }
            if (m_frames[c]) {
                if (award) m_frames[c]->initWithSpriteFrameName(award->getAwardBgFrameName(), engine::Rect());
                m_frames[c]->setContentSize(m_frameSize);
            }
            if (m_marks[c]) m_marks[c]->setVisible(record->getIsGow() == 1);
        } else {
            if (m_marks[c]) m_marks[c]->setVisible(false);
            if (m_pictures[c]) m_pictures[c]->setVisible(false);
            if (m_highlights[c]) m_highlights[c]->setVisible(false);
            if (m_frames[c]) {
                m_frames[c]->initWithSpriteFrameName(kUnselectedFrame, engine::Rect());
                m_frames[c]->setContentSize(m_frameSize);
            }
        }
    }
}

NewTreasureModel* TreasureLibCell::recordAt(int column) const {
    auto it = m_records.find(column + 1);
    return it == m_records.end() ? nullptr : it->second.get();
}

int TreasureLibCell::columnAt(engine::Touch* touch, bool* onGem) const {
    *onGem = false;
    for (int c = 0; c < kColumns; ++c) {
        engine::Scale9Sprite* frame = m_frames[c];
        if (!frame || !frame->getParent()) continue;
        // boundingBox is in the parent's space, so the touch is converted by the frame's parent
        // and not by the cell. The first frame hit ends the search; over a placeholder that
        // returns its column with onGem false.
        const engine::Point at = frame->getParent()->convertTouchToNodeSpace(touch);
        if (!frame->boundingBox().containsPoint(at)) continue;
        *onGem = isGem(recordAt(c));
        return c;
    }
    return -1;
}

void TreasureLibCell::registerWithTouchDispatcher() {
    BaseButton::registerWithTouchDispatcher();
}

bool TreasureLibCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !takesTouches()) return false;
    m_began = touch->getLocation();
    bool onGem = false;
    // Returning false over a gap or a placeholder leaves the touch unclaimed, so it is not
    // swallowed and ccTouchEnded does not follow.
    return columnAt(touch, &onGem) >= 0 && onGem;
}

void TreasureLibCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    // Only vertical travel counts, cut to whole points: 7.9 becomes 7 and is still a tap, 8 is
    // not.
    const int dy = static_cast<int>(m_began.y - touch->getLocation().y);
    if (std::abs(dy) > kTapSlack) return;
    bool onGem = false;
    const int column = columnAt(touch, &onGem);
    if (column < 0 || !onGem) return;
    // Held for the rest of the method because the callback may refill this row, and setInfo clears
    // m_records. The cell, the registry and the record all get the column before the call, so the
    // target can read it from any of them.
    engine::RefPtr<NewTreasureModel> record(recordAt(column));
    unSelectAlllibcell();
    m_clicked = column;
    tasks()->setTreasureClick(column);
    record->setclickCellIndex(column);
    showHighlight(column, 5);
    // The target is held weakly by the cell; this strong reference keeps it alive during its own
    // callback, and a target already gone means no call.
    engine::RefPtr<engine::Object> target(m_pTarget.get());
    if (target && m_selector) (target.get()->*m_selector)(record.get());
}

// Lights one slot with the frame its award entry names for the given class: 5 from a tap or
// SelectCell, 10 from SelectAlllibcell. The column indexes m_highlights unchecked, so callers must
// pass 0 to 3. Without an award entry the highlight is shown with the frame it already has.
void TreasureLibCell::showHighlight(int column, int awardClass) {
    NewTreasureModel* record = recordAt(column);
    engine::Scale9Sprite* light = m_highlights[column];
    if (!light || !record) return;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, record->getGemType());
    if (award) light->initWithSpriteFrameName(award->getAwardselectedBg(), engine::Rect());
    light->setContentSize(m_frameSize);
    light->setVisible(true);
}

void TreasureLibCell::unSelectAlllibcell() {
    for (engine::Scale9Sprite* light : m_highlights)
        if (light) light->setVisible(false);
}

// Relights the column this cell remembers, whatever row is passed. m_clicked starts at 0, so a row
// not yet tapped lights its first slot if that has a record.
void TreasureLibCell::SelectAlllibcell(int) {
    unSelectAlllibcell();
    if (m_clicked >= 0 && m_clicked < kColumns) showHighlight(m_clicked, 10);
}

// Takes the column from the registry, not from its argument. The checks come before the clearing,
// so -1 or a placeholder leaves the present highlight alone. m_clicked may be left at -1, which is
// why SelectAlllibcell tests its range.
void TreasureLibCell::SelectCell(engine::Object*) {
    m_clicked = tasks()->getTreasureClick();
    if (m_clicked < 0 || m_clicked >= kColumns || !isGem(recordAt(m_clicked))) return;
    unSelectAlllibcell();
    showHighlight(m_clicked, 5);
}
