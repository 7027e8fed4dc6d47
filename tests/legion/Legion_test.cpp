// The legion core on the sample assets against the loopback game peer (bodies in tests/data/legion):
// the records, the controller's state and push "113", the create-or-join window (15060, 15063, 15064)
// and the member window (15073, 15067, 15087, 15068, 15072, 15070, 15071).
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/LegionBossModel.h"
#include "core/model/LegionModel.h"
#include "core/views/CustomTip.h"
#include "engine/ControlButton.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legion/LegionApplyPanel.h"
#include "legion/LegionController.h"
#include "legion/LegionCreatePanel.h"
#include "legion/LegionFlag.h"
#include "legion/LegionJoinPanel.h"
#include "legion/LegionLogLines.h"
#include "legion/LegionMemberItem.h"
#include "legion/LegionMemberPanel.h"
#include "legion/LegionRecordCell.h"
#include "legion/LegionViewIds.h"
#include "legion/model/RevengeModel.h"
#include "legion/views/LegionAudienceCell.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionOverall.h"
#include "net/CitySocket.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/LoadingView.h"
#include "ui/Menu.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"
#include "widgets/XListView.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {
LegionController* legion() {
    return Singleton<LegionController>::instance();
}
PopUpViewManager* views() {
    return panels();
}
// Compares the whole text with the toasts still running, so call it soon after the action. Once a
// toast has ended, its text no longer counts.
bool toasted(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

// Counts how often one named event is dispatched. The constructor subscribes and the destructor
// unsubscribes, so the object's lifetime is the counting window. Tests keep it in a RefPtr and
// call release() once, which drops the reference that new created and leaves the RefPtr as owner;
// the subscription then ends with the test's scope.
class Heard : public Object {
public:
    explicit Heard(const char* name) {
        GameEventListener::shareGameEventListener()->addEventListener(this, callfuncO_selector(Heard::on),
                                                                      name, nullptr);
    }
    ~Heard() override {
        // The name given to the constructor is not stored, so the destructor goes through the
        // names used in these tests. A test that listens for a further event has to add its name
        // here, or the subscription would outlive the object.
        for (const char* n : {"206", "LEGION_SHOW_LEGION_INFO", "UPDATA_GENERALLISTIFNO_FROM_SERVER"})
            GameEventListener::shareGameEventListener()->removeEventListener(this, n);
    }
    void on(Object*) { ++count; }
    int count = 0;
};

class LegionTest : public PanelNetTest {
protected:
    // The peer's replies are loaded before the controller is initialized and before a test body
    // can send anything. The assertion matters for the flow: a fatal failure in SetUp makes the
    // test framework leave out the test body. The controller is a singleton, so it is initialized
    // again for each test.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        legion()->initialization();
        // A city whose main building stands at level 3 (the copper allowance reads its row).
        player()->setShugunLevel(3);
    }
    // Looks the window up anew on each call, so the same helper also shows that it has closed: the
    // result is null when no such panel is open or when it is not an xTab.
    xTab* createJoin() { return dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kLegionCreateJoin)); }
    // Opens the create-or-join window by its event, chooses the join tab and waits for the two
    // legions of the sample reply. The result of the wait is dropped, so a non-null return does
    // not prove that the rows came; a test that relies on them has to check the size. It also
    // cannot serve a test that scripts another number of legions.
    LegionJoinPanel* openJoin() {
        GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION", nullptr);
        xTab* tab = createJoin();
        if (!tab) return nullptr;
        tab->switchTo(1);
        auto* join = dynamic_cast<LegionJoinPanel*>(tab->getViewByIndex(1));
        pumpUntil([&] { return join && join->getLegions().size() == 2; });
        return join;
    }
    // Opens the member window on its first tab and waits for the three members of the sample
    // reply. As in openJoin, a wait that runs out still returns the panel, and a test that scripts
    // another number of rows has to open the window itself.
    LegionMemberPanel* openMembers() {
        views()->open(ViewIds::kLegionMembers, PanelArgs{});
        auto* tab = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kLegionMembers));
        if (!tab) return nullptr;
        auto* members = dynamic_cast<LegionMemberPanel*>(tab->getViewByIndex(0));
        pumpUntil([&] { return members && members->getMemberCount() == 3; });
        return members;
    }
    // Every reply to what was sent before is in once a probe sent behind it on the same connection is.
    bool repliesIn() {
        ReplyProbe probe;
        Singleton<CitySocket>::instance()->sendWithType(
            20001, &probe, callfuncO_selector(ReplyProbe::onReply), nullptr, nullptr);
        return pumpUntil([&] { return !probe.replies.empty(); });
    }
    // Exactly one member list asked for since asked, for these list view, page, field and way.
    void expectListAsked(std::size_t asked, int listView, int page, int field, int way) {
        // Waiting for the probe does more than let the expected request arrive: a superfluous
        // second one would be in by now too, and the count would be asked + 2.
        ASSERT_TRUE(repliesIn());
        ASSERT_EQ(game.countOf(LegionMemberPanel::kListType), asked + 1);
        const auto sent = game.messagesOfType(LegionMemberPanel::kListType).back();
        EXPECT_EQ(sent.paraNumber("ListView"), listView);
        EXPECT_EQ(sent.paraNumber("PageNum"), page);
        EXPECT_EQ(sent.paraNumber("SortField"), field);
        EXPECT_EQ(sent.paraNumber("SortWay"), way);
    }
};
} // namespace

// Needs neither the peer nor a window: each record is built straight from parsed JSON. The numbers
// are quoted, as in "9", and must still come out as integers. The rest is about defaults, which
// differ by field.
TEST(LegionRecords, JoinRowsMembersAndBosses) {
    RefPtr<Dictionary> club(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(
        R"({"ClubName":"甲","ClubId":"9","CurrentMember":"3","MaxMember":"30","Applied":"1","ClubLogoId":"4"})")));
    const tagLEGIONINFO row = tagLEGIONINFO::fromReply(club.get());
    EXPECT_EQ(row.legionId, 9);
    EXPECT_EQ(row.logoId, 4);
    EXPECT_TRUE(row.applied);
    // "1" above means applied, while "0", "-2" and an absent key do not. A plain test for non-zero
    // would wrongly take -2 as an application.
    for (const char* applied : {R"({"Applied":"0"})", R"({"Applied":"-2"})", "{}"}) {
        RefPtr<Dictionary> d(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(applied)));
        EXPECT_FALSE(tagLEGIONINFO::fromReply(d.get()).applied) << applied;
    }
    RefPtr<Dictionary> boss(
        dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"BossGeneralType":"101","Killed":"1"})")));
    LegionBossModel model(boss.get());
    EXPECT_EQ(model.getBossGeneralType(), 101);
    EXPECT_EQ(model.getKilled(), 1);
    // "Opened" is not in the reply and reads as 0, so a boss the server says nothing about counts
    // as not opened.
    EXPECT_EQ(model.getOpened(), 0);
    RefPtr<Dictionary> member(
        dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"UserId":"5","Onlined":"2"})")));
    const tagLEGIONMEMBERIFNO m = tagLEGIONMEMBERIFNO::fromReply(member.get());
    // The honour is absent here and reads as -1, not 0, which keeps an unknown value apart from a
    // true zero.
    EXPECT_EQ(m.honour, -1);
    EXPECT_EQ(m.online, 0); // only 1 is online
}

