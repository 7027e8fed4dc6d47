// The strengthening page over loopback: strengthening once and by one key, the evolution with its
// result popup, the local cost checks, the refusals, the rolling gains and the display states; its rules
// as tables.
#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/model/BuildListModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"
#include "gems/views/showTipWithAttributes.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "inventory/views/EquipCell.h"
#include "net/base/CJsonReader.h"
#include "smithy/DexterousEquip.h"
#include "smithy/SmithyViewIds.h"
#include "smithy/StrengEquipAnm.h"
#include "smithy/StrengthenPanel.h"
#include "ui/LoadingView.h"
#include "ui/MessagePrompt.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include "inventory/EquipNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using State = StrengthenPanel::DisplayState;

// The marker for a missing label differs from an empty text, so a label that was not built cannot
// pass as a cleared one.
std::string textOf(const engine::LabelTTF* label) {
    return label ? label->getString() : "<none>";
}

// Plays the page against a game peer that keeps its own pieces and purse. record() reads the
// client's side and game.equip() the peer's, so a test can check that both agree, or set them
// apart on purpose to get a refusal. Requests are counted per message type, and waitRequest waits
// for the count given to it.
class StrengthenPanelTest : public EquipNetTest {
protected:
    void SetUp() override {
        EquipNetTest::SetUp();
        guide = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(guide);
        global()->setGuideLayer(guide);
        // General 11 wears 41 (a helmet, type 1001) and 42 (a weapon, type 1003); 12 wears nothing.
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
            dynamic_cast<engine::Array*>(CJsonReader::CJsonToObjectHaveInt(
                R"([{"GeneralId":"11","GeneralType":"101","HelmetId":"41","WeaponId":"42"},)"
                R"({"GeneralId":"12","GeneralType":"102"}])")));
    }
    // Pieces 41 and 42 at these levels, with force 100 on 41; n of goods 1716 on both sides.
    void ownPieces(int level41, int level42, int items) {
        Piece a = piece(41, 1001, 11, {0, 0, 0}, level41);
        a.force = 100;
        own({a, piece(42, 1003, 11, {0, 0, 0}, level42)}, {{1716, items}});
        // The page works on a copy of the hub's counts, which own() does not fill here, so they
        // are set separately. A test that wants the two sides to differ calls hubCounts again
        // afterwards.
        hubCounts(items);
    }
    // The hub's goods counts the page copies: n of goods 1716.
    static void hubCounts(int items) {
        engine::Dictionary* counts = engine::Dictionary::create();
        counts->setObject(engine::String::create(std::to_string(items)), "1716");
        Singleton<BuildListModel>::instance()->setEquipPropDic(counts);
    }
    // The global selection is a row in the list of generals and not a general's id, so tests
    // translate the id here. An unknown id gives -1.
    static int rowOf(int generalId) {
        engine::Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
        for (unsigned i = 0; i < all->count(); ++i)
            if (static_cast<GeneralModel*>(all->objectAtIndex(i))->getGeneralId() == generalId)
                return static_cast<int>(i);
        return -1;
    }
    StrengthenPanel* open(int equipId = 41) {
        // The general has to be selected before the page fills itself in sendMsgStrengthenSum, and
        // the piece is chosen last, once the slots are there. toClickCell takes the piece's id
        // wrapped in an Integer, as a tap on a slot would pass it.
        global()->setSelectGenInfo(rowOf(11));
        StrengthenPanel* page = StrengthenPanel::create();
        popup->addChild(page);
        page->sendMsgStrengthenSum();
        page->toClickCell(engine::Integer::create(equipId));
        return page;
    }
    static EquipModel* record(int id) { return equips()->getEquipModelById(id); }
    std::size_t toastCount() const { return runningToasts().size(); }

    engine::Layer* guide = nullptr;
};

