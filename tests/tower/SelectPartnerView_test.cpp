// The partner selection over the loopback peers: opened by id (100003) for an instance the list named,
// asking 91013 page by page; the rows by kind; the one partner by user id across pages, the total and
// the buttons; the grey rows; the battle login and 95001, whose acceptance alone takes the action
// points; the refusals; a reply after the panel closed reaching nobody; its return to the tabs.
#include "tower/SelectPartnerView.h"

#include "battle/BattleViewIds.h"
#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/BattlePVEScene.h"
#include "buildings/BuildingsViewIds.h"
#include "campaign/BattleStartSaoDang.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/TransitionScene.h"
#include "net/base/CJsonReader.h"
#include "support/BattleDriver.h"
#include "support/PanelNetTest.h"
#include "support/SetupBody.h"
#include "support/TouchCounter.h"
#include "tower/MushoudenController.h"
#include "tower/SelectPartnerListCell.h"
#include "tower/model/TeamWardInfo.h"
#include "ui/BaseView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/ViewCallBackInfo.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

// Matches the TeamWardId "7" that SetUp gives the controller; any other id, such as 99 in a later
// test, opens no panel.
constexpr int kWard = 7;
// Matches ActPointNeed "6" in SetUp's list, so an accepted battle must leave 50 - 6 = 44 action
// points.
constexpr int kCost = 6;

// One candidate entry.
std::string partner(int userId, int fighting, int grade = 3, const char* icon = "2") {
    // Numbers go out as quoted strings, the form the fixture's page replies use. partner(102, 700)
    // gives UserId "102", Fighting "700", FriendGrade "3" and NickName "P102". The icon is pasted
    // in without escaping, so it must not hold a quote.
    return R"({"MCoin":"4","UserId":")" + std::to_string(userId) + R"(","Fighting":")" +
           std::to_string(fighting) + R"(","FriendGrade":")" + std::to_string(grade) +
           R"(","UserLevel":"20","UserIcon":")" + icon + R"(","NickName":"P)" + std::to_string(userId) +
           "\"}";
}

// Each test starts from a player of known strength and action points and a controller that knows
// one instance. The helpers call the view's list handlers directly, so a test needs no real
// touches or scrolling.
class SelectPartnerViewTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // A failure here ends SetUp at once and the test body does not run. Tests that set no page
        // script of their own depend on these replies for their three rows.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        PlayerInfo* player = ::player();
        // In the city the selection has no way back to set up. The tests about that way back
        // switch to kSceneBattle before they open the panel.
        player->setCurrScene(kSceneCity);
        player->setActionPoint(50);
        // The base of each total checked below: 1000 alone, 1000 + 5000 with the first partner of
        // the default page.
        player->setFightPower(1000);
        engine::RefPtr<engine::Object> list(CJsonReader::CJsonToObjectHaveInt(
            R"({"flag":1,"body":{"TeamWards":[{"TeamWardId":"7","IsOpen":"1","GeneralType":"101",)"
            R"("ActPointNeed":"6","Count":"2","DefOpen":"3","Difficult":"2","Rewards":[]}]}})"));
        Singleton<MushoudenController>::instance()->setMushoudenViewInfo(list.get());
    }
    void TearDown() override {
        // Runs even when an ASSERT ended the test early, so a refusal set halfway through a test
        // is lifted here as well.
        battle.refuse(0);
        PanelNetTest::TearDown();
    }
    // Opens the panel for kWard and returns once its page requests are answered. It uses EXPECT
    // and returns null on failure because ASSERT needs a void function; callers must check the
    // result before using it.
    SelectPartnerView* open() {
        // Taken before the panel opens, so that the wait below counts only this opening's
        // requests; some tests open the panel several times.
        const std::size_t asked = game.countOf(SelectPartnerView::kInfoRequest);
        EXPECT_TRUE(panels()->open(ViewIds::kTeamInstanceSecond, PanelArgs{.first = kWard, .second = 2}));
        auto* view = dynamic_cast<SelectPartnerView*>(panels()->getPanelById(ViewIds::kTeamInstanceSecond));
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        // A list that fits the view shows its last row at once, which may ask the next page too.
        EXPECT_TRUE(pumpUntil([&] {
            // At least one, not exactly one: the request for page 2 may already have gone out when
            // this is first checked.
            return game.countOf(SelectPartnerView::kInfoRequest) >= asked + 1 && !view->isRequestPending();
        }));
        // Gives a second request, asked by the last row's showing, the time to start; the wait
        // after it then covers that reply too.
        settle();
        EXPECT_TRUE(pumpUntil([&] { return !view->isRequestPending(); }));
        m_firstAsked = asked;
        return view;
    }
    // The number of page requests seen before the latest open(), which is also the index of that
    // opening's first request in the peer's list. With 3 seen before, at(3) is the first new one.
    std::size_t m_firstAsked = 0;
    // The candidate's own widget is the child tagged 1 of the table's cell. Null when the table
    // has no cell at that index or the child is of another type.
    static SelectPartnerListCell* row(SelectPartnerView* view, int index) {
        engine::TableViewCell* cell = view->getList()->cellAtIndex(static_cast<unsigned>(index));
        return cell ? dynamic_cast<SelectPartnerListCell*>(cell->getChildByTag(1)) : nullptr;
    }
    // Calls the handler the table would call on a touch. A first call ticks a free row and a
    // second call on the same row unticks it.
    static void touch(SelectPartnerView* view, int index) {
        view->TableListCellWithSelected(view->getList()->cellAtIndex(static_cast<unsigned>(index)), index);
    }
    // Pages answered by the page asked for: page n holds users n*100+1 to n*100+5 (the fifth out of
    // view).
    void pagedReplies(int lastPage) {
        // The last page is captured by value because the script outlives this call. It stays in
        // force until it is cleared or replaced, so tests that use it clear it before they end.
        game.setScript(SelectPartnerView::kInfoRequest, [lastPage](const WirePeer::Message& m) {
            // The page is read from the request, so one script serves all pages: asked for page 2,
            // it answers users 201 to 205 with strengths 500, 700, 1, 1 and 1.
            const long long page = m.paraNumber("PageNum");
            const std::string body =
                R"({"PageNum":")" + std::to_string(page) + R"(","MaxPage":")" + std::to_string(lastPage) +
                R"(","Fighting":"9000","CanSweep":"0","FriendInviteCount":"2","Friends":[)" +
                partner(static_cast<int>(page * 100 + 1), 500) + "," +
                partner(static_cast<int>(page * 100 + 2), 700) + "," +
                partner(static_cast<int>(page * 100 + 3), 1) + "," +
                partner(static_cast<int>(page * 100 + 4), 1) + "," +
                partner(static_cast<int>(page * 100 + 5), 1) + "]}";
            return std::vector<std::string>{WirePeer::replyJson(m, 1, body)};
        });
    }
    // Looks through all toasts still running and compares the whole text, so a toast from an
    // earlier step of the same test can still be found.
    static bool toastShown(const std::string& text) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
};

