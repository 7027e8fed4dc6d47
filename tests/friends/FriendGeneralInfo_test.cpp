// A friend's generals (176) over the loopback game peer: the controller's operation 31, the 19008 list
// in the strip, the bars against the highest level's limits, the skill rows, the tip and the way back to
// the card; the inner technologies' ratio as a pure function.
#include "GameHooks.h"
#include "config/GeneralConfigList.h"
#include "config/GeneralLimitConfig.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "friends/FriendController.h"
#include "friends/FriendGeneralInfoCell.h"
#include "friends/FriendGeneralInfoPanel.h"
#include "friends/FriendGeneralInfoSkill.h"
#include "friends/FriendsViewIds.h"
#include "generals/SkillDescribe.h"
#include "generals/SkillcfgInfo.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Builds the payload of a bus event: each value is boxed as an Integer under its key. The number
// of entries matters to some receivers, so a test passes just the keys it means to send.
Dictionary* integers(std::initializer_list<std::pair<const char*, int>> values) {
    Dictionary* d = Dictionary::create();
    for (const auto& [key, value] : values)
        d->setObject(Integer::create(value), key);
    return d;
}

class FriendGeneralInfoTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // The controller has to be initialised before openFor sends its event, since it is what
        // turns the event into a window.
        Singleton<FriendController>::instance()->init();
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Opens the window the way the game does, by an event with operation 31, and then waits for
    // the request to end. The reply has been handled by the time this returns, so a test must set
    // its accept or refuse before the call. Returns null when no such panel opened.
    FriendGeneralInfoPanel* openFor(int user, int setPoint) {
        panels()->removeAllView();
        GameEventListener::shareGameEventListener()->dispatcherEvent(
            "OPEN_CHECKGENERAL",
            integers({{"operateType", 31}, {"FriendUserId", user}, {"setPoint", setPoint}}));
        auto* panel =
            dynamic_cast<FriendGeneralInfoPanel*>(panels()->getPanelById(ViewIds::kFriendGeneralInfo));
        // The wait ends on a refusal as well as on a list, because it watches the pending request
        // and not the generals shown.
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
};

// Keeps the last payload it heard. The RefPtr holds the dictionary past the dispatch, so the test
// can read it after the sender has let it go.
struct CardListener : Object {
    RefPtr<Dictionary> last;
    void heard(Object* o) { last = dynamic_cast<Dictionary*>(o); }
};

} // namespace

// Traced: 50000 gives x = 1 and 1 + 15 / 2 = 8.5, cut to 8; 150000 gives x = 3 and 12.25, cut to
// 12. A sum of 0 pins the lowest of these results, 1, and 5000000 gives 15.85, cut to 15: the
// percentage nears 16 without reaching it.
TEST(FriendGeneralInfoRatioTest, TheInnerTechnologiesPercentageOfTheAttributeSum) {
    struct Case {
        int sum;
        int percent;
    };
    // x = sum / 50000; 1 + 15 x / (1 + x) percent, cut to a whole number.
    for (const Case& c :
         {Case{0, 1}, Case{50000, 8}, Case{10000, 3}, Case{150000, 12}, Case{2500, 1}, Case{5000000, 15}})
        EXPECT_EQ(FriendGeneralInfoPanel::innerRatioPercent(c.sum), c.percent) << c.sum;
}

// An offset of exactly 1 stands for no offset to restore, so the event then has two entries and no
// setPoint. The count is checked too, because the receiver of OPEN_FRIENDCARD tells its callers
// apart by the number of entries.
TEST(FriendGeneralInfoRatioTest, TheWayBackCarriesTheScrollOffsetUnlessItIsOne) {
    RefPtr<Dictionary> plain(FriendGeneralInfoPanel::backEvent(77, Point(0, 1.0f)));
    EXPECT_EQ(plain->valueForKey("operateType")->intValue(), 30);
    EXPECT_EQ(plain->valueForKey("FriendUserId")->intValue(), 77);
    EXPECT_EQ(plain->objectForKey("setPoint"), nullptr);
    EXPECT_EQ(plain->count(), 2u);
    RefPtr<Dictionary> scrolled(FriendGeneralInfoPanel::backEvent(77, Point(0, -120.7f)));
    // The offset travels as an integer, cut toward zero: -120.7 becomes -120, where rounding down
    // would give -121.
    EXPECT_EQ(scrolled->valueForKey("setPoint")->intValue(), -120);
}

