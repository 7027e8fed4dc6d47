// The military adviser's choice (337) on the sample assets against the loopback game peer: the pages
// from the role's portrait, the first visit's order of change and confirm, the choice stored only on a
// flag-1 13005.
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "guide/GuideViewIds.h"
#include "guide/NewCityDialog.h"
#include "guide/NewIndexController.h"
#include "guide/SelectMilitary.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/Touches.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XListView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class SelectMilitaryTest : public PanelNetTest {
protected:
    // The base runs first because the guide layer is added to the running scene. Both stored
    // values are set to 0 so that each test starts with no choice made.
    void SetUp() override {
        PanelNetTest::SetUp();
        guide = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(guide, 10);
        global()->setGuideLayer(guide);
        setStored("select_military", 0);
        setStored("page_index", 0);
    }
    static std::string key(const char* name) { return texts()->getServerIdAndUserId() + name; }
    static void setStored(const char* name, int value) {
        UserDefault::sharedUserDefault()->setIntegerForKey(key(name).c_str(), value);
    }
    // A key that was never written reads as 0, the same as the reset value.
    static int stored(const char* name) {
        return UserDefault::sharedUserDefault()->getIntegerForKey(key(name).c_str(), 0);
    }
    // Gives null when the panel is not open or is of another type, so the tests assert on the
    // result before using it.
    SelectMilitary* open() {
        panels()->open(ViewIds::kSelectMilitary);
        return dynamic_cast<SelectMilitary*>(panels()->getPanelById(ViewIds::kSelectMilitary));
    }
    Layer* guide = nullptr;
};
} // namespace

TEST_F(SelectMilitaryTest, ThePagesReplaceTheRolesPortraitByAdviserFour) {
    struct Case {
        int font;
        std::vector<int> picks;
        // The role's font counts from 1 and its page, font - 1, is given to adviser 4; font 0
        // replaces none. Then the two picked positions are exchanged. Font 4 turns 0,1,2,3 into
        // 0,1,2,4, and picks 0 and 3 make that 4,1,2,0.
        std::vector<int> pages;
    } cases[] = {
        {2, {0, 0}, {0, 4, 2, 3}}, // an exchange of a page with itself changes nothing
        {0, {1, 1}, {0, 1, 2, 3}},
        {4, {0, 3}, {4, 1, 2, 0}},
        {1, {2, 1}, {4, 2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        std::size_t next = 0;
        // The picks come from the case instead of from chance. Each call takes the next one, and a
        // case lists just two, so a third call would read past the end of the vector.
        EXPECT_EQ(SelectMilitary::adviserPages(c.font, [&] { return c.picks[next++]; }), c.pages);
    }
}

TEST_F(SelectMilitaryTest, AFirstVisitConfirmsOnlyAfterAChangeAndChangeCycles) {
    // The level is what separates this test from the next: nothing is stored in either, yet level
    // 3 opens with confirm disabled and a pointer shown, and level 5 with confirm enabled and no
    // pointer.
    player()->setLevel(3);
    SelectMilitary* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getConfirmButton()->getEnabled());
    ASSERT_NE(panel->getPointer(), nullptr);
    // The panel opens on page 0, so five changes pass through all four pages and wrap from 3 to 0.
    for (int expected : {1, 2, 3, 0, 1}) {
        panel->toChangeMilitary();
        EXPECT_EQ(panel->getPage(), expected);
    }
    EXPECT_TRUE(panel->getConfirmButton()->getEnabled());
}

TEST_F(SelectMilitaryTest, ALaterPlayerConfirmsAtOnce) {
    player()->setLevel(5);
    SelectMilitary* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getConfirmButton()->getEnabled());
    EXPECT_EQ(panel->getPointer(), nullptr);
}

TEST_F(SelectMilitaryTest, TheChoiceIsStoredOnAnAcceptedReplyAndTheDialogueFollows) {
    player()->setLevel(5);
    SelectMilitary* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->toChangeMilitary();
    // Read before confirming, because toOKMilitary closes the panel and the pointer must not be
    // used after that.
    const int adviser = panel->getAdviserAt(1);
    panel->toOKMilitary();
    // The panel goes at once, without waiting for the reply; the choice is stored only when the
    // reply has been pumped.
    EXPECT_EQ(panels()->getPanelById(ViewIds::kSelectMilitary), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return stored("select_military") == 1; }));
    EXPECT_EQ(game.messagesOfType(NewIndexController::kAdviserRequest).at(0).paraNumber("ArmyAdviserId"),
              adviser + 1);
    // The request and the stored page_index both hold the adviser plus 1, which keeps adviser 0
    // distinct from the 0 that SetUp stores.
    EXPECT_EQ(stored("page_index"), adviser + 1);
    NewCityDialog* dialog = nullptr;
    // The dialogue is looked for among the guide layer's children, since it is placed there and
    // not opened as a panel.
    for (Object* child : *guide->getChildren())
        if (auto* d = dynamic_cast<NewCityDialog*>(child)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getValue(0), 1);
}