TEST_F(SelectPartnerViewTest, TheFirstPageShowsTheCandidatesByKind) {
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    // Indexed from the count before opening, since back() would give the later request for page 2.
    const auto sent = game.messagesOfType(SelectPartnerView::kInfoRequest).at(m_firstAsked);
    EXPECT_EQ(sent.paraNumber("TeamWardId"), kWard);
    EXPECT_EQ(sent.paraNumber("PageNum"), 1);
    // The three rows fit the view: the last shown asked page 2 once; the peer's page 1 again asks no more.
    ASSERT_EQ(game.countOf(SelectPartnerView::kInfoRequest), m_firstAsked + 2);
    EXPECT_EQ(game.messagesOfType(SelectPartnerView::kInfoRequest).back().paraNumber("PageNum"), 2);
    // The friend, the player (the one whose id is beyond 32 bits skipped) and the friend invited up.
    ASSERT_EQ(view->getList()->getRowNumber(), 3);
    // The current page follows the PageNum in the reply, not the one asked: page 2 was asked, but
    // the answer said page 1.
    EXPECT_EQ(view->getCurrentPage(), 1);
    EXPECT_EQ(view->getLastPage(), 3);
    EXPECT_EQ(std::string(view->getCountLabel()->getString()), "0/1");
    // With nobody chosen the total is the player's own strength.
    EXPECT_EQ(std::string(view->getTotalLabel()->getString()), "1000");
    EXPECT_EQ(std::string(view->getBossFightingLabel()->getString()), "9000");
    const struct {
        int index;
        const char* name;
        // A row that is no friend's has no number to show here and gets dashes instead.
        const char* wine;
        const char* logo; // the portrait file's tail
        bool enabled;
    } rows[] = {
        {0, "<i>Guan</i>", "3", "playerLogo_2.jpg", true},
        {1, "Zhao", "---", "playerLogo_1.jpg", true},
        {2, "Zhang", "1", "playerLogo_1.jpg", false}, // "x" is no portrait number
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        SelectPartnerListCell* cell = row(view, r.index);
        ASSERT_NE(cell, nullptr);
        // The markup in the first name must come out as plain characters, neither interpreted nor
        // removed.
        EXPECT_EQ(std::string(cell->getNameLabel()->getString()), r.name);
        EXPECT_EQ(std::string(cell->getWineLabel()->getString()), r.wine);
        const std::string logo = cell->getLogoPath();
        // Only the end of the path is compared, so the check does not depend on the folder the
        // portraits lie in.
        EXPECT_EQ(logo.substr(logo.size() - std::string(r.logo).size()), r.logo);
        EXPECT_EQ(cell->isEnabled(), r.enabled);
        EXPECT_FALSE(cell->isSelected());
    }
    // Both buttons need a partner, whatever the reply says about sweeping.
    EXPECT_FALSE(view->getStartButton()->getEnabled());
    EXPECT_FALSE(view->getSweepButton()->getEnabled());
}

