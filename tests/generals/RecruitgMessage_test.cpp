// The recruit detail panel (107): the skill strip's width and place by the number of skills, the cost
// in its currency, the shortage prompt at the price shown, the recruit reply accepted, refused and with
// no new general, the internal-affairs records, the recruited offer's button and the one skill tip.
#include "GameHooks.h"
#include "city/MainCityPort.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/GeneralModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "generals/RecruitgMessage.h"
#include "generals/SkillDescribe.h"
#include "generals/SkillcfgInfo.h"
#include "generals/model/GeneralListModel.h"
#include "generals/model/InternalAffairsModel.h"
#include "generals/model/RecruitModel.h"
#include "support/PanelNetTest.h"
#include "support/ReplyTimings.h"
#include "support/Touches.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>
#include <vector>

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {
constexpr int kType = 106; // the type the peer's recruit reply names
// offer() puts type 101 in slot 0 and the type under test in slot 1, so a panel that read the
// wrong slot would show and ask for 101.
constexpr int kSlot = 1;

// The game's city port, but for the hub's general logo, whose locations are recorded; the game's port
// goes back at the end.
struct LogoCalls final : MainCityPort {
    LogoCalls() { installCityPort(this); }
    // A test holds this as a local, so the game's port is back before the fixture's TearDown runs.
    ~LogoCalls() { installGameHooks(); }
    void showHubGeneralLogo(long location) override { locations.push_back(location); }
    std::vector<long> locations;
};
} // namespace

// Runs each test on a fresh offer of type 106 at 100 gold with no discount. Tests change the row,
// the purse or the offer first and then call open(), so that the panel is built from the changed
// values.
class RecruitgMessageTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test goes on without the
        // scripted replies.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // Both halves of the discount, the table and the VIP level, are cleared: unless a test
        // calls discount(), the price paid is the full 100.
        global()->setGoldDiscount(nullptr);
        player()->setVipLevel(0);
        offer(kType);
        // Cost type 1 is paid in gold. The JCoin test writes 3 over it before it opens the panel.
        row()->setinviteCostType(1);
        row()->setPrice(100);
    }
    void TearDown() override {
        // The fixture's own reference goes first; as a member it would otherwise hold the panel
        // until after the base class has torn down.
        panel = nullptr;
        PanelNetTest::TearDown();
    }
    // This is the shared configuration row, not a copy: what a test sets on it is what the next
    // panel shows.
    static GeneralConfig* row() {
        return Singleton<GeneralConfigList>::instance()->getGeneralFromType(kType);
    }
    static GeneralListModel* roster() { return Singleton<GeneralListModel>::instance(); }
    // The hall's slots 0 and 1; slot 1 offers the type.
    static void offer(int type) {
        Array* types = Array::create();
        types->addObject(String::create("101"));
        types->addObject(String::create(std::to_string(type)));
        // Each call puts new, unrecruited offers in slots 0 and 1, so a pointer to an earlier
        // offer no longer names the one in the store.
        roster()->setStoreGeneral(types);
    }
    // The panel on the popup layer, its opening query (the internal-affairs bonuses) answered.
    void open() {
        // The peer's count runs on through the whole test, and some tests open several panels. The
        // wait is therefore for one more query than before, not for a fixed number.
        const std::size_t asked = game.countOf(RecruitgMessage::kInternalAffairsType);
        panel = RecruitgMessage::create(7, kSlot);
        ASSERT_NE(panel.get(), nullptr);
        popup->addChild(panel.get());
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgMessage::kInternalAffairsType) > asked; }));
        settle();
    }
    // VIP 1 pays 90 %.
    static void discount() {
        Dictionary* d = Dictionary::create();
        // The table is keyed by the VIP level written as text, so level 1 finds "0.9" and a price
        // of 100 becomes 90.
        d->setObject(String::create("0.9"), "1");
        global()->setGoldDiscount(d);
        player()->setVipLevel(1);
    }
    // Waits for the request to reach the peer, then for the reply to mark the offer. The first
    // wait is already met if an earlier recruit was sent in the same test; then the state alone
    // tells that the new reply has landed. The offer is looked up in the store at each check, so
    // this doesn't suit a test that replaces the store meanwhile.
    bool recruited() {
        return pumpUntil([&] { return game.countOf(RecruitgMessage::kRecruitType) >= 1; }) &&
               pumpUntil([&] { return roster()->getStoreGeneral(kSlot)->getGeneralState() == 1; });
    }
    static bool red(engine::LabelTTF* label) {
        const engine::Color3B c = label->getColor();
        return c.r == 255 && c.g == 0 && c.b == 0;
    }
    // Keeps the panel alive after it leaves the popup layer, so a test can still ask it for its
    // state or its parent.
    engine::RefPtr<RecruitgMessage> panel;
};