TEST_F(FriendGeneralInfoTest, OperationThirtyOneShowsTheGeneralsWithBarsAgainstTheHighestLevel) {
    FriendGeneralInfoPanel* panel = openFor(77, -40);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(game.messagesOfType(FriendGeneralInfoPanel::kGeneralsType).back().paraNumber("FriendUserId"),
              77);
    ASSERT_NE(panel->getGeneralTable(), nullptr);
    EXPECT_EQ(panel->getGeneralTable()->getRowNumber(), 2);
    // The strip scrolls from five generals on; the sample reply has two. The test with five
    // generals checks the other side of this limit.
    EXPECT_FALSE(panel->getGeneralTable()->getIsScroll()) << "four or fewer";
    EXPECT_EQ(panel->getCurrentGeneralId(), 501);
    ASSERT_NE(panel->cellAt(0), nullptr);
    EXPECT_TRUE(panel->cellAt(0)->getlogoSelectBgSprie()->isVisible());
    // The first general is level 22, the highest 25: every bar uses level 25's limits, wit the force one.
    GeneralLimitConfig* top = Singleton<GeneralConfigList>::instance()->getGeneralLimitInfo(25);
    // These three checks guard the test itself. If levels 22 and 25 had the same force limit, the
    // bars below could not show which of the two levels was used.
    ASSERT_NE(top, nullptr);
    ASSERT_NE(Singleton<GeneralConfigList>::instance()->getGeneralLimitInfo(22), nullptr);
    ASSERT_NE(top->getForce(), Singleton<GeneralConfigList>::instance()->getGeneralLimitInfo(22)->getForce());
    const float values[] = {80, 60, 75, 70};
    // Bar order is force, wit, leader, speed. The force limit stands twice because the wit bar is
    // measured against it as well, so bar 1 must have the same maximum as bar 0.
    const int limits[] = {top->getForce(), top->getForce(), top->getLeader(), top->getSpeed()};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(panel->getBar(i), nullptr) << i;
        EXPECT_EQ(panel->getBar(i)->getCurValue(), values[i]) << i;
        EXPECT_EQ(panel->getBar(i)->getMaxValue(), static_cast<float>(limits[i])) << i;
    }
    // General 101's skills are "1001,0": one row, the 0 left out.
    ASSERT_EQ(panel->getSkillRows()->count(), 1u);
    EXPECT_EQ(static_cast<SkillcfgInfo*>(panel->getSkillRows()->objectAtIndex(0))->getSkillOrInterId(),
              "1001");

    // The second general: its own id, the same limits.
    panel->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(panel->getCurrentGeneralId(), 502);
    EXPECT_FALSE(panel->cellAt(0)->getlogoSelectBgSprie()->isVisible());
    EXPECT_EQ(panel->getBar(1)->getCurValue(), 90);
    EXPECT_EQ(panel->getBar(1)->getMaxValue(), static_cast<float>(top->getForce()));
}

TEST_F(FriendGeneralInfoTest, ATouchHidesTheTipAndARowShowsItRightOfTheTouch) {
    FriendGeneralInfoPanel* panel = openFor(77, 1);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getSkillTip(), nullptr);
    RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
    touch->setTouchInfo(1, Point(300, 300), 640);
    // The touch has to come before clickCell, which takes no position of its own: the tip is
    // placed from the touch seen last. ccTouchBegan also hides a tip that is showing, which the
    // last lines check.
    EXPECT_TRUE(panel->ccTouchBegan(touch.get(), nullptr));
    panel->clickCell();
    ASSERT_TRUE(panel->getSkillTip()->isVisible());
    const Point at = panel->convertTouchToNodeSpace(touch.get());
    // The tip stands 15 units right of the touch, at the touch's own height, in the panel's
    // coordinates.
    EXPECT_EQ(panel->getSkillTip()->getPosition(), Point(at.x + 15, at.y));
    EXPECT_EQ(panel->getSkillTip()->getAnchorPoint(), Point(1, 0));
    panel->ccTouchBegan(touch.get(), nullptr);
    EXPECT_FALSE(panel->getSkillTip()->isVisible());
}