// The name's length is measured in display units, not bytes or characters: a Latin letter counts 1
// and a Chinese character 2. So "曹a" gives 2 + 1 = 3 and "曹操" gives 4, although the latter has two
// characters and takes six bytes in UTF-8.
TEST(LegionNames, WidthUnits) {
    const struct {
        std::string name;
        int units;
    } cases[] = {{"ab", 2}, {"abcd", 4}, {"曹操", 4}, {"曹a", 3}, {"abcdefgh", 8}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LegionCreatePanel::nameUnits(c.name), c.units) << c.name;
}

// Both functions are static and are checked as tables. For the offline text, zero and negative
// days share the "less than a day" wording, 1 to 3 are given exactly, and from 4 on the text stays
// at ">3".
TEST(LegionRows, OfflineTextsAndMenus) {
    const struct {
        int days;
        std::string text;
    } offline[] = {{0, "离线不足一天"}, {-3, "离线不足一天"}, {1, "离线1天"},
                   {3, "离线3天"},      {4, "离线>3天"},      {100, "离线>3天"}};
    for (const auto& c : offline)
        EXPECT_EQ(LegionMemberItem::offlineText(c.days), c.text) << c.days;
    // Row post, own row, player post -> menu kind.
    const struct {
        int row;
        bool own;
        int player;
        int kind;
    } menus[] = {{1, true, 1, 2}, {1, false, 2, 1}, {2, true, 2, 2},  {2, false, 1, 7}, {2, false, 2, 1},
                 {3, true, 1, 2}, {3, false, 1, 0}, {3, false, 2, 8}, {3, false, 3, 1}, {0, false, 3, 1}};
    // The own row gives kind 2 whatever its post. For other rows a lower post number ranks higher:
    // player 1 gets kind 7 on a row of post 2 and kind 0 on one of post 3, and player 2 gets kind
    // 8 on a row of post 3. Where the player does not outrank the row, as with 2 on 2 or 3 on 1,
    // and for a row of post 0, the kind is 1.
    for (const auto& c : menus)
        EXPECT_EQ(LegionMemberPanel::menuKindFor(c.row, c.own, c.player), c.kind)
            << c.row << c.own << c.player;
}

// Setting the id on the controller also updates the player record and, when the id means no
// legion, dispatches "206". Both 0 and -1 mean that, so two calls give two events, and the later
// id 5 adds none.
TEST_F(LegionTest, TheLegionIdTellsThePlayerAndTheMainInterface) {
    RefPtr<Heard> closed(new Heard("206"));
    closed->release();
    for (int id : {0, -1}) {
        legion()->setLegionID(id);
        EXPECT_FALSE(legion()->getHasLegion());
        EXPECT_FALSE(player()->getHasLegion());
    }
    EXPECT_EQ(closed->count, 2);
    legion()->setLegionID(5);
    EXPECT_TRUE(player()->getHasLegion());
    EXPECT_EQ(closed->count, 2);
    // The day's copper limit of the level-3 main building is 300 in the sample table.
    const struct { int donated, left; } copper[] = {{0, 300}, {120, 180}, {300, 0}, {1 << 30, 0}};
    // Setter and getter are not symmetric: the setter takes what was donated today, the getter
    // returns what may still be donated. 120 donated leaves 300 - 120 = 180, and a donation beyond
    // the limit gives 0 instead of a negative rest. The limit depends on the building level chosen
    // in SetUp.
    for (const auto& c : copper) {
        legion()->setCurContributionCopper(c.donated);
        EXPECT_EQ(legion()->getCurContributionCopper(), c.left) << c.donated;
    }
}

// Takes one controller through the meanings of the push in turn: a positive id joins, text or an
// absent id changes nothing, and zero expels. The order matters, since the ignored pushes and the
// expulsion need the id 12 that the first push sets.
TEST_F(LegionTest, Push113AcceptsRemovesOrIgnores) {
    RefPtr<Heard> info(new Heard("LEGION_SHOW_LEGION_INFO"));
    info->release();
    RefPtr<Heard> closed(new Heard("206"));
    closed->release();
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION", nullptr);
    // The window has to be open before the push, or its absence afterwards would prove nothing.
    ASSERT_NE(createJoin(), nullptr);
    ASSERT_TRUE(game.push(113, R"({"ClubId":12})"));
    ASSERT_TRUE(pumpUntil([&] { return legion()->getLegionID() == 12; }));
    EXPECT_EQ(createJoin(), nullptr);
    EXPECT_EQ(info->count, 1);

    // Text that is not an integer is no expulsion.
    ASSERT_TRUE(game.push(113, R"({"ClubId":"12x"})"));
    // An ignored push leaves no change to wait for, so the test lets some frames run instead. The
    // checks that follow would otherwise pass merely because the push had not been handled yet.
    settle();
    ASSERT_TRUE(game.push(113, R"({})"));
    settle();
    EXPECT_EQ(legion()->getLegionID(), 12);
    EXPECT_EQ(closed->count, 0);

    ASSERT_TRUE(game.push(113, R"({"ClubId":0})"));
    ASSERT_TRUE(pumpUntil([&] { return legion()->getLegionID() == 0; }));
    EXPECT_TRUE(toasted("你被踢出了军团"));
    // Counted from the start of the test, so this one event also shows that neither joining nor
    // the ignored pushes dispatched "206".
    EXPECT_EQ(closed->count, 1);
}

// Comparing the pointers shows that the second event leaves the same window object in place; a
// closed and reopened window would lose what the player had entered.
TEST_F(LegionTest, AnotherCreateEventReusesTheShownWindow) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION", nullptr);
    xTab* first = createJoin();
    ASSERT_NE(first, nullptr);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION", nullptr);
    EXPECT_EQ(createJoin(), first);
    settle();
    EXPECT_EQ(game.countOf(15063), 0u); // the join page asks once its tab is chosen
}

// Follows the join page from its first reply to membership: the first row is selected by itself,
// the labels and the button follow the selection, and an application the server passes at once
// closes this window and opens the hub.
TEST_F(LegionTest, JoiningAtOnceClosesTheWindowAndOpensTheHub) {
    legion()->setLegionID(0);
    LegionJoinPanel* join = openJoin();
    ASSERT_NE(join, nullptr);
    ASSERT_EQ(join->getLegions().size(), 2u);
    EXPECT_EQ(join->getSelectedIndex(), 0);
    EXPECT_STREQ(join->getNameLabel()->getString(), "虎豹骑");
    EXPECT_STREQ(join->getMemberLabel()->getString(), "12/30");
    EXPECT_TRUE(join->getApplyBtn()->isVisible());
    EXPECT_TRUE(join->getApplyBtn()->getEnabled());
    // Two rows fit into the view, so the table does not scroll; with five rows it does, as the
    // test of a failing later page checks.
    EXPECT_FALSE(join->getTable()->getIsScroll());
    // A full legion hides the button.
    join->setSelectLegion(1);
    // The table's selection handler is called directly with a bare cell marked by the list's tag,
    // so no touch has to be simulated. adopt takes over the reference from new, so no release() is
    // needed here.
    RefPtr<TableViewCell> cell = RefPtr<TableViewCell>::adopt(new TableViewCell());
    cell->setTag(LegionJoinPanel::kListTag);
    join->TableListCellWithSelected(cell.get(), 1);
    EXPECT_FALSE(join->getApplyBtn()->isVisible());
    EXPECT_FALSE(join->getApplyBtn()->getEnabled());
    // Goes back to the first row, because the application is for the selected legion: the request
    // below must carry its id 7, and the second row has no usable button.
    join->TableListCellWithSelected(cell.get(), 0);

    join->clickApplyHD();
    ASSERT_TRUE(pumpUntil([&] { return views()->getViewById(ViewIds::kLegionOverall) != nullptr; }));
    EXPECT_EQ(game.messagesOfType(15064)[0].paraText("ClubId"), "7"); // the server reads it as text
    EXPECT_EQ(createJoin(), nullptr);
    EXPECT_TRUE(toasted("成功加入军团"));
}

