// A send that the request helper refuses because the owner's previous request is still unanswered
// leaves what the player typed or chose as it was, over the loopback game peer: the legion chat's and
// the private chat's text (and the legion channel's wait), the gift draw's wheel, the interaction
// row's button, the action-point purchase's button. And one that cannot leave at all (the connection
// gone) changes nothing either: the gift draw's wheel stays still with its buttons on, the activity
// reward's claim button stays on, the pacification icon is free to ask again.
#include "GameHooks.h"
#include "activities/ActivityRewardType_New.h"
#include "activities/ActivityReward_New.h"
#include "campaign/PointPurchase.h"
#include "city/PingLuanIcon.h"
#include "config/ChatCfg.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/LegionModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "friends/FriendGive.h"
#include "friends/FriendsChat_New.h"
#include "friends/FriendsViewIds.h"
#include "friends/InteractionInsideCell.h"
#include "friends/VisitsController.h"
#include "friends/model/InteractionInfoModel.h"
#include "legion/LegionController.h"
#include "legionhall/LegionChat.h"
#include "legionhall/LegionChatMembers.h"
#include "legionhall/LegionHallViewIds.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Declared ahead because the case struct names the fixture in its function pointer, while the
// fixture itself derives from WithParamInterface of that struct.
class PendingSendTest;
struct PendingSendCase {
    const char* name;
    void (*run)(PendingSendTest& t);
};

// The case bodies are static members, so plain pointers to them fit in a table, and they are
// public because the tables stand outside the class. Each gets the running fixture as t and
// reaches the peer and the popup layer through it. A failed ASSERT returns from the body only,
// which is enough because the test does nothing after it.
class PendingSendTest : public PanelNetTest, public ::testing::WithParamInterface<PendingSendCase> {
protected:
    // The base comes first, as it brings up the peer that is loaded here. The loaded replies are
    // the defaults; a case then scripts single request types over them. A failed load is fatal in
    // SetUp, so the case body does not run.
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->SetID(812);
        player()->setNickName("Peer Lord");
        player()->setCurrScene(PlayerInfo::kSceneCity);
    }
    // Views close while the base's peer and scene still stand.
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }

public:
    // The legion chat: the second message, after the channel's wait but with the first unanswered.
    static void legionChat(PendingSendTest& t) {
        RefPtr<LegionModel> legion = RefPtr<LegionModel>::adopt(new LegionModel());
        Singleton<LegionController>::instance()->setModel(legion.get());
        ASSERT_TRUE(panels()->open(ViewIds::kLegionChat, PanelArgs{}));
        auto* chat = dynamic_cast<LegionChat*>(panels()->getPanelById(ViewIds::kLegionChat));
        ASSERT_NE(chat, nullptr);
        // Waits until the member list's own request has ended, so the chat starts its first send
        // with that one out of the way.
        ASSERT_TRUE(t.pumpUntil([&] { return !chat->getMembers()->isRequestPending(); }));
        player()->setLevel(1);
        const int interval = Singleton<ChatCfg>::instance()->getTimeByType(3, 1); // the legion channel
        // Puts the last send exactly one interval back: with a server time of 5000 and an interval
        // of 10 it is 4990, so the wait has just run out. The same value is the expected one at
        // the end.
        const int waited = Singleton<TimerManager>::instance()->getServerTime() - interval;
        // A silent type is received and counted but never answered, which keeps the first message
        // pending for the rest of the case.
        t.game.setSilent(LegionChat::kSendType);
        chat->setLastSendTime(waited);
        chat->getInput()->setContentText("first");
        chat->sendChatInfo();
        ASSERT_TRUE(t.pumpUntil([&] { return t.game.countOf(LegionChat::kSendType) == 1; }));
        ASSERT_TRUE(chat->isRequestPending());
        // Set back again because the first send may have restarted the wait. Without this the
        // second message could be held by the wait instead of by the pending request, and the case
        // would prove nothing about the latter.
        chat->setLastSendTime(waited);
        chat->getInput()->setContentText("second");
        chat->sendChatInfo();
        // Gives a message sent by mistake the time to reach the peer; counting straight after the
        // call could miss it.
        t.settle();
        EXPECT_EQ(t.game.countOf(LegionChat::kSendType), 1u);
        EXPECT_EQ(std::string(chat->getInput()->getContentText()), "second") << "the text stays";
        EXPECT_EQ(chat->getLastSendTime(), waited) << "the channel's wait does not start again";
    }

    // The private chat: the second message with the first unanswered.
    static void friendChat(PendingSendTest& t) {
        FriendsChat_New* window = FriendsChat_New::create();
        ASSERT_NE(window, nullptr);
        t.popup->addChild(window);
        // The window is created and added by hand here, so it is also registered by hand as the
        // opened chat.
        FriendsChat_New::setOpened(window);
        window->addData(77);
        t.settle();
        t.game.setSilent(FriendsChat_New::kSendType);
        window->getTextField()->setContentText("first");
        window->sendChatInfo();
        ASSERT_TRUE(t.pumpUntil([&] { return t.game.countOf(FriendsChat_New::kSendType) == 1; }));
        ASSERT_TRUE(window->isRequestPending());
        window->getTextField()->setContentText("second");
        window->sendChatInfo();
        t.settle();
        EXPECT_EQ(t.game.countOf(FriendsChat_New::kSendType), 1u);
        EXPECT_EQ(std::string(window->getTextField()->getContentText()), "second") << "the text stays";
    }

    // The gift draw: drawn and stopped, its confirmation unanswered; a draw asked now does not go and
    // the wheel stays where it stopped.
    static void giftDraw(PendingSendTest& t) {
        // The draw request takes its FriendId from this user id.
        Singleton<VisitsController>::instance()->getVisitsModel()->setUserId(78);
        panels()->open(ViewIds::kFriendGive);
        auto* give = dynamic_cast<FriendGive*>(panels()->getPanelById(ViewIds::kFriendGive));
        ASSERT_NE(give, nullptr);
        t.game.accept(FriendGive::kDrawType, R"({"SendType":"3"})");
        give->buttonCallBack();
        ASSERT_TRUE(t.pumpUntil([&] { return !give->isRequestPending(); }));
        // The reply ends the request, but the wheel still runs on to the drawn kind, so the stop
        // needs a wait of its own.
        ASSERT_TRUE(t.driveUntil([&] { return give->isStopped(); }));
        t.game.setSilent(FriendGive::kConfirmType);
        // The same button confirms once a draw has stopped. That confirmation is the unanswered
        // request which must hold back the next draw.
        give->buttonCallBack();
        ASSERT_TRUE(give->isRequestPending());
        const int stoppedAt = give->getHighlight();
        // Called directly, since the button would now mean another confirmation and not a draw.
        give->chooseStrat();
        // Three seconds in steps of 0.1 would show a wheel that had started; a check right after
        // the call would not.
        t.stepSeconds(3, 0.1f);
        EXPECT_EQ(t.game.countOf(FriendGive::kDrawType), 1u);
        EXPECT_TRUE(give->isStopped()) << "the wheel does not turn";
        EXPECT_EQ(give->getHighlight(), stoppedAt);
    }

    // The interaction row: a gift given while the claim is unanswered does not go; its button stays on.
    static void interactionRow(PendingSendTest& t) {
        Dictionary* row = Dictionary::create();
        row->setObject(String::create("78"), "UserId");
        row->setObject(String::create("Friend"), "NickName");
        row->setObject(String::create("1"), "ReceiveId");
        // The case holds its own reference, so the cell outlives its removal from the popup layer
        // at the end.
        RefPtr<InteractionInsideCell> cell(InteractionInsideCell::create(InteractionInfoModel::create(row)));
        ASSERT_NE(cell, nullptr);
        t.popup->addChild(cell.get());
        ASSERT_NE(cell->getGiveButton(), nullptr);
        t.game.setSilent(InteractionInsideCell::kReceiveType);
        cell->toClickReceiveBtn();
        ASSERT_TRUE(t.pumpUntil([&] { return t.game.countOf(InteractionInsideCell::kReceiveType) == 1; }));
        cell->toShowInteractionDlg();
        t.settle();
        // The claim and the gift are different request types, yet they share the cell's one
        // pending slot, so the gift's count stays at 0.
        EXPECT_EQ(t.game.countOf(InteractionInsideCell::kGiveType), 0u);
        EXPECT_TRUE(cell->getGiveButton()->getEnabled()) << "the button stays on";
        cell->removeFromParent();
    }

    // The action-point purchase of a view whose previous request is still out: its button stays on.
    static void pointPurchase(PendingSendTest& t) {
        // The chat window is only the asking view here: its unanswered message is the request that
        // must hold the purchase back.
        FriendsChat_New* window = FriendsChat_New::create();
        ASSERT_NE(window, nullptr);
        t.popup->addChild(window);
        t.game.setSilent(FriendsChat_New::kSendType);
        window->getTextField()->setContentText("first");
        window->sendChatInfo();
        // No waiting is needed: the request counts as pending as soon as the send returns.
        ASSERT_TRUE(window->isRequestPending());
        // Plenty of gold, so that a lack of it cannot be the reason why no purchase goes out.
        player()->setGold(1000000);
        XButton* buy = XButton::create("buy", nullptr, nullptr, 0, 0, 38, 3, 0);
        ASSERT_NE(buy, nullptr);
        window->addChild(buy);
        PointPurchase::send(window, buy, callfuncO_selector(FriendsChat_New::onSendBack));
        t.settle();
        EXPECT_EQ(t.game.countOf(PointPurchase::kBuyType), 0u);
        EXPECT_TRUE(buy->getEnabled()) << "the button stays on";
    }

    // The connection drops only after the panel is open, so the draw is the first thing to meet
    // it. The highlight is noted before the press and compared three seconds later, which would
    // catch a wheel started without a request.
    static void unsentGiftDraw(PendingSendTest& t) {
        Singleton<VisitsController>::instance()->getVisitsModel()->setUserId(78);
        panels()->open(ViewIds::kFriendGive);
        auto* give = dynamic_cast<FriendGive*>(panels()->getPanelById(ViewIds::kFriendGive));
        ASSERT_NE(give, nullptr);
        ASSERT_TRUE(t.dropGameConnection());
        const int still = give->getHighlight();
        give->buttonCallBack();
        t.stepSeconds(3, 0.1f);
        EXPECT_EQ(give->getHighlight(), still) << "the wheel does not turn";
        ASSERT_NE(give->getGiveButton(), nullptr);
        EXPECT_TRUE(give->getGiveButton()->getEnabled());
    }

    static void activityClaim(PendingSendTest& t) {
        // A reply with a single gift, 11 under the key "1", is enough for the page to show a claim
        // button.
        RefPtr<Object> reply = CJsonReader::CJsonToObject(
            R"({"flag":1,"body":{"GL":{"1":{"GiftId":11,"ActivityId":0,"RewardId":9,"Title":"First",)"
            R"("Desc":"Own","GiftContent":[]}}}})");
        RefPtr<ActivityReward_New> page(ActivityReward_New::create(dynamic_cast<Dictionary*>(reply.get())));
        ASSERT_NE(page, nullptr);
        t.popup->addChild(page.get());
        ASSERT_NE(page->getClaimButton(), nullptr);
        // Checked before the claim as well, so the same check at the end means unchanged and not
        // merely switched on later.
        ASSERT_TRUE(page->getClaimButton()->getEnabled());
        ASSERT_TRUE(t.dropGameConnection());
        page->getTypeList()->callFuncReward();
        t.settle();
        EXPECT_TRUE(page->getClaimButton()->getEnabled()) << "the claim button stays on";
        page->removeFromParent();
    }

    static void pacificationIcon(PendingSendTest& t) {
        player()->setLevel(30);
        RefPtr<PingLuanIcon> icon(PingLuanIcon::create());
        ASSERT_NE(icon, nullptr);
        t.popup->addChild(icon.get());
        ASSERT_TRUE(t.dropGameConnection());
        // This refresh is what asks the server. A pending mark left behind by an unsent request
        // would keep later refreshes from asking.
        icon->updateTime();
        EXPECT_FALSE(icon->isPending()) << "the next refresh asks again";
        icon->removeFromParent();
    }
};

