/*
 * Drives the training panel of the generals against a loopback game peer, whose replies can be
 * scripted, refused or held. A training in mode 1 brings a result that the player must keep with a
 * second request, while modes 2 and 3 apply theirs by themselves after half a second. Many tests
 * therefore choose another general, let the request time out or remove the panel between those
 * steps, and check that the result reaches the general it belongs to, once. The rest covers
 * prices, the selection panel, the guide hand, the tips, the name line and the strip of generals.
 * Roster, bag, player and stored training options are shared by the process, so the fixtures and
 * tests set what they rely on.
 */
#include "GameHooks.h"
#include "buildings/InteriorBonusController.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "generals/GeneralStrip.h"
#include "generals/GeneralTrain.h"
#include "generals/GeneralTrainTip.h"
#include "generals/RecruitgMessage.h"
#include "generals/TrainSelect.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/ReplyTimings.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {
engine::Object* json(const std::string& text) {
    return CJsonReader::CJsonToObject(text.c_str());
}

// Gives an empty string when the file cannot be opened.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

// One change applied to a trained value and to the stat behind it, with the limit of the trained
// value.
struct ChangeCase {
    int trained, value, change, limit;
    int expectedTrained, expectedValue;
};

class GeneralTrainChange : public ::testing::TestWithParam<ChangeCase> {};

// The two numbers part ways at the bounds. 95 + 10 stops at the limit of 100, while the stat takes
// the whole 10 and goes from 60 to 70. 2 - 5 stops at 0, while the stat still falls to 55.
TEST_P(GeneralTrainChange, TheTrainedValueStaysWithinItsLimitTheStatMovesByTheWholeChange) {
    const ChangeCase& c = GetParam();
    const auto [trained, value] = GeneralTrain::applyChange(c.trained, c.value, c.change, c.limit);
    EXPECT_EQ(trained, c.expectedTrained);
    EXPECT_EQ(value, c.expectedValue);
}

INSTANTIATE_TEST_SUITE_P(Clamps, GeneralTrainChange,
                         ::testing::Values(ChangeCase{95, 60, 10, 100, 100, 70},
                                           ChangeCase{2, 60, -5, 100, 0, 55},
                                           ChangeCase{50, 60, 3, 100, 53, 63},
                                           ChangeCase{1, 60, -1, 100, 0, 59},
                                           ChangeCase{100, 60, 0, 100, 100, 60}));

// Opens training panels on the sample roster with the peer ready to answer. The tests reach the
// panel through the member, which open() replaces.
class GeneralTrainTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        loadRoster();
        // The tests count on these three generals and their sorted order, so a sample that failed
        // to load stops them here.
        ASSERT_EQ(roster()->getGeneralSum(), 3);
        // Far more than any sample training charges, so that only tests which lower it see a
        // shortage.
        player()->setJCoin(50000);
    }
    // The sample's three generals, as records of their own.
    void loadRoster() {
        // Parses the sample anew on each call, so changes made to the records by an earlier case
        // are gone. Pointers to earlier records must not be used afterwards.
        auto* reply = json(fileText(std::string(VELMO_TEST_DATA) + "/generals/15013.json"));
        roster()->updateGeneralListInfo(
            dynamic_cast<engine::Array*>(static_cast<engine::Dictionary*>(reply)->objectForKey("Generals")));
    }
    void TearDown() override {
        // The panel goes before the base takes down what it was shown on.
        panel = nullptr;
        PanelNetTest::TearDown();
    }
    GeneralListModel* roster() { return Singleton<GeneralListModel>::instance(); }
    // Modes 1, 2 and 3 train with military resource, gold and cards. Roster and bag must be ready
    // before the call, since the panel chooses its general as it opens.
    GeneralTrain* open(int mode, long building = 77) {
        panel = engine::RefPtr<GeneralTrain>::adopt(new GeneralTrain(building, mode));
        popup->addChild(panel.get());
        return panel.get();
    }
    // Waits in two steps: pending alone could read false before the request has left. count is the
    // total received since the test began, so a second request of a type needs 2 here.
    bool replied(long long type, std::size_t count = 1) {
        return pumpUntil([&] { return game.countOf(type) >= count; }) &&
               pumpUntil([&] { return !panel->isRequestPending(); });
    }
    engine::RefPtr<GeneralTrain> panel;
};

TEST_F(GeneralTrainTest, TheGeneralAtTheBuildingIsShownFirstAndTheIndexIsClamped) {
    // General 2 is stationed nowhere; the sorted roster is 1 (formation), 3 (assisting), 2.
    GeneralModel* two = roster()->getGeneralFromID(2);
    // Set before the panel opens: general 2 is last in the sorted order, so he can be shown first
    // only because of his building.
    two->setLocation(44);
    open(1, 44);
    EXPECT_EQ(GeneralTrain::getCurrentIndex(), 2);
    EXPECT_EQ(panel->currentGeneral(), two);
    // 9 is past the end and becomes 2, the last index of three generals.
    panel->getStrip()->setSelectedIndex(9);
    EXPECT_EQ(panel->getStrip()->getSelectedIndex(), 2);
}

TEST_F(GeneralTrainTest, AnEmptyRosterShowsAnEmptyPanel) {
    // A null list empties the roster.
    roster()->updateGeneralListInfo(nullptr);
    open(1);
    EXPECT_EQ(panel->currentGeneral(), nullptr);
    EXPECT_EQ(panel->getStrip()->getCount(), 0);
    // With no general shown, a press on train must not reach the server.
    panel->toTrainClick();
    EXPECT_EQ(game.countOf(GeneralTrain::kTrainType), 0u);
}

// A general, the stored training count and the price the panel has to show for both together.
struct CostCase {
    int generalId;
    int storedCount;
    int expected;
};

class GeneralTrainCost : public GeneralTrainTest, public ::testing::WithParamInterface<CostCase> {};

// The price is that of the row the general's trained sum falls into, times the stored count: for
// general 1 the row of 1000 with a count of 10 gives 10000.
TEST_P(GeneralTrainCost, TheCostRowOfTheTrainedSumTimesTheCount) {
    GeneralModel* general = roster()->getGeneralFromID(GetParam().generalId);
    // A sum larger than the table covers uses the price of the last row, 30000, and not 0.
    if (GetParam().generalId == 3) general->setTrainForceValue(5000); // beyond every row
    // The count is stored outside the panel, so it has to be set before the panel works out its
    // price.
    GeneralTrain::setTrainSet("TrainNum", GetParam().storedCount);
    open(1);
    engine::Array* shown = roster()->getAllGeneralInfoByState(false);
    // The strip shows the generals in this sorted order, so the place in the list is also the
    // index to choose.
    panel->getStrip()->choose(static_cast<int>(shown->indexOfObject(general)));
    EXPECT_EQ(panel->currentGeneral(), general);
    EXPECT_EQ(panel->getCommonConsume(0), GetParam().expected);
    // A stored 0 reads back as 1; that is why the first case costs 1000 and not nothing.
    EXPECT_EQ(GeneralTrain::getTrainSetbyStr("TrainNum"),
              GetParam().storedCount == 0 ? 1 : GetParam().storedCount);
}