// An accepted request with "Passed" 0 means that the application waits for an answer. The row is
// marked as applied and the button stays visible but disabled, unlike for a full legion, where it
// is hidden. The window stays open, since the player has no legion yet.
TEST_F(LegionTest, AnApplicationWaitingOrRefused) {
    LegionJoinPanel* join = openJoin();
    ASSERT_NE(join, nullptr);
    game.accept(15064, R"({"Passed":0,"ClubId":7})");
    join->clickApplyHD();
    ASSERT_TRUE(pumpUntil([&] { return join->getLegions()[0].applied; }));
    EXPECT_TRUE(join->getApplyBtn()->isVisible());
    EXPECT_FALSE(join->getApplyBtn()->getEnabled());
    EXPECT_NE(createJoin(), nullptr);
}

// A refusal must leave everything as before the click: the button usable, the row not marked, the
// window open and no legion id set.
TEST_F(LegionTest, ARefusedApplicationRestoresTheButton) {
    LegionJoinPanel* join = openJoin();
    ASSERT_NE(join, nullptr);
    game.refuse(15064, R"({"e":"申请不了"})");
    join->clickApplyHD();
    // The request is waited for first. The button is enabled before the click as well, so its
    // state alone would not show that an application was made.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15064) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return join->getApplyBtn()->getEnabled(); }));
    EXPECT_NE(createJoin(), nullptr);
    EXPECT_FALSE(join->getLegions()[0].applied);
    EXPECT_EQ(legion()->getLegionID(), 0);
}

// The page number moves on with a successful reply, not with the request. After page 2 is refused
// the panel is still at page 1, so the next call asks for page 2 again instead of going on to 3,
// and the rows grow from 5 to 6.
TEST_F(LegionTest, ALaterJoinPageThatFailsIsAskedAgain) {
    game.accept(
        15063,
        R"({"PageNum":1,"MaxPage":2,"Clubs":[{"ClubId":1},{"ClubId":2},{"ClubId":3},{"ClubId":4},{"ClubId":5}]})");
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION", nullptr);
    createJoin()->switchTo(1);
    auto* join = dynamic_cast<LegionJoinPanel*>(createJoin()->getViewByIndex(1));
    ASSERT_TRUE(pumpUntil([&] { return join->getLegions().size() == 5; }));
    EXPECT_TRUE(join->getTable()->getIsScroll());
    game.refuse(15063, R"({"e":"x"})");
    join->requestOtherMember();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15063) == 2; }));
    // Lets the refusal be handled before the page is read and the next request is made; the count
    // above just shows that the peer received the message.
    settle();
    EXPECT_EQ(join->getPage(), 1);
    game.accept(15063, R"({"PageNum":2,"MaxPage":2,"Clubs":[{"ClubId":6}]})");
    join->requestOtherMember();
    ASSERT_TRUE(pumpUntil([&] { return join->getLegions().size() == 6; }));
    const auto asked = game.messagesOfType(15063);
    EXPECT_EQ(asked[1].paraNumber("PageNum"), 2);
    EXPECT_EQ(asked[2].paraNumber("PageNum"), 2);
    EXPECT_EQ(join->getPage(), 2);
}

namespace {
bool spinning() {
    return Singleton<LoadingView>::instance()->isLoading();
}
// A paged list script: page p's body by the "PageNum" asked.
WirePeer::Script pages(std::function<std::string(long long page)> body) {
    return [body](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, 1, body(m.paraNumber("PageNum")))};
    };
}
} // namespace

// Replies are held back so that the waiting state lasts long enough to be examined. Once released,
// the list must still fill, which shows that the missing spinner did not come from a request that
// was dropped.
TEST_F(LegionTest, TheJoinListsFirstPageComesWithoutTheSpinner) {
    game.holdReplies(true);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION", nullptr);
    ASSERT_NE(createJoin(), nullptr);
    createJoin()->switchTo(1);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionJoinPanel::kListType) == 1; }));
    // Gives a spinner time to appear after the request has gone out; checked at once, its absence
    // would prove little.
    settle();
    EXPECT_FALSE(spinning());
    game.holdReplies(false);
    game.releaseHeld();
    auto* join = dynamic_cast<LegionJoinPanel*>(createJoin()->getViewByIndex(1));
    ASSERT_TRUE(pumpUntil([&] { return join->getLegions().size() == 2; }));
}

