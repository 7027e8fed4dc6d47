// Friends' gift boxes in a started city: the countdown on the virtual clock and the opening (21009)
// against the loopback game peer.
#include "buildings/CdBuilding.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/EquipListModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/StartedCity.h"
#include "ui/BaseView.h"
#include "ui/PanelText.h"

#include <gtest/gtest.h>

namespace {

// Each test puts a box on the map by position, drives it through its own methods and then judges
// it by what the map, the game peer, the player and the toasts show. Three ways of letting time
// pass are used: stepSeconds moves the virtual clock and so the countdown, settle runs a few
// frames, and pumpUntil waits for network traffic that has no fixed frame. A box that has been
// opened or has run out is gone, so its old pointer is not followed afterwards; boxAt asks the map
// again instead.
class CdBuildingTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setShugunLevel(1);
        player()->setCurrScene(kSceneCity);
        testsupport::startCity();
        map = Singleton<CityContext>::instance()->getCityMapLayer();
        ASSERT_NE(map, nullptr);
        Singleton<TimerManager>::instance()->openTimer();
        // The scheduler's first frame of a new timer only starts its count.
        settle(2);
    }
    // Null covers a position without a holder, a holder without a box and a child of another class
    // alike, so a test can check that a box has left without touching the pointer it held.
    CdBuilding* boxAt(int position) {
        engine::Node* holder = map->getGiveNode(position);
        return holder ? dynamic_cast<CdBuilding*>(holder->getChildByTag(NewCityLayer::kBuildingTag))
                      : nullptr;
    }
    // Clearing the position first lets a test use the same one twice, as the loops do. An endTime
    // of 0 makes a box without a countdown; 501 is the building type, "Ann" the giver's nickname
    // and 77 the friend id that an opening later sends as FriendId.
    CdBuilding* addBox(int position, int endTime) {
        map->removeGiveBox(position);
        map->addGiveBox(position, 501, endTime, "Ann", 77);
        return boxAt(position);
    }
    // The newest toast is the last in the list. With none running, the marker text keeps back()
    // from being called on an empty vector and makes a failed comparison readable.
    std::string lastToast() {
        std::vector<CustomTip*> toasts = runningToasts();
        return toasts.empty() ? std::string("<none>") : toasts.back()->getText();
    }
    NewCityLayer* map = nullptr;
};