// General 1 has trained 10 (row 1000), general 2 101 (row 2000), general 3 beyond every row (30000).
INSTANTIATE_TEST_SUITE_P(Rows, GeneralTrainCost,
                         ::testing::Values(CostCase{1, 0, 1000}, CostCase{1, 10, 10000}, CostCase{2, 1, 2000},
                                           CostCase{3, 1, 30000}));

TEST_F(GeneralTrainTest, TheBuildingsInteriorBonusTakesItsShareOffTheCostThroughTheCity) {
    // The technology takes a quarter off training copper (interior type 10); general 1 costs 1000 once.
    Singleton<InteriorBonusController>::instance()->setInteriorInfo(
        static_cast<engine::Dictionary*>(json(R"({"10":{"Tech":"0.25"}})")));
    GeneralTrain::setTrainSet("TrainNum", 1);
    open(1);
    GeneralModel* general = roster()->getGeneralFromID(1);
    engine::Array* shown = roster()->getAllGeneralInfoByState(false);
    panel->getStrip()->choose(static_cast<int>(shown->indexOfObject(general)));
    ASSERT_EQ(panel->currentGeneral(), general);
    EXPECT_EQ(panel->getCommonConsume(0), 750);
    // Without the city's port no bonus applies.
    installCityPort(nullptr);
    // The panel is the same as before: the bonus is asked for at the time of the call, so the
    // price changes as soon as the port is gone.
    EXPECT_EQ(panel->getCommonConsume(0), 1000);
    // The port was taken out for the whole process, so the hooks are installed again before other
    // tests run.
    installGameHooks();
}

TEST_F(GeneralTrainTest, AResultIsAppliedOnlyWhenTheKeepIsAccepted) {
    // Switches on options 1, 3 and 5, which the request has to carry as 10101.
    for (int n = 1; n <= 5; ++n)
        GeneralTrain::setTrainSet("TrainOpt" + std::to_string(n), n % 2);
    open(1);
    GeneralModel* general = panel->currentGeneral();
    ASSERT_EQ(general->getGeneralId(), 1);
    panel->toTrainClick();
    ASSERT_TRUE(replied(GeneralTrain::kTrainType));
    const auto sent = game.messagesOfType(GeneralTrain::kTrainType)[0];
    // The request names the general by id. CoinType does not equal the panel's mode: mode 1 sends
    // 2.
    EXPECT_EQ(sent.paraNumber("GeneralId"), 1);
    EXPECT_EQ(sent.paraNumber("CoinType"), 2);
    EXPECT_EQ(sent.paraText("TrainOpt"), "10101");
    EXPECT_EQ(sent.paraNumber("TrainNum"), 1);
    // The charge is the one in the reply, 100, and not the 1000 the panel had worked out.
    EXPECT_EQ(player()->getJCoin(), 50000 - 100);
    EXPECT_TRUE(panel->arrowsShown());
    EXPECT_EQ(panel->getArrowLabel(3)->getString(), std::string("2")); // leader -2: down, without sign
    EXPECT_EQ(general->getForceValue(), 60);                           // not before the keep
    EXPECT_TRUE(panel->getKeepButton()->getEnabled());

    // The first keep is refused: the stats must not move, and the player must be able to train
    // again.
    game.refuseWith(GeneralTrain::kKeepType, 2, R"({"-15011001":"No"})");
    panel->toSaveClick();
    ASSERT_TRUE(replied(GeneralTrain::kKeepType));
    EXPECT_EQ(general->getForceValue(), 60);
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());

    // The refused result is still on offer, so it can be kept with a second request without
    // training again.
    game.accept(GeneralTrain::kKeepType, "{}");
    panel->toSaveClick();
    ASSERT_TRUE(replied(GeneralTrain::kKeepType, 2));
    // The result adds 3 to force and takes 2 from the leader value. The stat and its trained part
    // move together, and the trained leader value ends at 0, the lowest it can be.
    EXPECT_EQ(general->getForceValue(), 63);
    EXPECT_EQ(general->getTrainForceValue(), 7);
    EXPECT_EQ(general->getLeaderValue(), 53);
    EXPECT_EQ(general->getTrainLeaderValue(), 0);
    EXPECT_EQ(general->getWitvalue(), 55);
    // Once applied, the result is no longer on offer, so it cannot be kept a second time.
    EXPECT_FALSE(panel->arrowsShown());
    EXPECT_FALSE(panel->getKeepButton()->getEnabled());
}

// The keep turns the train button off by hand: unanswered, it comes back at the time-out with the keep
// still on offer (a late acceptance still applies the result); not sent, it never goes.
TEST_F(GeneralTrainTest, AnUnansweredOrUnsentKeepGivesTrainBack) {
    // The whole test uses one panel, first with a keep that is answered too late and then with one
    // that cannot be sent.
    open(1);
    GeneralModel* general = panel->currentGeneral();
    panel->toTrainClick();
    ASSERT_TRUE(replied(GeneralTrain::kTrainType));
    ASSERT_TRUE(panel->arrowsShown());
    game.accept(GeneralTrain::kKeepType, "{}");
    // From here the keep reaches the peer, but its acceptance stays there.
    game.holdReplies(true);
    panel->toSaveClick();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralTrain::kKeepType) == 1; }));
    EXPECT_FALSE(panel->getTrainButton()->getEnabled());
    // One second short of the time-out the button must still be off; the two seconds after that
    // carry the clock past it.
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_FALSE(panel->getTrainButton()->getEnabled());
    stepSeconds(2);
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
    EXPECT_TRUE(panel->getKeepButton()->getEnabled());
    EXPECT_EQ(general->getForceValue(), 60);
    game.holdReplies(false);
    // The acceptance arrives after the panel stopped waiting, and the result must still be
    // applied: 60 goes to 63.
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return general->getForceValue() == 63; }));
    EXPECT_FALSE(panel->arrowsShown());

    panel->toTrainClick();
    ASSERT_TRUE(replied(GeneralTrain::kTrainType, 2));
    ASSERT_TRUE(panel->arrowsShown());
    // With the connection gone the keep fails at once, so the button is checked straight after the
    // press and without any waiting.
    ASSERT_TRUE(dropGameConnection());
    panel->toSaveClick();
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
    EXPECT_TRUE(panel->getKeepButton()->getEnabled());
}