// Both lists load later pages in the same way, so one loop checks them. It covers the time-out,
// the new request it permits, and two late replies for the same page, of which one may add rows.
TEST_F(LegionTest, AnUnansweredLaterPageOfEitherListEndsAtTheTimeOutAndItsLateReplyIsStillAdded) {
    legion()->setLegionID(7);
    game.setScript(LegionJoinPanel::kListType, pages([](long long page) {
                       return page == 2
                                  ? std::string(R"({"PageNum":2,"MaxPage":2,"Clubs":[{"ClubId":6}]})")
                                  : std::string(R"({"PageNum":1,"MaxPage":2,"Clubs":[{"ClubId":1},)"
                                                R"({"ClubId":2},{"ClubId":3},{"ClubId":4},{"ClubId":5}]})");
                   }));
    game.setScript(LegionMemberPanel::kListType, pages([](long long page) {
                       return page == 2
                                  ? std::string(R"({"PageNum":2,"MaxPage":2,"Members":{"1":{"UserId":9}}})")
                                  : std::string(R"({"PageNum":1,"MaxPage":2,"Members":{"1":{"UserId":1},)"
                                                R"("2":{"UserId":2},"3":{"UserId":3},"4":{"UserId":4},)"
                                                R"("5":{"UserId":5},"6":{"UserId":6}}})");
                   }));
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION", nullptr);
    createJoin()->switchTo(1);
    auto* join = dynamic_cast<LegionJoinPanel*>(createJoin()->getViewByIndex(1));
    ASSERT_TRUE(pumpUntil([&] { return join->getLegions().size() == 5; }));
    views()->open(ViewIds::kLegionMembers, PanelArgs{});
    auto* tab = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kLegionMembers));
    ASSERT_NE(tab, nullptr);
    auto* members = dynamic_cast<LegionMemberPanel*>(tab->getViewByIndex(0));
    // Six rows, more than the list shows: only the calls below ask for page 2.
    ASSERT_TRUE(pumpUntil(
        [&] { return members->getMemberCount() == 6 && game.countOf(LegionMemberPanel::kListType) == 2; }));
    settle();
    ASSERT_EQ(members->getPage(), 1);
    // Gives the loop one set of calls for two panels of different types. The closures capture the
    // local panel pointers by reference, so they must not be used after this test body ends.
    struct List {
        const char* name;
        int type;
        std::function<void()> ask;
        std::function<bool()> loading;
        std::function<std::size_t()> rows;
        std::function<int()> page;
    };
    const List lists[] = {
        {"join", LegionJoinPanel::kListType, [&] { join->requestOtherMember(); },
         [&] { return join->isPageLoading(); }, [&] { return join->getLegions().size(); },
         [&] { return join->getPage(); }},
        {"members", LegionMemberPanel::kListType, [&] { members->requestOtherMember(); },
         [&] { return members->isPageLoading(); }, [&] { return members->getMemberCount(); },
         [&] { return members->getPage(); }},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        // The counts are taken per list, because both windows are open and have already loaded.
        // The join list goes from 5 rows to 6 and from 1 request to 3, the member list from 6 rows
        // to 7 and from 2 requests to 4.
        const std::size_t rows = list.rows();
        const std::size_t asked = game.countOf(list.type);
        game.holdReplies(true);
        list.ask();
        // Wait for the peer to have the request before moving time on, so that the time-out
        // applies to a message that was really sent.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(list.type) == asked + 1; }));
        EXPECT_TRUE(spinning());
        EXPECT_TRUE(list.loading());
        // One second beyond the time-out, so the result does not hang on how the last step rounds.
        // No reply has come by now, so the spinner and the loading mark can be cleared by the
        // time-out alone.
        stepSeconds(BaseView::requestTimeout() + 1);
        EXPECT_FALSE(spinning()) << "the page's spinner goes at its time-out";
        EXPECT_FALSE(list.loading()) << "the list may ask again";
        EXPECT_EQ(list.page(), 1);
        // Asked again: both answers come late, and page 2 is added once.
        list.ask();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(list.type) == asked + 2; }));
        // Holding ends before the kept replies go out, so answers to later requests pass straight
        // through as well. Both replies for page 2 now arrive.
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return list.rows() == rows + 1; }));
        // The wait above ends with the first of the two replies. These frames give the second its
        // chance to add the same row again, which would make rows + 2.
        settle();
        EXPECT_EQ(list.rows(), rows + 1);
        EXPECT_EQ(list.page(), 2);
        EXPECT_FALSE(list.loading());
        EXPECT_FALSE(spinning());
    }
}

// Covers the case where the request fails while it is being sent, not while it is awaited.
TEST_F(LegionTest, ALaterMemberPageThatCannotGoLetsTheListAskAgain) {
    legion()->setLegionID(7);
    game.setScript(LegionMemberPanel::kListType, pages([](long long) {
                       return std::string(R"({"PageNum":1,"MaxPage":2,"Members":{"1":{"UserId":1}}})");
                   }));
    LegionMemberPanel* members = nullptr;
    views()->open(ViewIds::kLegionMembers, PanelArgs{});
    auto* tab = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kLegionMembers));
    ASSERT_NE(tab, nullptr);
    members = dynamic_cast<LegionMemberPanel*>(tab->getViewByIndex(0));
    ASSERT_TRUE(pumpUntil([&] { return members->getMemberCount() == 1; }));
    ASSERT_TRUE(dropGameConnection());
    members->requestOtherMember();
    // Checked without running any frame: the loading mark must be gone when the call returns. If
    // it stayed, no reply could come to clear it and the list would ask for no further page.
    EXPECT_FALSE(members->isPageLoading());
    EXPECT_EQ(members->getPage(), 1);
}

// Switching tabs frees a page's table and rows but not the panel, so a reply to a request made
// earlier still finds its receiver. The appointment must then reload the member list although the
// applicant page is showing.
TEST_F(LegionTest, AnAppointmentAnsweredAfterTheTabSwitchedAwayStillCounts) {
    legion()->setLegionID(7);
    LegionMemberPanel* members = openMembers();
    ASSERT_NE(members, nullptr);
    auto* tab = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kLegionMembers));
    // An appointment takes two calls: this one remembers the chosen user, and sureDeputyLeader
    // sends the request for that user.
    members->applyDeputyLeader(Integer::create(303));
    // The reply has to stay back until the tab has changed; otherwise it might be handled while
    // the member page is still showing.
    game.holdReplies(true);
    members->sureDeputyLeader();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionMemberPanel::kDeputyType) == 1; }));
    // The applicant tab is chosen: the member page's table and records go, its requests stay.
    tab->clickLabelHadler(tab->getTabBtnByIndex(1));
    EXPECT_EQ(members->getTable(), nullptr);
    EXPECT_EQ(members->getMemberCount(), 0u);
    // The applicant page uses the same message type with "ListView" 2, so a plain count would also
    // include its requests. Only those for list 1 show that the member list is reloaded.
    auto memberLists = [&] {
        std::size_t n = 0;
        for (const auto& m : game.messagesOfType(LegionMemberPanel::kListType))
            n += m.paraNumber("ListView") == 1;
        return n;
    };
    // Taken after the tab change and before the replies are released, so the one further request
    // can be put down to the deputy's reply.
    const std::size_t lists = memberLists();
    game.holdReplies(false);
    game.releaseHeld();
    // The deputy's reply came: the member list is asked for again.
    ASSERT_TRUE(pumpUntil([&] { return memberLists() == lists + 1; }));
    // Back on the member tab the list is there again.
    tab->clickLabelHadler(tab->getTabBtnByIndex(0));
    ASSERT_TRUE(pumpUntil([&] { return members->getMemberCount() == 3; }));
    EXPECT_NE(members->getTable(), nullptr);
}

// The action menu is a singleton that outlives the panels. A member panel closes it when it is
// destroyed; an applicant panel leaves it open, so its going cannot take away a menu that it does
// not own.
TEST_F(LegionTest, TheMemberListClosesTheActionMenuWhenItGoesAndTheApplicantListDoesNot) {
    for (bool applicants : {false, true}) {
        SCOPED_TRACE(applicants ? "applicants" : "members");
        // LegionApplyPanel derives from LegionMemberPanel, which lets one pointer hold either. The
        // panel is not added to any window, so the RefPtr and the autorelease pool are its owners
        // here.
        RefPtr<LegionMemberPanel> panel(applicants ? LegionApplyPanel::create()
                                                   : LegionMemberPanel::create());
        ASSERT_NE(panel, nullptr);
        Singleton<Menu>::instance()->show(1, Point(300, 400), nullptr, 0);
        ASSERT_NE(Singleton<Menu>::instance()->getParent(), nullptr);
        panel = nullptr;
        settle(2); // the panel's last reference goes with the frame's autorelease pool
        // One comparison serves both rounds: the menu must still have a parent exactly when the
        // panel was the applicant list.
        EXPECT_EQ(Singleton<Menu>::instance()->getParent() != nullptr, applicants);
        // In the applicant round the menu is still open; closing it keeps it from reaching the
        // tests that follow.
        Singleton<Menu>::instance()->closeMenu();
    }
}