TEST_F(RecruitgMessageTest, TheSkillStripNarrowsAndCentresForUpToThreeSkills) {
    // For one to three skills the shift is half of the free cells: one skill leaves two free and
    // moves by 1, two leave one free and move by 0.5. With none the strip has no width and stays
    // at the container's edge. A fourth skill doesn't widen it past three cells; the table scrolls
    // instead.
    const struct {
        const char* ids;
        int skills;
        float cellsWide; // of the three cell extents
        float shift;     // in cell extents
        bool scrolls;
    } cases[] = {
        {"0", 0, 0, 0, false},
        {"1001,0", 1, 1, 1, false}, // the 0 is an empty slot, not a skill
        {"1001,1002", 2, 2, 0.5f, false},
        {"1001,1002,1003", 3, 3, 0, false},
        {"1001,1002,1003,1004", 4, 3, 0, true},
    };
    for (const auto& c : cases) {
        // The ids are set before open(), as the panel is built from the row.
        row()->setSkillId(c.ids);
        open();
        ASSERT_EQ(panel->getSkills()->count(), static_cast<unsigned int>(c.skills)) << c.ids;
        const engine::Node* area = panel->getSkillcoutainer();
        ASSERT_NE(area, nullptr);
        // The container is three cells wide, which makes a third of it the unit for both the width
        // and the shift.
        const float cell = area->getContentSize().width / 3;
        // The expected width is rounded to a whole number, with one unit of tolerance. In a
        // container 301 wide a cell is 100.33, so two cells give 200.67 and the strip is expected
        // at 201.
        EXPECT_NEAR(panel->getStripFrame().size.width, static_cast<int>(c.cellsWide * cell + 0.5f), 1.0f)
            << c.ids;
        EXPECT_NEAR(panel->getStripFrame().origin.x, area->getPositionX() + c.shift * cell, 0.01f) << c.ids;
        ASSERT_NE(panel->getSkillTable(), nullptr);
        EXPECT_EQ(panel->getSkillTable()->getRowNumber(), c.skills) << c.ids;
        EXPECT_EQ(panel->getSkillTable()->getIsScroll(), c.scrolls) << c.ids;
        // Takes this panel off the popup layer before the next case adds its own.
        panel->removeFromParentAndCleanup(true);
    }
    row()->setSkillId("1001,1002");
    open();
    auto* first = dynamic_cast<SkillcfgInfo*>(panel->getSkills()->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSkillOrInterId(), "1001");
    EXPECT_EQ(first->getSkillName(), "烈火");
    // The skill's record carries the type of the general on offer, not just the skill's own id and
    // name.
    EXPECT_EQ(first->getGeneralType(), kType);
}