TEST_F(SelectPartnerViewTest, OnePartnerIsChosenAndASecondIsRefused) {
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    // Row 0 is user 9101 with strength 5000, so the total goes from 1000 to 6000.
    touch(view, 0);
    EXPECT_TRUE(view->isChosen(9101));
    EXPECT_TRUE(row(view, 0)->isSelected());
    EXPECT_EQ(std::string(view->getCountLabel()->getString()), "1/1");
    EXPECT_EQ(view->getTotalFighting(), 1000 + 5000);
    EXPECT_EQ(std::string(view->getTotalLabel()->getString()), "6000");
    EXPECT_TRUE(view->getStartButton()->getEnabled());
    // The sweep button needs both a chosen partner and the reply's CanSweep; the paging test below
    // has a partner with CanSweep 0 and finds it off.
    EXPECT_TRUE(view->getSweepButton()->getEnabled()) << "CanSweep 1";
    // A second partner: refused, its box unticked, nothing else changes.
    touch(view, 1);
    EXPECT_TRUE(toastShown(panelText("TeamFulled")));
    EXPECT_FALSE(view->isChosen(9201));
    EXPECT_FALSE(row(view, 1)->isSelected());
    EXPECT_EQ(view->getChosenCount(), 1);
    EXPECT_EQ(view->getTotalFighting(), 6000);
    // A grey row never changes the selection and names the daily invitations.
    touch(view, 2);
    EXPECT_FALSE(view->isChosen(9102));
    EXPECT_TRUE(toastShown(panelText("countOfPerDay", {"2"})));
    // Unchosen: both buttons off, the total back at the player's own.
    touch(view, 0);
    // The second touch on the same row takes the choice back, and 6000 - 5000 gives 1000 again.
    EXPECT_EQ(view->getChosenCount(), 0);
    EXPECT_EQ(view->getTotalFighting(), 1000);
    EXPECT_FALSE(view->getStartButton()->getEnabled());
    EXPECT_FALSE(view->getSweepButton()->getEnabled());
    panels()->close(ViewIds::kTeamInstanceSecond);
}

TEST_F(SelectPartnerViewTest, PagesAskThePageWantedAndTheChoiceFollowsTheUser) {
    pagedReplies(2);
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getCurrentPage(), 1);
    // Row 1 of page 1 is user 1 * 100 + 2 = 102, with strength 700.
    touch(view, 1); // user 102
    ASSERT_TRUE(view->isChosen(102));
    EXPECT_FALSE(view->getSweepButton()->getEnabled()) << "CanSweep 0";
    ASSERT_EQ(game.countOf(SelectPartnerView::kInfoRequest), m_firstAsked + 1)
        << "the last row is out of view";
    // Showing the last row asks page 2.
    const std::size_t asked = game.countOf(SelectPartnerView::kInfoRequest);
    // The index 4, the last of the five rows, is what triggers the request. Row 0's cell is passed
    // along because row 4 is out of view.
    view->tableListCellWithShowed(view->getList()->cellAtIndex(0), 4, false);
    ASSERT_TRUE(pumpUntil([&] {
        // The count rises as soon as the peer has the request, so the wait also needs the pending
        // flag to drop before the new rows can be checked.
        return game.countOf(SelectPartnerView::kInfoRequest) == asked + 1 && !view->isRequestPending();
    }));
    EXPECT_EQ(game.messagesOfType(SelectPartnerView::kInfoRequest).back().paraNumber("PageNum"), 2);
    ASSERT_EQ(view->getCurrentPage(), 2);
    // Row 1 is now user 202: not chosen, though row 1 was; the choice stays with user 102.
    ASSERT_NE(row(view, 1), nullptr);
    EXPECT_FALSE(row(view, 1)->isSelected());
    EXPECT_TRUE(view->isChosen(102));
    // User 102's 700 still counts although no row on page 2 shows him; the total follows the
    // choice, not the visible rows.
    EXPECT_EQ(view->getTotalFighting(), 1000 + 700);
    EXPECT_EQ(view->getChosenCount(), 1);
    // On the last page the last row asks nothing.
    view->tableListCellWithShowed(view->getList()->cellAtIndex(0), 4, false);
    // Gives a request sent by mistake the time to reach the peer; without it the unchanged count
    // would prove nothing.
    settle();
    EXPECT_EQ(game.countOf(SelectPartnerView::kInfoRequest), asked + 1);
    game.clearScript(SelectPartnerView::kInfoRequest);
    panels()->close(ViewIds::kTeamInstanceSecond);
}