// The scroll call moves the choice on by two and does nothing if that would pass the last of the
// six badges, index 5. So 1 becomes 3 and 3 becomes 5, while 4 would become 6 and therefore stays
// 4; it is not cut down to 5.
TEST_F(LegionTest, TheCreationScrollCallChoosesTheBadgeTwoPagesOnAndNothingPastTheLast) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION", nullptr);
    auto* create = dynamic_cast<LegionCreatePanel*>(createJoin()->getViewByIndex(0));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(create->getFlagList(), nullptr);
    ASSERT_EQ(create->getFlags().size(), 6u);
    struct Case {
        int page, selected;
    };
    for (const Case& c : {Case{1, 3}, Case{3, 5}, Case{4, 4}, Case{0, 2}}) {
        SCOPED_TRACE(c.page);
        // Selects the starting badge through the list's own click handler, whose row number
        // becomes the selected index, as the next assertion confirms.
        create->getFlagList()->listViewDidClickCellAtRow(nullptr, static_cast<unsigned int>(c.page));
        ASSERT_EQ(create->getSelectedFlag(), c.page);
        create->scrollCb();
        EXPECT_EQ(create->getSelectedFlag(), c.selected);
        // Goes through all badges, because a change that marked the new one without clearing the
        // old would pass a check of the selected index alone.
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(create->getFlags()[static_cast<std::size_t>(i)]->isSelected(), i == c.selected) << i;
        }
    }
}

// Goes from local checks to the server's answer: a bad name stops the click before any request, a
// refusal costs nothing, and acceptance takes the price, sets the new id and opens the hub.
TEST_F(LegionTest, CreatingChecksTheNameAndTheGoldAndPaysOnlyWhenAccepted) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION", nullptr);
    auto* create = dynamic_cast<LegionCreatePanel*>(createJoin()->getViewByIndex(0));
    ASSERT_NE(create, nullptr);
    ASSERT_EQ(create->getFlags().size(), 6u);
    const int price = LegionCreatePanel::price();
    // The local variable has the name of the helper function and is already in scope in its own
    // initializer, so the function has to be called with the leading ::.
    PlayerInfo* player = ::player();
    // Exactly the price, which is the smallest sum that passes the gold check and leaves a plain 0
    // after payment.
    player->setGold(price);
    create->getNameField()->setContentText("");
    create->clickCreteHandler();
    EXPECT_TRUE(toasted("请输入军团名字"));
    // Two Latin letters measure 2 units, which is too short. The name "曹魏" below also has two
    // characters but measures 4 and is accepted.
    create->getNameField()->setContentText("ab");
    create->clickCreteHandler();
    EXPECT_TRUE(toasted("军团名字长度不符"));
    settle();
    EXPECT_EQ(game.countOf(15060), 0u);

    game.refuse(15060, R"({"e":"名字已存在"})");
    create->getNameField()->setContentText("曹魏");
    create->setSelectFlag(2);
    create->clickCreteHandler();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15060) == 1; }));
    // Lets the refusal be handled before the gold is compared. The request count alone would let
    // the test pass before a wrong payment could happen.
    settle();
    EXPECT_EQ(player->getGold(), price);
    // The selected index is counted from 0 and "LogoId" from 1, so badge 2 is sent as 3.
    EXPECT_EQ(game.messagesOfType(15060)[0].paraNumber("LogoId"), 3);
    EXPECT_EQ(game.messagesOfType(15060)[0].paraText("ClubName"), "曹魏");

    game.accept(15060, R"({"ClubId":57})");
    // The second click waits until the first request is over. The script for the accepted reply is
    // in place by then, so that click gets the new answer.
    ASSERT_TRUE(pumpUntil([&] { return !create->isRequestPending(); }));
    create->clickCreteHandler();
    ASSERT_TRUE(pumpUntil([&] { return legion()->getLegionID() == 57; }));
    EXPECT_EQ(player->getGold(), 0);
    EXPECT_EQ(createJoin(), nullptr);
    EXPECT_NE(views()->getViewById(ViewIds::kLegionOverall), nullptr);
}

// One coin below the price is the nearest value that must fail. The name has 4 units and passes
// its own check, so the prompt can come from the gold alone, and no request may go out.
TEST_F(LegionTest, TooLittleGoldOpensTheShortagePrompt) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION", nullptr);
    auto* create = dynamic_cast<LegionCreatePanel*>(createJoin()->getViewByIndex(0));
    player()->setGold(LegionCreatePanel::price() - 1);
    create->getNameField()->setContentText("abcd");
    create->clickCreteHandler();
    EXPECT_NE(views()->getViewById(1), nullptr);
    settle();
    EXPECT_EQ(game.countOf(15060), 0u);
}

// The player's post is read from "MyInfo" with each list reply. The sample gives 3, and the second
// reply, which lists a single member, changes it to 1.
TEST_F(LegionTest, TheMemberListTakesThePlayersPostFromTheReply) {
    legion()->setLegionID(7);
    LegionMemberPanel* members = openMembers();
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->memberAt(0)->name, "曹仁");
    EXPECT_EQ(members->memberAt(1)->memberType, 2);
    EXPECT_EQ(members->getOwnType(), 3); // the own row is not listed: "MyInfo" says so
    const auto asked = game.messagesOfType(15073);
    ASSERT_FALSE(asked.empty());
    // The first list request comes from the member page, as "ListView" 1 shows. "SortWay" 1 is the
    // order used until the player sorts.
    EXPECT_EQ(asked[0].paraNumber("ListView"), 1);
    EXPECT_EQ(asked[0].paraNumber("SortWay"), 1);
    game.accept(15073,
                R"({"PageNum":1,"MaxPage":1,"MyInfo":{"MemberType":1},"Members":{"1":{"UserId":301}}})");
    members->refresh();
    ASSERT_TRUE(pumpUntil([&] { return members->getMemberCount() == 1; }));
    EXPECT_EQ(members->getOwnType(), 1);
}