// In each of these a request is already out when the next is asked. The names end up in test
// names, so they must be unique and hold only letters, digits or underscores.
const PendingSendCase kPendingSendCases[] = {
    {"LegionChat", &PendingSendTest::legionChat},       {"FriendChat", &PendingSendTest::friendChat},
    {"GiftDraw", &PendingSendTest::giftDraw},           {"InteractionRow", &PendingSendTest::interactionRow},
    {"PointPurchase", &PendingSendTest::pointPurchase},
};

} // namespace

TEST_P(PendingSendTest, ASendRefusedForTheOneUnderWayLeavesWhatThePlayerTypedOrChose) {
    GetParam().run(*this);
}

namespace {

// A separate suite over the same parameter type, so the unsent cases run under their own test
// name. As it derives from PendingSendTest, *this still fits the run pointer.
class UnsentSendTest : public PendingSendTest {};

const PendingSendCase kUnsentSendCases[] = {
    {"GiftDraw", &PendingSendTest::unsentGiftDraw},
    {"ActivityClaim", &PendingSendTest::activityClaim},
    {"PacificationIcon", &PendingSendTest::pacificationIcon},
};

} // namespace

TEST_P(UnsentSendTest, ASendThatCannotLeaveChangesNothing) {
    GetParam().run(*this);
}

// The generator uses the case's name instead of an index, giving for example
// Cases/UnsentSendTest.ASendThatCannotLeaveChangesNothing/GiftDraw.
INSTANTIATE_TEST_SUITE_P(Cases, UnsentSendTest, ::testing::ValuesIn(kUnsentSendCases),
                         [](const ::testing::TestParamInfo<PendingSendCase>& info) {
                             return info.param.name;
                         });

// The prefix Cases may appear twice because the two suites differ.
INSTANTIATE_TEST_SUITE_P(Cases, PendingSendTest, ::testing::ValuesIn(kPendingSendCases),
                         [](const ::testing::TestParamInfo<PendingSendCase>& info) {
                             return info.param.name;
                         });