// Two ways to have no general: the server refuses the list, or it accepts and sends an empty one.
// Both must leave the current id at 0, and the table has to exist with no rows after the refusal.
TEST_F(FriendGeneralInfoTest, ARefusedOrEmptyListShowsNoGeneral) {
    game.refuse(FriendGeneralInfoPanel::kGeneralsType, R"({"-19008":"no"})");
    FriendGeneralInfoPanel* panel = openFor(78, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getGeneralTable()->getRowNumber(), 0);
    EXPECT_EQ(panel->getCurrentGeneralId(), 0);
    game.accept(FriendGeneralInfoPanel::kGeneralsType, R"({"GeneralList":[]})");
    // Opening again is what sends the new request; the accept above changes just the reply that
    // this request will get.
    panel = openFor(78, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCurrentGeneralId(), 0);
    EXPECT_EQ(panel->getSkillRows()->count(), 0u);
}

// Attributes whose sum leaves int, or sums to -50000 (where the ratio's divisor is zero): the panel shows
// the general all the same, its bars at the values sent.
TEST_F(FriendGeneralInfoTest, AttributeSumsAtTheEndsOfTheRangeStillShowTheGeneral) {
    // Each value goes into all four attributes, so the sum is four times the value. -12500 makes
    // -50000, where x is -1 and 1 + x is zero; either end of int makes about 8.6 billion on its
    // side of zero, which an int cannot hold.
    for (const char* value : {"2147483647", "-2147483648", "-12500"}) {
        SCOPED_TRACE(value);
        const std::string v = std::string("\"") + value + "\"";
        game.accept(
            FriendGeneralInfoPanel::kGeneralsType,
            R"({"GeneralList":[{"GeneralId":"501","GeneralType":"101","GeneralLevel":"22","ForceValue":)" +
                v + R"(,"WitValue":)" + v + R"(,"SpeedValue":)" + v + R"(,"LeaderValue":)" + v + "}]}");
        FriendGeneralInfoPanel* panel = openFor(77, -40);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getCurrentGeneralId(), 501);
        ASSERT_NE(panel->getBar(0), nullptr);
        // The bar keeps floats, and 2147483647 has no exact float: it becomes 2147483648. The
        // expected value goes through the same cast so that both sides round alike.
        EXPECT_EQ(panel->getBar(0)->getCurValue(), static_cast<float>(std::stoll(value)));
        EXPECT_EQ(panel->getSkillRows()->count(), 1u);
    }
}

// Five is the first count at which the strip scrolls. The generals carry no attributes and no
// skills of their own in the reply, and the strip must fill all the same.
TEST_F(FriendGeneralInfoTest, TheStripScrollsWithFiveGenerals) {
    std::string list;
    for (int i = 0; i < 5; ++i)
        list += std::string(i ? "," : "") + R"({"GeneralId":")" + std::to_string(600 + i) +
                R"(","GeneralType":"101","GeneralLevel":"3"})";
    game.accept(FriendGeneralInfoPanel::kGeneralsType, R"({"GeneralList":[)" + list + "]}");
    FriendGeneralInfoPanel* panel = openFor(77, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getGeneralTable()->getRowNumber(), 5);
    EXPECT_TRUE(panel->getGeneralTable()->getIsScroll());
}

TEST_F(FriendGeneralInfoTest, ClosingGoesBackToTheCardWithTheListsOffset) {
    RefPtr<CardListener> listener(new CardListener());
    // The new object starts with a reference of its own and the RefPtr has added another. Giving
    // the first one back leaves the RefPtr as the sole owner.
    listener->release();
    GameEventListener::shareGameEventListener()->addEventListener(
        listener.get(), callfuncO_selector(CardListener::heard), "OPEN_FRIENDCARD", nullptr);
    FriendGeneralInfoPanel* panel = openFor(77, -40);
    ASSERT_NE(panel, nullptr);
    // Closing sends OPEN_FRIENDCARD with the user and the offset the panel was opened with. The
    // listener hears the payload, and the controller opens the card from the same event.
    panel->callBackFun();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kFriendGeneralInfo), nullptr);
    ASSERT_NE(listener->last, nullptr);
    EXPECT_EQ(listener->last->valueForKey("FriendUserId")->intValue(), 77);
    EXPECT_EQ(listener->last->valueForKey("setPoint")->intValue(), -40);
    EXPECT_NE(panels()->getPanelById(ViewIds::kFriendCard), nullptr) << "the card of the same player";
    // The listener is a local object, so it has to leave the bus before the test ends. A later
    // OPEN_FRIENDCARD would otherwise be sent to an object that is gone.
    GameEventListener::shareGameEventListener()->removeEventListener(listener.get(), "OPEN_FRIENDCARD");
}