TEST(StrengthenRules, TheRollTakesItsStepsFromTheMeasuredTick) {
    // The cases fit half a second divided by the tick, cut to a whole number and raised to at
    // least 1: 0.5 / 0.102 is 4.9 and gives 4, 0.5 / 0.7 gives 0 and becomes 1. A zero or negative
    // tick also gives one step.
    const struct {
        float dt;
        int steps;
    } cases[] = {{0.125f, 4}, {0.1f, 5}, {0.102f, 4}, {0.25f, 2},
                 {0.5f, 1},   {0.7f, 1}, {0.0f, 1},   {-1.0f, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(StrengthenPanel::rollSteps(c.dt), c.steps) << c.dt;
}

TEST(StrengthenRules, TheDisplayStateFollowsTheLevelTheLimitAndTheCeiling) {
    // The ceiling of 299 is looked at before the limit: 298 of 10 evolves, but 299 of 10 is at the
    // maximum. The last row guards the width of the level: 65536 + 9 cut to 16 bits would be 9,
    // which would wrongly allow strengthening.
    const struct {
        int level, limit;
        State state;
    } cases[] = {{0, 10, State::Strengthen},  {9, 10, State::Strengthen},      {10, 10, State::Evolve},
                 {11, 10, State::Evolve},     {298, 400, State::Strengthen},   {298, 10, State::Evolve},
                 {299, 400, State::Maximum},  {299, 10, State::Maximum},       {65535, 10, State::Maximum},
                 {65536, 10, State::Maximum}, {65536 + 9, 400, State::Maximum}};
    for (const auto& c : cases)
        EXPECT_EQ(StrengthenPanel::stateOf(c.level, c.limit), c.state) << c.level << " of " << c.limit;
}

TEST(StrengthenRules, TheTierSuffixNeedsQualitySixAndALevelOfAHundred) {
    // From level 200 on, the key's number is three higher than from level 100: part 3 goes from 1
    // to 4, part 6 from 3 to 6, and parts 1 and 5 share 2 and 5. Parts 0 and 7 have no suffix, and
    // neither has a level of 99 or a quality of 5.
    const struct {
        int quality, part, level;
        const char* key;
    } cases[] = {{6, 3, 150, "EquipStrengLevel1"},
                 {6, 3, 200, "EquipStrengLevel4"},
                 {6, 3, 99, ""},
                 {5, 3, 250, ""},
                 {6, 6, 100, "EquipStrengLevel3"},
                 {6, 6, 230, "EquipStrengLevel6"},
                 {6, 1, 100, "EquipStrengLevel2"},
                 {6, 5, 201, "EquipStrengLevel5"},
                 {6, 7, 150, ""},
                 {6, 0, 150, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(StrengthenPanel::suffixKey(c.quality, c.part, c.level), c.key)
            << c.quality << "/" << c.part << "/" << c.level;
}

TEST_F(StrengthenPanelTest, ACostAboveAHundredThousandIsWrittenInTenThousands) {
    // "preTimes" is "消耗{S0}x{S1}", "MillionContent" "万".
    const struct {
        // An amount of exactly 100000 is still written in full. Above it the amount is divided by
        // 10000 and cut, not rounded: 259999 becomes 25, not 26.
        int amount;
        const char* text;
    } cases[] = {{9999, "消耗铜钱x9999"},
                 {100000, "消耗铜钱x100000"},
                 {100001, "消耗铜钱x10万"},
                 {259999, "消耗铜钱x25万"}};
    for (const auto& c : cases)
        EXPECT_EQ(StrengthenPanel::costText("铜钱", c.amount), c.text) << c.amount;
}

TEST_F(StrengthenPanelTest, StrengtheningOnceRaisesTheLevelAndSpendsWhatTheReplySays) {
    ownPieces(0, 0, 5);
    StrengthenPanel* page = open();
    ASSERT_EQ(page->getSelectedEquipId(), 41);
    EXPECT_EQ(page->getDisplayState(), State::Strengthen);
    ASSERT_TRUE(page->getOnceButton()->getEnabled());
    page->toStrengthenEquip();
    // The button goes off and the shield comes up within the call itself, before any answer, so a
    // second press cannot slip in between.
    EXPECT_FALSE(page->getOnceButton()->getEnabled());
    EXPECT_TRUE(page->getShieldLayer()->isTouchEnabled());
    ASSERT_TRUE(waitRequest(page, StrengthenPanel::kStrengthenType, 1));
    // Level 1 of quality 1 costs 50 copper on both sides; force grows by 1 a level.
    EXPECT_EQ(record(41)->getStrengthenLv(), 1);
    EXPECT_EQ(record(41)->getAddForce(), 101);
    EXPECT_EQ(player()->getCopper(), 4950);
    EXPECT_EQ(game.equip().copper(), 4950);
    EXPECT_EQ(game.equip().piece(41)->level, 1);
    // The reply has arrived, but the gains are still rolling, and the top layer blocks touches
    // until they end.
    EXPECT_TRUE(top->isTouchEnabled());
    // The gains end after 0.6 s: the shield and the top layer let touches through again.
    stepSeconds(0.7, 0.1f);
    EXPECT_FALSE(page->getShieldLayer()->isTouchEnabled());
    EXPECT_FALSE(top->isTouchEnabled());
    EXPECT_TRUE(page->getOnceButton()->getEnabled());
}

// The roll never reaches its end when the page goes mid-roll: its going lets the top layer go, and a
// spinner up meanwhile keeps its own block.
TEST_F(StrengthenPanelTest, APageGoneMidRollLeavesTheTopLayerToTheOthers) {
    ownPieces(0, 0, 5);
    // The page is opened twice on the same peer, whose request count goes on, so the second round
    // waits for request 2.
    for (const bool spinner : {false, true}) {
        SCOPED_TRACE(spinner ? "with the spinner up" : "alone");
        StrengthenPanel* page = open();
        page->toStrengthenEquip();
        ASSERT_TRUE(waitRequest(page, StrengthenPanel::kStrengthenType, spinner ? 2 : 1));
        ASSERT_TRUE(top->isTouchEnabled()) << "the gains roll";
        // The spinner blocks the same top layer. The page going away must undo its own block and
        // not the spinner's.
        if (spinner) Singleton<LoadingView>::instance()->showLoading();
        page->removeFromParentAndCleanup(true);
        EXPECT_EQ(top->isTouchEnabled(), spinner);
        // Runs past the moment the roll would have ended, to show that nothing of the removed page
        // changes the layer later.
        stepSeconds(0.7, 0.1f);
        EXPECT_EQ(top->isTouchEnabled(), spinner);
        if (spinner) Singleton<LoadingView>::instance()->closeLoading();
        EXPECT_FALSE(top->isTouchEnabled());
    }
}

TEST_F(StrengthenPanelTest, TheSpentGoodsIdsOfTheReplyAreReadInRangeNeverWrapped) {
    // Copper is goods 3: 2^32 + 3 and 2^64 + 3 name some other goods, not copper; -50 spends nothing.
    const std::pair<const char*, int> cases[] = {{R"({"Cost":{"Coin":{"4294967299":50}}})", 5000},
                                                 {R"({"Cost":{"Coin":{"18446744073709551619":50}}})", 5000},
                                                 {R"({"Cost":{"Coin":{"3":-50}}})", 5000},
                                                 {R"({"Cost":{"Coin":{"3":50}}})", 4950}};
    ownPieces(0, 0, 5);
    StrengthenPanel* page = open();
    ASSERT_NE(page, nullptr);
    for (auto [body, copper] : cases) {
        player()->setCopper(5000);
        // Scripts the reply's body, so the cost comes from the case and not from the peer's own
        // reckoning.
        game.accept(StrengthenPanel::kStrengthenType, body);
        // The count is taken before the press, so the wait below asks for exactly one more
        // request.
        const std::size_t sent = game.countOf(StrengthenPanel::kStrengthenType);
        page->toStrengthenEquip();
        ASSERT_TRUE(waitRequest(page, StrengthenPanel::kStrengthenType, sent + 1)) << body;
        EXPECT_EQ(player()->getCopper(), copper) << body;
        // Lets the gains finish, so the next case starts from a page that is free again.
        stepSeconds(0.7, 0.1f);
    }
}

TEST_F(StrengthenPanelTest, OneKeyRaisesTheConfiguredLevelsAndIsRefusedNearTheLimit) {
    ownPieces(0, 0, 5);
    ASSERT_EQ(global()->getOneKeyStrengthenTimes(), 10);
    StrengthenPanel* page = open();
    // Levels 1 to 10 of quality 1: 50 x (1 + ... + 10) copper.
    EXPECT_EQ((page->countOneKeyCost()), (std::array<int, 2>{2750, 0}));
    ASSERT_TRUE(page->getOneKeyButton()->getEnabled());
    // The reply sets level, force and copper together: ten levels at 1 force each lead from 100 to
    // 110, and 5000 - 2750 leaves 2250 copper.
    page->toStrengthenEquipS();
    ASSERT_TRUE(waitRequest(page, StrengthenPanel::kStrengthenType, 1));
    EXPECT_EQ(record(41)->getStrengthenLv(), 10);
    EXPECT_EQ(record(41)->getAddForce(), 110);
    EXPECT_EQ(player()->getCopper(), 2250);
    EXPECT_EQ(game.equip().piece(41)->level, 10);
    stepSeconds(0.7, 0.1f);
    // Level 10 is the limit of type 1001, so the page now offers the evolution instead of more
    // strengthening.
    EXPECT_EQ(page->getDisplayState(), State::Evolve);
    EXPECT_FALSE(page->getOneKeyButton()->getEnabled());
    EXPECT_TRUE(page->getEvolveButton()->getEnabled());

    // At level 1 with a limit of 10, ten more levels do not fit: refused here, nothing sent.
    record(41)->setStrengthenLv(1);
    page->showEquipInfo(41);
    EXPECT_FALSE(page->getOneKeyButton()->getEnabled());
    // The direct call goes round the disabled button, so the method's own check has to refuse. The
    // count of 1 below is the request from the first press.
    page->toStrengthenEquipS();
    settle();
    EXPECT_EQ(game.countOf(StrengthenPanel::kStrengthenType), 1u);
}

TEST_F(StrengthenPanelTest, ShowingAPieceSetsTheTextureFormatAndRedrawsTheNameInEveryQuality) {
    ownPieces(0, 0, 5);
    StrengthenPanel* page = open();
    ASSERT_NE(page, nullptr);
    // Left otherwise by another screen: showing the piece sets both back.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA4444);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(true);
    page->showEquipInfo(41);
    EXPECT_EQ(engine::Texture2D::defaultAlphaPixelFormat(), engine::Texture2D::PixelFormat::RGBA8888);
    EXPECT_FALSE(engine::Texture2D::getPVRImagesHavePremultipliedAlpha());
    engine::LabelTTF* label = engine::LabelTTF::create("name", "Arial", 12);
    for (int quality : {0, 1, 6, 7}) {
        const unsigned int before = label->getTextureRebuildCount();
        page->showEquipNameColor(label, quality);
        EXPECT_GT(label->getTextureRebuildCount(), before) << quality;
    }
}

TEST_F(StrengthenPanelTest, AtTheLimitStrengtheningOnceShowsTheLimitAndSendsNothing) {
    ownPieces(10, 0, 5);
    StrengthenPanel* page = open();
    const std::size_t before = toastCount();
    page->toStrengthenEquip();
    // Gives a wrongly sent request time to arrive; a count of zero taken at once would prove
    // nothing.
    settle();
    EXPECT_EQ(game.countOf(StrengthenPanel::kStrengthenType), 0u);
    EXPECT_EQ(toastCount(), before + 1);
}

TEST_F(StrengthenPanelTest, ACopperShortageAsksForWhatIsMissingAndTheGoodsTheCountsLackAreHeldZero) {
    ownPieces(0, 0, 0);
    player()->setCopper(30);
    StrengthenPanel* page = open();
    EXPECT_EQ(page->getCostColour(1), 1006);
    page->toStrengthenEquip();
    auto* prompt = dynamic_cast<MessagePrompt*>(panels()->getPanelById(ViewIds::kGoodsNotEnough));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getValue(), 20); // 50 needed, 30 held
    // The weapon (quality 2) also needs one 1716, which the counts do not name.
    player()->setCopper(5000);
    const std::size_t before = toastCount();
    // Choosing the weapon redraws the cost lines for its own needs. The copper now suffices, so
    // the refusal comes from the goods and is a toast instead of the prompt.
    page->toClickCell(engine::Integer::create(42));
    EXPECT_EQ(page->getCostColour(2), 1006);
    page->toStrengthenEquip();
    settle();
    EXPECT_EQ(game.countOf(StrengthenPanel::kStrengthenType), 0u);
    EXPECT_EQ(toastCount(), before + 1);
}

TEST_F(StrengthenPanelTest, CopperEqualToTheCostIsPayableAndOneLessIsNot) {
    ownPieces(0, 0, 5);
    // The first two rows stand on both sides of the cost of 50, so a strict comparison in place of
    // an inclusive one fails at the first.
    const struct { int copper, colour; } cases[] = {{50, 28}, {49, 1006}, {5000, 28}};
    for (const auto& c : cases) {
        // The copper is set before the page opens, so the cost lines are drawn with this case's
        // amount.
        player()->setCopper(c.copper);
        StrengthenPanel* page = open();
        EXPECT_EQ(page->getCostColour(1), c.colour) << c.copper;
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(StrengthenPanelTest, ARefusedStrengthenChangesNothingAndGivesTheButtonBack) {
    ownPieces(0, 0, 5);
    // The client still believes it has 5000 copper. Its own check passes, the request goes out,
    // and the refusal comes from the peer.
    game.equip().setPurse(1000, 0); // the server's purse is empty
    StrengthenPanel* page = open();
    page->toStrengthenEquip();
    ASSERT_TRUE(waitRequest(page, StrengthenPanel::kStrengthenType, 1));
    EXPECT_EQ(record(41)->getStrengthenLv(), 0);
    EXPECT_EQ(record(41)->getAddForce(), 100);
    EXPECT_EQ(player()->getCopper(), 5000);
    // A refusal starts no roll, so shield and button are back without any time passing.
    EXPECT_FALSE(page->getShieldLayer()->isTouchEnabled());
    EXPECT_TRUE(page->getOnceButton()->getEnabled());
    EXPECT_EQ(TableRow(page->getGoodsCounts()).integer("1716"), 5);
}

// The shield swallows every touch on the panel while a strengthening is out: unanswered it goes at the
// request's time-out (a late answer still raises the piece), and one that cannot leave never holds it.
TEST_F(StrengthenPanelTest, AnUnansweredOrUnsentStrengthenGivesThePanelBack) {
    ownPieces(0, 0, 5);
    StrengthenPanel* page = open();
    ASSERT_TRUE(page->getOnceButton()->getEnabled());
    // The peer takes requests in but keeps its answers, which is why the wait below looks at the
    // received count and not at a finished exchange.
    game.holdReplies(true);
    page->toStrengthenEquip();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(StrengthenPanel::kStrengthenType) == 1; }));
    EXPECT_TRUE(page->getShieldLayer()->isTouchEnabled());
    // Brackets the time-out: one second before it the shield still stands, and two seconds later,
    // one past it, the shield is gone although no answer came.
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_TRUE(page->getShieldLayer()->isTouchEnabled());
    stepSeconds(2);
    EXPECT_FALSE(page->getShieldLayer()->isTouchEnabled());
    EXPECT_TRUE(page->getOnceButton()->getEnabled());
    EXPECT_EQ(record(41)->getStrengthenLv(), 0);
    game.holdReplies(false);
    // The answer comes after the page has given up waiting. It is still applied to the piece, and
    // its gains roll as usual, so the shield has to be released once more at their end.
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return record(41)->getStrengthenLv() == 1; }));
    stepSeconds(0.7, 0.1f);
    EXPECT_FALSE(page->getShieldLayer()->isTouchEnabled());
    EXPECT_TRUE(page->getOnceButton()->getEnabled());

    // Without a connection the send fails inside the call, so the shield must be down again
    // immediately after it, with no time stepped.
    ASSERT_TRUE(dropGameConnection());
    page->toStrengthenEquip();
    EXPECT_FALSE(page->getShieldLayer()->isTouchEnabled());
    EXPECT_TRUE(page->getOnceButton()->getEnabled());
}

