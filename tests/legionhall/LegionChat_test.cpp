// The legion chat over the loopback game peer: only the legion channel's pushes are listed, laid out
// 600 wide for a notice; the send interval and the empty text; emoticon codes within the field's 60
// bytes; the member list's pages, rows and a refused page that lets the list scroll again.
#include "legionhall/LegionChat.h"

#include "config/ChatCfg.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/LegionModel.h"
#include "core/views/CustomTip.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "legionhall/LegionChatMembers.h"
#include "legionhall/LegionChatMembersCell.h"
#include "legionhall/LegionHallViewIds.h"
#include "resources/LanguageManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "ui/xTextField.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string textOf(const std::string& key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}
// Only toasts still on screen are searched, and the whole text must match. Call it soon after the
// action, and let old toasts go before expecting the same text a second time.
bool toasted(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

// The record gets its name before any chat opens, because the title is drawn from it. The sample
// replies answer the member list's first page unless a test scripts its own, and such a script
// must be set before open().
class LegionChatTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        record = engine::RefPtr<LegionModel>::adopt(new LegionModel());
        record->setLegionName("虎豹骑");
        Singleton<LegionController>::instance()->setModel(record.get());
    }
    LegionChat* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kLegionChat, PanelArgs{}));
        auto* chat = dynamic_cast<LegionChat*>(panels()->getPanelById(ViewIds::kLegionChat));
        EXPECT_NE(chat, nullptr);
        if (chat) {
            // The pending request belongs to the member list inside the chat, not to the chat
            // itself. Waiting for it here means that tests start with the first page in place.
            EXPECT_TRUE(pumpUntil([&] { return !chat->getMembers()->isRequestPending(); }));
        }
        return chat;
    }
    engine::RefPtr<LegionModel> record;
};

TEST_F(LegionChatTest, OnlyTheLegionChannelsPushesAreListed) {
    engine::AssetMisses misses;
    LegionChat* chat = open();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(std::string(chat->getTitleLabel()->getString()), "虎豹骑");
    // The count is compared with this starting value, so messages already listed when the chat
    // opens do not matter.
    const unsigned int before = chat->getMessages()->count();
    const struct {
        const char* body;
        bool listed;
    } cases[] = {
        {R"({"Channel":1,"ShowChannel":1,"PlayerName":"甲","PlayerId":5,"Content":"world"})", false},
        {R"({"Channel":3,"PlayerName":"甲","PlayerId":5,"Content":"legion"})", true},
        {R"({"Channel":4,"PlayerName":"甲","PlayerId":5,"Content":"private"})", false},
    };
    unsigned int expected = before;
    for (const auto& c : cases) {
        ASSERT_TRUE(game.push(110, c.body));
        // A push that is filtered out leaves nothing to wait for, so the test settles after every
        // push and then reads the count.
        settle();
        // The bool adds 1 for a listed push and 0 for the others. The total runs on, so a filtered
        // message that turned up later would also fail the check.
        expected += c.listed;
        EXPECT_EQ(chat->getMessages()->count(), expected) << c.body;
    }
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
    panels()->close(ViewIds::kLegionChat);
}

