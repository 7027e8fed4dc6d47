// The backpack's part in the guides: where a pointing hand goes after the bag arrives, the cells' points,
// and the pre-selection of resource items.
#include "inventory/BackpackPanel.h"

#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "engine/Application.h"
#include "guide/NewCityDialog.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "inventory/views/ItemSlotRow.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"
#include "ui/Shade.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"

using engine::Point;

namespace {
// Compared with the "markflag" tag, and passed on by pointtabIndex. onBtnUse and onBtnSell test
// the same 101 as a plain number, so the value has to change in all of them together.
constexpr int kTaskMark = 101;
// The same step as kGuideProcess in the use flow, which reports it to the server.
constexpr int kGuideBagStep = 11;
// Compared with rows counted from 1 in guideCellPoint (row > 4) and from 0 in showSelectResource
// (row >= 4); both mean the fifth row onwards.
constexpr int kVisibleRows = 4;

bool onTablet() {
    return engine::Application::getTargetPlatform() == engine::kTargetIpad;
}
} // namespace

// Turns a position counted from 1 into a row (x) and a column (y), also counted from 1. Were
// kColumns 4, position 6 would give row (6 + 3) / 4 = 2 and column 5 % 4 + 1 = 2. Zero or less
// gives (0, 0), which is no cell.
Point BackpackPanel::rowAndColumnOf(int position) {
    if (position <= 0) return Point(0, 0);
    return Point(static_cast<float>((position + kColumns - 1) / kColumns),
                 static_cast<float>((position - 1) % kColumns + 1));
}

// Column and row count from 0 here, while the slot row counts its holders from 1, hence col + 1. A
// cell that is not there gives (0, 0).
Point BackpackPanel::getTaskCellPosToView(int col, int row) const {
    ItemSlotRow* cells = gridRow(row);
    engine::Node* slot = cells ? cells->holder(col + 1) : nullptr;
    return slot ? slot->convertToWorldSpace(Point(0, 0)) : Point(0, 0);
}

Point BackpackPanel::getCellPosToView(int col, int row) const {
    ItemSlotRow* cells = gridRow(row);
    engine::Node* slot = cells ? cells->holder(col + 1) : nullptr;
    if (!slot) return Point(0, 0);
    XItemIcon* icon = cells->icon(col + 1);
    const engine::Size size = icon ? icon->getContentSize() : engine::Size();
    // The point moves in from the slot's origin by an eighth of the icon's width and a fifth of
    // its height: 10 and 20 for an icon of 80 by 100.
    Point at = slot->convertToWorldSpace(Point(0, 0)) + Point(size.width / 8, size.height / 5);
    // Subtracting a negative x moves the point 20 to the right, and 190 down.
    if (onTablet()) at = at - Point(-20, 190);
    return at;
}

Point BackpackPanel::guideCellPoint(int position, bool task) {
    const Point rc = rowAndColumnOf(position);
    const int row = static_cast<int>(rc.x);
    const int col = static_cast<int>(rc.y);
    // The scroll comes before the point is taken, because the world position is read from the
    // cell's node and would be out of date after a scroll.
    if (task && row > kVisibleRows && m_pTable) m_pTable->offsetByIndex(row, false);
    return task ? getTaskCellPosToView(col - 1, row - 1) : getCellPosToView(col - 1, row - 1);
}

