/*
 * Keeps the open friends' ids and the selected index, and draws them as a horizontal table that is
 * rebuilt when a tab is opened or closed. The table calls back to fill a row and to report a tap,
 * and a tab's close button calls closeTab. Control then passes to the window through show() or,
 * once no tab is left, close(). The ids and the index must be settled before updateCell, which
 * sizes and scrolls the new table from them.
 */
#include "friends/FriendsChatTab.h"

#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/FriendsChatTabCell.h"
#include "friends/FriendsChat_New.h"
#include "ui/CellRow.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

using namespace engine;

FriendsChatTab* FriendsChatTab::create(FriendsChat_New* window, Node* root, Node* tabArea) {
    return engine::create<FriendsChatTab>(
        [&](FriendsChatTab* tab) { return tab->init(window, root, tabArea); });
}

// window must not be null, since the other methods call it directly; tabArea may be, and then
// updateCell builds no table.
bool FriendsChatTab::init(FriendsChat_New* window, Node* root, Node* tabArea) {
    if (!CellView::init()) return false;
    m_pWindow = window;
    m_pRoot = root;
    m_pTabArea = tabArea;
    m_pCells = Array::create();
    return true;
}

FriendsChatTab::~FriendsChatTab() {
    m_openFriends.clear();
}

ZZ_TableView* FriendsChatTab::getTable() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kTableTag));
}

void FriendsChatTab::addData(int friendId) {
    auto it = std::find(m_openFriends.begin(), m_openFriends.end(), friendId);
    if (it != m_openFriends.end()) {
        m_selectedIndex = static_cast<int>(it - m_openFriends.begin());
    } else {
        m_openFriends.push_back(friendId);
        m_selectedIndex = static_cast<int>(m_openFriends.size()) - 1;
    }
    // updateCell only adds a table, so the old one has to go first or two would share the tag.
    removeChildByTag(kTableTag, true);
    updateCell();
    m_pWindow->show(friendId);
}

void FriendsChatTab::updateCell() {
    if (!m_pTabArea) return;
    const float fit = onPad() ? 3.0f : 2.5f;
    const Size area = m_pTabArea->getContentSize();
    // The table's real position is the tab area's place on the screen: the framed window's offset plus
    // the area's position in the window.
    const Point offset = panels()->getTargetRelativeViewOffset(m_pRoot ? m_pRoot->getContentSize() : Size());
    ZZ_TableView* table =
        ZZ_TableView::createTable(Rect(0, 0, area.width, area.height), offset + m_pTabArea->getPosition(),
                                  kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!table) return;
    table->setDelegate(this);
    table->setRowNumber(static_cast<int>(m_openFriends.size()));
    table->setIsScroll(static_cast<float>(m_openFriends.size()) > fit);
    // The table scrolls sideways, so this is a tab's width: an area 500 wide gives 200 at 2.5, and
    // the third tab shows by half.
    table->setRowHight(area.width / fit);
    table->reloadData();
    table->offsetByIndex(m_selectedIndex + 1, false);
    addChild(table, 1, kTableTag);
}

void FriendsChatTab::tableListCellWithShowed(TableViewCell* cell, int row, bool) {
    bool made = false;
    FriendsChatTabCell* tab =
        cellRowMade<FriendsChatTabCell>(cell, 0, made, this, callfuncO_selector(FriendsChatTab::closeTab));
    if (!tab) return;
    // Only a newly made tab is listed, so a reused one is not listed twice; its friend and look
    // are set each time because its row may differ.
    if (made) m_pCells->addObject(tab);
    tab->setInfo(row, m_openFriends);
    tab->setSelected(row == m_selectedIndex);
}

void FriendsChatTab::TableListCellWithSelected(TableViewCell* cell, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_openFriends.size()) return;
    m_selectedIndex = row;
    for (Object* o : *m_pCells)
        static_cast<FriendsChatTabCell*>(o)->setSelected(false);
    if (auto* tab = cell ? dynamic_cast<FriendsChatTabCell*>(cell->getChildByTag(0)) : nullptr)
        tab->setSelected(true);
    m_pWindow->show(m_openFriends[static_cast<std::size_t>(row)]);
}

void FriendsChatTab::closeTab(Object* friendId) {
    auto* id = dynamic_cast<Integer*>(friendId);
    if (!id) return;
    removeChildByTag(kTableTag, true);
    auto it = std::find(m_openFriends.begin(), m_openFriends.end(), id->getValue());
    if (it != m_openFriends.end()) m_openFriends.erase(it);
    if (m_openFriends.empty()) {
        // Closing can destroy the window and this strip with it, so no member is touched
        // afterwards.
        m_pWindow->close();
        return;
    }
    // The first remaining tab is shown, whichever was selected: closing 9 out of 7, 9, 12 shows 7.
    m_pWindow->show(m_openFriends.front());
    m_selectedIndex = 0;
    updateCell();
}
