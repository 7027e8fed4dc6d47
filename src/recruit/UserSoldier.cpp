/*
 * Requests the player's soldier types, turns the reply into records and shows them in a table that
 * its column headers sort. A reply refills the row vector and rebuilds the table, which calls back
 * for each cell by index. A header touch picks a direction from the column's flag, sorts the same
 * vector, moves the selected index along with its record, sets the arrows and rebuilds the table.
 * Rows and selection must therefore be up to date before the table is built. The static helpers
 * hold no panel state, so another list can share them.
 */
#include "recruit/UserSoldier.h"

#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/UserSoldierCell.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/TopAlignedList.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr int kRowsInView = 4;
// Header keys and actions by column, life to speed (icon and name do not sort).
struct Header {
    const char* key;
    int column;
    SEL_CallFunc action;
};
} // namespace

UserSoldier::UserSoldier() {
    BaseView::init();
    std::vector<PanelRow> rows = {node(m_pArea, "7")};
    // Headers have the layout tags 1 to 6, the list area 7 and the arrows 8 to 11, in column order
    // from life to speed.
    for (int i = 0; i < 6; ++i)
        rows.push_back(node(m_pHeaders[i], std::to_string(i + 1)));
    for (int i = 0; i < 4; ++i)
        rows.push_back(node(m_pArrows[i], std::to_string(8 + i)));
    Node* root = build({"UserSoldier", "UserSoldier.ccbi", std::move(rows)});
    // No column is sorted yet, so no arrow shows until sortColumn turns one on.
    for (Sprite* arrow : m_pArrows)
        if (arrow) arrow->setVisible(false);
    const Header headers[6] = {
        {"legionIconHead", -1, nullptr},
        {"Name", -1, nullptr},
        {"BarrackLifeNum", kLife, callfunc_selector(UserSoldier::HpClick)},
        {"BarrackAttackNum", kAttack, callfunc_selector(UserSoldier::attackClick)},
        {"BarrackDefenseNum", kDefense, callfunc_selector(UserSoldier::defenseClick)},
        {"BarrackSpeedNum", kSpeed, callfunc_selector(UserSoldier::speedClick)},
    };
    for (int i = 0; i < 6; ++i) {
        XButton* button = addHeader(this, root, m_pHeaders[i], text(headers[i].key), headers[i].action);
        if (!button) continue;
        // The first two headers have no arrow, so header i owns arrow i - 2: life is header 2 and
        // arrow 0. The button's position is used, not the placeholder's, because the button stands
        // 5 higher.
        if (i >= 2 && m_pArrows[i - 2])
            m_pArrows[i - 2]->setPosition(button->getPosition() + Point(arrowOffset(), 0));
    }
}

// The panel is the target of the action, so the action must be a method of that panel's class. A
// missing place or root gives null, and nothing is hidden then.
XButton* UserSoldier::addHeader(BaseView* panel, Node* root, Node* place, const std::string& label,
                                SEL_CallFunc action) {
    if (!place || !root) return nullptr;
    place->setVisible(false);
    XButton* button = XButton::create(label, panel, action, 0, 50, 49, 1, 0);
    if (!button) return nullptr;
    button->ignoreAnchorPointForPosition(false);
    // With the anchor in the middle, the position set below is the button's centre.
    button->setAnchorPoint(Point(0.5f, 0.5f));
    button->setPosition(place->getPosition() + Point(0, 5));
    const Size size = button->getContentSize();
    button->setButtonWidthOrHeightHidebg(static_cast<unsigned int>(size.width / 2),
                                         static_cast<unsigned int>(size.height / 2), 1);
    if (!action) button->setTouchEnabled(false); // shown as the others, only untouchable
    root->addChild(button, 1);
    return button;
}

// The label is made only to be measured and is never added to a node. If it cannot be made the
// offset is 0 and the arrow stands at the button's own position.
float UserSoldier::arrowOffset() {
    SystemStyle* style = ::style();
    LabelTTF* probe =
        LabelTTF::create("测", style->getDefaultFont(), static_cast<float>(style->getRepairFontSize()));
    return probe ? 1.2f * probe->getContentSize().width : 0;
}

// Finds the selected record again by its address, not by its values, so two records with equal
// numbers are not confused. With lives 5, 9, 7 and index 0 selected, a descending sort gives 9, 7,
// 5 and the answer is 2. An index outside the list names no record and comes back unchanged.
int UserSoldier::sortKeeping(std::vector<RefPtr<SoldierBase>>& rows, int column, bool descending,
                             int selected) {
    SoldierBase* chosen = selected >= 0 && selected < static_cast<int>(rows.size())
                              ? rows[static_cast<std::size_t>(selected)].get()
                              : nullptr;
    RefPtr<SoldierBase> keep(chosen);
    sortRows(rows, column, descending);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].get() == chosen) return static_cast<int>(i);
    return selected;
}

void UserSoldier::refresh(Object*) {
    request(kScienceType, nullptr, callfuncO_selector(UserSoldier::GetMsgBarrackScience),
            {.refused = callfuncO_selector(UserSoldier::onRefused), .spinner = true});
}

void UserSoldier::onRefused(Object* reply) {
    m_rows.clear();
}

