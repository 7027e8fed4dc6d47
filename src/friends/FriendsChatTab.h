// FriendsChatTab: the strip of open conversations along the top of the private chat window, one tab a
// friend in the order they were opened; 3 tabs fit on a tablet, 2.5 elsewhere, and the strip scrolls
// only when more are open. Opening an open friend selects his tab; closing the last tab closes the
// window. Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class FriendsChat_New;
class ZZ_TableView;

class FriendsChatTab : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTableTag = 1000;

    static FriendsChatTab* create(FriendsChat_New* window, engine::Node* root, engine::Node* tabArea);
    using CellView::init;
    bool init(FriendsChat_New* window, engine::Node* root, engine::Node* tabArea);
    ~FriendsChatTab() override;

    void addData(int friendId);
    void closeTab(engine::Object* friendId);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    const std::vector<int>& getOpenFriends() const { return m_openFriends; }
    int getSelectedIndex() const { return m_selectedIndex; }
    ZZ_TableView* getTable() const;

private:
    FriendsChat_New* m_pWindow = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pTabArea = nullptr;
    engine::RefPtr<engine::Array> m_pCells;
    int m_selectedIndex = 0;
    std::vector<int> m_openFriends;
};