// Three separate checks, not alternatives: the new player's hand, the marked task and the guide's
// bag step. When more than one holds, the later one overwrites m_nGuidePos.
void BackpackPanel::pointGuides() {
    BackPackModelList* bag = ::bag();
    NewIndexController* guide = ::guide();
    TaskIndexController* task = tasks();
    if (texts()->isNewIndex("hand1", "hand2")) {
        m_pGuideEntry = bag->getposByGoodsId();
        // With no matching entry the hand points at the first cell.
        m_nGuidePos = m_pGuideEntry ? m_pGuideEntry->getPosition() : 1;
        guide->setNewIndexPos(guideCellPoint(m_nGuidePos, false), nullptr, nullptr, 1, 55);
        const Point rc = rowAndColumnOf(m_nGuidePos);
        const Point origin = panels()->getTargetRelativeViewOffset(getContentSize());
        const engine::Size root = m_pRoot ? m_pRoot->getContentSize() : getContentSize();
        // Slot c of row r - 1: iconAt counts columns from 0.
        XItemIcon* icon = iconAt(static_cast<int>(rc.x) - 1, static_cast<int>(rc.y) - 1);
        const float iconHeight = icon ? icon->getContentSize().height : 0;
        const float gridHeight = m_pNodeTableView ? m_pNodeTableView->getContentSize().height : 0;
        // The shade leaves the grid clear, down to the pointed cell's lower part.
        const engine::Rect hole =
            onTablet() ? engine::Rect(origin, root)
                       : engine::Rect(origin, engine::Size(root.width, gridHeight + iconHeight / 1.5f));
        Shade::showTip(hole, nullptr);
        // A scroll would move the cell away from under the hand. ccTouchEnded gives scrolling back
        // once the guide is complete.
        if (m_pTable) m_pTable->setIsScroll(false);
    }
    if (task->getNumbyTag("markflag") == kTaskMark) {
        const int p = bag->getTaskposByGoodsId();
        // Positions count from 1, so a lower number is no target, and the task's hand is taken
        // away instead of being placed.
        if (p < 1) {
            task->removeAndUpdate();
        } else {
            m_nGuidePos = p;
            task->useGeneralProp(guideCellPoint(p, true));
        }
    }
    if (guide->getNewTaskProcessid() == kGuideBagStep) {
        const int p = bag->getTaskposByGoodsId();
        if (p < 1) {
            task->removeAndUpdate();
            // Without the item the step cannot be carried out, so the guide is updated as it is
            // after a refused use.
            guide->updateNewTask(0, 0);
        } else {
            m_nGuidePos = p;
            guide->CreateClipNewindexCell(guideCellPoint(p, true), engine::Size(75, 75), 1, 55, 0);
            if (m_pTable) m_pTable->setIsScroll(false);
        }
    }
}

// Flag 1 looks for the copper packs 301 to 303, another flag for the gold coin packs 201 to 203.
// The ids run from the smallest pack to the largest, and the search below tries them from the
// largest down. When none stands past the first cell, cell 0 is selected.
void BackpackPanel::showSelectResource(int flag) {
    const int ids[3] = {flag == 1 ? 301 : 201, flag == 1 ? 302 : 202, flag == 1 ? 303 : 203};
    int last[3] = {-1, -1, -1};
    const int listed = listedCount();
    for (int i = 0; i < listed; ++i) {
        BackPackModel* entry = getBackPackModel(i / kColumns, i % kColumns);
        // The null test in the condition skips empty cells. A later match overwrites an earlier
        // one, so of two stacks with the same id the last is kept.
        for (int k = 0; k < 3 && entry; ++k)
            if (entry->getGoodsId() == ids[k]) last[k] = i;
    }
    int index = 0;
    for (int k = 2; k >= 0; --k)
        if (last[k] > 0) {
            index = last[k];
            break;
        }
    const int row = index / kColumns;
    if (row >= kVisibleRows && m_pTable) m_pTable->offsetByIndex(row, false);
    selectGoods(row, index % kColumns);
}

void BackpackPanel::pointtabIndex(int index) {
    tasks()->setTabIndexPos(index, nullptr, kTaskMark);
}

void BackpackPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool BackpackPanel::ccTouchBegan(engine::Touch*, engine::Event*) {
    if (m_pTable && texts()->isNewIndex("hand2", "hand3")) m_pTable->setIsScroll(false);
    // Claiming the touch is what makes the dispatcher deliver ccTouchEnded for it.
    return true;
}

// Scrolling is given back first and withdrawn again while the guide is unfinished, so a finished
// guide needs no further call to free the table.
void BackpackPanel::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (!m_pTable) return;
    m_pTable->setIsScroll(true);
    if (!texts()->isCompletedIndex()) m_pTable->setIsScroll(false);
}

// Closing between the second and third hand takes the hand away and starts the dialogue. The view
// itself closes in either case.
void BackpackPanel::close() {
    if (texts()->isNewIndex("hand2", "hand3")) {
        NewIndexController* guide = ::guide();
        // The hub keeps the lord's menu between these two hands, so nothing is asked of it here.
        guide->removeNewIndex();
        // The dialogue's end is the guide's own.
        NewCityDialog::create(guide, callfuncO_selector(NewIndexController::finishdlgCallBack4), 7, 2, 0);
    }
    BaseView::close();
}

void BackpackPanel::onPanelCBRefresh() {
    // Goes back to row 0 and column 0, where the bag expansion passes the current selection
    // instead.
    refresh(false, 0, 0);
    tasks()->removeTableTag();
}