// Replaces the rows instead of adding to them. A missing or mistyped "TechTree" or "PosInfo" ends
// as null in the chain of casts, and the table is then rebuilt with no rows.
void UserSoldier::GetMsgBarrackScience(Object* reply) {
    m_rows.clear();
    Dictionary* body = NetReply::body(reply);
    auto* tree = body ? dynamic_cast<Dictionary*>(body->objectForKey("TechTree")) : nullptr;
    auto* positions = tree ? dynamic_cast<Dictionary*>(tree->objectForKey("PosInfo")) : nullptr;
    if (positions)
        for (const auto& e : *positions) {
            auto* entry = dynamic_cast<Dictionary*>(e->getObject());
            if (!entry) continue;
            const int level = ReplyNumber::intOf(entry, "Lv");
            auto* up = dynamic_cast<Dictionary*>(entry->objectForKey("UpInfo"));
            auto* cur = up ? dynamic_cast<Dictionary*>(up->objectForKey("CurLv")) : nullptr;
            // The null tests stand before the reads that need them: up before "IsSold", cur before
            // its count.
            if (!up || ReplyNumber::intOf(up, "IsSold") != 1 || level <= 0 || !cur || cur->count() == 0)
                continue;
            SoldierBase* row = SoldierBase::create();
            // The type is the entry's key within "PosInfo", not a field of the entry.
            row->setsoldierType(
                static_cast<uint32_t>(ReplyNumber::intOf(String::create(e->getStrKey()), ReplyNumber::kId)));
            row->setsoldierLevel(static_cast<uint32_t>(level));
            row->setsoldierLife(ReplyNumber::intOf(cur, "Life"));
            row->setsoldierdefense(ReplyNumber::intOf(cur, "Defense"));
            row->setsoldierAttack(ReplyNumber::intOf(cur, "Attack"));
            row->setsoldierMoveSpeed(cur->valueForKey("AttackFre")->floatValue());
            m_rows.emplace_back(row);
        }
    initTableView();
}

// Both records must be non-null. Equal keys give false both ways, as the sort requires; a column
// without a case of its own is compared by speed.
bool UserSoldier::keyLess(const SoldierBase* a, const SoldierBase* b, int column) {
    switch (column) {
    case kLevel:
        return a->getsoldierLevel() < b->getsoldierLevel();
    case kType:
        return a->getsoldierType() < b->getsoldierType();
    case kLife:
        return a->getsoldierLife() < b->getsoldierLife();
    case kAttack:
        return a->getsoldierAttack() < b->getsoldierAttack();
    case kDefense:
        return a->getsoldierdefense() < b->getsoldierdefense();
    default: {
        // A speed that is not a number sorts as the lowest, so the order stays a strict one.
        auto speed = [](const SoldierBase* s) {
            const float v = s->getsoldierMoveSpeed();
            // Only a NaN differs from itself. Left as it is, it would count as equal to both 1 and
            // 2 although 1 is less than 2, which breaks the ordering std::stable_sort relies on.
            return v == v ? v : -std::numeric_limits<float>::infinity();
        };
        return speed(a) < speed(b);
    }
    }
}

void UserSoldier::sortRows(std::vector<RefPtr<SoldierBase>>& rows, int column, bool descending) {
    // The order of n passes of neighbour exchanges that never exchange equal keys: a stable sort.
    std::stable_sort(
        rows.begin(), rows.end(), [&](const RefPtr<SoldierBase>& a, const RefPtr<SoldierBase>& b) {
            // Descending swaps the arguments instead of negating the result, since a negated test
            // would put equal keys before each other. Lives A 5, B 5, C 9 become C, A, B, with A
            // still ahead of B.
            return descending ? keyLess(b.get(), a.get(), column) : keyLess(a.get(), b.get(), column);
        });
}

// Columns 2 to 5 map to arrows 0 to 3; level, type and numbers out of range give null.
Sprite* UserSoldier::getArrow(int column) const {
    return column >= kLife && column <= kSpeed ? m_pArrows[column - kLife] : nullptr;
}

void UserSoldier::sortBy(int column) {
    if (column < 0 || column > kSpeed) return;
    const bool descending = m_descendingNext[column];
    // Only this column's flag flips. Touching life, life, attack, life sorts descending,
    // ascending, descending, descending. The direct calls updateSoldierArr and updateSoldierArrMin
    // leave the flags alone.
    m_descendingNext[column] = !descending;
    if (descending)
        updateSoldierArr(column);
    else
        updateSoldierArrMin(column);
}

void UserSoldier::updateSoldierArr(int column) {
    sortColumn(column, true);
}

void UserSoldier::updateSoldierArrMin(int column) {
    sortColumn(column, false);
}

void UserSoldier::sortColumn(int column, bool descending) {
    // Checked here as well as in sortBy, because the two public update methods come straight to
    // this point.
    if (column < 0 || column > kSpeed) return;
    // The highlight stays on its row wherever the sort moves it.
    m_selected = sortKeeping(m_rows, column, descending, m_selected);
    for (int c = kLife; c <= kSpeed; ++c)
        if (Sprite* arrow = getArrow(c)) {
            // Showing one arrow hides the others; a sort by level or type hides all four, as
            // neither has an arrow.
            arrow->setVisible(c == column);
            if (c == column) arrow->setRotation(descending ? 180 : 0);
        }
    initTableView();
}

void UserSoldier::initTableView() {
    TopAlignedList::replace(m_pTable, this, m_pArea, static_cast<int>(m_rows.size()), kRowsInView, this);
}

void UserSoldier::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!cell) return;
    auto* row = cellRowTagged<UserSoldierCell>(cell, kCellTag, index);
    if (!row || index < 0 || index >= static_cast<int>(m_rows.size())) return;
    row->UpdateSoldierBase(m_rows[static_cast<std::size_t>(index)].get());
    // Set for unselected rows too, so that a row shown again for another index loses its old
    // highlight.
    row->setIsSelected(index == m_selected);
}

void UserSoldier::TableListCellWithSelected(TableViewCell*, int index) {
    // The index is stored before the reload, because the cells compare themselves with it while
    // being filled.
    m_selected = index;
    if (m_pTable) m_pTable->reloadKeepingOffset(); // the selection is only a highlight
}