TEST_F(GeneralTrainTest, AReplyAskingMoreThanThePlayerHoldsChangesNothing) {
    // The asked 60000 is above the 50000 the player holds, so the reply counts as no result
    // although it was accepted: no charge, no arrows and nothing to keep.
    game.accept(
        GeneralTrain::kTrainType,
        R"({"TrainForce":"3","TrainLeader":"1","TrainSpeed":"0","TrainWit":"1","CostValue":"60000"})");
    open(1);
    panel->toTrainClick();
    ASSERT_TRUE(replied(GeneralTrain::kTrainType));
    EXPECT_EQ(player()->getJCoin(), 50000);
    EXPECT_FALSE(panel->arrowsShown());
    EXPECT_FALSE(panel->getKeepButton()->getEnabled());
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
}

TEST_F(GeneralTrainTest, ARefusedTrainingEnablesTrainAgainAndChangesNothing) {
    // A refused training must cost nothing and give the train button back.
    game.refuseWith(GeneralTrain::kTrainType, 2, R"({"-15010001":"No"})");
    open(1);
    panel->toTrainClick();
    ASSERT_TRUE(replied(GeneralTrain::kTrainType));
    EXPECT_EQ(player()->getJCoin(), 50000);
    EXPECT_FALSE(panel->arrowsShown());
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
}

TEST_F(GeneralTrainTest, TooLittleMilitaryResourceSendsNothing) {
    // One below the 1000 that a single training of general 1 costs.
    player()->setJCoin(999);
    open(1);
    panel->toTrainClick();
    // Leaves time for a message to arrive; right after the press the count would be 0 in any case.
    stepSeconds(0.2);
    EXPECT_EQ(game.countOf(GeneralTrain::kTrainType), 0u);
}

TEST_F(GeneralTrainTest, ChoosingAnotherGeneralDropsAnUnkeptResult) {
    open(1);
    panel->toTrainClick();
    ASSERT_TRUE(replied(GeneralTrain::kTrainType));
    ASSERT_TRUE(panel->arrowsShown());
    // In mode 1 a result lives only as long as its general is shown. Choosing him again does not
    // bring it back, as the last check shows.
    panel->getStrip()->choose(1);
    EXPECT_FALSE(panel->arrowsShown());
    EXPECT_FALSE(panel->getKeepButton()->getEnabled());
    panel->getStrip()->choose(0);
    EXPECT_FALSE(panel->getKeepButton()->getEnabled());
}

// Adds what a training with cards needs: two cards 1101 in the bag and general 3 at the panel's
// building.
class GeneralTrainCardTest : public GeneralTrainTest {
protected:
    void SetUp() override {
        GeneralTrainTest::SetUp();
        bag()->setBackPackListInfo(static_cast<engine::Dictionary*>(json(
            R"({"Size":"40","GS":{"1":{"BagId":"1","GoodsType":"2","GoodsId":"1101","GoodsNum":"2"}}})")));
        // General 3 (quality 4) stands at the training building, so the card panel shows it first.
        roster()->getGeneralFromID(3)->setLocation(77);
    }
};

// The time is moved in steps of 0.1. After 0.4 seconds the half second has not passed and force is
// 60; after 0.6 it has, and force is 63 with one card spent. The further second shows that nothing
// is applied twice.
TEST_F(GeneralTrainCardTest, ACardResultIsAppliedHalfASecondLaterOnce) {
    open(3);
    GeneralModel* general = panel->currentGeneral();
    ASSERT_EQ(panel->getCardsHeld(), 2);
    panel->toTrainClick();
    ASSERT_TRUE(replied(GeneralTrain::kTrainType));
    // Mode 3 sends CoinType 3.
    EXPECT_EQ(game.messagesOfType(GeneralTrain::kTrainType)[0].paraNumber("CoinType"), 3);
    EXPECT_TRUE(GeneralTrain::isResultPending());
    stepSeconds(0.4, 0.1f);
    EXPECT_EQ(general->getForceValue(), 60);
    stepSeconds(0.2, 0.1f);
    EXPECT_EQ(general->getForceValue(), 63);
    EXPECT_EQ(panel->getCardsHeld(), 1);
    stepSeconds(1.0, 0.1f);
    EXPECT_EQ(general->getForceValue(), 63);
}

TEST_F(GeneralTrainCardTest, ChoosingAnotherGeneralFirstAppliesTheResultToItsOwnerAtOnce) {
    open(3);
    GeneralModel* trained = panel->currentGeneral();
    panel->toTrainClick();
    ASSERT_TRUE(replied(GeneralTrain::kTrainType));
    // General 3 stands second in the sorted roster, so choosing 0 is a real change of general.
    ASSERT_EQ(GeneralTrain::getCurrentIndex(), 1);
    // The choice does not wait for the half second: the result goes to the trained general at
    // once, before the panel turns to the other one.
    panel->getStrip()->choose(0);
    EXPECT_EQ(trained->getForceValue(), 63);
    GeneralModel* other = panel->currentGeneral();
    ASSERT_NE(other, trained);
    // Noted after the choice, so that a delay running out later and hitting the general now shown
    // would be seen.
    const int otherForce = other->getForceValue();
    stepSeconds(1.0, 0.1f);
    EXPECT_EQ(trained->getForceValue(), 63);
    EXPECT_EQ(other->getForceValue(), otherForce);
}

TEST_F(GeneralTrainCardTest, ACardResultArrivingAfterAnotherChoiceSpendsTheTrainedGeneralsCard) {
    // General 1 becomes a type whose card is 1102, five of them held.
    roster()->getGeneralFromID(1)->setGeneralType(105);
    bag()->setBackPackListInfo(static_cast<engine::Dictionary*>(
        json(R"({"Size":"40","GS":{"1":{"BagId":"1","GoodsType":"2","GoodsId":"1101","GoodsNum":"2"},)"
             R"("2":{"BagId":"2","GoodsType":"2","GoodsId":"1102","GoodsNum":"5"}}})")));
    BackPackModelList* bag = ::bag();
    open(3);
    GeneralModel* trained = panel->currentGeneral();
    ASSERT_EQ(trained->getGeneralId(), 3);
    // The reply is kept back until the other general has been chosen, so at its arrival the panel
    // shows general 1.
    game.holdReplies(true);
    panel->toTrainClick();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralTrain::kTrainType) == 1; }));
    panel->getStrip()->choose(0);
    ASSERT_EQ(panel->currentGeneral()->getGeneralId(), 1);
    EXPECT_EQ(panel->getCardsHeld(), 5);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    stepSeconds(0.6, 0.1f);
    EXPECT_EQ(trained->getForceValue(), 63);
    // Card 1101 of the trained general falls from 2 to 1. The five cards 1102 of the general on
    // show stay untouched.
    EXPECT_EQ(bag->getPropModelByCarType(1101)->getGoodsNum(), 1);
    EXPECT_EQ(bag->getPropModelByCarType(1102)->getGoodsNum(), 5);
    // The count shown stays the chosen general's.
    EXPECT_EQ(panel->getCardsHeld(), 5);
}