TEST_F(RecruitgMessageTest, TheCostIsRedAndPromptedAtThePriceShown) {
    // Has to come before open(), so that the panel shows the discounted cost.
    discount(); // 100 gold shows as 90
    // The three purses lie around the shown cost of 90 and below the list price of 100. With 95, a
    // check against the list price would wrongly prompt, while one against the shown cost sends
    // the request.
    const struct {
        int gold;
        bool redShown;
        bool sends;
    } cases[] = {
        {89, true, false},
        {90, false, true}, // exactly the discounted cost recruits
        {95, false, true}, // between the cost shown and the list price: not short
    };
    for (const auto& c : cases) {
        player()->setGold(c.gold);
        open();
        EXPECT_EQ(panel->getcosume()->getString(), std::string("90"));
        EXPECT_EQ(red(panel->getcosume()), c.redShown) << c.gold;
        // Taken for each case, since the requests of earlier cases stay in the count.
        const std::size_t before = game.countOf(RecruitgMessage::kRecruitType);
        panel->goToRecruitGeneral();
        EXPECT_EQ(panel->isRequestPending(), c.sends) << c.gold;
        // Read before the network is pumped again, so the reply can't have changed the purse yet.
        EXPECT_EQ(player()->getGold(), c.gold) << "nothing is taken before the reply";
        if (c.sends) {
            EXPECT_TRUE(pumpUntil([&] { return game.countOf(RecruitgMessage::kRecruitType) == before + 1; }));
        }
        // View 2 is the shortage prompt: it's expected exactly when no request goes out, here only
        // with 89 gold.
        EXPECT_EQ(panels()->getViewById(2) != nullptr, !c.sends) << c.gold;
        // Closed so that a prompt left from this case can't be taken for one of the next.
        panels()->close(2);
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(RecruitgMessageTest, AnAcceptedRecruitAddsTheGeneralTakesThePriceShownAndMarksTheOffer) {
    discount();
    player()->setGold(500);
    // In place before the recruit is sent, so the location reported when the reply lands is
    // recorded.
    LogoCalls logos;
    open();
    // Counted just before the press, so that the check below sees only the toast this recruit
    // adds.
    const size_t toasts = runningToasts().size();
    panel->goToRecruitGeneral();
    ASSERT_TRUE(recruited());
    EXPECT_EQ(logos.locations, std::vector<long>{3}) << "the hub hears the new general's location";
    EXPECT_EQ(game.messagesOfType(RecruitgMessage::kRecruitType)[0].paraNumber("GeneralType"), kType);
    // The recruit is told for 2 s.
    ASSERT_EQ(runningToasts().size(), toasts + 1);
    EXPECT_FLOAT_EQ(runningToasts().back()->getFadeTime(), 2.0f);
    // The scripted reply names the new general's id, 9, and his location, 3, the same location the
    // hub was told.
    GeneralModel* general = roster()->getGeneralFromID(9);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->getGeneralType(), kType);
    EXPECT_EQ(general->getGeneralLevel(), 1);
    EXPECT_EQ(general->getLocation(), 3);
    // His force and wit are compared with the base values in the row of his type.
    EXPECT_EQ(general->getForceValue(), row()->getForceBaseprop());
    EXPECT_EQ(general->getWitvalue(), row()->getIntelBaseprop());
    // 500 less the 90 shown, not less the list price of 100.
    EXPECT_EQ(player()->getGold(), 410);
}

TEST_F(RecruitgMessageTest, JCoinAndTheOtherCostTypesPayTheListPrice) {
    row()->setinviteCostType(3); // as laid out: no frame, cost or icon change
    player()->setJCoin(1000);
    // With no gold at all, the recruit can only go through if the purse checked is the JCoin one.
    player()->setGold(0);
    open();
    // Cost type 3 leaves the label without text, yet the price of 100 is still taken below: 1000
    // JCoin become 900.
    EXPECT_EQ(panel->getcosume()->getString(), std::string(""));
    panel->goToRecruitGeneral();
    ASSERT_TRUE(recruited());
    EXPECT_EQ(player()->getJCoin(), 900);
    EXPECT_EQ(player()->getGold(), 0);
}

TEST_F(RecruitgMessageTest, ARefusedRecruitChangesNothingAndTheNoGeneralReplyTakesNoCurrency) {
    // The second argument is the reply's result: 2 refuses, while the 1 used further down accepts.
    game.refuseWith(RecruitgMessage::kRecruitType, 2, R"({"-15007001":"No"})");
    player()->setGold(500);
    open();
    const size_t toasts = runningToasts().size();
    panel->goToRecruitGeneral();
    // The reply to a refusal also ends the pending request, which is what lets the same panel send
    // another below.
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(game.countOf(RecruitgMessage::kRecruitType), 1u);
    // The server's message, not a value of the reply's first member.
    ASSERT_TRUE(pumpUntil([&] { return runningToasts().size() == toasts + 1; }));
    EXPECT_EQ(runningToasts().back()->getText(), "No");
    // It stays a while: a fade-out of 2.0 s, not the helper's usual 0.2 s.
    EXPECT_FLOAT_EQ(runningToasts().back()->getFadeTime(), 2.0f);
    EXPECT_EQ(roster()->getGeneralSum(), 0);
    EXPECT_EQ(player()->getGold(), 500);
    EXPECT_EQ(roster()->getStoreGeneral(kSlot)->getGeneralState(), 0);
    // The panel stays open after a refusal, so the player can try again from it.
    EXPECT_NE(panel->getParent(), nullptr);
    // Accepted with no general record: an item instead, and no currency is taken.
    game.refuseWith(RecruitgMessage::kRecruitType, 1, "{}");
    panel->goToRecruitGeneral();
    // The refused request already counts as sent, so this wait ends only when the second reply
    // sets the offer's state to 1.
    ASSERT_TRUE(recruited());
    EXPECT_EQ(roster()->getGeneralSum(), 0);
    EXPECT_EQ(player()->getGold(), 500);
}

// The internal-affairs query goes beside the recruit: a recruit pressed while it is out leaves and lands.
TEST_F(RecruitgMessageTest, ARecruitPressedWhileTheBonusesAreAskedGoes) {
    player()->setGold(500);
    // Replies are held before the panel exists, so the opening query is still unanswered when the
    // recruit is pressed.
    game.holdReplies(true);
    // Built here and not through open(), which is meant to return with the query answered.
    panel = RecruitgMessage::create(7, kSlot);
    ASSERT_NE(panel.get(), nullptr);
    popup->addChild(panel.get());
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgMessage::kInternalAffairsType) == 1; }));
    EXPECT_FALSE(panel->hasInternalAffairs());
    panel->goToRecruitGeneral();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgMessage::kRecruitType) == 1; }));
    game.holdReplies(false);
    // Two replies were held, the query's and the recruit's: neither request kept the other from
    // leaving.
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(recruited());
    // The full price, as no discount is set: 500 less 100.
    EXPECT_EQ(player()->getGold(), 400);
    EXPECT_NE(roster()->getGeneralFromID(9), nullptr);
    // The recruit's reply doesn't displace the query's; the bonuses arrive as well.
    EXPECT_TRUE(panel->hasInternalAffairs());
}