TEST_F(CdBuildingTest, ATimedBoxCountsDownThenLeaves) {
    engine::AssetMisses misses;
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    // The label shows the seconds left before the tick takes one off. With an end at now + 3, the
    // first tick shows 3, the second 2 and the third 1; the fourth finds nothing left and the box
    // leaves.
    CdBuilding* box = addBox(2, now + 3);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getRemaining(), 3);
    std::vector<std::string> shown;
    for (int tick = 0; tick < 3; ++tick) {
        stepSeconds(1);
        // Asserted before the label is read: had the box left early, the next line would follow a
        // dangling pointer.
        ASSERT_EQ(boxAt(2), box);
        ASSERT_NE(box->getTimeLabel(), nullptr);
        shown.push_back(box->getTimeLabel()->getString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01"}));
    stepSeconds(1);
    EXPECT_EQ(boxAt(2), nullptr);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(CdBuildingTest, UntimedAndPastBoxesStay) {
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    // An end already past is treated like no end at all: the box gets no label and is not removed
    // by the ticks, unlike a box whose end passes while it stands.
    for (int end : {0, now - 10}) {
        CdBuilding* box = addBox(3, end);
        ASSERT_NE(box, nullptr);
        stepSeconds(3);
        EXPECT_EQ(boxAt(3), box);
        EXPECT_EQ(box->getTimeLabel(), nullptr);
    }
}

// The children under a tag, in order.
std::vector<engine::Node*> childrenTagged(engine::Node* node, int tag) {
    // Gathers every match, where getChildByTag would give a single node, so a second name left
    // under the same tag shows up in the size.
    std::vector<engine::Node*> found;
    for (engine::Object* child : *node->getChildren())
        if (static_cast<engine::Node*>(child)->getTag() == tag)
            found.push_back(static_cast<engine::Node*>(child));
    return found;
}

TEST_F(CdBuildingTest, AFriendsBoxShowsOneNameTheNickname) {
    CdBuilding* box = addBox(7, 0);
    ASSERT_NE(box, nullptr);
    std::vector<engine::Node*> names = childrenTagged(box, CdBuilding::kNameTag);
    ASSERT_EQ(names.size(), 1u);
    auto* label = dynamic_cast<engine::LabelTTF*>(names[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "Ann");
    EXPECT_EQ(label->getZOrder(), 101);
    // The picture, its gift loop and the nickname: no plate and no chosen mark beneath the name.
    EXPECT_EQ(box->getChildrenCount(), 3u);
    EXPECT_EQ(box->getNameBackground(), nullptr);
    EXPECT_EQ(box->getBuildName(), "好友礼盒");
    // Named again (the map's reset of its names): still the one label, with the nickname.
    box->setBuildName(nullptr);
    // The vectors hold node pointers, so equality means that the very same label is still there,
    // not a new one with the same text.
    EXPECT_EQ(childrenTagged(box, CdBuilding::kNameTag), names);
    EXPECT_STREQ(label->getString(), "Ann");

    // A box without a giver's nickname shows its type's plate picture once the city names it.
    map->removeGiveBox(7);
    map->addGiveBox(7, 501, 0, nullptr, 77);
    CdBuilding* plain = boxAt(7);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(childrenTagged(plain, CdBuilding::kNameTag).empty());
    map->resetBuildName();
    names = childrenTagged(plain, CdBuilding::kNameTag);
    ASSERT_EQ(names.size(), 1u);
    // The nickname label and the plate picture share kNameTag, so the class of the node tells
    // which of the two the box is showing.
    EXPECT_NE(dynamic_cast<engine::Sprite*>(names[0]), nullptr);
}

TEST_F(CdBuildingTest, AFreeOpeningOfEquipmentAddsEachGainedIdThenTheBoxGoes) {
    CdBuilding* box = addBox(4, 0);
    ASSERT_NE(box, nullptr);
    // The peer answers the next opening with an error object; its text is what the player sees as
    // the toast, and the box must stay for another try.
    game.refuse(CdBuilding::kOpenType, R"({"-21009999":"already opened"})");
    box->openBoxFree();
    // Both conditions are needed. The count rises when the request reaches the peer, which is
    // before the box has handled the answer, so the count alone would let the checks below run too
    // early.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(CdBuilding::kOpenType) == 1 && !box->isOpening(); }));
    EXPECT_EQ(lastToast(), "already opened");
    EXPECT_EQ(boxAt(4), box);

    // With RewardType 1 the entries of Gain are ids of new equipment: 7101 and 7102 must both be
    // in the equipment list afterwards, and the toast carries "*2" for the two of them.
    game.accept(CdBuilding::kOpenType,
                R"({"GoodsId":"1003","Mailed":"0","Gain":["7101","7102"],"RewardType":"1"})");
    box->openBoxFree();
    // A second opening while the first is out sends nothing.
    box->openBoxFree();
    box->chackEnoughGoldOpen();
    // The box leaving the map marks the end of the opening. From here on box is no longer valid,
    // so the rest reads the peer's log and the player's models.
    ASSERT_TRUE(pumpUntil([&] { return boxAt(4) == nullptr; }));
    // The refused request and the accepted one make two; the extra free and gold calls made in
    // between added none.
    EXPECT_EQ(game.countOf(CdBuilding::kOpenType), 2u);
    const auto sent = game.messagesOfType(CdBuilding::kOpenType).back();
    EXPECT_EQ(sent.paraNumber("FriendId"), 77);
    // OpType tells the server how the box is opened: 1 for free, 2 for gold.
    EXPECT_EQ(sent.paraNumber("OpType"), 1);
    EXPECT_NE(Singleton<EquipListModel>::instance()->getEquipModelById(7101), nullptr);
    EXPECT_NE(Singleton<EquipListModel>::instance()->getEquipModelById(7102), nullptr);
    EXPECT_NE(lastToast().find("*2"), std::string::npos) << lastToast();
}

TEST_F(CdBuildingTest, AGoldOpeningPaysTheDiscountedCostAfterTheReply) {
    PlayerInfo* player = ::player();
    player->setGoldOpenCost(50);
    // Asked from the class instead of written as a number, so the test holds whatever discount is
    // applied to the 50.
    const int cost = CdBuilding::openCost();
    CdBuilding* box = addBox(5, 0);
    ASSERT_NE(box, nullptr);
    // Just enough for the discounted cost is enough.
    player->setGold(cost);
    // Holding the reply opens a gap between sending and answering, in which the gold can be seen
    // to be still untouched. Without it the payment could land before the check.
    game.holdReplies(true);
    game.accept(CdBuilding::kOpenType, R"({"GoodsId":"1","Mailed":"1","Gain":["5"],"RewardType":"3"})");
    box->chackEnoughGoldOpen();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(CdBuilding::kOpenType) == 1; }));
    EXPECT_EQ(player->getGold(), cost);
    // The release is tried again on each pump until it reports at least one reply let go, so the
    // test does not depend on the reply being held already when the request is counted.
    ASSERT_TRUE(pumpUntil([&] { return game.releaseHeld() > 0; }));
    game.holdReplies(false);
    ASSERT_TRUE(pumpUntil([&] { return boxAt(5) == nullptr; }));
    EXPECT_EQ(game.messagesOfType(CdBuilding::kOpenType).back().paraNumber("OpType"), 2);
    // The player had exactly the cost, so a single payment leaves 0.
    EXPECT_EQ(player->getGold(), 0);
    EXPECT_EQ(lastToast(), panelText("Tipbackpack"));

    // Short of the discounted cost: the shortage prompt, nothing sent.
    box = addBox(5, 0);
    // One gold less than the cost is the nearest failing amount, the counterpart of the exact
    // amount above. The count stays at the 1 from the first opening.
    player->setGold(cost - 1);
    box->chackEnoughGoldOpen();
    settle();
    EXPECT_EQ(game.countOf(CdBuilding::kOpenType), 1u);
}