// A gold or card result still waiting for its half second when the page leaves the stage (a close, a
// window's removal, a scene change) is applied then, once.
TEST_F(GeneralTrainCardTest, AResultWaitingWhenThePageLeavesTheStageIsAppliedThenOnce) {
    player()->setGold(100000);
    // Cards and gold share the delay, but only mode 3 spends a card, hence the two different
    // counts expected below.
    for (const int mode : {3, 2}) {
        SCOPED_TRACE(mode == 3 ? "card" : "gold");
        bag()->setBackPackListInfo(static_cast<engine::Dictionary*>(json(
            R"({"Size":"40","GS":{"1":{"BagId":"1","GoodsType":"2","GoodsId":"1101","GoodsNum":"2"}}})")));
        GeneralModel* general = roster()->getGeneralFromID(3);
        // Both rounds use the same record, so the 3 points of the first round are taken back
        // before the second.
        general->setForceValue(60);
        open(mode);
        ASSERT_EQ(panel->currentGeneral(), general);
        const std::size_t sent = game.countOf(GeneralTrain::kTrainType);
        panel->toTrainClick();
        ASSERT_TRUE(replied(GeneralTrain::kTrainType, sent + 1));
        ASSERT_TRUE(GeneralTrain::isResultPending());
        // Well inside the half second, so the result is still waiting when the panel is removed.
        stepSeconds(0.2, 0.1f);
        EXPECT_EQ(general->getForceValue(), 60);
        // The fixture still holds a reference, so the panel outlives its removal and can be shown
        // again below.
        panel->removeFromParent();
        EXPECT_EQ(general->getForceValue(), 63);
        EXPECT_EQ(bag()->getPropModelByCarType(1101)->getGoodsNum(), mode == 3 ? 1 : 2);
        // Shown again, its delay gone by: nothing is applied twice.
        popup->addChild(panel.get());
        stepSeconds(1.0, 0.1f);
        EXPECT_EQ(general->getForceValue(), 63);
        EXPECT_EQ(bag()->getPropModelByCarType(1101)->getGoodsNum(), mode == 3 ? 1 : 2);
        panel->removeFromParent();
    }
}

// Checks for stats 1 to 4 that the tip shows the frame legionTech_ with the stat's number.
TEST_F(GeneralTrainTest, TheTipShowsTheStatsLegionTechnologyPicture) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // With the cache empty, the frames found below must have been loaded by the tip itself.
    frames->removeSpriteFrames();
    for (int stat = 1; stat <= 4; ++stat) {
        SCOPED_TRACE(stat);
        engine::RefPtr<GeneralTrainTip> tip(GeneralTrainTip::create());
        ASSERT_NE(tip, nullptr);
        ASSERT_NE(tip->getIcon(), nullptr);
        tip->setInfo(stat, roster()->getGeneralFromID(1));
        engine::SpriteFrame* frame = frames->spriteFrameByName("legionTech_" + std::to_string(stat) + ".png");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(tip->getIcon()->isFrameDisplayed(frame));
    }
}

TEST_F(GeneralTrainTest, ATipWhoseLayoutCannotBeReadIsNotMadeAndThePanelAddsNone) {
    GeneralTrain* train = open(1);
    // Searches the panel's children anew at each call, because the tip comes and goes during the
    // test.
    auto tip = [train]() -> GeneralTrainTip* {
        for (engine::Object* child : *train->getChildren())
            if (auto* found = dynamic_cast<GeneralTrainTip*>(child)) return found;
        return nullptr;
    };
    // Shows first that a tip is made in the ordinary case; without this, the missing tip at the
    // end would prove little.
    train->showGeneralTip(1);
    ASSERT_NE(tip(), nullptr) << "a readable layout makes the tip";
    tip()->removeFromParentAndCleanup(true);

    writeTempFile("pkg/1024_768/CCB960_640/GeneralTrainTip.ccbi", "not a layout");
    // The broken file has to be found ahead of the good one with the same name, so its folder is
    // added to the search path.
    engine::FileUtils::sharedFileUtils()->addSearchPath(tempPath("pkg/"), true);
    EXPECT_EQ(GeneralTrainTip::create(), nullptr);
    // The panel must cope with getting no tip: it adds no child and carries on.
    train->showGeneralTip(1);
    EXPECT_EQ(tip(), nullptr);
}

TEST_F(GeneralTrainTest, TheSelectionPanelKeepsItsOwnTagAndStoresOnConfirm) {
    // The selection panel is put on the global guide layer, so the test supplies one and clears it
    // again at the end.
    engine::Layer* guide = engine::Layer::create();
    popup->addChild(guide);
    global()->setGuideLayer(guide);
    engine::Node* mask = engine::Node::create();
    // Another child with a tag of its own: the selection panel must be found under its own tag and
    // must leave this one in place.
    guide->addChild(mask, 10, 999);
    open(1);
    panel->TrainSet();
    auto* select = dynamic_cast<TrainSelect*>(guide->getChildByTag(TrainSelect::kTag));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(guide->getChildByTag(999), mask);
    EXPECT_TRUE(select->optionsLocked()); // first use: count 1
    // With a count of 1 the options cannot be set, so the try on the next line changes nothing and
    // option 1 reads 0.
    select->setOption(1, true);
    EXPECT_EQ(select->getOption(1), 0);
    // A count of 10 unlocks the options, and the same call for option 1 now takes effect.
    select->chooseCount(10);
    select->setOption(1, true);
    select->setOption(3, true);
    // Centred in the window by its anchor, and closed by a finger on its confirm button (the panel,
    // which takes every touch at the same priority, lets the button have it).
    const engine::Size size = select->getContentSize();
    // The middle is taken into world coordinates, so it can be compared with the screen's centre
    // whatever the parent's position.
    const engine::Point centre = select->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    EXPECT_NEAR(centre.x, global()->getScreenCenter().x, 0.5f);
    EXPECT_NEAR(centre.y, global()->getScreenCenter().y, 0.5f);
    ASSERT_NE(select->getSureButton(), nullptr);
    // The tap makes the panel close itself; this reference keeps it alive while its own button is
    // still handling the touch.
    engine::RefPtr<TrainSelect> held(select);
    testsupport::tap(1, testsupport::centreOf(select->getSureButton()));
    EXPECT_EQ(guide->getChildByTag(TrainSelect::kTag), nullptr);
    // The choices are stored by the confirm: options 1 and 3 of five read 10100, and the open
    // training panel already asks 10 times 1000.
    EXPECT_EQ(GeneralTrain::getTrainSetbyStr("TrainNum"), 10);
    EXPECT_EQ(GeneralTrain::trainOptions(), "10100");
    EXPECT_EQ(panel->getCommonConsume(0), 10000);
    global()->setGuideLayer(nullptr);
}

// Inputs of one tip, and the text keys and fill-in values it must give line by line; keys and
// values run in parallel.
struct TipCase {
    int mode, value, position, hurt;
    const char* row;
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> values;
};