TEST_F(SelectMilitaryTest, ARefusedChoiceKeepsTheOldOne) {
    game.refuse(NewIndexController::kAdviserRequest, R"({"-13005001":"军师选择失败"})");
    // An earlier choice is put in place so that a refusal which overwrote or cleared it would
    // show.
    setStored("page_index", 3);
    player()->setLevel(5);
    SelectMilitary* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->toOKMilitary();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(NewIndexController::kAdviserRequest) == 1; }));
    ASSERT_TRUE(pumpUntil([&] {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == "军师选择失败") return true;
        return false;
    })) << "the server's message";
    // The last two checks are about something that must not happen, so pending work is given time
    // to run before they are made.
    settle();
    EXPECT_EQ(stored("select_military"), 0);
    EXPECT_EQ(stored("page_index"), 3);
}

TEST_F(SelectMilitaryTest, AChoiceUnderWayIsNotOverwrittenByAnother) {
    NewIndexController* guide = ::guide();
    // Holding the replies keeps the first request unanswered for as long as the test needs, so the
    // second call surely falls within the wait.
    game.holdReplies(true);
    guide->chooseAdviser(1);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(NewIndexController::kAdviserRequest) == 1; }));
    guide->chooseAdviser(3); // while the first waits: not sent, and the first keeps its choice
    // Gives a second request, if one were sent, time to reach the peer before the count is taken.
    settle();
    EXPECT_EQ(game.countOf(NewIndexController::kAdviserRequest), 1u);
    // Holding is switched off before the held reply is let go, so the later request is answered
    // without another release.
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return stored("select_military") == 1; }));
    EXPECT_EQ(stored("page_index"), 2) << "adviser 1 as chosen first";
    // Once answered, the next choice goes.
    guide->chooseAdviser(3);
    ASSERT_TRUE(pumpUntil([&] { return stored("page_index") == 4; }));
    EXPECT_EQ(game.countOf(NewIndexController::kAdviserRequest), 2u);
}

// Adviser 1 chosen, then adviser 3 while the first is out (not sent) and again after its time-out
// (sent), then the answers: an accepted reply stores the adviser it was sent for; a refused one stores
// nothing, leaving the other's choice as it was.
TEST_F(SelectMilitaryTest, EachChoicesReplyStoresTheAdviserItWasSentFor) {
    NewIndexController* guide = ::guide();
    for (const TwoAsks& c : kTwoAsks) {
        SCOPED_TRACE(c.name);
        setStored("select_military", 0);
        setStored("page_index", 0);
        const bool secondAccepted = c.secondAccepted;
        // Only the request for adviser 3, sent as 4, can be refused; every other one gets flag 1.
        // The lambda captures a copy of the flag, so the stored script does not depend on the
        // loop's variable.
        game.setScript(NewIndexController::kAdviserRequest, [secondAccepted](const WirePeer::Message& m) {
            if (m.paraNumber("ArmyAdviserId") == 4 && !secondAccepted)
                return std::vector<std::string>{
                    WirePeer::replyJson(m, 0, "{}", R"({"-13005001":"军师选择失败"})")};
            return std::vector<std::string>{WirePeer::replyJson(m, 1)};
        });
        ASSERT_TRUE(askTwice(
            game, NewIndexController::kAdviserRequest, [&] { guide->chooseAdviser(1); },
            [&] { guide->chooseAdviser(3); }, c.afterTimeOut));
        // Adviser 3 is stored as 4 if its request was sent and accepted; otherwise adviser 1
        // stays, stored as 2. The first request is accepted in every case, so select_military ends
        // as 1 either way.
        EXPECT_EQ(stored("page_index"), c.secondTaken() ? 4 : 2);
        EXPECT_EQ(stored("select_military"), 1);
        game.clearScript(NewIndexController::kAdviserRequest);
    }
}

// A slide of the list, without change, moves the page: confirming sends and keeps the adviser shown.
TEST_F(SelectMilitaryTest, ConfirmingAfterASlideTakesThePageShown) {
    // At level 5 confirm is enabled from the start, so the page can be moved by the slide alone.
    player()->setLevel(5);
    SelectMilitary* panel = open();
    ASSERT_NE(panel, nullptr);
    XListView* list = panel->getAdviserList();
    ASSERT_NE(list, nullptr);
    settle(); // the list's rows are made on the next tick
    Node* first = list->getPageNode(0);
    ASSERT_NE(first, nullptr);
    // The distance from one page to the next is the page's width plus the list's padding; leaving
    // out the padding would make the slide fall short.
    const float pageWidth = first->getContentSize().width + list->getPadding();
    const Point start = list->convertToWorldSpace(Point(pageWidth / 2, first->getContentSize().height / 2));
    testsupport::touchBegan(1, start);
    // Four moves of half a page each carry the finger two pages to the left, from page 0 to page
    // 2.
    for (int step = 1; step <= 4; ++step)
        testsupport::touchMoved(1, start - Point(pageWidth * 2 * static_cast<float>(step) / 4, 0));
    testsupport::touchEnded(1, start - Point(pageWidth * 2, 0));
    // Thirty frames of a sixtieth make half a second for the list to come to rest; the page index
    // is asserted after that.
    stepFrames(30, 1.0f / 60); // the snap
    ASSERT_EQ(list->getCurPageIndex(), 2);
    EXPECT_EQ(panel->getPage(), 2);
    const int adviser = panel->getAdviserAt(2);
    panel->toOKMilitary();
    ASSERT_TRUE(pumpUntil([&] { return stored("select_military") == 1; }));
    EXPECT_EQ(game.messagesOfType(NewIndexController::kAdviserRequest).at(0).paraNumber("ArmyAdviserId"),
              adviser + 1);
    EXPECT_EQ(stored("page_index"), adviser + 1);
}