TEST_F(LegionChatTest, SendingWaitsForTheChannelsIntervalAndNeverSendsNothing) {
    LegionChat* chat = open();
    ASSERT_NE(chat, nullptr);
    // The entry is still empty, so this shows the empty-text toast. The count checked after
    // settling proves that nothing was sent.
    chat->sendChatInfo();
    EXPECT_TRUE(toasted(textOf("chatshurukongtip")));
    settle();
    EXPECT_EQ(game.countOf(LegionChat::kSendType), 0u);
    // The interval depends on the channel and the player's level. The player is set to level 1 to
    // match the lookup for channel 3 and level 1 on the next line.
    player()->setLevel(1);
    const int interval = Singleton<ChatCfg>::instance()->getTimeByType(3, 1);
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    ASSERT_GT(interval, 0) << "the sample table holds the legion channel's interval";
    {
        // With the last send set to now, the whole interval is still to wait, and the toast must
        // name that full number. The typed text is kept so that the player can send it later.
        chat->setLastSendTime(now);
        chat->getInput()->setContentText("again");
        chat->sendChatInfo();
        EXPECT_TRUE(toasted(texts()->getOnespellLanguage(interval, "chatshurupinfantip")));
        EXPECT_EQ(std::string(chat->getInput()->getContentText()), "again") << "the text stays";
        settle();
        EXPECT_EQ(game.countOf(LegionChat::kSendType), 0u);
    }
    // Exactly one interval has passed, which is the earliest moment at which sending is allowed
    // again.
    chat->setLastSendTime(now - interval);
    chat->getInput()->setContentText("hello");
    chat->sendChatInfo();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionChat::kSendType) == 1; }));
    const auto sent = game.messagesOfType(LegionChat::kSendType).back();
    EXPECT_EQ(sent.paraNumber("Channel"), 3);
    EXPECT_EQ(sent.paraText("Content"), "hello");
    EXPECT_EQ(std::string(chat->getInput()->getContentText()), "");
    settle();
    panels()->close(ViewIds::kLegionChat);
}

TEST_F(LegionChatTest, EmoticonCodesAreTwoDigitsAndFitTheField) {
    EXPECT_EQ(LegionChat::emoticonCode(7), "&07");
    EXPECT_EQ(LegionChat::emoticonCode(12), "&12");
    LegionChat* chat = open();
    ASSERT_NE(chat, nullptr);
    // A code such as "&07" takes three bytes. 57 + 3 = 60 just fits the field, while 58 + 3 = 61
    // does not, and then the text stays as it was instead of receiving part of a code.
    const struct {
        int length;
        bool appended;
    } cases[] = {{57, true}, {58, false}};
    for (const auto& c : cases) {
        const std::string text(static_cast<size_t>(c.length), 'a');
        chat->getInput()->setContentText(text.c_str());
        chat->clickEpIphone(engine::Integer::create(7));
        EXPECT_EQ(std::string(chat->getInput()->getContentText()), c.appended ? text + "&07" : text)
            << c.length;
    }
    panels()->close(ViewIds::kLegionChat);
}