class GeneralTrainTipValues : public CoreTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(GeneralTrainTipValues, LinesOfAMode) {
    const TipCase& c = GetParam();
    auto* row = dynamic_cast<engine::Dictionary*>(json(c.row));
    const auto lines = GeneralTrainTip::linesOf(c.mode, c.value, c.position, c.hurt, row);
    // The loop indexes the expected lists by the number of lines, so a differing size has to stop
    // the test first.
    ASSERT_EQ(lines.size(), c.keys.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].key, c.keys[i]);
        EXPECT_EQ(lines[i].values, c.values[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GeneralTrainTipValues,
    ::testing::Values(
        TipCase{
            1, 500, 1, 0, R"({"a":"0.2"})", {"forceTip1", "forceTip2", "forceTip3"}, {{}, {"100"}, {"3"}}},
        TipCase{1, 500, 2, 0, R"({"a":"0.2"})", {"forceTip1", "forceTip2"}, {{}, {"100"}}},
        TipCase{2, 200, 4, 3, R"({"s":"0.5"})", {"witTip1", "witTip2", "witTip3"}, {{}, {"300"}, {"3"}}},
        // The leader's extra line is the wit line's text.
        TipCase{3,
                250,
                2,
                0,
                R"({"b":"0.001"})",
                {"leaderTip1", "leaderTip2", "witTip3"},
                {{}, {"250", "25"}, {"2"}}},
        TipCase{4, 0, 1, 0, R"({})", {"speedTip1", "speedTip2"}, {{}, {"0.05", "0.5", "0.03"}}},
        TipCase{4,
                100,
                3,
                0,
                R"({"MaxC":"0.5","Crt":"0.01"})",
                {"speedTip1", "speedTip2", "speedTip3"},
                {{}, {"0.3", "0.5", "0.03"}, {"100"}}}));

TEST_F(GeneralTrainTest, TheTrainingGuideLeadsFromTrainToKeepAndClearsOnAKeep) {
    engine::Layer* guide = engine::Layer::create();
    popup->addChild(guide);
    global()->setGuideLayer(guide);
    TaskIndexController* tasks = ::tasks();
    // Gives -1 when there is no hand, a height that no expected position has.
    const auto handY = [&] {
        engine::Node* hand = guide->getChildByTag(TaskIndexController::kTaskHandTag);
        return hand ? hand->getPositionY() : -1.0f;
    };
    // The expected height of a raised hand: the button's anchor point in world coordinates plus a
    // third of the button's height.
    const auto raised = [](XButton* button) {
        return button->convertToWorldSpaceAR(engine::Point()).y + button->getContentSize().height / 3;
    };
    // Options first ("tabtag" 20): the hand stands on the options button's anchor, not raised.
    tasks->updateTaskData(1, 18, 1, 20, 0, 0, 0);
    open(1);
    // The guide reads the task's step when it is called, so the step is set just before each call.
    panel->PointToTrainBtnOrSetBtn();
    ASSERT_NE(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    EXPECT_EQ(tasks->getHandKind(), 6);
    EXPECT_EQ(tasks->getHandBuildType(), 18);
    // The train step ("tabtag" 1): above the train button; training moves it above the keep button.
    tasks->updateTaskData(1, 18, 1, 1, 0, 0, 0);
    // The same call now stands for the train step and moves the hand from the options button to
    // above the train button.
    panel->PointToTrainBtnOrSetBtn();
    EXPECT_FLOAT_EQ(handY(), raised(panel->getTrainButton()));
    EXPECT_EQ(tasks->getHandKind(), 5);
    panel->toTrainClick();
    EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr); // taken as it trains
    ASSERT_TRUE(replied(GeneralTrain::kTrainType));
    // The hand returns only with the reply, when there is a result to keep, and now points at the
    // keep button.
    EXPECT_FLOAT_EQ(handY(), raised(panel->getKeepButton()));
    EXPECT_EQ(tasks->getHandBuildType(), 0);
    game.accept(GeneralTrain::kKeepType, "{}");
    panel->toSaveClick();
    ASSERT_TRUE(replied(GeneralTrain::kKeepType));
    EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    // The accepted keep ends the step: the stored tag is back at 0, so the guide has nothing left
    // to point at.
    EXPECT_EQ(tasks->getNumbyTag("tabtag"), 0);
    // With a new-player mark the training guide stays still.
    tasks->updateTaskData(1, 18, 1, 1, 101, 0, 0);
    panel->PointToTrainBtnOrSetBtn();
    EXPECT_EQ(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    global()->setGuideLayer(nullptr);
}

TEST_F(GeneralTrainTest, TheOptionsGuidePointsAtTheCountsThenAtConfirmOnTwenty) {
    engine::Layer* guide = engine::Layer::create();
    popup->addChild(guide);
    global()->setGuideLayer(guide);
    // 20 is the options step, which makes the selection panel show hands of its own.
    tasks()->updateTaskData(1, 18, 1, 20, 0, 0, 0);
    open(1);
    panel->TrainSet();
    auto* select = dynamic_cast<TrainSelect*>(guide->getChildByTag(TrainSelect::kTag));
    ASSERT_NE(select, nullptr);
    // The hand at the counts hangs under the root and the one at confirm under the panel itself,
    // so each is looked up at its own parent.
    EXPECT_NE(select->getRoot()->getChildByTag(TrainSelect::kCountHandTag), nullptr);
    // Choosing any count takes away the hand at the counts, but 10 is not what the guide asks for,
    // so no hand appears at confirm until 20 is chosen.
    select->chooseCount(10);
    EXPECT_EQ(select->getRoot()->getChildByTag(TrainSelect::kCountHandTag), nullptr);
    EXPECT_EQ(select->getChildByTag(TrainSelect::kSureHandTag), nullptr);
    select->chooseCount(20);
    EXPECT_NE(select->getChildByTag(TrainSelect::kSureHandTag), nullptr);
    // Confirming removes the panel from its layer, and it is still examined afterwards, so a
    // reference is needed.
    engine::RefPtr<TrainSelect> held(select);
    select->toSureClick();
    EXPECT_EQ(select->getChildByTag(TrainSelect::kSureHandTag), nullptr);
    // Confirmed: the training panel's hand stands above the train button.
    EXPECT_NE(guide->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    // Without the options step nothing points.
    tasks()->updateTaskData(1, 18, 1, 1, 0, 0, 0);
    panel->TrainSet();
    // The earlier panel has been closed, so the pointer must be fetched again for the new one.
    select = dynamic_cast<TrainSelect*>(guide->getChildByTag(TrainSelect::kTag));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getRoot()->getChildByTag(TrainSelect::kCountHandTag), nullptr);
    select->chooseCount(20);
    EXPECT_EQ(select->getChildByTag(TrainSelect::kSureHandTag), nullptr);
    global()->setGuideLayer(nullptr);
}

// Walks through the three generals and back to the first, checking that icons and labels follow
// the choice both ways.
TEST_F(GeneralTrainTest, TheNameLineShowsTheAdvanceTheLevelAfterTheNameAndTheWorkIcon) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    open(1);
    ASSERT_NE(panel->getlevel(), nullptr);
    ASSERT_NE(panel->getAdvanceIcon(), nullptr);
    ASSERT_NE(panel->getWorkIcon(), nullptr);
    engine::LabelTTF* name = panel->getnameAndLevel();
    // The layout puts the name label at (60, 390).
    EXPECT_EQ(panel->getNamePosition(), engine::Point(60, 390));
    // Sorted roster: general 1 (type 101, level 12, no advance), 3 (103, 8, advance 2), 2 (102, 20, 1);
    // types 101 to 103 work in positions 1 to 3.
    const struct {
        int index;
        const char* name;
        const char* level;
        float nameX;
        const char* advanceFrame;
        const char* workFrame;
    } cases[] = {
        {0, "\u6b66\u5c06101", "L12", 35, nullptr, "Armskill1.png"},
        {1, "\u6b66\u5c06103", "L8", 60, "advance2.png", "Armskill3.png"},
        {2, "\u6b66\u5c06102", "L20", 60, "advance1.png", "Armskill2.png"},
        {0, "\u6b66\u5c06101", "L12", 35, nullptr, "Armskill1.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The panel opens on index 0, so the first case looks at the opening state and makes no
        // choice.
        if (c.index != GeneralTrain::getCurrentIndex()) panel->getStrip()->choose(c.index);
        ASSERT_EQ(GeneralTrain::getCurrentIndex(), c.index);
        EXPECT_EQ(std::string(name->getString()), c.name);
        EXPECT_EQ(name->getPosition(), engine::Point(c.nameX, 390));
        EXPECT_EQ(panel->getAdvanceIcon()->isVisible(), c.advanceFrame != nullptr);
        // A hidden icon may hold any frame, so the picture is compared only for a general with an
        // advance.
        if (c.advanceFrame) {
            engine::SpriteFrame* advance = frames->spriteFrameByName(c.advanceFrame);
            ASSERT_NE(advance, nullptr);
            EXPECT_TRUE(panel->getAdvanceIcon()->isFrameDisplayed(advance));
        }
        engine::SpriteFrame* work = frames->spriteFrameByName(c.workFrame);
        ASSERT_NE(work, nullptr);
        EXPECT_TRUE(panel->getWorkIcon()->isFrameDisplayed(work));
        engine::LabelBMFont* level = panel->getlevel();
        EXPECT_EQ(std::string(level->getString()), c.level);
        EXPECT_EQ(level->getAnchorPoint(), engine::Point(0, 0));
        EXPECT_FLOAT_EQ(level->getScale(), 0.6f);
        EXPECT_FLOAT_EQ(level->getPositionY(), 390);
        // Fixed metrics: two wide characters of the whole size, three narrow ones of half of it,
        // rounded up to a whole point.
        EXPECT_FLOAT_EQ(level->getPositionX(), c.nameX + std::ceil(3.5f * name->getFontSize()));
    }
}

// A cell is the width divided by the columns. Four columns of 400 make cells of 100, so three
// generals take 300. Three columns of 380 make cells of 126.67, and the shown widths 127 and 254
// are rounded up to whole points.
TEST_F(GeneralTrainTest, AStripWithFewerGeneralsThanColumnsIsNarrowedByTheMissingCells) {
    const struct {
        int columns;
        float width;
        int generals;
        float shown;
    } cases[] = {{4, 400, 1, 100}, {4, 400, 3, 300}, {4, 400, 4, 400}, {4, 400, 5, 400},
                 {3, 380, 1, 127}, {3, 380, 2, 254}, {3, 380, 3, 380}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " " + std::to_string(c.generals));
        engine::RefPtr<GeneralStrip> strip(
            GeneralStrip::create(engine::Rect(20, 20, c.width, 120), engine::Point(20, 20), c.columns, 0));
        ASSERT_NE(strip, nullptr);
        // Set before the generals are handed over, since that is when the width is worked out.
        strip->setNarrowWhenFew(true);
        engine::Array* generals = engine::Array::create();
        // The same general is added again and again; only the number of entries matters here.
        for (int i = 0; i < c.generals; ++i)
            generals->addObject(roster()->getAllGeneralInfoByState(false)->objectAtIndex(0));
        strip->setGenerals(generals);
        EXPECT_FLOAT_EQ(strip->listRect().size.width, c.shown);
        EXPECT_FLOAT_EQ(strip->listRect().origin.x, 20);
        // Four generals in four columns just fit; the strip scrolls from the fifth on.
        EXPECT_EQ(strip->scrolls(), c.generals > c.columns);
    }
}

TEST_F(GeneralTrainTest, AnAcceptedGoldTrainingShowsTheNextPriceInTheAffordColourAndTheCountCaption) {
    // The training costs 100 and leaves 900, which is below the next price of 5000, so the price
    // must take the shortage colour.
    player()->setGold(1000);
    open(2);
    // A next price above the gold: a redraw shows it in the shortage colour.
    game.accept(GeneralTrain::kTrainType,
                R"({"TrainForce":"1","CostValue":"100","GoldTrainCostNext":"5000"})");
    panel->toTrainClick();
    ASSERT_TRUE(replied(GeneralTrain::kTrainType));
    // Draws the panel again, so the colour checked is the one a redraw gives with the new price.
    panel->refresh();
    engine::LabelTTF* count = panel->getConsumeCount();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getFontFillColor(), style()->getColorValue(1006));
    // The next accepted training: its price, recoloured, and the caption naming the stored count.
    stepSeconds(1.0, 0.1f);
    // Raised before the second training, after the wait has let the delayed result of the first
    // one be applied. 10000 less 100 leaves 9900.
    player()->setGold(10000);
    game.accept(GeneralTrain::kTrainType, R"({"TrainForce":"1","CostValue":"100","GoldTrainCostNext":"20"})");
    panel->toTrainClick();
    ASSERT_TRUE(replied(GeneralTrain::kTrainType, 2));
    EXPECT_EQ(player()->getGold(), 9900);
    // The price shown comes from the reply's GoldTrainCostNext and not from the 100 just charged.
    EXPECT_STREQ(count->getString(), "20");
    EXPECT_EQ(count->getFontFillColor(), style()->getColorValue(26));
    EXPECT_EQ(std::string(panel->getConsumeLabel()->getString()),
              panelText("trainNum", {std::to_string(GeneralTrain::trainCount())}));
}