TEST_F(CdBuildingTest, AnOpeningNeverAnsweredLetsTheBoxBeOpenedAgainAfterTheTimeOut) {
    CdBuilding* box = addBox(6, 0);
    ASSERT_NE(box, nullptr);
    // A silent peer takes the request and gives no answer, which leaves the time-out as the only
    // thing that can end this opening.
    game.setSilent(CdBuilding::kOpenType);
    box->openBoxFree();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(CdBuilding::kOpenType) == 1; }));
    EXPECT_TRUE(box->isOpening());
    box->openBoxFree();
    // Frames are run before counting so that a second request, if one were sent, would have time
    // to reach the peer.
    settle();
    EXPECT_EQ(game.countOf(CdBuilding::kOpenType), 1u) << "one at a time";
    // One second beyond the limit, so that the time-out has surely passed. It frees the box for
    // another opening but does not remove it.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(box->isOpening());
    // The silence has to be lifted before the new answer is set, as the second opening must get a
    // reply for the box to go.
    game.clearScript(CdBuilding::kOpenType);
    game.accept(CdBuilding::kOpenType, R"({"GoodsId":"1","Mailed":"1","Gain":["5"],"RewardType":"3"})");
    box->openBoxFree();
    ASSERT_TRUE(pumpUntil([&] { return boxAt(6) == nullptr; }));
    EXPECT_EQ(game.countOf(CdBuilding::kOpenType), 2u);
}

// What an opening is for travels with it: a gold opening answered after its time-out, and after the
// player opened again for free, is paid for; the free one's answer pays nothing.
TEST_F(CdBuildingTest, AGoldOpeningAnsweredLateIsPaidForEvenAfterAFreeOne) {
    PlayerInfo* player = ::player();
    player->setGoldOpenCost(50);
    const int cost = CdBuilding::openCost();
    // The spare 7 makes the number of payments visible: one payment leaves 7, none leaves cost +
    // 7, and a second one would not leave 7 either.
    player->setGold(cost + 7);
    CdBuilding* box = addBox(6, 0);
    ASSERT_NE(box, nullptr);
    game.accept(CdBuilding::kOpenType, R"({"GoodsId":"1","Mailed":"1","Gain":["5"],"RewardType":"3"})");
    game.holdReplies(true);
    box->chackEnoughGoldOpen();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(CdBuilding::kOpenType) == 1; }));
    // The gold opening times out on the box's side while its reply is still held by the peer, so
    // the reply will arrive after the box has stopped waiting for it.
    stepSeconds(BaseView::requestTimeout() + 1);
    ASSERT_FALSE(box->isOpening());
    box->openBoxFree();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(CdBuilding::kOpenType) == 2; }));
    EXPECT_EQ(game.messagesOfType(CdBuilding::kOpenType).back().paraNumber("OpType"), 1);
    game.holdReplies(false);
    // Two held replies prove that both the gold and the free request are still unanswered here;
    // they are let go together.
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return boxAt(6) == nullptr; }));
    // The box can leave on one of the two replies, so more frames are run for the other to be
    // handled before the gold is read.
    settle();
    EXPECT_EQ(player->getGold(), 7);
}

