// ShareBlog: the share page (view 343, "Share_blog.ccbi": 1 the channel list's frame, 2 the code label,
// 3 a second label emptied by the reply): the player's invitation code and one picture a share channel
// the server offers (23024 {"ClientKey"}: "ShareInfo" keyed by channel, those whose "Status" is not 0
// listed), three in view, scrolling from four.
//
// Rules:
// - Touching channel 1 or 2 while it is not authorised ("IsOk" 0) opens its "WeiboURL" in the web view
//   (only an http(s) address with a host opens); once authorised it reports that row's own channel
//   (23025 {"ShareType", "ClientKey"}, one at a time with the spinner) and says "shareSuccess". Other
//   channels do nothing.
// - Push "119": a "Result" not 0 says "AuthorizeSuccess" and marks the row opened last authorised; 0 says
//   "AuthorizeFailure". Either way the web page closes.
// - Refusals show the server's message for 2 s.
// - Its return button closes the page and opens the invitation tabs (344) again, on their first tab. The
//   page holds the tabs' owner weakly and hands it on to the new tabs (null once it has gone: the hub's
//   entry that opened the tabs goes with the hub, so the tabs never wait on it).
// ShareBlogCell: one channel's picture ("Share_blogCell.ccbi": the sprite 1; "Share_blog_<channel>.png"
// of "gameMenu.plist"). Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class ZZ_TableView;

class ShareBlog : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kInfoType = 23024;
    static constexpr int kShareType = 23025;
    static constexpr int kListTag = 1000;
    static constexpr const char* kAuthorisedEvent = "119";

    static ShareBlog* create();
    bool init() override;
    void initView();
    void RequestServer();
    void ReturnInfo(engine::Object* reply);
    void ShareStatus(engine::Object* reply);
    void callCloseWeb(engine::Object* push);
    void updateCell();
    void setReturnOwner(engine::Object* owner) { m_returnOwner = owner; }
    // The frame's return button.
    void callFuncBack();
    // row counts from 1.
    void callWeb(int row);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    const std::vector<int>& getChannels() const { return m_channels; }
    engine::Dictionary* entryOf(int row) const;
    engine::LabelTTF* getCodeLabel() const { return m_pCode; }
    ZZ_TableView* getList() const;

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::LabelTTF* m_pCode = nullptr;
    engine::LabelTTF* m_pSecond = nullptr;
    int m_openedRow = 0;
    engine::RefPtr<engine::Dictionary> m_pBody;
    std::vector<int> m_channels;
    std::vector<engine::Dictionary*> m_entries;
    engine::WeakPtr<engine::Object> m_returnOwner;
};

class ShareBlogCell : public engine::Node {
public:
    static ShareBlogCell* create(int index);
    bool initView();
    void setInfo(int index, const std::vector<int>& channels);

    engine::Sprite* getPicture() const { return m_pPicture; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pPicture = nullptr;
};