TEST_F(GeneralTrainTest,
       AStripShiftedForOneCountStandsRightOfItsAreaOnlyWithThatCountAndNoFurtherWhenShownAgain) {
    const struct {
        int generals;
        float x;
    } cases[] = {{2, 20}, {3, 70}, {4, 20}, {5, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generals);
        engine::RefPtr<GeneralStrip> strip(
            GeneralStrip::create(engine::Rect(20, 20, 400, 120), engine::Point(20, 20), 4, 0));
        ASSERT_NE(strip, nullptr);
        // With exactly three generals the strip moves right by 50, from 20 to 70. Other counts
        // leave it at 20, whether smaller or larger.
        strip->setShiftWhenCount(3, 50);
        engine::Array* generals = engine::Array::create();
        for (int i = 0; i < c.generals; ++i)
            generals->addObject(roster()->getAllGeneralInfoByState(false)->objectAtIndex(0));
        // Handing over the generals twice shows that the shift is measured from the original
        // place; added to the current one, it would reach 120.
        for (int shown = 0; shown < 2; ++shown) {
            strip->setGenerals(generals);
            EXPECT_FLOAT_EQ(strip->listRect().origin.x, c.x);
            EXPECT_FLOAT_EQ(strip->listRect().size.width, 400);
        }
    }
}