// A partner chosen on an earlier page can be unticked on no row: the next tick drops him.
TEST_F(SelectPartnerViewTest, ATickOnTheNextPageReplacesAPartnerNoRowShows) {
    pagedReplies(2);
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    touch(view, 1); // user 102
    ASSERT_TRUE(view->isChosen(102));
    const std::size_t asked = game.countOf(SelectPartnerView::kInfoRequest);
    view->tableListCellWithShowed(view->getList()->cellAtIndex(0), 4, false);
    ASSERT_TRUE(pumpUntil([&] {
        return game.countOf(SelectPartnerView::kInfoRequest) == asked + 1 && !view->isRequestPending();
    }));
    ASSERT_EQ(view->getCurrentPage(), 2);
    ASSERT_TRUE(view->isChosen(102)) << "the page load keeps the choice";
    // User 102 has no row on page 2, so this tick replaces him where a partner still listed would
    // have caused the "TeamFulled" refusal.
    touch(view, 0); // user 201
    EXPECT_FALSE(toastShown(panelText("TeamFulled")));
    EXPECT_EQ(view->chosenUserIds(), std::vector<int>{201});
    EXPECT_TRUE(row(view, 0)->isSelected());
    EXPECT_EQ(std::string(view->getCountLabel()->getString()), "1/1");
    // The old partner's 700 must be gone as the new one's 500 comes in: 1500, not 2200.
    EXPECT_EQ(view->getTotalFighting(), 1000 + 500);
    // The refusal keeps the battle from starting, so the request can be read while the panel stays
    // open.
    battle.refuse(SelectPartnerView::kBattleRequest);
    const std::size_t fights = battle.countOf(SelectPartnerView::kBattleRequest);
    view->onBtnStart();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(SelectPartnerView::kBattleRequest) == fights + 1; }));
    const cJSON* friends =
        battle.messagesOfType(SelectPartnerView::kBattleRequest).back().para("FriendUserIdList");
    ASSERT_TRUE(friends && cJSON_IsArray(friends));
    // Exactly one id, so the dropped partner is not sent along with the new one.
    ASSERT_EQ(cJSON_GetArraySize(friends), 1);
    EXPECT_EQ(cJSON_GetArrayItem(friends, 0)->valuedouble, 201);
    // Lets the refusal arrive before the panel is closed.
    settle();
    game.clearScript(SelectPartnerView::kInfoRequest);
    panels()->close(ViewIds::kTeamInstanceSecond);
}

TEST_F(SelectPartnerViewTest, ARefusedPageKeepsTheRowsAndIsAskedAgain) {
    pagedReplies(3);
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getList()->getRowNumber(), 5);
    // Set only after page 1 has loaded, so that the refusal hits the request for page 2.
    game.refuse(SelectPartnerView::kInfoRequest, R"({"-91013001":"busy"})");
    const std::size_t asked = game.countOf(SelectPartnerView::kInfoRequest);
    view->tableListCellWithShowed(view->getList()->cellAtIndex(0), 4, false);
    ASSERT_TRUE(pumpUntil([&] {
        return game.countOf(SelectPartnerView::kInfoRequest) == asked + 1 && !view->isRequestPending();
    }));
    EXPECT_EQ(view->getList()->getRowNumber(), 5);
    EXPECT_EQ(view->getCurrentPage(), 1);
    // Scrolling is stopped while a page is being asked for, so a refusal has to switch it on again
    // or the list would stay stuck.
    EXPECT_TRUE(view->getList()->getIsScroll());
    // The next showing of the last row asks page 2 again.
    pagedReplies(3);
    view->tableListCellWithShowed(view->getList()->cellAtIndex(0), 4, false);
    ASSERT_TRUE(pumpUntil([&] {
        // Two requests since the count was taken: the refused one and this one.
        return game.countOf(SelectPartnerView::kInfoRequest) == asked + 2 && !view->isRequestPending();
    }));
    // The page wanted is the one after the current page. The refusal left that at 1, so page 2 is
    // asked again and not skipped.
    EXPECT_EQ(game.messagesOfType(SelectPartnerView::kInfoRequest).back().paraNumber("PageNum"), 2);
    EXPECT_EQ(view->getCurrentPage(), 2);
    game.clearScript(SelectPartnerView::kInfoRequest);
    panels()->close(ViewIds::kTeamInstanceSecond);
}

TEST_F(SelectPartnerViewTest, APageThatCannotLeaveLeavesTheListScrolling) {
    pagedReplies(3);
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getList()->getRowNumber(), 5);
    // Page 1 is already loaded; from here on a page request cannot be sent at all.
    ASSERT_TRUE(dropGameConnection());
    view->tableListCellWithShowed(view->getList()->cellAtIndex(0), 4, false);
    settle();
    // With nothing sent, no reply will come to release the list, so scrolling must not stay
    // switched off after the failed send.
    EXPECT_TRUE(view->getList()->getIsScroll());
    EXPECT_EQ(view->getCurrentPage(), 1);
    game.clearScript(SelectPartnerView::kInfoRequest);
    panels()->close(ViewIds::kTeamInstanceSecond);
}

