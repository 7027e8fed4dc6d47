// LegionChatMembers: the member list beside the legion chat: pages of 15073 ("ListView" 1), the next
// page asked for when the last row comes into view, every page's members kept after the earlier ones,
// one row each (LegionChatMembersCell). Five rows show at a time (seven on a tablet).
//
// Rules:
// - Only flag 1 is success, late or not, and only the page after the last one added adds rows; a
//   refused, unanswered or unsent page (the server's message shown for a refusal) keeps the list as it
//   was, with scrolling back on, and is asked again.
// - No page beyond the reply's "MaxPage" is asked for; one page at a time.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ZZ_TableView;

class LegionChatMembers : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15073;
    static constexpr int kTableTag = 1000;
    static constexpr int kCellTag = 0;

    // On the chat window's layout root and its member list frame.
    static LegionChatMembers* create(engine::Node* chatRoot, engine::Node* frame);
    using BaseView::init;
    bool init(engine::Node* chatRoot, engine::Node* frame);
    void callServer();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    // How many rows show and the row height for n rows in a frame of height h (v visible at most).
    static void rowsShown(int n, float h, int v, int& shown, int& height);

    engine::Dictionary* getRows() const { return m_pRows.get(); }
    int getPage() const { return m_page; }
    int getLastPage() const { return m_lastPage; }
    ZZ_TableView* getTable() const { return m_pTable; }

private:
    void getServerData(engine::Object* reply);
    void onRefused(engine::Object* reply);
    void updateCell();

    engine::Node* m_pChatRoot = nullptr;
    engine::Node* m_pFrame = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<engine::Dictionary> m_pRows;
    int m_nextKey = 1;
    int m_page = 1;       // the page asked for last
    int m_loadedPage = 0; // the last page added
    int m_lastPage = 0;
    int m_scrollIndex = 1;
};