namespace {
struct AtTag {
    const char* name;
    Node* held; // what the property gives
    int tag;    // the layout's child of the root it should be
};

// The layout's child is checked for null first. Without that, a missing node and an unset property
// would both be null and count as equal.
void expectAtTags(Node* root, std::initializer_list<AtTag> bound) {
    for (const AtTag& b : bound) {
        SCOPED_TRACE(b.name);
        ASSERT_NE(root->getChildByTag(b.tag), nullptr);
        EXPECT_EQ(b.held, root->getChildByTag(b.tag));
    }
}
} // namespace

TEST_F(FriendGeneralInfoTest, ThePanelAndItsRowsReachTheirNodesThroughTheirProperties) {
    FriendGeneralInfoPanel* panel = openFor(77, 1);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getname(), nullptr);
    expectAtTags(panel->getname()->getParent(), {
                                                    {"avatar", panel->getavatar(), 0},
                                                    {"name", panel->getname(), 1},
                                                    {"generalArea", panel->getgeneralArea(), 2},
                                                    {"propertyLable", panel->getpropertyLable(), 3},
                                                    {"forceLabel", panel->getforceLabel(), 4},
                                                    {"witLabel", panel->getwitLabel(), 5},
                                                    {"leaderLabel", panel->getleaderLabel(), 6},
                                                    {"speedLabel", panel->getspeedLabel(), 7},
                                                    {"forcecoutainer", panel->getforcecoutainer(), 8},
                                                    {"leadercoutainer", panel->getleadercoutainer(),
                                                     9}, // the leader's container before the wit's
                                                    {"witcoutainer", panel->getwitcoutainer(), 10},
                                                    {"speedcoutainer", panel->getspeedcoutainer(), 11},
                                                    {"skillLable", panel->getskillLable(), 12},
                                                    {"skillArea", panel->getskillArea(), 13},
                                                    {"mingSprite", panel->getmingSprite(), 14},
                                                    {"star", panel->getstar(), 15},
                                                });
    EXPECT_EQ(std::string(panel->getwitLabel()->getString()), panel->text("friendWitLabel"));
    KWProgressBar* bars[] = {panel->getforceprogress(), panel->getwitprogress(), panel->getleaderprogress(),
                             panel->getspeedprogress()};
    // The places follow the bar order, with wit before leader, although the layout's tags run the
    // other way (leader 9, wit 10). A mix-up of the two containers shows here as a bar at the
    // wrong position.
    Node* places[] = {panel->getforcecoutainer(), panel->getwitcoutainer(), panel->getleadercoutainer(),
                      panel->getspeedcoutainer()};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(bars[i], nullptr);
        EXPECT_EQ(bars[i], panel->getBar(i));
        EXPECT_EQ(bars[i]->getPosition(), places[i]->getPosition());
    }
    // A name label of its own takes the next general's name and level; nothing else holds it.
    RefPtr<LabelTTF> title(LabelTTF::create("", "Arial", 12));
    // The count before the label is handed over is the measure for the next check: setname must
    // leave it unchanged, so the panel does not own the label it is given.
    const unsigned int free = title->retainCount();
    LabelTTF* laid = panel->getname();
    const std::string laidText = laid->getString();
    panel->setname(title.get());
    EXPECT_EQ(title->retainCount(), free);
    // Fills in the general again, which writes into the label now set. The laid-out label must
    // keep its old text, which shows that the panel writes through the property and not through a
    // second pointer to the first label.
    panel->showGeneralInfo(1);
    EXPECT_NE(std::string(title->getString()), "");
    EXPECT_EQ(laid->getString(), laidText);
    // The panel holds no reference to the label, and title goes when the test body ends, before
    // TearDown closes the panel. Putting the laid-out label back leaves the panel with no pointer
    // to a freed one.
    panel->setname(laid);

    FriendGeneralInfoCell* cell = panel->cellAt(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getnameText(), nullptr);
    expectAtTags(cell->getnameText()->getParent(), {{"logoSprie", cell->getlogoSprie(), 0},
                                                    {"nameText", cell->getnameText(), 1},
                                                    {"level", cell->getlevel(), 2},
                                                    {"logoBgSprie", cell->getlogoBgSprie(), 3},
                                                    {"logoSelectBgSprie", cell->getlogoSelectBgSprie(), 4}});

    RefPtr<FriendGeneralInfoSkill> skill(FriendGeneralInfoSkill::create(0, true));
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(skill->getnameText(), nullptr);
    expectAtTags(skill->getnameText()->getParent(), {{"logoSprie", skill->getlogoSprie(), 0},
                                                     {"nameText", skill->getnameText(), 1},
                                                     {"node", skill->getnode(), 4}});
}
