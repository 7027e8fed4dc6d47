/*
 * Shows the sharing channels the server offers as a horizontal list and shares through the one
 * tapped. Opening the view requests the list, and the reply fills two parallel vectors, channel
 * numbers for the pictures and entries for the taps, before the table is built anew. A tap on a
 * channel not yet authorised opens its web page instead of sharing. The authorisation push then
 * closes the page and marks the entry, so that the next tap shares.
 */
#include "rewards/ShareBlog.h"

#include "activities/ActivitiesEntrance_NewCell.h"
#include "bridge/UserInfoMgr.h"
#include "bridge/WebView.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "rewards/RewardsViewIds.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <string>

namespace {
constexpr float kServerFade = 2.0f;
constexpr float kAuthoriseFade = 5.0f;

engine::String* clientKey() {
    return engine::String::create(UserInfoMgr::shareUserInfoMgr()->getChannel_Num());
}
} // namespace

ShareBlog* ShareBlog::create() {
    return engine::create<ShareBlog>(&ShareBlog::init);
}

bool ShareBlog::init() {
    if (!BaseView::init()) return false;
    initView();
    // initView returns nothing, so a missing root is the sign that the layout could not be built.
    return m_pRoot != nullptr;
}

void ShareBlog::initView() {
    m_pRoot = build({"ShareBlog",
                     "Share_blog.ccbi",
                     {node(m_pFrame, "1"), label(m_pCode, "2", nullptr, {18, 26}),
                      label(m_pSecond, "3", nullptr, {18, 1002})}});
    if (!m_pRoot) return;
    // The listener is registered only once the layout exists, and before the request goes out.
    on(kAuthorisedEvent, callfuncO_selector(ShareBlog::callCloseWeb));
    RequestServer();
}

void ShareBlog::RequestServer() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(clientKey(), "ClientKey");
    request(kInfoType, params, callfuncO_selector(ShareBlog::ReturnInfo), {.refusalFade = kServerFade});
}

void ShareBlog::ReturnInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // Without a body the view keeps the list and code it already shows.
    if (!body) return;
    m_pBody = body;
    if (m_pSecond) m_pSecond->setString("");
    if (m_pCode)
        m_pCode->setString(
            text("InvitationCode", {body->valueForKey("InvitationCode")->getString()}).c_str());
    // Both vectors describe the same rows and the entries belong to the current reply, so they are
    // emptied and refilled together.
    m_channels.clear();
    m_entries.clear();
    auto* info = dynamic_cast<engine::Dictionary*>(body->objectForKey("ShareInfo"));
    // Without ShareInfo the count is 0, so neither loop below touches the null pointer and the
    // list comes out empty.
    const unsigned int count = info ? info->count() : 0;
    for (unsigned int k = 1; k <= count; ++k) {
        auto* entry = dynamic_cast<engine::Dictionary*>(info->objectForKey(std::to_string(k)));
        // Entries are keyed "1" to "n"; a missing one or one with Status 0 gets no row, and the
        // rows after it move up.
        if (!entry || ReplyNumber::intOf(entry, "Status") == 0) continue;
        const int channel = ReplyNumber::intOf(entry, "ShareType");
        // The channel number serves as a key in its turn. If entry "1" has ShareType 2, the row
        // uses the entry under "2", and the channel is dropped if there is none. This check is
        // what keeps nulls out of m_entries.
        if (dynamic_cast<engine::Dictionary*>(info->objectForKey(std::to_string(channel))))
            m_channels.push_back(channel);
    }
    for (int channel : m_channels)
        m_entries.push_back(dynamic_cast<engine::Dictionary*>(info->objectForKey(std::to_string(channel))));
    updateCell();
}

void ShareBlog::callFuncBack() {
    // The tabs come back whether or not their owner still lives (the hub's entry that opened them goes
    // with the hub): the owner is only handed on to the new tabs, null once it has gone.
    engine::RefPtr<engine::Object> owner(m_returnOwner.get());
    // Keeps this view alive until the call returns, even if the call gives up the last other
    // reference to it.
    engine::RefPtr<ShareBlog> hold(this);
    ActivitiesEntrance_NewCell::callFuncInvitePanel(owner.get(), ViewIds::kShareBlog);
}

// The list is found by its tag and not through a field, so the result is null before the first
// updateCell and whenever that could not build one.
ZZ_TableView* ShareBlog::getList() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kListTag));
}