// Runs three ways for a start to fail. Each must leave the 50 action points untouched, the panel
// open and the start button usable again.
TEST_F(SelectPartnerViewTest, OnlyAnAcceptedBattleTakesTheActionPoints) {
    const struct {
        const char* name;
        bool refuseLogin;
        bool refuseBattle;
        bool silentBattle; // 95001 never answered: its time-out
    } cases[] = {
        {"a refused login", true, false, false},
        {"a refused 95001", false, true, false},
        {"an unanswered 95001", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lifts what the case before set up, a refusal or a silent battle request, so that each
        // case fails for its own reason only.
        battle.refuse(0);
        battle.clearScript(SelectPartnerView::kBattleRequest);
        if (c.refuseLogin) battle.refuse(10008);
        if (c.refuseBattle) battle.refuse(SelectPartnerView::kBattleRequest);
        if (c.silentBattle) battle.setSilent(SelectPartnerView::kBattleRequest);
        SelectPartnerView* view = open();
        ASSERT_NE(view, nullptr);
        touch(view, 0);
        const std::size_t logins = battle.countOf(10008);
        const std::size_t fights = battle.countOf(SelectPartnerView::kBattleRequest);
        view->onBtnStart();
        // The battle login goes out first in all three cases; 95001 follows only once the login is
        // accepted.
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == logins + 1; }));
        // A refused login never gets as far as 95001, so waiting for it there would fail the case.
        if (c.refuseBattle || c.silentBattle) {
            ASSERT_TRUE(
                pumpUntil([&] { return battle.countOf(SelectPartnerView::kBattleRequest) == fights + 1; }));
        }
        if (c.silentBattle) {
            settle();
            // The flag that a battle start is under way stays up as long as the answer is missing;
            // only the time-out lowers it.
            EXPECT_TRUE(Singleton<BattleGlobal>::instance()->getIsOperationing()) << "until the time-out";
            stepSeconds(BaseView::requestTimeout() + 1);
        }
        // Both the view's pending request and the global flag must be down, otherwise the next
        // start would run into the one before.
        ASSERT_TRUE(pumpUntil([&] {
            return !view->isRequestPending() && !Singleton<BattleGlobal>::instance()->getIsOperationing();
        }));
        settle();
        if (c.refuseLogin) {
            // Checked after settle(), so that a 95001 sent by mistake would already have been
            // counted.
            EXPECT_EQ(battle.countOf(SelectPartnerView::kBattleRequest), fights);
        }
        EXPECT_EQ(player()->getActionPoint(), 50);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kTeamInstanceSecond), view) << "the panel stays";
        // The partner is still chosen after the failure, so the player can try again at once.
        EXPECT_TRUE(view->getStartButton()->getEnabled());
        panels()->close(ViewIds::kTeamInstanceSecond);
        settle();
    }
    battle.clearScript(SelectPartnerView::kBattleRequest);
}

TEST_F(SelectPartnerViewTest, AnUnansweredPageLetsTheListScrollAndIsAskedAgain) {
    pagedReplies(3);
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getList()->getRowNumber(), 5);
    game.setSilent(SelectPartnerView::kInfoRequest);
    const std::size_t asked = game.countOf(SelectPartnerView::kInfoRequest);
    view->tableListCellWithShowed(view->getList()->cellAtIndex(0), 4, false);
    // Waits for the count alone: the peer stays silent, so the request remains pending until the
    // time-out.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(SelectPartnerView::kInfoRequest) == asked + 1; }));
    // The locked state itself, seen while the answer is out; the time-out below has to undo it.
    EXPECT_FALSE(view->getList()->getIsScroll());
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_TRUE(view->getList()->getIsScroll());
    EXPECT_EQ(view->getCurrentPage(), 1);
    // Replaces the silence with real answers for the second attempt.
    pagedReplies(3);
    view->tableListCellWithShowed(view->getList()->cellAtIndex(0), 4, false);
    ASSERT_TRUE(pumpUntil([&] { return view->getCurrentPage() == 2; }));
    EXPECT_EQ(game.messagesOfType(SelectPartnerView::kInfoRequest).back().paraNumber("PageNum"), 2);
    game.clearScript(SelectPartnerView::kInfoRequest);
    panels()->close(ViewIds::kTeamInstanceSecond);
}

TEST_F(SelectPartnerViewTest, AnAcceptedBattleNamesThePartnerAndEntersTheInstance) {
    // The accepted 95001 needs a battle to hand over, so the setup body is in place before the
    // start.
    battle.setBattleSetup(testsupport::setupBodyOf(
        testsupport::BattleDriver::readFile(std::string(VELMO_TEST_DATA) + "/battle/setup_type10.json")));
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    touch(view, 0);
    const std::size_t fights = battle.countOf(SelectPartnerView::kBattleRequest);
    view->onBtnStart();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(SelectPartnerView::kBattleRequest) == fights + 1; }));
    const auto sent = battle.messagesOfType(SelectPartnerView::kBattleRequest).back();
    EXPECT_EQ(sent.paraNumber("WarId"), kWard);
    const cJSON* friends = sent.para("FriendUserIdList");
    ASSERT_TRUE(friends && cJSON_IsArray(friends));
    ASSERT_EQ(cJSON_GetArraySize(friends), 1);
    // The id has to be sent as a JSON number: cJSON leaves valuedouble at 0 for a string, and the
    // comparison would fail.
    EXPECT_EQ(cJSON_GetArrayItem(friends, 0)->valuedouble, 9101);
    ASSERT_TRUE(driveUntil([&] {
        engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
        // During the change of scenes the running scene is the transition, so the wait goes on
        // until the battle scene itself runs.
        return dynamic_cast<BattlePVEScene*>(scene) && !engine::TransitionScene::isTransition(scene);
    }));
    // 50 - 6 = 44, taken once.
    EXPECT_EQ(player()->getActionPoint(), 50 - kCost);
}