namespace {
// Force, trained force, leader and wit.
using Trained = std::array<int, 4>;
// Copies the numbers out of the record, so they can be compared after the record has changed.
Trained trainedOf(const GeneralModel* g) {
    return {g->getForceValue(), g->getTrainForceValue(), g->getLeaderValue(), g->getWitvalue()};
}
// The sample training result (force +3, leader -2, wit +5) applied.
Trained plusSample(const Trained& t) {
    // Keeps the order of trainedOf. Force and its trained part both rise by 3.
    return {t[0] + 3, t[1] + 3, t[2] - 2, t[3] + 5};
}
} // namespace

// General 1 trains; before the reply (while it is out, or after its time-out) the player chooses general
// 3 and, once the request has timed out, trains him too in modes 2 and 3. Each result lands on the
// general it trained: in mode 1 one no longer shown is not offered for keeping; in modes 2 and 3 it is
// applied to its own general. A refusal leaves both as they were.
TEST_F(GeneralTrainTest, ATrainingsResultLandsOnTheGeneralItTrainedWhoeverIsChosenSince) {
    // Goes through the three modes with the reply coming while the request is out and after its
    // time-out. The last three cases are refusals, one for each mode.
    const struct {
        int mode;
        bool afterTimeOut;
        bool accepted;
    } cases[] = {{1, false, true}, {1, true, true},  {2, false, true}, {2, true, true},  {3, false, true},
                 {3, true, true},  {1, true, false}, {2, true, false}, {3, false, false}};
    player()->setGold(100000);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.afterTimeOut ? " after the time-out" : " while out") +
                     (c.accepted ? "" : ", refused"));
        // The script of the case before would still be in force. Clearing it brings back the
        // sample reply for this type.
        if (c.accepted)
            game.clearScript(GeneralTrain::kTrainType);
        else
            game.refuseWith(GeneralTrain::kTrainType, 2, R"({"-15010001":"No"})");
        // The old panel goes before the roster is loaded again, so it does not go on showing
        // generals whose records are being replaced.
        if (panel) panel->removeFromParentAndCleanup(true);
        loadRoster();
        open(c.mode);
        GeneralModel* first = panel->currentGeneral();
        ASSERT_EQ(first->getGeneralId(), 1);
        // The second place in the sorted strip belongs to general 3, whom the player chooses
        // later.
        GeneralModel* second = panel->getStrip()->generalAt(1);
        ASSERT_EQ(second->getGeneralId(), 3);
        const Trained firstBefore = trainedOf(first), secondBefore = trainedOf(second);
        // The peer keeps counting across the cases, so arrivals are measured from here.
        const std::size_t sent = game.countOf(GeneralTrain::kTrainType);
        game.holdReplies(true);
        panel->toTrainClick();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralTrain::kTrainType) == sent + 1; }));
        if (c.afterTimeOut) {
            // Lets the panel give up waiting while the peer still holds the reply.
            stepSeconds(BaseView::requestTimeout() + 1);
            ASSERT_FALSE(panel->isRequestPending());
        }
        panel->getStrip()->choose(1);
        ASSERT_EQ(panel->currentGeneral(), second);
        // While the first request is out, no second one is sent. In mode 1 the second general is
        // left untrained even after the time-out, so the late reply belongs to a general no longer
        // shown.
        const bool secondTrains = c.afterTimeOut && c.mode != 1;
        if (secondTrains) {
            panel->toTrainClick();
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralTrain::kTrainType) == sent + 2; }));
        }
        const auto trainedIds = game.messagesOfType(GeneralTrain::kTrainType);
        // Each request must carry the id of the general who was shown when it was sent.
        EXPECT_EQ(trainedIds[sent].paraNumber("GeneralId"), 1);
        if (secondTrains) {
            EXPECT_EQ(trainedIds[sent + 1].paraNumber("GeneralId"), 3);
        }
        game.holdReplies(false);
        // One or two replies are let go together, and each has to find its own general.
        EXPECT_EQ(game.releaseHeld(), secondTrains ? 2u : 1u);
        settle();
        // Longer than the half second that gold and card results wait, so whatever was going to be
        // applied has been.
        stepSeconds(1.0, 0.1f);
        EXPECT_FALSE(panel->isRequestPending());
        // Neither a refusal nor an unkept result in mode 1 may move a stat of either general.
        if (!c.accepted || c.mode == 1) {
            EXPECT_EQ(trainedOf(first), firstBefore);
            EXPECT_EQ(trainedOf(second), secondBefore);
        } else {
            // The first general gains the sample result in modes 2 and 3 although he is no longer
            // shown; the second gains one only if he trained himself.
            EXPECT_EQ(trainedOf(first), plusSample(firstBefore));
            EXPECT_EQ(trainedOf(second), secondTrains ? plusSample(secondBefore) : secondBefore);
        }
        if (c.mode == 1) {
            // General 3 is shown: nothing of general 1's result is offered to keep.
            EXPECT_FALSE(panel->arrowsShown());
            EXPECT_FALSE(panel->getKeepButton()->getEnabled());
            EXPECT_TRUE(panel->getTrainButton()->getEnabled());
            // The press on keep must send nothing: the count is taken before it and compared once
            // the traffic has settled.
            const std::size_t keeps = game.countOf(GeneralTrain::kKeepType);
            panel->toSaveClick();
            settle();
            EXPECT_EQ(game.countOf(GeneralTrain::kKeepType), keeps);
        }
    }
}