// A timed box runs out while its opening is out: it stays, showing zero, until the opening ends; an
// accepted one writes its gold and takes the box away, a refused one lets the next tick take it.
TEST_F(CdBuildingTest, ATimedBoxRunningOutWhileItsOpeningIsOutWaitsForItsEnd) {
    PlayerInfo* player = ::player();
    player->setGoldOpenCost(50);
    const int cost = CdBuilding::openCost();
    const struct {
        const char* name;
        bool accepted;
        // Both cases start with cost + 7. The accepted opening takes the cost and leaves 7; the
        // refused one takes nothing.
        int goldAfter;
    } cases[] = {{"accepted", true, 7}, {"refused", false, cost + 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->setGold(cost + 7);
        const int now = Singleton<TimerManager>::instance()->getServerTime();
        CdBuilding* box = addBox(7, now + 2);
        ASSERT_NE(box, nullptr);
        if (c.accepted)
            game.accept(CdBuilding::kOpenType,
                        R"({"GoodsId":"1","Mailed":"1","Gain":["5"],"RewardType":"3"})");
        else
            game.refuse(CdBuilding::kOpenType, R"({"-21009999":"closed"})");
        // The peer's count carries over from the first case to the second, so each case compares
        // with the count at its own start.
        const std::size_t sent = game.countOf(CdBuilding::kOpenType);
        game.holdReplies(true);
        box->chackEnoughGoldOpen();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(CdBuilding::kOpenType) == sent + 1; }));
        // The box ends after two seconds, so four carry it well past its end while the request is
        // still out. Without an opening it would have left by now.
        stepSeconds(4);
        ASSERT_EQ(boxAt(7), box);
        ASSERT_NE(box->getTimeLabel(), nullptr);
        EXPECT_EQ(std::string(box->getTimeLabel()->getString()), "00:00:00");
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        // An accepted reply destroys the box during the pumping below. The weak pointer turns null
        // then, and the condition tests for that before it asks isOpening.
        engine::WeakPtr<CdBuilding> weak(box);
        ASSERT_TRUE(pumpUntil([&] { return !weak.get() || !weak.get()->isOpening(); }));
        // A refused box leaves only on the next countdown tick, and one and a half seconds are
        // enough to include it. For the accepted case this changes nothing, as that box goes with
        // its reply.
        stepSeconds(1.5);
        EXPECT_EQ(boxAt(7), nullptr);
        EXPECT_EQ(player->getGold(), c.goldAfter);
        EXPECT_EQ(lastToast(), c.accepted ? panelText("Tipbackpack") : std::string("closed"));
        game.clearScript(CdBuilding::kOpenType);
    }
}

TEST_F(CdBuildingTest, ABoxGoneBeforeItsReplyDropsIt) {
    CdBuilding* box = addBox(6, 0);
    ASSERT_NE(box, nullptr);
    game.holdReplies(true);
    game.accept(CdBuilding::kOpenType, R"({"GoodsId":"1","Mailed":"1","Gain":[],"RewardType":"3"})");
    box->openBoxFree();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(CdBuilding::kOpenType) == 1; }));
    // The box goes while its reply is still held, so the reply comes back to an owner that no
    // longer exists. It must neither bring up a toast nor touch the box.
    map->removeGiveBox(6);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return game.releaseHeld() > 0; }));
    game.holdReplies(false);
    settle(40);
    EXPECT_EQ(boxAt(6), nullptr);
    EXPECT_TRUE(runningToasts().empty());
}