TEST_F(LegionChatTest, TheMemberListShowsItsRowsAndRowsFitTheFrame) {
    LegionChat* chat = open();
    ASSERT_NE(chat, nullptr);
    LegionChatMembers* members = chat->getMembers();
    ASSERT_EQ(members->getRows()->count(), 3u);
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    // Row index 1 is the second of the three members in the sample reply, the deputy with user id
    // 302.
    members->tableListCellWithShowed(cell.get(), 1, true);
    auto* row = dynamic_cast<LegionChatMembersCell*>(cell->getChildByTag(LegionChatMembers::kCellTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getUserId(), 302);
    EXPECT_EQ(std::string(row->getRank()->getString()), textOf("deputyColonel"));
    EXPECT_EQ(std::string(row->getLevel()->getString()), "33");
    // A frame 500 high for 5 rows makes each row 100 high. Six members are held to 5 rows and 500,
    // three take 300, and an empty list takes no height at all.
    const struct {
        int n;
        int shown, height;
    } cases[] = {{6, 5, 500}, {3, 3, 300}, {0, 0, 0}};
    for (const auto& c : cases) {
        // Neither -1 is an expected result, so an output that rowsShown left unwritten would fail.
        int shown = -1, height = -1;
        LegionChatMembers::rowsShown(c.n, 500, 5, shown, height);
        EXPECT_EQ(shown, c.shown) << c.n;
        EXPECT_EQ(height, c.height) << c.n;
    }
    EXPECT_EQ(LegionChatMembersCell::getHead(9), LegionChatMembersCell::getHead(1))
        << "outside 1 to 5: portrait 1";
    panels()->close(ViewIds::kLegionChat);
}

TEST_F(LegionChatTest, TheLastRowAsksForTheNextPageAndARefusalLetsTheListScrollAgain) {
    // Page 1 of 3 brings six members, one more than the five rows of the frame, and leaves further
    // pages to ask for.
    game.accept(
        LegionChatMembers::kListType,
        R"({"PageNum":1,"MaxPage":3,"Members":{"1":{"UserId":1,"NickName":"a","MemberType":3},)"
        R"("2":{"UserId":2,"NickName":"b","MemberType":3},"3":{"UserId":3,"NickName":"c","MemberType":3},)"
        R"("4":{"UserId":4,"NickName":"d","MemberType":3},"5":{"UserId":5,"NickName":"e","MemberType":3},)"
        R"("6":{"UserId":6,"NickName":"f","MemberType":3}}})");
    LegionChat* chat = open();
    ASSERT_NE(chat, nullptr);
    LegionChatMembers* members = chat->getMembers();
    ASSERT_EQ(members->getRows()->count(), 6u);
    // The refusal is set only after the first page has arrived; set earlier, it would have
    // answered the request made by open().
    game.refuse(LegionChatMembers::kListType, R"({"-15073001":"busy"})");
    const size_t asked = game.countOf(LegionChatMembers::kListType);
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    // Index 5 is the last of the six rows, and showing it is what asks for page 2.
    members->tableListCellWithShowed(cell.get(), 5, true);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionChatMembers::kListType) == asked + 1; }));
    EXPECT_EQ(game.messagesOfType(LegionChatMembers::kListType).back().paraNumber("PageNum"), 2);
    ASSERT_TRUE(pumpUntil([&] { return !members->isRequestPending(); }));
    settle();
    EXPECT_TRUE(members->getTable()->getIsScroll()) << "the list scrolls again after a refused page";
    // The page number stays at 1 after the refusal, so showing the last row again would ask for
    // page 2 once more instead of skipping it.
    EXPECT_EQ(members->getPage(), 1);
    EXPECT_EQ(members->getRows()->count(), 6u);
    panels()->close(ViewIds::kLegionChat);
}

TEST_F(LegionChatTest, AnUnansweredNextPageLetsTheListScrollAtTheTimeOutAndItsLateReplyIsAddedOnce) {
    // Page 1: six members of three pages; later pages are answered below, by hand and late.
    game.setScript(LegionChatMembers::kListType, [](const WirePeer::Message& m) {
        // An empty list of replies means that the peer receives the request and stays silent,
        // which leaves the panel waiting until its time-out.
        if (m.paraNumber("PageNum") > 1) return std::vector<std::string>{};
        std::string members;
        for (int i = 1; i <= 6; ++i)
            members += std::string(i > 1 ? "," : "") + "\"" + std::to_string(i) + R"(":{"UserId":)" +
                       std::to_string(i) + R"(,"NickName":"m","MemberType":3})";
        return std::vector<std::string>{
            WirePeer::replyJson(m, 1, R"({"PageNum":1,"MaxPage":3,"Members":{)" + members + "}}")};
    });
    LegionChat* chat = open();
    ASSERT_NE(chat, nullptr);
    LegionChatMembers* members = chat->getMembers();
    ASSERT_EQ(members->getRows()->count(), 6u);
    const size_t asked = game.countOf(LegionChatMembers::kListType);
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    members->tableListCellWithShowed(cell.get(), 5, true);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionChatMembers::kListType) == asked + 1; }));
    // The list does not scroll while a page is awaited, so a time-out that failed to restore
    // scrolling would leave it stuck.
    EXPECT_FALSE(members->getTable()->getIsScroll());
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(members->isRequestPending());
    EXPECT_TRUE(members->getTable()->getIsScroll()) << "the time-out ended the wait";
    EXPECT_EQ(members->getPage(), 1);
    // Asked again; both answers come late and page 2 is added once.
    members->tableListCellWithShowed(cell.get(), 5, true);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionChatMembers::kListType) == asked + 2; }));
    const std::string page2 =
        R"({"PageNum":2,"MaxPage":3,"Members":{"1":{"UserId":7,"NickName":"g","MemberType":3}}})";
    // Both requests for page 2 are answered, the timed-out one and the one still pending. Each
    // reply is built from its own request message, so the panel gets two separate answers with the
    // same content.
    for (const WirePeer::Message& m : game.messagesOfType(LegionChatMembers::kListType))
        if (m.paraNumber("PageNum") == 2) {
            ASSERT_TRUE(game.sendJson(WirePeer::replyJson(m, 1, page2)));
        }
    // Six members and the one of page 2 make 7. The count is read again after settling, because
    // adding the second answer as well would make it 8 only a moment later.
    ASSERT_TRUE(pumpUntil([&] { return members->getRows()->count() == 7u && !members->isRequestPending(); }));
    settle();
    EXPECT_EQ(members->getRows()->count(), 7u);
    EXPECT_EQ(members->getPage(), 2);
    panels()->close(ViewIds::kLegionChat);
}

} // namespace