// A keep of general 1's result answered after the player chose general 3 (while it is out, or after its
// time-out) applies the result to general 1; a refused one changes neither.
TEST_F(GeneralTrainTest, AKeepLandsOnTheGeneralWhoseResultItKeepsWhoeverIsChosenSince) {
    // The shared table says for each case whether the peer refuses and whether the reply comes
    // after the time-out.
    for (const auto& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(c.name);
        if (!c.refused)
            game.accept(GeneralTrain::kKeepType, "{}");
        else
            game.refuseWith(GeneralTrain::kKeepType, 2, R"({"-15011001":"No"})");
        // As in the test above, the old panel is removed before the records it shows are replaced.
        if (panel) panel->removeFromParentAndCleanup(true);
        loadRoster();
        open(1);
        GeneralModel* first = panel->currentGeneral();
        GeneralModel* second = panel->getStrip()->generalAt(1);
        ASSERT_EQ(first->getGeneralId(), 1);
        ASSERT_EQ(second->getGeneralId(), 3);
        const Trained firstBefore = trainedOf(first), secondBefore = trainedOf(second);
        const std::size_t trained = game.countOf(GeneralTrain::kTrainType);
        panel->toTrainClick();
        // The training has to be answered first: only then is there a result to keep. Its reply is
        // not held.
        ASSERT_TRUE(replied(GeneralTrain::kTrainType, trained + 1));
        ASSERT_TRUE(panel->arrowsShown());
        const std::size_t kept = game.countOf(GeneralTrain::kKeepType);
        game.holdReplies(true);
        panel->toSaveClick();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralTrain::kKeepType) == kept + 1; }));
        // The keep names the general whose result it is, before the other one is chosen.
        EXPECT_EQ(game.messagesOfType(GeneralTrain::kKeepType).back().paraNumber("GeneralId"), 1);
        if (c.afterTimeOut) {
            stepSeconds(BaseView::requestTimeout() + 1);
            ASSERT_FALSE(panel->isRequestPending());
        }
        // The keep is already with the peer, so this choice must not turn its effect to general 3.
        panel->getStrip()->choose(1);
        ASSERT_EQ(panel->currentGeneral(), second);
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        // The accepted keep reaches general 1 although general 3 is on show. General 3 keeps his
        // numbers either way.
        EXPECT_EQ(trainedOf(first), c.refused ? firstBefore : plusSample(firstBefore));
        EXPECT_EQ(trainedOf(second), secondBefore);
        // Nothing of general 1's result may be left on offer under general 3, even after a
        // refusal.
        EXPECT_FALSE(panel->getKeepButton()->getEnabled());
        EXPECT_TRUE(panel->getTrainButton()->getEnabled());
    }
}

// The generals' requests whose reply writes what the server changed hold the screen from their send to
// their reply, which then writes it once: the recruit from an offer's detail (15007), the keep of a
// training's result (15011) and the card training (15010).
class GeneralsStoredRequestsTest : public testsupport::HeldRows<GeneralTrainTest> {
protected:
    // Vip level 0 and no discount leave prices as they are, so a recruit for 100 takes the gold
    // from 500 to exactly 400.
    void SetUp() override {
        HeldRows::SetUp();
        player()->setGold(500);
        player()->setVipLevel(0);
        global()->setGoldDiscount(nullptr);
    }
    // The panel leaves the stage before the base takes the layer and the connection down.
    void TearDown() override {
        if (shown) shown->removeFromParent();
        shown = nullptr;
        HeldRows::TearDown();
    }
    // The panel on the popup layer in the place of the one before, its own opening request answered.
    void show(BaseView* made) {
        // The panel before is removed first, so only one is on the layer and only its requests are
        // counted. Assigning to shown then keeps the new one alive.
        if (shown) shown->removeFromParent();
        shown = made;
        popup->addChild(made);
        settle();
    }
    // The training panel of the building the generals stand at, in the mode.
    GeneralTrain* showTrain(int mode) {
        // The returned pointer stays valid after made goes out of scope, because show() has stored
        // a reference; it lasts until the next panel is shown.
        engine::RefPtr<GeneralTrain> made = engine::RefPtr<GeneralTrain>::adopt(new GeneralTrain(77, mode));
        show(made.get());
        return made.get();
    }
    engine::RefPtr<BaseView> shown;
};

TEST_F(GeneralsStoredRequestsTest, EachHoldsTheScreenUntilItsReplyWritesItsChangeOnce) {
    constexpr int kOffer = 106; // the type the peer's recruit reply names
    // Set by the opening step and used by the sending step of the same row, so the rows for the
    // keep and the card training can share it.
    GeneralTrain* train = nullptr;
    // A row gives a name, the request's type, a step that opens the panel, a step that sends, and
    // a check that the reply's change has been written.
    checkHeldRows(
        {
            {"the recruit of an offer", RecruitgMessage::kRecruitType,
             [&] {
                 engine::Array* types = engine::Array::create();
                 // The offers are kept as type numbers in text. The wanted type 106 stands second,
                 // at index 1.
                 types->addObject(engine::String::create("101"));
                 types->addObject(engine::String::create(std::to_string(kOffer)));
                 roster()->setStoreGeneral(types);
                 GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(kOffer);
                 // The price is fixed here, so the check can expect 400 gold without depending on
                 // the table. The reply must also bring general 9 into the roster.
                 row->setinviteCostType(1);
                 row->setPrice(100);
                 show(RecruitgMessage::create(7, 1));
             },
             [&] { static_cast<RecruitgMessage*>(shown.get())->goToRecruitGeneral(); },
             [&] { return player()->getGold() == 400 && roster()->getGeneralFromID(9) != nullptr; }},
            {"the keep of a training", GeneralTrain::kKeepType,
             [&] {
                 train = showTrain(1);
                 // A failed assertion leaves only this step, not the whole test.
                 ASSERT_EQ(train->currentGeneral()->getGeneralId(), 1);
                 // The training is sent and answered while the panel is being prepared, so the
                 // keep is the only request still to come when the sending step runs.
                 train->toTrainClick();
                 ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralTrain::kTrainType) >= 1; }));
                 ASSERT_TRUE(pumpUntil([&] { return !train->isRequestPending(); }));
                 ASSERT_TRUE(train->arrowsShown());
             },
             [&] { train->toSaveClick(); },
             [&] { return roster()->getGeneralFromID(1)->getForceValue() == 63; }},
            {"the card training", GeneralTrain::kTrainType,
             [&] {
                 bag()->setBackPackListInfo(static_cast<engine::Dictionary*>(json(
                     R"({"Size":"40","GS":{"1":{"BagId":"1","GoodsType":"2","GoodsId":"1101","GoodsNum":"2"}}})")));
                 // Places general 3 at the panel's building, so he is shown first and it is his
                 // card 1101 that is spent.
                 roster()->getGeneralFromID(3)->setLocation(77);
                 train = showTrain(3);
             },
             [&] { train->toTrainClick(); },
             [&] {
                 // Both halves of the change must be there: one of two cards gone and force up
                 // from 60 to 63.
                 return bag()->getPropModelByCarType(1101)->getGoodsNum() == 1 &&
                        roster()->getGeneralFromID(3)->getForceValue() == 63;
             }},
        },
        true);
}