// The menu is placed at a world point kept from the last touch. The test moves the window first,
// so that a point taken in the list's own coordinates would put the menu visibly elsewhere.
TEST_F(LegionTest, TheMemberMenuOpensAtTheWorldPointOfTheLastTouchWhereverItBegan) {
    legion()->setLegionID(7);
    LegionMemberPanel* members = openMembers();
    ASSERT_NE(members, nullptr);
    settle();
    ZZ_TableView* list = members->getTable();
    ASSERT_NE(list, nullptr);
    // Anywhere on the screen, outside the list too, a touch is claimed and its world point kept.
    const Point corner(5, 5);
    testsupport::tap(1, corner);
    EXPECT_EQ(members->getTouchPoint().x, corner.x);
    EXPECT_EQ(members->getTouchPoint().y, corner.y);
    // The window moved so that the first row's middle stands at (300, 420), away from the edges the
    // menu keeps clear of; the list itself then stands well away from the world's origin.
    TableViewCell* cell = list->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    Node* row = cell->getChildByTag(LegionMemberPanel::kRowTag);
    ASSERT_NE(row, nullptr);
    const Point target(300, 420);
    Node* window = members->getParent();
    ASSERT_NE(window, nullptr);
    // Shifts the window by the distance from the row's centre to the target, which brings the
    // centre onto the target: a row at (200, 350) would need a shift of (100, 70).
    window->setPosition(window->getPosition() + (target - testsupport::centreOf(row)));
    const Point listAt = list->getContainer()->getParent()->convertToWorldSpace(Point());
    // Guards the test itself. If the list's origin lay near the world's, local and world points
    // would agree and the last two checks could not tell them apart.
    ASSERT_GT(std::abs(listAt.x) + std::abs(listAt.y), 50) << "the list's own space differs from the world's";
    testsupport::tap(2, target);
    settle(2);
    XScale9Sprite* menu = Singleton<Menu>::instance()->getBackground();
    ASSERT_NE(menu, nullptr) << "a row tap opens the action menu";
    ASSERT_NE(menu->getParent(), nullptr);
    // The menu's position is relative to its parent, so it is converted before it is compared with
    // the touch. The tolerance of half a unit allows for float rounding.
    const Point shown = menu->getParent()->convertToWorldSpace(menu->getPosition());
    EXPECT_NEAR(shown.x, target.x, 0.5f);
    EXPECT_NEAR(shown.y, target.y, 0.5f);
    Singleton<Menu>::instance()->closeMenu();
}

// The player stays a member until the server agrees. A refusal keeps the id 7 and the window;
// acceptance sets the id to -1, clears the player's mark, closes the window and announces the
// generals once.
TEST_F(LegionTest, LeavingChangesTheLegionOnlyWhenAccepted) {
    legion()->setLegionID(7);
    LegionMemberPanel* members = openMembers();
    ASSERT_NE(members, nullptr);
    game.refuse(15072, R"({"e":"不能退出"})");
    members->sureQuitLegion();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15072) == 1; }));
    settle();
    EXPECT_EQ(legion()->getLegionID(), 7);
    EXPECT_NE(views()->getViewById(ViewIds::kLegionMembers), nullptr);

    // Subscribed after the refused attempt, so the count at the end belongs to the accepted one.
    RefPtr<Heard> generals(new Heard("UPDATA_GENERALLISTIFNO_FROM_SERVER"));
    generals->release();
    game.accept(15072, "{}");
    members->sureQuitLegion();
    ASSERT_TRUE(pumpUntil([&] { return legion()->getLegionID() == -1; }));
    EXPECT_FALSE(player()->getHasLegion());
    EXPECT_EQ(views()->getViewById(ViewIds::kLegionMembers), nullptr);
    EXPECT_EQ(generals->count, 1);
}

// Each action has an apply step that keeps the chosen user and a sure step that sends it.
// Cancelling in between forgets the choice, so a later sure step starts from a new apply call,
// here for the leader.
TEST_F(LegionTest, AppointmentsAndExpulsionsAskAndRefresh) {
    legion()->setLegionID(7);
    LegionMemberPanel* members = openMembers();
    ASSERT_NE(members, nullptr);
    members->applyDeputyLeader(Integer::create(303));
    EXPECT_TRUE(members->isAppointPending());
    members->cancelAppointment();
    EXPECT_FALSE(members->isAppointPending());
    members->applyLeader(Integer::create(303));
    // Counted before the request goes out, since the accepted appointment must lead to exactly one
    // new list request.
    const std::size_t lists = game.countOf(15073);
    members->sureApplyLeader();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15067) == 1; }));
    EXPECT_EQ(game.messagesOfType(15067)[0].paraNumber("UserId"), 303);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15073) == lists + 1; }));
    EXPECT_EQ(members->getOwnType(), 3);

    game.refuse(15068, R"({"e":"x"})");
    members->fireLegion(Integer::create(302));
    members->sureFireLegion();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15068) == 1; }));
    // A refused expulsion changes nothing on the screen, so there is no event to wait for. The
    // frames let the refusal arrive before the rows are counted.
    settle();
    EXPECT_EQ(members->getMemberCount(), 3u);
}

// Agreeing and refusing both send the applicant's id and then load the list anew. The second half
// checks that this reload comes even when the server rejects the refusal, so the page shows the
// server's state either way.
TEST_F(LegionTest, ApplicantsAreAnsweredByTheLeadershipAndRefusedWhenFull) {
    legion()->setLegionID(7);
    views()->open(ViewIds::kLegionMembers, PanelArgs{});
    auto* tab = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kLegionMembers));
    ASSERT_NE(tab, nullptr);
    tab->switchTo(1);
    auto* applicants = dynamic_cast<LegionApplyPanel*>(tab->getViewByIndex(1));
    ASSERT_NE(applicants, nullptr);
    // Both values are waited for, as rows alone would not show that the member limit was read from
    // the reply too.
    ASSERT_TRUE(
        pumpUntil([&] { return applicants->getMemberCount() == 3 && applicants->getMemberLimit() == 30; }));
    // The member page asks with the same message type, so the test searches all requests for one
    // with "ListView" 2 instead of relying on their order.
    bool listView2 = false;
    for (const auto& m : game.messagesOfType(15073))
        listView2 |= m.paraNumber("ListView") == 2;
    EXPECT_TRUE(listView2);
    const std::size_t lists = game.countOf(15073);
    applicants->agreeJoin(Integer::create(303));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15070) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15073) == lists + 1; }));
    game.refuse(15071, R"({"e":"x"})");
    applicants->refusedJoin(Integer::create(303));
    // Two above the base: one reload for the agreement and one for this answer.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15073) == lists + 2; }));
    EXPECT_EQ(game.messagesOfType(15071)[0].paraNumber("UserId"), 303);
}

// One hub reply fills two places, the legion record and the controller's own values for
// contribution and post.
TEST_F(LegionTest, TheHubFillsTheRecordAndTheController) {
    legion()->setLegionID(7);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_OVERALL", nullptr);
    ASSERT_NE(views()->getViewById(ViewIds::kLegionOverall), nullptr);
    LegionModel* record = legion()->getMyLegionModel();
    // Waits on the record's id, not the controller's. The latter was set to 7 by the test and says
    // nothing about whether the reply has arrived.
    ASSERT_TRUE(pumpUntil([&] { return record->getLegionID() == 7; }));
    EXPECT_STREQ(record->getLegionName(), "虎豹骑");
    EXPECT_EQ(record->getCurMember(), 12);
    EXPECT_STREQ(record->getLeaderName(), "曹仁");
    EXPECT_EQ(legion()->getCurContribution(), 300);
    EXPECT_EQ(legion()->getColonel(), 3);
    // The reward is given as a fraction and shown as a percentage: 0.05 becomes 5.
    EXPECT_EQ(LegionAudienceCell::rewardText(1, 0.05f), "资源产量+5%");
}

namespace {
// Builds the expected markup for one piece of text. Size 15 is fixed here and has to match the
// size passed to LegionLogLines::line below. The colour comes without its leading #.
std::string font(const std::string& text, const char* colour) {
    return "<font size=15 color='#" + std::string(colour) + "'>" + text + "</font>";
}
// Builds a log entry from a JSON object the way a server row would give it. adopt takes over the
// reference from new, so the caller gets the sole reference held here.
RefPtr<RevengeModel> entryOf(const char* json) {
    RefPtr<Dictionary> row(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json)));
    return RefPtr<RevengeModel>::adopt(new RevengeModel(row.get()));
}
} // namespace