TEST(RecruitgMessageGoodsTest, TheItemOfARecruitWithNoGeneralIsElevenAndTheTypeInTwoDigits) {
    // Two digits are the least, not the limit: 5 is padded to 05 and gives 1105, while 123 keeps
    // its three digits and gives 11123. Adding the type to 1100 would give 1223 there, so that
    // case tells the two rules apart.
    const struct { int type, goods; } cases[] = {{5, 1105}, {7, 1107}, {123, 11123}, {0, 1100}};
    for (const auto& c : cases)
        EXPECT_EQ(RecruitgMessage::goodsOfType(c.type), c.goods) << c.type;
}

TEST_F(RecruitgMessageTest, TheInternalAffairsRecordsAreKeptOnlyFromAnAcceptedReply) {
    open();
    ASSERT_TRUE(pumpUntil([&] { return panel->hasInternalAffairs(); }));
    EXPECT_EQ(panel->getInternalAffairs()->count(), 2u); // "Note" is no record
    auto* third = dynamic_cast<InternalAffairsModel*>(panel->getInternalAffairs()->objectForKey("3"));
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(third->getTotal(), 0.3f);
    panel->removeFromParentAndCleanup(true);
    // Set only after the first panel has its records, so the refusal meets the second panel's
    // query.
    game.refuseWith(RecruitgMessage::kInternalAffairsType, 2, R"({"-15110001":"No"})");
    open();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgMessage::kInternalAffairsType) == 2; }));
    // There is no event to wait for when nothing should happen, so the refusal is given a fixed
    // time to arrive.
    stepSeconds(0.3);
    EXPECT_FALSE(panel->hasInternalAffairs());
    EXPECT_EQ(panel->getInternalAffairs()->count(), 0u);
}

TEST_F(RecruitgMessageTest, ARecruitedOfferShowsTheDisabledCaptionAFifthLeftOfItsPlace) {
    // Set before open(), so that the panel is built on an offer already recruited.
    roster()->getStoreGeneral(kSlot)->setGeneralState(1);
    open();
    XButton* button = panel->getRecruitButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->getEnabled());
    const engine::Point place = panel->getdismissNode()->getPosition();
    // A button 100 wide stands 20 to the left of its node; its height on the panel stays the
    // node's.
    EXPECT_FLOAT_EQ(button->getPositionX(), place.x - button->getContentSize().width / 5);
    EXPECT_FLOAT_EQ(button->getPositionY(), place.y);
}

TEST_F(RecruitgMessageTest, OneSkillTipAtATimeAndATouchClosesIt) {
    row()->setSkillId("1001,1002");
    open();
    // The selection is called directly with no table: the index alone picks the skill.
    panel->TableListCellWithSelected(nullptr, 0);
    SkillDescribe* first = panel->getOpenTip();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), panel.get());
    panel->TableListCellWithSelected(nullptr, 1);
    ASSERT_NE(panel->getOpenTip(), nullptr);
    EXPECT_NE(panel->getOpenTip(), first);
    int tips = 0;
    // getOpenTip() knows only the current tip. Counting the children also finds an earlier one
    // that was replaced there but left on the panel.
    for (engine::Object* child : *panel->getChildren())
        if (dynamic_cast<SkillDescribe*>(child)) ++tips;
    EXPECT_EQ(tips, 1);
    stepSeconds(0.1); // the panel's touch registration takes effect
    testsupport::touchBegan(1, engine::Point(300, 300));
    testsupport::touchEnded(1, engine::Point(300, 300));
    EXPECT_EQ(panel->getOpenTip(), nullptr);
    // An index outside the list opens nothing.
    panel->TableListCellWithSelected(nullptr, 5);
    EXPECT_EQ(panel->getOpenTip(), nullptr);
}

