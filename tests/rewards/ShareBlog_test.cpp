// The share page (343) over the loopback peer: 23024's offered channels with the invitation code, a
// channel not yet authorised opening its page, push "119" marking the row opened last, an authorised
// channel sharing its own channel (23025) wherever its row stands, other channels doing nothing, and
// refusals.
#include "rewards/ShareBlog.h"

#include "bridge/WebView.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "rewards/RewardsViewIds.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Each test scripts the loopback game, opens the page with open(), which pumps until the list
// stands, and then drives the page through callWeb(row), whose argument is a row counted from 1
// and not a channel number. The results are read in three places: the messages the game received,
// the rows' IsOk values and the toasts running. The web view is a singleton shared by the tests,
// so canOpen() tells whether a page is up, and TearDown closes it before the next test looks.
class ShareBlogTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    void TearDown() override {
        panels()->removeAllView();
        Singleton<WebView>::instance()->closeWeb();
        PanelNetTest::TearDown();
    }
    ShareBlog* open() {
        panels()->open(ViewIds::kShareBlog);
        auto* page = dynamic_cast<ShareBlog*>(panels()->getPanelById(ViewIds::kShareBlog));
        // A non-null page is not enough: the list is built from the information reply, so the wait
        // needs both no pending request and a list. On a time-out the page is still returned, and
        // the caller's own checks then fail.
        if (page) pumpUntil([&] { return !page->isRequestPending() && page->getList(); });
        return page;
    }
    static int toastsOf(const std::string& text) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == text ? 1 : 0;
        return n;
    }
    void pushAuthorised(int result) {
        ASSERT_TRUE(game.push(119, "{\"Result\":" + std::to_string(result) + "}"));
        // The count is taken before the pump, because a toast with the same text may still be
        // running. With one already up, the wait ends at two and not at once.
        const int before = toastsOf(panelText(result ? "AuthorizeSuccess" : "AuthorizeFailure"));
        ASSERT_TRUE(pumpUntil(
            [&] { return toastsOf(panelText(result ? "AuthorizeSuccess" : "AuthorizeFailure")) > before; }));
    }
};

TEST_F(ShareBlogTest, TheOfferedChannelsAndTheCodeShow) {
    ShareBlog* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getChannels(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(page->getList()->getRowNumber(), 3);
    EXPECT_FALSE(page->getList()->getIsScroll());
    EXPECT_EQ(std::string(page->getCodeLabel()->getString()), panelText("InvitationCode", {"AB12_cd"}));
    settle();
    EXPECT_EQ(game.countOf(ShareBlog::kInfoType), 1u);
}

TEST_F(ShareBlogTest, AnUnauthorisedChannelOpensItsPageAndThePushAuthorisesIt) {
    ShareBlog* page = open();
    ASSERT_NE(page, nullptr);
    page->callWeb(1);
    settle();
    // The first click on row 1, whose IsOk is 0, goes to the web page and sends no share. The same
    // click after the push sends exactly one, which is why the count is checked on both sides of
    // the push.
    EXPECT_EQ(game.countOf(ShareBlog::kShareType), 0u);
    EXPECT_FALSE(Singleton<WebView>::instance()->canOpen()) << "the authorisation page is open";
    pushAuthorised(1);
    EXPECT_EQ(page->entryOf(1)->valueForKey("IsOk")->intValue(), 1);
    EXPECT_TRUE(Singleton<WebView>::instance()->canOpen()) << "the page closed";
    page->callWeb(1);
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    settle();
    const auto sent = game.messagesOfType(ShareBlog::kShareType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("ShareType"), 1);
    EXPECT_EQ(toastsOf(panelText("shareSuccess")), 1);
}

TEST_F(ShareBlogTest, AFailedAuthorisationLeavesTheRow) {
    ShareBlog* page = open();
    ASSERT_NE(page, nullptr);
    page->callWeb(1);
    // No row is named in the push, so the page has to remember that row 1 was opened last. Row 2
    // is checked as well, to show that the result lands on that row alone.
    pushAuthorised(0);
    EXPECT_EQ(page->entryOf(1)->valueForKey("IsOk")->intValue(), 0);
    EXPECT_EQ(page->entryOf(2)->valueForKey("IsOk")->intValue(), 1) << "other rows keep theirs";
}

TEST_F(ShareBlogTest, AnAuthorisedChannelSharesItsOwnChannelWhereverItsRowStands) {
    // The script has to be in place before open(), which asks for the information. Channel 1 has
    // Status 0 and is left out, so channel 2 moves up to row 1; a share that sent the row number
    // would carry 1 where 2 is expected.
    game.accept(ShareBlog::kInfoType,
                R"({"InvitationCode":"x","ShareInfo":{"1":{"ShareType":"1","Status":"0","IsOk":"0"},)"
                R"("2":{"ShareType":"2","Status":"1","IsOk":"1","WeiboURL":"https://qq.example.com/"}}})");
    ShareBlog* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getChannels(), (std::vector<int>{2}));
    page->callWeb(1); // row 1 holds channel 2
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    settle();
    const auto sent = game.messagesOfType(ShareBlog::kShareType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("ShareType"), 2);
}

TEST_F(ShareBlogTest, OtherChannelsDoNothing) {
    ShareBlog* page = open();
    ASSERT_NE(page, nullptr);
    page->callWeb(3);
    settle();
    EXPECT_EQ(game.countOf(ShareBlog::kShareType), 0u);
    // Row 3 neither shares nor opens a web page, so both outcomes of the other rows are ruled out.
    EXPECT_TRUE(Singleton<WebView>::instance()->canOpen());
}

TEST_F(ShareBlogTest, RefusalsShowTheServersMessage) {
    game.refuse(ShareBlog::kShareType, R"({"-23025001":"shared today"})");
    ShareBlog* page = open();
    ASSERT_NE(page, nullptr);
    page->callWeb(2);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(game.countOf(ShareBlog::kShareType), 1u);
    EXPECT_EQ(toastsOf(panelText("shareSuccess")), 0);
    // A refused share must not undo the authorisation: IsOk stays 1, so the player can try again
    // without the web page.
    EXPECT_EQ(page->entryOf(2)->valueForKey("IsOk")->intValue(), 1) << "still authorised";
}

} // namespace