TEST_F(SelectPartnerViewTest, TheSweepGoesWithThePartnerAndGoesWithThePanel) {
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    touch(view, 0);
    ASSERT_TRUE(view->getSweepButton()->getEnabled());
    const std::size_t sweeps = game.countOf(91005);
    view->onBtnSaoDang();
    // The sweep is a child of the popup layer, not of the panel, which is why it has to be taken
    // away separately when the panel closes.
    ASSERT_NE(popup->getChildByTag(SelectPartnerView::kSweepTag), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(91005) == sweeps + 1; }));
    const auto sent = game.messagesOfType(91005).back();
    EXPECT_EQ(sent.paraNumber("WarId"), kWard);
    EXPECT_EQ(sent.paraNumber("SweepTimes"), 2) << "the attempts left";
    const cJSON* friends = sent.para("FriendUserIdList");
    ASSERT_TRUE(friends && cJSON_IsArray(friends) && cJSON_GetArraySize(friends) == 1);
    EXPECT_EQ(cJSON_GetArrayItem(friends, 0)->valuedouble, 9101);
    // A second sweep replaces the first; closing the panel takes it away.
    view->onBtnSaoDang();
    settle();
    // Counted by hand because getChildByTag returns just one match and would not show a second
    // sweep left behind.
    int sweepsShown = 0;
    for (engine::Object* child : *popup->getChildren())
        if (static_cast<engine::Node*>(child)->getTag() == SelectPartnerView::kSweepTag) ++sweepsShown;
    EXPECT_EQ(sweepsShown, 1);
    panels()->close(ViewIds::kTeamInstanceSecond);
    settle();
    EXPECT_EQ(popup->getChildByTag(SelectPartnerView::kSweepTag), nullptr);
}

// Outside the city the start drops the selection's way back to the city while it goes; a login or a
// 95001 refused or unanswered puts it back, so that closing the selection still leads to the city.
TEST_F(SelectPartnerViewTest, OutsideTheCityAFailedStartKeepsTheWayBackToTheCity) {
    const struct {
        const char* name;
        // In each case only one of these two is set, and that type's request is the one counted
        // below.
        long long refused;    // a type refused, 0 for none
        long long unanswered; // a type left unanswered (its time-out), 0 for none
    } cases[] = {
        {"a refused login", 10008, 0},
        {"a refused 95001", SelectPartnerView::kBattleRequest, 0},
        {"an unanswered login", 0, 10008},
        {"an unanswered 95001", 0, SelectPartnerView::kBattleRequest},
    };
    // Outside the city, opening the selection registers a callback for its closing; the checks
    // below watch that callback.
    player()->setCurrScene(kSceneBattle);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle.refuse(0);
        battle.clearScript(10008);
        battle.clearScript(SelectPartnerView::kBattleRequest);
        if (c.refused) battle.refuse(c.refused);
        if (c.unanswered) battle.setSilent(c.unanswered);
        SelectPartnerView* view = open();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(panels()->getCloseViewCallBack(ViewIds::kTeamInstanceSecond), nullptr);
        touch(view, 0);
        // Counts the type that is to fail, so that one wait serves login and 95001 cases alike.
        const std::size_t asked = battle.countOf(c.refused ? c.refused : c.unanswered);
        view->onBtnStart();
        // Read right after the call with no pumping between, so the way back must go at the start
        // itself and not when a reply comes.
        EXPECT_EQ(panels()->getCloseViewCallBack(ViewIds::kTeamInstanceSecond), nullptr) << "while it goes";
        ASSERT_TRUE(
            pumpUntil([&] { return battle.countOf(c.refused ? c.refused : c.unanswered) == asked + 1; }));
        if (c.unanswered) {
            settle();
            // Still gone while the answer is missing; it is the time-out that restores it, not the
            // sending.
            EXPECT_EQ(panels()->getCloseViewCallBack(ViewIds::kTeamInstanceSecond), nullptr);
            stepSeconds(BaseView::requestTimeout() + 1);
        }
        ASSERT_TRUE(pumpUntil([&] {
            return !view->isRequestPending() && !Singleton<BattleGlobal>::instance()->getIsOperationing();
        }));
        ViewCallBackInfo* back = panels()->getCloseViewCallBack(ViewIds::kTeamInstanceSecond);
        ASSERT_NE(back, nullptr);
        // The restored callback must point to this view again, not merely exist.
        EXPECT_EQ(back->getCloseCallBackObject(), view);
        EXPECT_TRUE(view->getStartButton()->getEnabled());
        // Counts the scene change from here on, so that it covers nothing but the closing of the
        // panel.
        testsupport::EventCounter left;
        GameEventListener* bus = GameEventListener::shareGameEventListener();
        bus->addEventListener(&left, callfuncO_selector(testsupport::EventCounter::onEvent),
                              "CHANGE_SCENE_EX", nullptr);
        panels()->close(ViewIds::kTeamInstanceSecond);
        // The counter is local to this pass of the loop, so it must be off the bus before it goes
        // out of scope.
        bus->removeEventListener(&left, "CHANGE_SCENE_EX");
        EXPECT_EQ(left.count, 1) << "closed, the selection leads to the city";
        settle();
    }
    battle.clearScript(10008);
    battle.clearScript(SelectPartnerView::kBattleRequest);
}