TEST_F(LegionTest, EachLogKindGivesItsLine) {
    const std::string name = font("曹仁", "fff38c");
    const std::string colonel = font("团长", "9af0ff"), member = font("成员", "9af0ff");
    const struct {
        // Entries with "LogType1" are donations. "Param1" picks the currency: 1 and 2 have their
        // own words and the empty value falls to copper. "Param2" is the amount and goes through
        // an integer, so "007" is written as 7 and "abc" as 0.
        const char* entry;
        // For "LogType2" the post comes first: 1 and 2 have titles of their own, while 0, 3 and 4
        // read as plain member. Kinds 5 and 6 leave the post out. Kind 3 writes a fixed word and
        // ignores its "Param1". The kinds 0 and 11, outside the known range, give the post alone,
        // without the name.
        std::string line;
    } cases[] = {
        {R"({"LogType1":"1","NickName":"曹仁","Param1":"1","Param2":"500"})",
         name + font("捐献了", "9af0ff") + font("500", "70ff70") + font("元宝", "9af0ff")},
        {R"({"LogType1":"1","NickName":"曹仁","Param1":"2","Param2":"007"})",
         name + font("捐献了", "9af0ff") + font("7", "70ff70") + font("军功", "9af0ff")},
        {R"({"LogType1":"1","NickName":"曹仁","Param1":"","Param2":"abc"})",
         name + font("捐献了", "9af0ff") + font("0", "70ff70") + font("铜币", "9af0ff")},
        {R"({"LogType2":"1","MemberType":"1","NickName":"曹仁","Param1":"乐进"})",
         colonel + name + font("将", "9af0ff") + font("乐进", "70ff70") + font("移出了军团", "9af0ff")},
        {R"({"LogType2":"2","MemberType":"2","NickName":"曹仁","Param1":"x"})",
         font("副团长", "9af0ff") + name + font("开启了", "9af0ff") + font("x", "70ff70")},
        {R"({"LogType2":"3","MemberType":"0","NickName":"曹仁","Param1":"3"})",
         member + name + font("参加了", "9af0ff") + font("军团战", "70ff70")},
        {R"({"LogType2":"4","MemberType":"1","NickName":"曹仁","Param1":"于禁"})",
         colonel + name + font("批准", "9af0ff") + font("于禁", "70ff70") + font("加入军团", "9af0ff")},
        {R"({"LogType2":"5","MemberType":"1","NickName":"曹仁"})", name + font("加入军团", "9af0ff")},
        {R"({"LogType2":"6","MemberType":"2","NickName":"曹仁"})", name + font("退出了军团", "9af0ff")},
        {R"({"LogType2":"7","MemberType":"4","NickName":"曹仁"})",
         member + name + font("修改了军团公告", "9af0ff")},
        {R"({"LogType2":"8","MemberType":"1","NickName":"曹仁"})",
         colonel + name + font("修改了军团旗帜", "9af0ff")},
        {R"({"LogType2":"9","MemberType":"1","NickName":"曹仁"})",
         colonel + name + font("修改了加入方式", "9af0ff")},
        {R"({"LogType2":"10","MemberType":"1","NickName":"曹仁","Param1":"于禁"})",
         colonel + name + font("拒绝", "9af0ff") + font("于禁", "70ff70") + font("加入军团", "9af0ff")},
        {R"({"LogType2":"0","MemberType":"1","NickName":"曹仁"})", colonel},
        {R"({"LogType2":"11","MemberType":"3","NickName":"曹仁"})", member},
        // Names and parameters never make markup of their own.
        {R"({"LogType2":"5","NickName":"<b>x</b>"})",
         font("&lt;b&gt;x&lt;/b&gt;", "fff38c") + font("加入军团", "9af0ff")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LegionLogLines::line(*entryOf(c.entry), 15), c.line) << c.entry;
    // The cell writes the line at the style sheet's size-15 font.
    RefPtr<LegionRecordCell> cell(LegionRecordCell::create(0));
    RefPtr<RevengeModel> joined = entryOf(R"({"LogType2":"5","NickName":"曹仁","CreateTime":"86399"})");
    cell->refreshTimeAndAward(joined.get(), 0);
    ASSERT_NE(cell->getLine(), nullptr);
    EXPECT_EQ(std::string(cell->getLine()->getString()),
              LegionLogLines::line(*joined, style()->getFontSize15()));
    // The line above compares the cell with the same function that fills it, so it would also hold
    // for an empty text. Finding the name shows that a real line was written.
    EXPECT_NE(std::string(cell->getLine()->getString()).find("曹仁"), std::string::npos);
}

namespace {
// The member page and the applicant page of one member window, each with its "ListView" and the
// "SortField" of its contribution column.
struct SortedList {
    const char* name;
    int tab;
    int listView;
    int conField;
};
// The contribution column has a different "SortField" on each page, 2 for members and 3 for
// applicants, while field 1 is the other column on both.
constexpr SortedList kSortedLists[] = {{"members", 0, 1, 2}, {"applicants", 1, 2, 3}};

// Returns the chosen page without waiting for its rows, so callers go on with repliesIn. The cast
// to the member panel works for both tabs, as the applicant panel derives from it.
LegionMemberPanel* listOf(const SortedList& list) {
    views()->open(ViewIds::kLegionMembers, PanelArgs{});
    auto* tab = dynamic_cast<xTab*>(views()->getPanelById(ViewIds::kLegionMembers));
    if (!tab) return nullptr;
    tab->switchTo(list.tab);
    return dynamic_cast<LegionMemberPanel*>(tab->getViewByIndex(list.tab));
}

// Which of the four arrows show: power (VIP) up, down, contribution up, down.
std::vector<bool> arrowsShown(const LegionMemberPanel* list) {
    std::vector<bool> shown;
    for (int i = 0; i < 2; ++i)
        shown.push_back(list->vipArrow(i) && list->vipArrow(i)->isVisible());
    for (int i = 0; i < 2; ++i)
        shown.push_back(list->conArrow(i) && list->conArrow(i)->isVisible());
    return shown;
}
} // namespace

// Each column keeps its own direction and turns it with each press. The first press on a column
// asks for the lowest first, "SortWay" 0 with the up arrow, and the second for the highest,
// "SortWay" 1 with the down arrow. Pressing the other column moves the arrow there.
TEST_F(LegionTest, EachSortButtonAsksPageOneLowestFirstThenHighestAndShowsItsColumnsArrow) {
    legion()->setLegionID(7);
    for (const SortedList& list : kSortedLists) {
        SCOPED_TRACE(list.name);
        LegionMemberPanel* panel = listOf(list);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(repliesIn());
        ASSERT_EQ(panel->getMemberCount(), 3u);
        // Wired and hidden: the player keeps the server's order.
        for (int i = 0; i < 2; ++i) {
            ASSERT_NE(dynamic_cast<engine::ControlButton*>(panel->sortButton(i)), nullptr) << i;
            EXPECT_FALSE(panel->sortButton(i)->isVisible()) << i;
        }
        // arrowsShown cannot tell a hidden arrow from an absent one, so the existence is checked
        // once here.
        ASSERT_NE(panel->vipArrow(0), nullptr);
        const struct {
            int button; // 0 power (VIP), 1 contribution
            int field, way;
            std::vector<bool> arrows;
        } steps[] = {
            {0, 1, 0, {true, false, false, false}},
            {0, 1, 1, {false, true, false, false}},
            {1, list.conField, 0, {false, false, true, false}},
            {1, list.conField, 1, {false, false, false, true}},
            {1, list.conField, 0, {false, false, true, false}},
        };
        for (const auto& step : steps) {
            // Counted anew for each step, because every press must send exactly one request.
            const std::size_t asked = game.countOf(LegionMemberPanel::kListType);
            // The button's own touch-up, as the layout wires it.
            static_cast<engine::ControlButton*>(panel->sortButton(step.button))
                ->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
            ASSERT_NO_FATAL_FAILURE(expectListAsked(asked, list.listView, 1, step.field, step.way));
            EXPECT_EQ(panel->getSortField(), step.field);
            EXPECT_EQ(arrowsShown(panel), step.arrows);
        }
        // The steps end with two presses on the first column and three on the second, which leaves
        // them at descending and ascending.
        EXPECT_FALSE(panel->isVipUp());
        EXPECT_TRUE(panel->isConUp());
        // Page 1 again in the first order: the arrows go, the directions stay.
        const std::size_t asked = game.countOf(LegionMemberPanel::kListType);
        panel->refresh();
        ASSERT_NO_FATAL_FAILURE(expectListAsked(asked, list.listView, 1, 1, 1));
        EXPECT_EQ(arrowsShown(panel), (std::vector<bool>{false, false, false, false}));
        EXPECT_TRUE(panel->isConUp());
        // The next round opens the window again and so begins with a page on which no sort button
        // has been pressed.
        views()->close(ViewIds::kLegionMembers);
    }
}

// A request for a later page must repeat the field and direction of the last sort; otherwise its
// rows would follow a different order from those already shown. Sorting both columns in opposite
// directions first shows that the two directions are not mixed up.
TEST_F(LegionTest, ALaterPageKeepsTheSortFieldAndItsOwnDirection) {
    legion()->setLegionID(7);
    // Five rows: the last is out of view, so only the calls below ask for a later page.
    game.accept(LegionMemberPanel::kListType,
                R"({"PageNum":1,"MaxPage":3,"MemberNum":{"CurNum":5,"MaxNum":30},
        "Members":{"1":{"UserId":1},"2":{"UserId":2},"3":{"UserId":3},"4":{"UserId":4},"5":{"UserId":5}}})");
    for (const SortedList& list : kSortedLists) {
        SCOPED_TRACE(list.name);
        LegionMemberPanel* panel = listOf(list);
        ASSERT_NE(panel, nullptr);
        // Power (VIP) descending, then contribution ascending: the page after follows the latter.
        panel->sortVip(false);
        panel->sortCon(true);
        ASSERT_TRUE(repliesIn());
        // Page 2 can be asked for only while it is not beyond the last page, so the test makes
        // sure that "MaxPage" was taken over.
        ASSERT_EQ(panel->getLastPage(), 3);
        // The contribution comes first because it was sorted last, so it needs no new sort:
        // ascending gives way 0. The other column is then sorted again in the loop, and descending
        // gives way 1.
        const struct { int field, way; } after[] = {{list.conField, 0}, {1, 1}};
        for (const auto& a : after) {
            if (a.field == 1) {
                panel->sortVip(false);
                ASSERT_TRUE(repliesIn());
            }
            const std::size_t asked = game.countOf(LegionMemberPanel::kListType);
            panel->requestOtherMember();
            ASSERT_NO_FATAL_FAILURE(expectListAsked(asked, list.listView, 2, a.field, a.way));
        }
        views()->close(ViewIds::kLegionMembers);
    }
}