TEST_F(RecruitgMessageTest, AnEmptySlotShowsAnEmptyPanelThatRecruitsNothing) {
    // The offers fill slots 0 and 1, so slot 2 has none to show.
    panel = RecruitgMessage::create(7, 2);
    ASSERT_NE(panel.get(), nullptr);
    popup->addChild(panel.get());
    EXPECT_EQ(panel->getSkills()->count(), 0u);
    panel->goToRecruitGeneral();
    // Gives a request time to reach the peer, had one been sent, before the count is checked.
    stepSeconds(0.3);
    EXPECT_EQ(game.countOf(RecruitgMessage::kRecruitType), 0u);
}

TEST_F(RecruitgMessageTest, TheStoreReplacesTheSlotsItIsGivenAndKeepsTheRest) {
    Array* three = Array::create();
    for (const char* t : {"101", "102", "103"})
        three->addObject(String::create(t));
    roster()->setStoreGeneral(three);
    // Kept to show that the shorter list leaves slot 2 with the same object, not an equal new one.
    RecruitModel* third = roster()->getStoreGeneral(2);
    Array* two = Array::create();
    for (const char* t : {"104", "105"})
        two->addObject(String::create(t));
    roster()->setStoreGeneral(two);
    EXPECT_EQ(roster()->getStoreGeneral(0)->getGeneralType(), 104);
    EXPECT_EQ(roster()->getStoreGeneral(1)->getGeneralType(), 105);
    EXPECT_EQ(roster()->getStoreGeneral(2), third);
    // An index past the last slot gives null, so callers have to check for it.
    EXPECT_EQ(roster()->getStoreGeneral(3), nullptr);
}

// The hall's store is given again while the recruit is out (or after its time-out), another type in the
// slot at another price: the reply marks the offer that was asked for and takes the price shown then;
// the new offer stays unrecruited. A refusal leaves both as they were.
TEST_F(RecruitgMessageTest, ARecruitLandsOnTheOfferAskedForAtItsPriceWhenTheStoreChanges) {
    GeneralConfig* other = Singleton<GeneralConfigList>::instance()->getGeneralFromType(101);
    ASSERT_NE(other, nullptr);
    other->setinviteCostType(1);
    // The new offer costs 300 against 100 for the one asked for. Of 1000 gold, 900 must remain;
    // 700 would mean the price was read from the slot when the reply came.
    other->setPrice(300);
    for (const auto& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(c.name);
        // The peer's answer is set anew for each timing, so a refusal scripted in one round
        // doesn't carry over to the next.
        if (!c.refused)
            game.clearScript(RecruitgMessage::kRecruitType);
        else
            game.refuseWith(RecruitgMessage::kRecruitType, 2, R"({"-15007001":"No"})");
        offer(kType);
        player()->setGold(1000);
        open();
        // The second offer() drops this model from the store; the reference keeps it alive so its
        // state can be read after the reply.
        const engine::RefPtr<RecruitModel> asked(roster()->getStoreGeneral(kSlot));
        const std::size_t sent = game.countOf(RecruitgMessage::kRecruitType);
        // Held from before the press, so the reply can't land until the store has changed.
        game.holdReplies(true);
        panel->goToRecruitGeneral();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(RecruitgMessage::kRecruitType) == sent + 1; }));
        if (c.afterTimeOut) {
            // One second past the limit, so the panel has given the request up and the reply comes
            // late.
            stepSeconds(BaseView::requestTimeout() + 1);
            ASSERT_FALSE(panel->isRequestPending());
        }
        offer(101);
        RecruitModel* now = roster()->getStoreGeneral(kSlot);
        // Makes sure the slot holds another object, without which the two state checks below would
        // contradict each other or prove nothing.
        ASSERT_NE(now, asked.get());
        game.holdReplies(false);
        // Only the recruit's reply is held, as open() had its query answered before the hold.
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        EXPECT_FALSE(panel->isRequestPending());
        EXPECT_EQ(asked->getGeneralState(), c.refused ? 0 : 1);
        EXPECT_EQ(now->getGeneralState(), 0);
        EXPECT_EQ(player()->getGold(), c.refused ? 1000 : 900);
        // The panel may have left its parent by itself once the reply landed, so it's removed only
        // if it's still attached.
        if (panel->getParent()) panel->removeFromParentAndCleanup(true);
        // Clears the remaining popups, so that the next timing starts without them.
        panels()->removeAllView();
        settle();
    }
}