// Each request acts on the piece it was sent for. The selection moves while it is out, and for a late
// answer again after its time-out; the reply then raises (or evolves) that piece, whose slot shows it,
// and no other; a refusal changes neither, and the panel is the player's again in every case.
TEST_F(StrengthenPanelTest, AReplyActsOnThePieceItsRequestWasForWhereverTheSelectionWent) {
    enum class Press { Once, OneKey, Evolve };
    const struct {
        const char* name;
        Press press;
        bool late;
        bool refused;
        // What piece 41 and the purse must show after the reply. Out of 5000 copper one level
        // takes 50, ten levels take 2750 and the evolution takes 1000; a refusal leaves all three
        // as they were.
        int level41, type41, copper;
    } cases[] = {{"once", Press::Once, false, false, 1, 1001, 4950},
                 {"once, late", Press::Once, true, false, 1, 1001, 4950},
                 {"one key", Press::OneKey, false, false, 10, 1001, 2250},
                 {"one key, late", Press::OneKey, true, false, 10, 1001, 2250},
                 {"evolve", Press::Evolve, false, false, 0, 1101, 4000},
                 {"evolve, late", Press::Evolve, true, false, 0, 1101, 4000},
                 {"once refused", Press::Once, false, true, 0, 1001, 5000},
                 {"evolve refused, late", Press::Evolve, true, true, 10, 1001, 5000}};
    // General 11 also wears 43, an armour (type 1002).
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        CJsonReader::CJsonToObjectHaveInt(R"([{"GeneralId":"11","GeneralType":"101","HelmetId":"41",)"
                                          R"("WeaponId":"42","ArmourId":"43"}])")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each piece at its limit for the evolution (10, 20 and 10), else at level 0.
        const bool evolve = c.press == Press::Evolve;
        Piece a = piece(41, 1001, 11, {0, 0, 0}, evolve ? 10 : 0);
        a.force = 100;
        // The three pieces are either all at their limits or all at level 0. Whichever one is on
        // show at the end, the same button must then be usable, which the last checks rely on.
        own({a, piece(42, 1003, 11, {0, 0, 0}, evolve ? 20 : 0),
             piece(43, 1002, 11, {0, 0, 0}, evolve ? 10 : 0)},
            {{1716, 5}});
        hubCounts(5);
        player()->setCopper(5000);
        // Client and peer are both given their copper anew, since the case before may have spent
        // some on either side.
        game.equip().setPurse(1000, 5000);
        const long long type = evolve ? StrengthenPanel::kEvolveType : StrengthenPanel::kStrengthenType;
        // A scripted refusal would stay for later cases, so the cases that expect success clear
        // it.
        if (c.refused)
            game.refuse(type, R"({"-16008009":"Not now"})");
        else
            game.clearScript(type);
        StrengthenPanel* page = open(41);
        ASSERT_EQ(page->getSelectedEquipId(), 41);
        const std::size_t sent = game.countOf(type);
        // Holding the answer opens the gap in which the selection moves; otherwise the reply could
        // arrive first and the case would prove nothing.
        game.holdReplies(true);
        if (c.press == Press::Once) page->toStrengthenEquip();
        if (c.press == Press::OneKey) page->toStrengthenEquipS();
        if (c.press == Press::Evolve) page->EquipEvolution();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == sent + 1; }));
        page->toClickCell(engine::Integer::create(42));
        int shown = 42;
        // The page has given up on the request by now, and the selection moves a second time, so a
        // late reply meets neither the piece it was sent for nor the one chosen while it was still
        // awaited.
        if (c.late) {
            stepSeconds(BaseView::requestTimeout() + 1);
            page->toClickCell(engine::Integer::create(43));
            shown = 43;
        }
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        stepSeconds(0.7, 0.1f);
        EXPECT_EQ(record(41)->getStrengthenLv(), c.level41);
        EXPECT_EQ(record(41)->getEquipType(), c.type41);
        EXPECT_EQ(player()->getCopper(), c.copper);
        // The pieces chosen meanwhile must keep the level and type they were given: a reply
        // applied to the current selection would show up in one of them.
        EXPECT_EQ(record(42)->getStrengthenLv(), evolve ? 20 : 0);
        EXPECT_EQ(record(42)->getEquipType(), 1003);
        EXPECT_EQ(record(43)->getStrengthenLv(), evolve ? 10 : 0);
        EXPECT_EQ(record(43)->getEquipType(), 1002);
        // The helmet's slot shows the piece as the reply left it; the piece on show stays on show.
        ASSERT_NE(page->getSlotCell(1), nullptr);
        // Slot 1 holds the helmet, 2 the armour and 3 the weapon. The helmet's slot has to be
        // redrawn although it is no longer the selected one.
        EXPECT_EQ(textOf(page->getSlotCell(1)->look().level()), "+" + std::to_string(c.level41));
        EXPECT_EQ(page->getSelectedEquipId(), shown);
        EXPECT_TRUE(page->getSlotCell(shown == 42 ? 3 : 2)->look().hasLight());
        EXPECT_FALSE(page->getSlotCell(1)->look().hasLight());
        // The player can go on with the piece on show.
        EXPECT_FALSE(page->getShieldLayer()->isTouchEnabled());
        EXPECT_FALSE(top->isTouchEnabled());
        EXPECT_TRUE(evolve ? page->getEvolveButton()->getEnabled() : page->getOnceButton()->getEnabled());
        // The evolution's popup lives on the guide layer and not under the page, so it is taken
        // away separately before the page goes.
        page->removeEvotionAnima();
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(StrengthenPanelTest, EveryKeyOfTheGainedPropertiesIsStored) {
    ownPieces(0, 0, 5);
    const struct {
        const char* suitPro;
        int p1, p2, p3;
    } cases[] = {{R"({"Property2":305})", 0, 305, 0},
                 {R"({"Property1":7,"Property3":9})", 7, 0, 9},
                 {R"({"Property2":0})", 0, 0, 0}};
    std::size_t sent = 0;
    for (const auto& c : cases) {
        // Resets the pieces, so that a property stored by the case before cannot pass for this
        // one's. A key the reply leaves out is expected to read 0.
        ownPieces(0, 0, 5);
        StrengthenPanel* page = open();
        game.equip().setSuitPro(c.suitPro);
        page->toStrengthenEquip();
        ASSERT_TRUE(waitRequest(page, StrengthenPanel::kStrengthenType, ++sent)) << c.suitPro;
        EXPECT_EQ(record(41)->getPropertyId(1), c.p1) << c.suitPro;
        EXPECT_EQ(record(41)->getPropertyId(2), c.p2) << c.suitPro;
        EXPECT_EQ(record(41)->getPropertyId(3), c.p3) << c.suitPro;
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(StrengthenPanelTest, TheGainsRollInStepsOfTheMeasuredTick) {
    // Ten levels of force growth 1 from a force of 100. Ticks of 0.125 s give four steps of 2.5; a tick
    // a hair longer than 0.1 s gives four steps too, and the roll ends at 0.5 s with the piece redrawn.
    const struct {
        // Shown values are cut to whole numbers while the sum keeps its half: 102.5, 105, 107.5
        // and 110 read as 102, 105, 107 and 110. The second case needs a fifth tick because four
        // ticks of 0.1001 end before 0.5 s; that tick shows the redrawn piece.
        float dt;
        std::vector<std::string> shown;
    } cases[] = {{0.125f, {"+ 102", "+ 105", "+ 107", "+ 110"}},
                 {0.1001f, {"+ 102", "+ 105", "+ 107", "+ 110", "+ 110"}},
                 {0.25f, {"+ 105", "+ 110"}}};
    std::size_t sent = 0;
    for (const auto& c : cases) {
        ownPieces(0, 0, 5);
        // Ten levels cost 2750, so a second round would not be payable from what the first one
        // left. Both purses are filled again.
        player()->setCopper(5000);
        game.equip().setPurse(1000, 5000);
        StrengthenPanel* page = open();
        page->toStrengthenEquipS();
        ASSERT_TRUE(waitRequest(page, StrengthenPanel::kStrengthenType, ++sent));
        ASSERT_GE(page->getRollIncreases()->count(), 1u);
        // The first entry is the whole gain in force over the ten levels; the steps shown below
        // are parts of it.
        EXPECT_EQ(static_cast<engine::String*>(page->getRollIncreases()->objectAtIndex(0))->getString(),
                  "10");
        // Takes the page's own timer off, so the ticks passed in by hand are the only ones and
        // their length is exact.
        page->unschedule(schedule_selector(StrengthenPanel::updataChangeDigital));
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            page->updataChangeDigital(c.dt);
            shown.push_back(textOf(page->getRowValue(0)));
        }
        EXPECT_EQ(shown, c.shown) << c.dt;
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(StrengthenPanelTest, EvolvingAtTheLimitTurnsThePieceAndShowsThePopup) {
    ownPieces(10, 0, 5);
    // The peer sends property 12 back with the evolution. The popup lists it, while the piece
    // itself does not store it at its new quality.
    game.equip().setSuitPro(R"({"Property1":0,"Property2":12,"Property3":0})");
    StrengthenPanel* page = open();
    ASSERT_TRUE(page->getEvolveButton()->getEnabled());
    page->EquipEvolution();
    ASSERT_TRUE(waitRequest(page, StrengthenPanel::kEvolveType, 1));
    EquipModel* piece = record(41);
    EXPECT_EQ(piece->getEquipType(), 1101);
    EXPECT_EQ(piece->getStrengthenLv(), 0);
    // The new type's base force, though the old strengthened value was higher.
    EXPECT_EQ(piece->getAddForce(), 10);
    // 1101 is quality 2: no property skill is taken.
    EXPECT_EQ(piece->getPropertyId(2), 0);
    // The evolution is paid on the client as well: 1000 copper and one piece of goods 1716, from 5
    // down to 4.
    EXPECT_EQ(player()->getCopper(), 4000);
    EXPECT_EQ(TableRow(page->getGoodsCounts()).integer("1716"), 4);
    EXPECT_EQ(game.equip().piece(41)->type, 1101);
    auto* result = dynamic_cast<StrengEquipAnm*>(guide->getChildByTag(StrengEquipAnm::kTag));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(textOf(result->getName()), "精铁头盔");
    EXPECT_EQ(result->getRows(), (std::vector<int>{12}));
    // Ends the display and takes the popup off the guide layer, where it would otherwise outlast
    // the page.
    page->removeEvotionAnima();
    EXPECT_EQ(guide->getChildByTag(StrengEquipAnm::kTag), nullptr);
}

// The evolution's gains are base less bonus: a bonus of INT_MIN gains the most int holds, never a wrap.
TEST_F(StrengthenPanelTest, TheEvolutionsGainsOfBonusesAtTheBottomOfTheRangeSaturate) {
    ownPieces(10, 0, 5);
    StrengthenPanel* page = open();
    EquipModel* piece = record(41);
    // A base value of 0 or more minus INT_MIN is at least 2147483648, one more than an int can
    // hold.
    piece->setForce(INT_MIN);
    piece->setWit(INT_MIN);
    piece->setLeader(INT_MIN);
    piece->setSpeed(INT_MIN);
    // These setters add to what is held. A piece with a bonus of 100 stands 100 above the bottom
    // after the first round, and the second round takes it down to INT_MIN.
    for (int i = 0; i < 2; ++i) { // the adders saturate at INT_MIN whatever the piece held
        piece->setAddAttack(INT_MIN);
        piece->setAddLife(INT_MIN);
        piece->setAddDefense(INT_MIN);
    }
    page->showEvolutionValue(0, 0);
    ASSERT_NE(page->getGainLabel(0), nullptr);
    EXPECT_EQ(textOf(page->getGainLabel(0)), "2147483647");
}

TEST_F(StrengthenPanelTest, AnEvolvedPieceTakesTheBaseValuesWhateverThirtyTwoBitBonusesItHeld) {
    ownPieces(10, 0, 5);
    StrengthenPanel* page = open();
    EquipModel* piece = record(41);
    // Bonuses at both ends of the range: an evolution that adjusted the old values by a difference
    // could overflow or land off the base, whereas setting the new type's values cannot.
    piece->setAddAttack(INT_MIN);
    piece->setAddLife(INT_MAX);
    piece->setAddDefense(INT_MIN + 1);
    page->EquipEvolution();
    ASSERT_TRUE(waitRequest(page, StrengthenPanel::kEvolveType, 1));
    ASSERT_EQ(piece->getEquipType(), 1101);
    // The expected values are read from the new type's row, so the test holds whatever numbers the
    // table has.
    EquipConfig* base = goods()->getEquipCfgByType(1101);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(piece->getAddAttack(), base->getAddAttack());
    EXPECT_EQ(piece->getAddLife(), base->getAddLift());
    EXPECT_EQ(piece->getAddDefense(), base->getAddDefense());
    page->removeEvotionAnima();
}

TEST_F(StrengthenPanelTest, ARefusedEvolutionKeepsThePiece) {
    ownPieces(10, 0, 0); // the peer has no 1716 to take
    // The page's counts say 5 while the peer has none, so the local check lets the request out and
    // the peer refuses it.
    hubCounts(5);
    StrengthenPanel* page = open();
    page->EquipEvolution();
    ASSERT_TRUE(waitRequest(page, StrengthenPanel::kEvolveType, 1));
    EXPECT_EQ(record(41)->getEquipType(), 1001);
    EXPECT_EQ(record(41)->getStrengthenLv(), 10);
    EXPECT_TRUE(page->getEvolveButton()->getEnabled());
    EXPECT_EQ(guide->getChildByTag(StrengEquipAnm::kTag), nullptr);
}

TEST_F(StrengthenPanelTest, AGuideStepSixOneKeyReportsTheStepOverTheWire) {
    ownPieces(0, 0, 5);
    ::guide()->updateNewTask(6, 0);
    StrengthenPanel* page = open();
    page->toStrengthenEquipS();
    ASSERT_TRUE(waitRequest(page, StrengthenPanel::kStrengthenType, 1));
    // The report of the guide step is a second message, sent after the strengthening's reply, so
    // it needs its own time to arrive.
    settle();
    // One report goes out, and it names step 6, the one just done; the local guide has already
    // moved on to 7.
    ASSERT_EQ(game.countOf(13006), 1u);
    EXPECT_EQ(game.messagesOfType(13006)[0].paraNumber("GuideProcessId"), 6);
    EXPECT_EQ(::guide()->getNewTaskProcessid(), 7);
}

TEST_F(StrengthenPanelTest, TheSlotsShowTheGeneralsPiecesAndATapChoosesOne) {
    ownPieces(3, 0, 5);
    StrengthenPanel* page = open();
    ASSERT_NE(page->getSlotCell(1), nullptr);
    // A slot's cell value is the id of the piece in it, and 0 means the slot is empty.
    EXPECT_EQ(page->getSlotCell(1)->getCellValue(), 41);
    EXPECT_EQ(page->getSlotCell(3)->getCellValue(), 42);
    EXPECT_EQ(page->getSlotCell(2)->getCellValue(), 0);
    EXPECT_TRUE(page->getSlotCell(1)->look().hasLight());
    page->toClickCell(engine::Integer::create(page->getSlotCell(3)->getCellValue()));
    EXPECT_EQ(page->getSelectedEquipId(), 42);
    // The slot's number is published globally along with the choice: the weapon's slot is 3.
    EXPECT_EQ(global()->getSlecectEquipIndex(), 3);
    EXPECT_TRUE(page->getSlotCell(3)->look().hasLight());
    EXPECT_FALSE(page->getSlotCell(1)->look().hasLight());
    // An empty slot changes nothing.
    page->toClickCell(engine::Integer::create(page->getSlotCell(2)->getCellValue()));
    EXPECT_EQ(page->getSelectedEquipId(), 42);
}

TEST_F(StrengthenPanelTest, TheLookUpButtonOpensTheAttributeTipOfTheChosenPieceBelowItsLeft) {
    ownPieces(3, 0, 5);
    StrengthenPanel* page = open();
    // Looks through the page's children anew at each call, so it sees the tip appear and
    // disappear. It gives null when there is none.
    auto tipOf = [page] {
        showTipWithAttributes* found = nullptr;
        for (engine::Object* child : *page->getChildren())
            if (auto* tip = dynamic_cast<showTipWithAttributes*>(child)) found = tip;
        return found;
    };
    ASSERT_NE(page->getLookUpButton(), nullptr);
    ASSERT_EQ(tipOf(), nullptr);
    // A real tap on the button's centre instead of a call to its handler, so the button's own
    // wiring is covered too.
    testsupport::tap(1, testsupport::centreOf(page->getLookUpButton()));
    showTipWithAttributes* tip = tipOf();
    ASSERT_NE(tip, nullptr);
    // The piece's own record: its level 3 and its force 100 on the first line.
    EXPECT_EQ(textOf(tip->slotLabel(3)), "+3");
    EXPECT_EQ(textOf(tip->slotLabel(11)), "+ 100");
    EXPECT_EQ(textOf(tip->slotLabel(4)), goods()->getAwardConfigByClassAndType(1, 1001)->getAwardName());
    // The anchor counts for the position only when it is not ignored. With x at 1.01 the tip ends
    // a hundredth of its width to the left of the node, and with y at 1 its top is level with the
    // node and it hangs below.
    EXPECT_FALSE(tip->isIgnoreAnchorPointForPosition());
    EXPECT_FLOAT_EQ(tip->getAnchorPoint().x, 1.01f);
    EXPECT_FLOAT_EQ(tip->getAnchorPoint().y, 1.0f);
    EXPECT_FLOAT_EQ(tip->getPositionX(), page->getLookUpNode()->getPositionX());
    EXPECT_FLOAT_EQ(tip->getPositionY(), page->getLookUpNode()->getPositionY());
    // The next touch anywhere takes it away and reaches nothing else.
    testsupport::tap(2, engine::Point(1, 1));
    EXPECT_EQ(tipOf(), nullptr);
}

TEST_F(StrengthenPanelTest, WithNoPieceChosenTheLookUpButtonOpensNothing) {
    ownPieces(3, 0, 5);
    // General 12 wears nothing.
    global()->setSelectGenInfo(rowOf(12));
    // The open() helper is not used because it selects general 11 and a piece; here the page must
    // come up with nothing chosen.
    StrengthenPanel* page = StrengthenPanel::create();
    popup->addChild(page);
    page->sendMsgStrengthenSum();
    ASSERT_EQ(page->getSelectedEquipId(), 0);
    page->showSuitTip();
    for (engine::Object* child : *page->getChildren())
        EXPECT_EQ(dynamic_cast<showTipWithAttributes*>(child), nullptr);
}

TEST_F(StrengthenPanelTest, TheStripScrollsOnlyWithMoreThanThreeGenerals) {
    const struct {
        int generals;
        bool scrolls;
    } cases[] = {{3, false}, {4, true}};
    for (const auto& c : cases) {
        // Builds a roster of the wanted length, with general ids from 11 and types from 101
        // upwards. Three generals stay still and four scroll, which fixes the border on both
        // sides.
        std::string roster = "[";
        for (int i = 0; i < c.generals; ++i)
            roster += (i ? "," : "") + std::string(R"({"GeneralId":")") + std::to_string(11 + i) +
                      R"(","GeneralType":")" + std::to_string(101 + i) + R"("})";
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
            dynamic_cast<engine::Array*>(CJsonReader::CJsonToObjectHaveInt((roster + "]").c_str())));
        global()->setSelectGenInfo(0);
        StrengthenPanel* page = StrengthenPanel::create();
        popup->addChild(page);
        page->sendMsgStrengthenSum();
        ASSERT_NE(page->getGeneralTable(), nullptr);
        EXPECT_EQ(page->getGeneralTable()->getRowNumber(), c.generals);
        EXPECT_EQ(page->getGeneralTable()->getIsScroll(), c.scrolls) << c.generals;
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(StrengthenPanelTest, TheEvolutionTaskPointsAtTheFirstPieceAtItsLimitOrEnds) {
    TaskIndexController* tasks = ::tasks();
    const struct {
        int level42;
        bool found;
    } cases[] = {{20, true}, {19, false}};
    for (const auto& c : cases) {
        // The helmet at level 3 is below its limit of 10 in both cases, so the outcome hangs on
        // the weapon alone: 20 reaches its limit, 19 misses it by one.
        ownPieces(3, c.level42, 5);
        // These marks are in place before the walk through the generals starts. A walk that finds
        // a piece leaves "markflag" at 101, and one that finds none sets it to 0.
        tasks->setNumbyTag("markflag", 101);
        tasks->setNumbyTag("t_tag", 2);
        tasks->setNumbyTag("tabtag", 1);
        global()->setSelectGenInfo(0);
        StrengthenPanel* page = StrengthenPanel::create();
        popup->addChild(page);
        page->sendMsgStrengthenSum();
        page->TraversalGeneral();
        if (c.found) {
            // The weapon (42, type 1003, limit 20) is at its limit; the helmet (41, limit 10) is not.
            EXPECT_EQ(global()->getSlecectEquipId(), 42);
            EXPECT_EQ(page->getSelectedEquipId(), 42);
            EXPECT_NE(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
            EXPECT_EQ(tasks->getNumbyTag("markflag"), 101);
        } else {
            // With nothing to point at, no hand is put on the guide layer.
            EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
            EXPECT_EQ(tasks->getNumbyTag("markflag"), 0);
        }
        tasks->removeAndUpdate();
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(StrengthenPanelTest, TheEvolutionGainsAreTheTypesBaseLessTheBonusesAndEndCleared) {
    // 41 (type 1001: base force 5, wit 3, leader 4) has force 100 and no wit or leader.
    ownPieces(10, 0, 5);
    StrengthenPanel* page = open();
    ASSERT_EQ(page->getSelectedEquipId(), 41);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(page->getArrow(i), nullptr) << i;
    page->showEvolutionValue(0, 0);
    // Force would fall by 95: no gain and no arrow; wit and leader take the first two labels.
    EXPECT_FALSE(page->getArrow(0)->isVisible());
    // Arrows and labels are placed differently: an arrow belongs to its property, so wit and
    // leader light arrows 1 and 2, while the gains are packed from label 0 on without a gap for
    // the missing force.
    EXPECT_TRUE(page->getArrow(1)->isVisible());
    EXPECT_TRUE(page->getArrow(2)->isVisible());
    EXPECT_EQ(textOf(page->getGainLabel(0)), "3");
    EXPECT_EQ(textOf(page->getGainLabel(1)), "4");
    // Clears all three arrows and labels, also those that were not in use, and leaves the chosen
    // piece as it is.
    page->showEvolutionUpdataValue();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(page->getArrow(i)->isVisible()) << i;
        EXPECT_EQ(textOf(page->getGainLabel(i)), "") << i;
    }
    EXPECT_EQ(page->getSelectedEquipId(), 41);
}

TEST_F(StrengthenPanelTest, SpentAmountsAtTheEdgesOfThirtyTwoBitsNeitherOverflowNorGoBelowZero) {
    ownPieces(0, 0, 5);
    StrengthenPanel* page = open();
    // The player's copper has a limit of its own, so a huge refund stops there, while the goods
    // count stops at INT_MAX.
    const int limit = player()->getCopperLimit();
    // The same spent amount is tried on the copper and on goods 1716. Spending 120 of 100 stops at
    // 0, and a negative amount adds: -20 turns 100 into 120. For INT_MIN even the negation does
    // not fit in an int, so it has to be handled without wrapping.
    const struct {
        int copper, spent, copperAfter;
        int held, heldAfter;
    } cases[] = {{100, 30, 70, 50, 20},   {100, 120, 0, 5, 0},
                 {100, INT_MAX, 0, 5, 0}, {100, INT_MIN, limit, 5, INT_MAX},
                 {100, -20, 120, 5, 25},  {0, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        player()->setCopper(c.copper);
        page->subStrengGoodsNum(3, c.spent);
        EXPECT_EQ(player()->getCopper(), c.copperAfter) << c.spent;
        page->getGoodsCounts()->setObject(engine::String::create(std::to_string(c.held)), "1716");
        page->subStrengGoodsNum(1716, c.spent);
        EXPECT_EQ(TableRow(page->getGoodsCounts()).integer("1716"), c.heldAfter) << c.spent;
    }
}

// Strengthen once, choose another general on the re-roll tab and come back: the page shows, marks and
// strengthens a piece of the general it shows, not the piece the reply kept.
TEST_F(StrengthenPanelTest, BackFromTheRerollTabThePageActsOnAPieceOfTheGeneralShown) {
    // General 12 wears 43, an armour (type 1002).
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        CJsonReader::CJsonToObjectHaveInt(R"([{"GeneralId":"11","GeneralType":"101","HelmetId":"41",)"
                                          R"("WeaponId":"42"},{"GeneralId":"12","GeneralType":"102",)"
                                          R"("ArmourId":"43"}])")));
    own({piece(41, 1001, 11), piece(42, 1003, 11), piece(43, 1002, 12)}, {{1716, 5}});
    hubCounts(5);
    global()->setSelectGenInfo(rowOf(11));
    // Opened through the panel manager instead of the helper, because the fault would lie between
    // the two tabs and needs the real tab view that holds both pages.
    ASSERT_TRUE(panels()->open(ViewIds::kStrengthen));
    auto* tab = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kStrengthen));
    ASSERT_NE(tab, nullptr);
    auto* page = dynamic_cast<StrengthenPanel*>(tab->getViewByIndex(0));
    auto* reroll = dynamic_cast<DexterousEquip*>(tab->getViewByIndex(1));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(reroll, nullptr);
    ASSERT_EQ(page->getSelectedEquipId(), 41);
    // Kept to show later that the detail really changed to another piece.
    const std::string helmetName = textOf(page->getequipName());
    page->toStrengthenEquip();
    ASSERT_TRUE(waitRequest(page, StrengthenPanel::kStrengthenType, 1));
    stepSeconds(0.7, 0.1f); // the gains' roll ends
    ASSERT_EQ(record(41)->getStrengthenLv(), 1);

    tab->clickLabelHadler(tab->getTabBtnByIndex(1));
    // The re-roll tab changes the general that both pages share. The strengthening page is hidden
    // at this moment and has to catch up when it is shown again.
    reroll->selectGeneral(rowOf(12));
    ASSERT_EQ(reroll->getSlotCell(2)->getCellValue(), 43);
    tab->clickLabelHadler(tab->getTabBtnByIndex(0));
    ASSERT_EQ(tab->getCurrentIndex(), 0);

    // The detail, the mark and the slots are general 12's.
    EXPECT_EQ(page->getSelectedEquipId(), 43);
    // General 12 wears no helmet, so the slot that held piece 41 must now be empty.
    EXPECT_EQ(page->getSlotCell(1)->getCellValue(), 0);
    EXPECT_EQ(page->getSlotCell(2)->getCellValue(), 43);
    EXPECT_TRUE(page->getSlotCell(2)->look().hasLight());
    // The other five slots: a mark left behind on the helmet's slot would be caught here.
    for (int part : {1, 3, 4, 5, 6}) {
        EXPECT_FALSE(page->getSlotCell(part)->look().hasLight()) << part;
    }
    const std::string armourName = goods()->getAwardConfigByClassAndType(1, 1002)->getAwardName();
    // If both pieces had the same name, the comparison below would pass without proving a change.
    ASSERT_NE(armourName, helmetName);
    EXPECT_EQ(textOf(page->getequipName()), armourName);
    // And the next strengthening goes to that piece.
    const std::size_t sent = game.countOf(StrengthenPanel::kStrengthenType);
    page->toStrengthenEquip();
    ASSERT_TRUE(waitRequest(page, StrengthenPanel::kStrengthenType, sent + 1));
    // The request itself names the piece, so this shows what the page sent and not just which
    // record rose afterwards.
    EXPECT_EQ(game.messagesOfType(StrengthenPanel::kStrengthenType).back().paraNumber("EquipId"), 43);
    EXPECT_EQ(record(43)->getStrengthenLv(), 1);
    // Piece 41 keeps the one level from the first press; a second one would mean the page still
    // acted on the old piece.
    EXPECT_EQ(record(41)->getStrengthenLv(), 1);
    stepSeconds(0.7, 0.1f);
}

} // namespace