// Rows with equal values keep the server's order in both directions, so descending is not
// ascending reversed. Powers 5, 9, 5, 1 give 4, 1, 3, 2 upwards and 2, 1, 3, 4 downwards: row 1
// stays before row 3 each time, where a reversal would give 2, 3, 1, 4.
TEST_F(LegionTest, TheLocalSortOrdersTheLoadedRowsByTheColumnAndDirectionKeepingTies) {
    legion()->setLegionID(7);
    // Power, VIP level and current contribution each order the four rows differently; ties in each.
    game.accept(LegionMemberPanel::kListType,
                R"({"PageNum":1,"MaxPage":1,"MemberNum":{"CurNum":4,"MaxNum":30},
        "Members":{"1":{"UserId":1,"Power":5,"VipLevel":2,"DevoteCurrent":30},
                   "2":{"UserId":2,"Power":9,"VipLevel":0,"DevoteCurrent":10},
                   "3":{"UserId":3,"Power":5,"VipLevel":7,"DevoteCurrent":20},
                   "4":{"UserId":4,"Power":1,"VipLevel":2,"DevoteCurrent":30}}})");
    const struct {
        const char* name;
        int tab;
        // By power for members, by VIP level for applicants; the contribution column by the current
        // contribution, which an applicant row does not carry (all 0: the server's order stays).
        std::vector<int> vipUp, vipDown, conUp, conDown;
    } lists[] = {
        {"members", 0, {4, 1, 3, 2}, {2, 1, 3, 4}, {2, 3, 1, 4}, {1, 4, 3, 2}},
        {"applicants", 1, {2, 1, 4, 3}, {3, 1, 4, 2}, {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        // listOf reads just the tab, so the other two values are left at 0.
        LegionMemberPanel* panel = listOf({list.name, list.tab, 0, 0});
        ASSERT_NE(panel, nullptr);
        auto order = [&] {
            std::vector<int> ids;
            for (std::size_t i = 0; i < panel->getMemberCount(); ++i)
                ids.push_back(panel->memberAt(i)->userId);
            return ids;
        };
        ASSERT_TRUE(repliesIn());
        ASSERT_EQ(panel->getMemberCount(), 4u);
        // Each entry refers to the expected ids of the current list instead of copying them, which
        // holds as the table outlives the inner loop.
        const struct {
            bool con, up;
            const std::vector<int>& ids;
        } sorts[] = {{false, true, list.vipUp},
                     {false, false, list.vipDown},
                     {true, true, list.conUp},
                     {true, false, list.conDown}};
        for (const auto& s : sorts) {
            if (s.con)
                panel->sortCon(s.up);
            else
                panel->sortVip(s.up);
            // The reply brings the server's order back; the device then orders it.
            ASSERT_TRUE(repliesIn());
            // The scripted reply ignores the requested order and brings 1, 2, 3, 4 each time.
            // Every sort therefore starts from the same rows, and ties cannot carry over an order
            // from the sort before.
            ASSERT_EQ(order(), (std::vector<int>{1, 2, 3, 4}));
            // Takes no arguments: the column and direction are those set by the sortVip or sortCon
            // call above, which is why that call has to come first.
            panel->sortInfo();
            EXPECT_EQ(order(), s.ids) << "contribution " << s.con << " ascending " << s.up;
        }
        views()->close(ViewIds::kLegionMembers);
    }
}