// A message that did not arrive (refused, with the server's message shown, or unanswered until its
// time-out) comes back into the entry while the entry is empty, and the channel's wait goes back.
TEST_F(LegionChatTest, AMessageThatDidNotArriveComesBackAndItsWaitGoesBack) {
    LegionChat* chat = open();
    ASSERT_NE(chat, nullptr);
    player()->setLevel(1);
    const int interval = Singleton<ChatCfg>::instance()->getTimeByType(3, 1);
    // Two ways to fail, each with the entry left empty and with new text in it. Only an empty
    // entry gets "hello" back; "more" must not be overwritten.
    const struct {
        const char* name;
        bool refused;           // else unanswered
        const char* typedSince; // null: the entry left empty
    } cases[] = {{"refused", true, nullptr},
                 {"refused, a text typed since", true, "more"},
                 {"unanswered", false, nullptr},
                 {"unanswered, a text typed since", false, "more"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused)
            game.refuse(LegionChat::kSendType, R"({"-11001001":"silenced"})");
        else
            game.setSilent(LegionChat::kSendType);
        // This is the latest last-send time that still allows a message. It is remembered because
        // the failed send must put back exactly this value.
        const int waited = Singleton<TimerManager>::instance()->getServerTime() - interval;
        chat->setLastSendTime(waited);
        chat->getInput()->setContentText("hello");
        const std::size_t sent = game.countOf(LegionChat::kSendType);
        // The refusal waits until the entry and the wait have been seen as the send left them.
        game.holdReplies(true);
        chat->sendChatInfo();
        // Once the peer has the request its reply is held, so the cleared entry and the started
        // wait can be checked before the refusal undoes them.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionChat::kSendType) == sent + 1; }));
        ASSERT_NE(chat->getLastSendTime(), waited) << "the wait starts as it goes";
        EXPECT_EQ(std::string(chat->getInput()->getContentText()), "");
        if (c.typedSince) chat->getInput()->setContentText(c.typedSince);
        game.holdReplies(false);
        game.releaseHeld();
        // A refusal ends the request as soon as its reply is handled. Without an answer only the
        // time-out ends it, so the clock is moved one second past the limit.
        if (c.refused) {
            ASSERT_TRUE(pumpUntil([&] { return !chat->isRequestPending(); }));
            EXPECT_TRUE(toasted("silenced")) << "the refusal is shown";
        } else {
            stepSeconds(BaseView::requestTimeout() + 1);
            ASSERT_FALSE(chat->isRequestPending());
        }
        EXPECT_EQ(std::string(chat->getInput()->getContentText()), c.typedSince ? c.typedSince : "hello");
        EXPECT_EQ(chat->getLastSendTime(), waited);
        // Removes this case's scripted behaviour before the next one sets its own.
        game.clearScript(LegionChat::kSendType);
        // Without this pause the "silenced" toast of the first case could still be on screen and
        // satisfy the check in the second.
        stepSeconds(3, 0.5f); // the toasts go
    }
    panels()->close(ViewIds::kLegionChat);
}