void ShareBlog::updateCell() {
    // The old list goes before the checks, so a failure below leaves no list rather than one with
    // outdated rows.
    removeChildByTag(kListTag, true);
    if (!m_pFrame || !m_pRoot) return;
    const engine::Size size = m_pFrame->getContentSize();
    ZZ_TableView* list = ZZ_TableView::createTable(
        engine::Rect(m_pFrame->getPosition(), size),
        panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pFrame->getPosition(),
        engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!list) return;
    const int rows = static_cast<int>(m_channels.size());
    list->setDelegate(this);
    list->setRowNumber(rows);
    // Each row takes a third of the frame's width, so three fill it: in a frame 600 wide they are
    // 200 each, and only a fourth row needs scrolling.
    list->setIsScroll(rows >= 4);
    list->setRowHight(size.width / 3);
    // The delegate, row count and row size must be set by now, because loading the cells draws on
    // them.
    list->reloadData();
    addChild(list, 1, kListTag);
}

void ShareBlog::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    auto* shown = cellRowTagged<ShareBlogCell>(cell, 0, index);
    if (!shown) return;
    shown->setInfo(index, m_channels);
}

void ShareBlog::TableListCellWithSelected(engine::TableViewCell*, int index) {
    // The table counts from 0 and callWeb from 1, so index 0 becomes row 1, which entryOf turns
    // back into m_entries[0].
    callWeb(index + 1);
}

// Row 0, a negative row or one past the end gives null, so callers test the result and not the
// row.
engine::Dictionary* ShareBlog::entryOf(int row) const {
    return row >= 1 && row <= static_cast<int>(m_entries.size())
               ? m_entries[static_cast<std::size_t>(row - 1)]
               : nullptr;
}

void ShareBlog::callWeb(int row) {
    engine::Dictionary* entry = entryOf(row);
    if (!entry) return;
    // callCloseWeb takes only a result from the push and no channel, so the row has to be
    // remembered here to know which entry was authorised.
    m_openedRow = row;
    const int channel = ReplyNumber::intOf(entry, "ShareType");
    // Taps on channels other than 1 and 2 do nothing.
    if (channel != 1 && channel != 2) return;
    // An unauthorised channel only gets its page opened, over the whole frame; nothing is shared
    // until the row is tapped again.
    if (ReplyNumber::intOf(entry, "IsOk") == 0) {
        const engine::Size frame = engine::Director::sharedDirector()->getFrameSize();
        // WebView opens only an http(s) address with a host.
        Singleton<WebView>::instance()->callWeb(entry->valueForKey("WeiboURL")->getString(), 0, 0,
                                                static_cast<int>(frame.width),
                                                static_cast<int>(frame.height));
        return;
    }
    // The row's own channel is the one shared, wherever it stands in the list.
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(channel), "ShareType");
    params->setObject(clientKey(), "ClientKey");
    request(kShareType, params, callfuncO_selector(ShareBlog::ShareStatus),
            {.spinner = true, .refusalFade = kServerFade});
}

// The reply is not looked at: being called at all counts as success.
void ShareBlog::ShareStatus(engine::Object*) {
    toastText(text("shareSuccess"), kServerFade);
}

void ShareBlog::callCloseWeb(engine::Object* push) {
    auto* whole = dynamic_cast<engine::Dictionary*>(push);
    // A push of another shape, or one without a body, ends up as not authorised and shows the
    // failure text.
    auto* body = whole ? dynamic_cast<engine::Dictionary*>(whole->objectForKey("body")) : nullptr;
    const bool authorised = body && ReplyNumber::intOf(body, "Result") != 0;
    toastText(text(authorised ? "AuthorizeSuccess" : "AuthorizeFailure"), kAuthoriseFade);
    // Changing the entry in place lets the next tap on this row go straight to sharing, without
    // asking the server for the list again.
    if (authorised)
        if (engine::Dictionary* entry = entryOf(m_openedRow))
            entry->setObject(engine::String::create("1"), "IsOk");
    // The page is closed after a failure as well as after a success.
    Singleton<WebView>::instance()->closeWeb();
}

ShareBlogCell* ShareBlogCell::create(int) {
    return engine::create<ShareBlogCell>(&ShareBlogCell::initView);
}

bool ShareBlogCell::initView() {
    if (!engine::Node::init()) return false;
    m_pRoot = buildLayout(this, {"ShareBlogCell", "Share_blogCell.ccbi", {node(m_pPicture, "1")}});
    return m_pRoot != nullptr;
}

void ShareBlogCell::setInfo(int index, const std::vector<int>& channels) {
    // Cells are filled by index from the channel list, so an index outside it leaves the picture
    // as it was.
    if (index < 0 || index >= static_cast<int>(channels.size()) || !m_pPicture) return;
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("gameMenu.plist")))
        return;
    // The picture follows the channel and not the row: channel 2 in the first row shows
    // "Share_blog_2.png". The layout's sprite is set up again in place, so it keeps its spot in
    // the cell.
    m_pPicture->initWithSpriteFrameName("Share_blog_" +
                                        std::to_string(channels[static_cast<std::size_t>(index)]) + ".png");
}