TEST_F(CdBuildingTest, TheUpgradeEffectLoopsOverThePictureOnceAndGoes) {
    engine::AssetMisses misses;
    Global* global = ::global();
    // The flag is shared by the whole game and this test switches it both ways, so the old value
    // is kept and put back at the end.
    const bool openTime = global->getOpenTime();
    CdBuilding* box = addBox(4, 0);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getPicture(), nullptr);
    const engine::Size picture = box->getPicture()->getContentSize();
    const float scale = engine::Director::sharedDirector()->getContentScaleFactor();

    // No divisor to share the width by: nothing.
    box->showUpgradeMovie(0);
    EXPECT_EQ(box->getChildByTag(CdBuilding::kUpgradeTag), nullptr);

    global->setOpenTime(false);
    box->showUpgradeMovie(3);
    engine::Node* effect = box->getChildByTag(CdBuilding::kUpgradeTag);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getAnchorPoint(), engine::Point(0.5f, 0));
    // The width is cut to a whole number and divided as integers before the scale is applied: a
    // width of 100 with divisor 3 gives 33, and 16.5 at a content scale of 2.
    EXPECT_FLOAT_EQ(effect->getPositionX(), static_cast<float>(static_cast<int>(picture.width) / 3) / scale);
    EXPECT_FLOAT_EQ(effect->getPositionY(), picture.height / 2 / scale);
    EXPECT_EQ(effect->getZOrder(), 102);
    // One running action on the effect is its loop; a second would mean that two animations
    // compete for the same sprite.
    EXPECT_EQ(effect->numberOfRunningActions(), 1u);
    EXPECT_EQ(box->getTimeLabel(), nullptr) << "no countdown line without the open-time flag";
    // Shown again: still the one effect.
    box->showUpgradeMovie(3);
    EXPECT_EQ(box->getChildByTag(CdBuilding::kUpgradeTag), effect);
    box->removeUpgradeMovie();
    EXPECT_EQ(box->getChildByTag(CdBuilding::kUpgradeTag), nullptr);

    // With the flag the countdown line comes with it.
    global->setOpenTime(true);
    box->showUpgradeMovie(2);
    EXPECT_NE(box->getChildByTag(CdBuilding::kUpgradeTag), nullptr);
    EXPECT_NE(box->getTimeLabel(), nullptr);
    EXPECT_NE(box->getChildByTag(CdBuilding::kLabelBgTag), nullptr);
    box->removeUpgradeMovie();
    global->setOpenTime(openTime);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

} // namespace

TEST_F(CdBuildingTest, ARecordMadeNodeCountsToTheUpgradeEndOnlyWhileUpgradingWithTheOpenTimeFlag) {
    EXPECT_EQ(CdBuilding::create(static_cast<BuildingModel*>(nullptr), true), nullptr);
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    const struct Case {
        // The node counts only if the record is upgrading and the open-time flag is set; the other
        // two rows each lack one of these.
        bool upgrading, openTime, counts;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upgrading << c.openTime);
        engine::RefPtr<BuildingModel> record(new BuildingModel());
        // new gives the record one reference and RefPtr adds its own; dropping the first leaves
        // the RefPtr as the sole owner here, so the record goes at the end of the case.
        record->release();
        record->setBuildType(501);
        // State 2 is the upgrading one; 0 stands for a record that is not upgrading although it
        // still carries an end time.
        record->setBuildState(c.upgrading ? 2 : 0);
        record->setUpTime(static_cast<uint32_t>(now + 2));
        global()->setOpenTime(c.openTime);
        engine::RefPtr<CdBuilding> node(CdBuilding::create(record.get(), true));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getBuildingModel(), record.get());
        EXPECT_EQ(node->getBuildType(), 501);
        // The end time is taken from the record in all three cases. Only the remaining seconds
        // depend on the state and the flag.
        EXPECT_EQ(node->getEndTime(), now + 2);
        EXPECT_EQ(node->getRemaining(), c.counts ? 2 : 0);
        engine::Node* holder = map->getGiveNode(9);
        ASSERT_NE(holder, nullptr);
        // The node has to be in the running scene to get its ticks. The RefPtr keeps it alive
        // after it removes itself, so getParent can still be asked.
        holder->addChild(node.get());
        stepSeconds(1);
        ASSERT_EQ(node->getTimeLabel() != nullptr, c.counts);
        if (c.counts) {
            EXPECT_STREQ(node->getTimeLabel()->getString(), "00:00:02");
            stepSeconds(2);
            EXPECT_EQ(node->getParent(), nullptr) << "a gift box type leaves when its count runs out";
        }
        // Takes the nodes that did not count off the holder before the next case; the one that
        // counted has already left it.
        node->removeFromParentAndCleanup(true);
    }
}