// A login answered after its time-out still goes on to 95001, and drops the way back to the city again
// while that is out; its own time-out puts it back once more.
TEST_F(SelectPartnerViewTest, ALoginAnsweredAfterItsTimeOutGoesOnWithoutTheWayBackToTheCity) {
    player()->setCurrScene(kSceneBattle);
    // Silent from the outset, so that the 95001 sent after the late login runs into a time-out of
    // its own.
    battle.setSilent(SelectPartnerView::kBattleRequest);
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    touch(view, 0);
    // The peer still receives the login but keeps the reply back, unlike setSilent, so that it can
    // be delivered later.
    battle.holdReplies(true);
    const std::size_t logins = battle.countOf(10008);
    const std::size_t fights = battle.countOf(SelectPartnerView::kBattleRequest);
    view->onBtnStart();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == logins + 1; }));
    stepSeconds(BaseView::requestTimeout() + 1);
    // The login's time-out has fully ended the first attempt: flag down and way back restored.
    // Only then is the late reply let through.
    ASSERT_FALSE(Singleton<BattleGlobal>::instance()->getIsOperationing());
    ASSERT_NE(panels()->getCloseViewCallBack(ViewIds::kTeamInstanceSecond), nullptr);
    battle.holdReplies(false);
    battle.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(SelectPartnerView::kBattleRequest) == fights + 1; }));
    EXPECT_EQ(panels()->getCloseViewCallBack(ViewIds::kTeamInstanceSecond), nullptr);
    // The late login puts the view back into the state of a running start, so the start button
    // must be off again too.
    EXPECT_TRUE(Singleton<BattleGlobal>::instance()->getIsOperationing());
    EXPECT_FALSE(view->getStartButton()->getEnabled());
    settle();
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(Singleton<BattleGlobal>::instance()->getIsOperationing());
    EXPECT_NE(panels()->getCloseViewCallBack(ViewIds::kTeamInstanceSecond), nullptr);
    EXPECT_EQ(battle.countOf(SelectPartnerView::kBattleRequest), fights + 1) << "asked once";
    // Removed by hand so that closing the panel here does not set off the change to the city.
    panels()->removeCloseViewCallBack(ViewIds::kTeamInstanceSecond);
    panels()->close(ViewIds::kTeamInstanceSecond);
    battle.clearScript(SelectPartnerView::kBattleRequest);
}

// The partner's sweep has no stop button: a 91005 never answered ends it at its time-out with the leave
// button, which goes back to the instances.
TEST_F(SelectPartnerViewTest, APartnersSweepLeftUnansweredEndsAtItsTimeOutWithTheWayBack) {
    // A fixed limit of 5 seconds lets the test check just before it, at 4, and just after it, at
    // 5.5.
    BaseView::setRequestTimeout(5);
    struct Restore {
        ~Restore() { BaseView::setRequestTimeout(0); }
    } restore; // also when a check ends the test early
    game.setSilent(BattleStartSaoDang::kStartType);
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    touch(view, 0);
    view->onBtnSaoDang();
    auto* sweep = dynamic_cast<BattleStartSaoDang*>(popup->getChildByTag(SelectPartnerView::kSweepTag));
    ASSERT_NE(sweep, nullptr);
    // The request must be out before time is stepped, as its limit is what is being measured.
    ASSERT_TRUE(pumpUntil([&] { return sweep->isRequestPending(); }));
    ASSERT_NE(sweep->getStopButton(), nullptr);
    // The button exists but is hidden, so a missing button and a hidden one are told apart.
    EXPECT_FALSE(sweep->getStopButton()->isVisible());
    stepSeconds(4, 0.1f);
    // After 4 of the 5 seconds nothing may have ended yet.
    EXPECT_EQ(sweep->getLeaveButton(), nullptr);
    EXPECT_NE(sweep->getChildByTag(100), nullptr) << "still fighting";
    stepSeconds(1.5, 0.1f);
    // 4 + 1.5 = 5.5 seconds are past the limit: the leave button appears and the child tagged 100,
    // the fight still shown, is gone.
    ASSERT_NE(sweep->getLeaveButton(), nullptr);
    EXPECT_EQ(sweep->getChildByTag(100), nullptr);
    MushoudenController* instances = Singleton<MushoudenController>::instance();
    const int entries = instances->getEntries();
    sweep->leaveSaoDang();
    EXPECT_EQ(popup->getChildByTag(SelectPartnerView::kSweepTag), nullptr);
    // The controller's entry count shows that the instances were reopened through it and not by
    // opening their panel directly.
    EXPECT_EQ(instances->getEntries(), entries + 1);
    EXPECT_NE(panels()->getViewById(ViewIds::kTeamInstanceFirst), nullptr);
    panels()->removeAllView();
    game.clearScript(BattleStartSaoDang::kStartType);
}

TEST_F(SelectPartnerViewTest, AReplyAfterThePanelClosedReachesNobody) {
    game.holdReplies(true);
    // Opened directly because open() waits for the reply, which is held back here.
    ASSERT_TRUE(panels()->open(ViewIds::kTeamInstanceSecond, PanelArgs{.first = kWard}));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(SelectPartnerView::kInfoRequest) == 1; }));
    // Empties the stored info first, so that any partner found at the end can only have come from
    // the late reply.
    Singleton<MushoudenController>::instance()->setSelectPartnerViewInfo(nullptr);
    panels()->close(ViewIds::kTeamInstanceSecond);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    // The getter still gives an object after null was set; its list must be empty, as the released
    // reply found no panel to take it.
    EXPECT_EQ(Singleton<MushoudenController>::instance()->getSelectPartnerViewInfo()->m_partners->count(),
              0u);
}

TEST_F(SelectPartnerViewTest, AnUnknownInstanceOpensNothingAndTheReturnGoesBackToTheTabs) {
    // SetUp's list holds only instance 7, so 99 is unknown and the opening itself reports the
    // failure.
    EXPECT_FALSE(panels()->open(ViewIds::kTeamInstanceSecond, PanelArgs{.first = 99}));
    EXPECT_EQ(panels()->getPanelById(ViewIds::kTeamInstanceSecond), nullptr);
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    // This index counts from 1 and the tabs from 0, so 2 must lead to tab 1.
    MushoudenController::m_nBackupIndex = 2;
    view->returnToInstances();
    settle();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kTeamInstanceSecond), nullptr);
    auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kTeamInstanceFirst));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->getCurrentIndex(), 1) << "the difficulty prepared last";
    panels()->close(ViewIds::kTeamInstanceFirst);
}

} // namespace

// Leaving a partner sweep announces the remaining attempts, closes every panel (the partner selection's
// way back to the city does not run) and reopens the instance screen through its controller, on the
// difficulty prepared last.
TEST_F(SelectPartnerViewTest, LeavingThePartnersSweepReopensTheInstancesThroughTheirController) {
    player()->setCurrScene(kSceneBattle); // the partner selection's close would leave for the city
    SelectPartnerView* view = open();
    ASSERT_NE(view, nullptr);
    // Without a registered way back the check for no scene change at the end would prove nothing.
    ASSERT_NE(panels()->getCloseViewCallBack(ViewIds::kTeamInstanceSecond), nullptr);
    touch(view, 0);
    view->onBtnSaoDang();
    auto* sweep = dynamic_cast<BattleStartSaoDang*>(popup->getChildByTag(SelectPartnerView::kSweepTag));
    ASSERT_NE(sweep, nullptr);
    // A panel unrelated to the sweep, to show that leaving closes more than the partner selection.
    ASSERT_TRUE(panels()->open(ViewIds::kMyVassal, PanelArgs{.first = 1})) << "another panel open";
    testsupport::EventCounter remains;
    testsupport::EventCounter left;
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(&remains, callfuncO_selector(testsupport::EventCounter::onEvent),
                          "SAODANG_UPDATE_REMAIN", nullptr);
    bus->addEventListener(&left, callfuncO_selector(testsupport::EventCounter::onEvent), "CHANGE_SCENE_EX",
                          nullptr);
    MushoudenController* instances = Singleton<MushoudenController>::instance();
    const int entries = instances->getEntries();
    const int before = remains.count;
    sweep->leaveSaoDang();
    // Read straight after the call, before anything else can raise the same event.
    const int announced = remains.count - before;
    bus->removeEventListener(&remains, "SAODANG_UPDATE_REMAIN");
    bus->removeEventListener(&left, "CHANGE_SCENE_EX");
    EXPECT_EQ(announced, 1);
    // The panel was closed, yet its way back to the city did not run.
    EXPECT_EQ(left.count, 0);
    EXPECT_EQ(popup->getChildByTag(SelectPartnerView::kSweepTag), nullptr);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kTeamInstanceSecond), nullptr);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kMyVassal), nullptr);
    // One more entry only: the controller reopens the screen a single time.
    EXPECT_EQ(instances->getEntries(), entries + 1);
    EXPECT_EQ(instances->getLastFrom(), 1);
    EXPECT_NE(panels()->getViewById(ViewIds::kTeamInstanceFirst), nullptr);
    panels()->removeAllView();
}
