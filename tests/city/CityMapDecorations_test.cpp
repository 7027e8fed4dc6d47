// What the city map shows on top of its buildings, on the sample assets against the loopback game
// server: fountains and waterfalls, generals on the platforms, gift boxes, the map icons and the pushes
// "103" and "115", the treasure-gathering countdown and a visited city's treasure box (request 21002).
#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "buildings/CdBuilding.h"
#include "buildings/DianJiangTai.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/VisitPort.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/views/CustomTip.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteBatchNode.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "friends/VisitsController.h"
#include "resources/LanguageManager.h"
#include "support/CityMapFixture.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"

#include "ui/PanelCatalog.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

using namespace engine;
using namespace testsupport;

namespace {
using Fields = std::initializer_list<std::pair<const char*, const char*>>;

// Builds one row the way the server delivers it: the values go in as String objects, numbers
// included, so the code that reads the row has to parse them. The pair PosId and 3 becomes the key
// PosId with the text "3".
Dictionary* record(Fields fields) {
    Dictionary* d = Dictionary::create();
    for (const auto& f : fields)
        d->setObject(String::create(f.second), f.first);
    return d;
}

Array* records(std::initializer_list<Fields> rows) {
    Array* a = Array::create();
    for (const Fields& row : rows)
        a->addObject(record(row));
    return a;
}

// Counts direct children with the tag. getChildByTag would return a single match and so hide a
// duplicate, which is what several tests look for. A null node, or one without a child array,
// counts as 0.
int childrenWithTag(Node* node, int tag) {
    int n = 0;
    if (node && node->getChildren())
        for (Object* o : *node->getChildren())
            if (static_cast<Node*>(o)->getTag() == tag) ++n;
    return n;
}

// Puts a top layer into the running scene and then leaves it to the test to fill the models and
// call makeMap. The order matters: the map reads generals, gifts and the visit while it is being
// set up, so model changes belong before makeMap unless a test is about a later change.
class CityMapDecorationsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        global()->setAcceptPush(true);
        addBuildingPicture("building18_1.png", 80, 40, false);
        scene = Director::sharedDirector()->getRunningScene();
        top = Layer::create();
        scene->addChild(top);
        global()->setTopLayer(top);
    }
    void TearDown() override { PanelNetTest::TearDown(); }
    // True makes the player's own city, false a visited one. The map joins the running scene and
    // is settled once, so callers see it after it has entered. The scene owns it and the returned
    // pointer is borrowed.
    NewCityLayer* makeMap(bool mainCity) {
        NewCityLayer* map = NewCityLayer::create(mainCity);
        scene->addChild(map);
        settle(1);
        return map;
    }
    VisitsModel* visit() { return Singleton<VisitsController>::instance()->getVisitsModel(); }
    BuildListModel* builds() { return Singleton<BuildListModel>::instance(); }
    Scene* scene = nullptr;
    Layer* top = nullptr;
};
} // namespace

TEST_F(CityMapDecorationsTest, FountainsAndWaterfallsLoopOnTheBackground) {
    NewCityLayer* map = makeMap(true);
    // The number 123 serves twice, for the batch under the background and for four of the batch's
    // own children. Tags are looked up under one parent, so the two uses do not collide.
    auto* batch = dynamic_cast<SpriteBatchNode*>(map->getBackground()->getChildByTag(123));
    ASSERT_NE(batch, nullptr);
    // Eight fountains and the waterfalls 2 to 5; waterfall 1 stands inside its own member.
    EXPECT_EQ(batch->getChildrenCount(), 12u);
    // Index 0 relies on the order of insertion: the fountains go into the batch before the
    // waterfalls.
    Node* firstFountain = static_cast<Node*>(batch->getChildren()->objectAtIndex(0));
    EXPECT_EQ(firstFountain->getPosition(), Point(380, 1350));
    // One running action is the endless loop. A 0 would mean a still picture, and a 2 an animation
    // started twice.
    EXPECT_EQ(firstFountain->numberOfRunningActions(), 1u);
    EXPECT_EQ(childrenWithTag(batch, 123), 4);
}

TEST_F(CityMapDecorationsTest, AGeneralShownOnAnotherPlatformLeavesTheOldOneWithItsGoodWineButton) {
    // General 12 is listed at position 0, which is no platform, so the row is passed over and a
    // later lookup of 12 finds nothing. General 11 is also in the interaction list, which gives it
    // the good wine button.
    builds()->setGeneralsInfo(records({{{"PosId", "2"}, {"GeneralId", "11"}, {"GeneralType", "1"}},
                                       {{"PosId", "0"}, {"GeneralId", "12"}, {"GeneralType", "1"}}}));
    Array* gids = Array::create();
    gids->addObject(String::create("11"));
    builds()->setInteractGids(gids);
    NewCityLayer* map = makeMap(true);
    EXPECT_EQ(map->getGeneralId(2), 11);
    EXPECT_EQ(map->getPlatform(2)->getGeneralId(), 11);
    EXPECT_EQ(map->getDianJiangTai(12), nullptr);
    // The button carries the general's id as its tag, so 11 is both the general and the key to its
    // button.
    Node* wine = map->getMapIconLayer()->getChildByTag(11);
    ASSERT_NE(wine, nullptr);
    // The slot node of platform p has the number p + 10: platform 2 uses slot 12 and, after the
    // move below, platform 5 uses slot 15. The button sits 20 points above its slot.
    EXPECT_FLOAT_EQ(wine->getPositionX(), map->getSlotNode(12)->getPositionX());
    EXPECT_FLOAT_EQ(wine->getPositionY(), map->getSlotNode(12)->getPositionY() + 20);

    // The arguments are the general's type, its id, the platform and whether to show it. General
    // 11 still stands on platform 2 here, so the map has to empty that one and move the button
    // along with the general.
    EXPECT_TRUE(map->showGeneralLogo(1, 11, 5, true));
    EXPECT_EQ(map->getGeneralId(2), 0);
    EXPECT_EQ(map->getPlatform(2)->getGeneralId(), 0);
    EXPECT_EQ(map->getGeneralId(5), 11);
    EXPECT_EQ(map->getDianJiangTai(11), map->getPlatform(5));
    // Checks the number of buttons and not just that one exists: a button left behind at platform
    // 2 would carry the same tag 11.
    EXPECT_EQ(childrenWithTag(map->getMapIconLayer(), 11), 1);
    EXPECT_FLOAT_EQ(map->getMapIconLayer()->getChildByTag(11)->getPositionX(),
                    map->getSlotNode(15)->getPositionX());
    // An empty platform reports general 0, as platform 2 does by now. The lookup has to reject 0
    // and negative ids before it compares, or it would return an empty platform as a match.
    EXPECT_EQ(map->getDianJiangTai(0), nullptr);
    EXPECT_EQ(map->getDianJiangTai(-3), nullptr);
    // Platforms run from 1 to 6. Writes to 7 and 0 are dropped, so general 99 ends up nowhere.
    map->setGeneralId(7, 99);
    map->setGeneralId(0, 99);
    EXPECT_EQ(map->getDianJiangTai(99), nullptr);
}

TEST_F(CityMapDecorationsTest, AutomaticPlacementTakesTheHighestFreePlatformAndYieldsToAnExplicitOne) {
    builds()->setGeneralsInfo(records({{{"PosId", "5"}, {"GeneralId", "21"}, {"GeneralType", "1"}},
                                       {{"PosId", "6"}, {"GeneralId", "22"}, {"GeneralType", "1"}}}));
    NewCityLayer* map = makeMap(true);
    // Platform 7 stands for "anywhere". The search runs downwards from 6: 6 holds general 22 and 5
    // holds 21, so general 31 lands on 4, and the map remembers that platform as the automatically
    // chosen one.
    EXPECT_TRUE(map->showGeneralLogo(2, 31, 7, true));
    EXPECT_EQ(map->getGeneralId(4), 31);
    EXPECT_EQ(map->getAutoPlacedPlatform(), map->getPlatform(4));

    // A request that names platform 4 outranks the automatic placement there. General 41 takes 4,
    // and 31 is placed again on the next free platform going down, which is 3.
    EXPECT_TRUE(map->showGeneralLogo(3, 41, 4, true));
    EXPECT_EQ(map->getGeneralId(4), 41);
    EXPECT_EQ(map->getGeneralId(3), 31);
    // The type moves with the general: 31 was shown with type 2 and still has it on platform 3.
    EXPECT_EQ(map->getPlatform(3)->getGeneralType(), 2);
    EXPECT_EQ(map->getAutoPlacedPlatform(), map->getPlatform(3));

    // Hiding "anywhere" hides the automatically placed one.
    EXPECT_TRUE(map->showGeneralLogo(2, 31, 7, false));
    // General 31 began on 4 and was pushed to 3, so the hiding has to follow the remembered
    // platform and not the first one.
    EXPECT_EQ(map->getGeneralId(3), 0);
    // With every platform taken there is no room: the general stays hidden.
    for (int p = 1; p <= 6; ++p)
        map->showGeneralLogo(1, 50 + p, p, true);
    // Generals 51 to 56 now hold platforms 1 to 6. The automatic placement reports false and
    // displaces nobody.
    EXPECT_FALSE(map->showGeneralLogo(1, 70, 7, true));
    EXPECT_EQ(map->getDianJiangTai(70), nullptr);
}

TEST_F(CityMapDecorationsTest, GiftBoxesComeFromTheGiftListAndAreReplacedByPosition) {
    // A row's SendType n becomes building type 500 + n: 3 gives 503 and 1 gives 501. An EndTime of
    // 0 means a box without a countdown, any later time one that is timing.
    builds()->setGiveInfo(
        records({{{"PosId", "3"}, {"SendType", "3"}, {"EndTime", "0"}, {"NickName", "Li"}, {"UserId", "77"}},
                 {{"PosId", "5"}, {"SendType", "1"}, {"EndTime", "1700000100"}, {"UserId", "78"}},
                 {{"PosId", "11"}, {"SendType", "1"}, {"EndTime", "0"}, {"UserId", "79"}}}));
    NewCityLayer* map = makeMap(true);
    auto* box = dynamic_cast<CdBuilding*>(map->getGiveNode(3)->getChildByTag(1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBuildType(), 503);
    EXPECT_FALSE(box->isTiming());
    EXPECT_EQ(box->getNickName(), "Li");
    EXPECT_EQ(box->getUserId(), 77);
    EXPECT_EQ(box->getGivePosition(), 3);
    auto* timed = dynamic_cast<CdBuilding*>(map->getGiveNode(5)->getChildByTag(1));
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->getBuildType(), 501);
    EXPECT_TRUE(timed->isTiming());
    EXPECT_EQ(timed->getEndTime(), 1700000100);

    // A box added directly brings its BuildType ready made, so 505 is used as it stands instead of
    // being derived from a SendType.
    map->addGiveBox(record({{"PosId", "3"}, {"BuildType", "505"}, {"EndTime", "9"}, {"UserId", "80"}}));
    // A single child proves that the old box was taken out, and not merely covered by the new one.
    EXPECT_EQ(map->getGiveNode(3)->getChildrenCount(), 1u);
    EXPECT_EQ(dynamic_cast<CdBuilding*>(map->getGiveNode(3)->getChildByTag(1))->getBuildType(), 505);
    // Positions 0 and 11 have no expectation of their own. These calls check that adding or
    // removing a box there is harmless.
    map->addGiveBox(record({{"PosId", "0"}, {"BuildType", "505"}}));
    map->addGiveBox(11, 505, 0, nullptr, 1);
    map->removeGiveBox(0);
    map->removeGiveBox(5);
    EXPECT_EQ(map->getGiveNode(5)->getChildByTag(1), nullptr);

    // The reset builds the boxes again from the gift list in the model. Direct additions and
    // removals do not touch that list, so position 3 goes back from 505 to 503 and the box removed
    // from position 5 returns.
    map->resetAllGiveBox();
    EXPECT_EQ(dynamic_cast<CdBuilding*>(map->getGiveNode(3)->getChildByTag(1))->getBuildType(), 503);
    EXPECT_NE(map->getGiveNode(5)->getChildByTag(1), nullptr);
    EXPECT_EQ(map->getGiveNode(3)->getChildrenCount(), 1u);
}

TEST_F(CityMapDecorationsTest, TheAchievementIconFollowsPush103AndItsRemovalAndOpensTheAchievements) {
    player()->setAchieveSum(2);
    NewCityLayer* map = makeMap(true);
    Layer* icons = map->getMapIconLayer();
    EXPECT_EQ(childrenWithTag(icons, 42), 1);
    // The icon is already there, so this push must not add a second one. As no change can be
    // waited for, the test settles first to give the push time to arrive and then counts.
    ASSERT_TRUE(game.push(103));
    settle();
    EXPECT_EQ(childrenWithTag(icons, 42), 1);
    GameEventListener::shareGameEventListener()->dispatcherEvent("REMOVE_ACHIEVEMENT_ICON", nullptr);
    EXPECT_EQ(childrenWithTag(icons, 42), 0);
    ASSERT_TRUE(game.push(103));
    ASSERT_TRUE(pumpUntil([&] { return childrenWithTag(icons, 42) == 1; }));

    // The achievements open once the guide's sixth hand step is done.
    UserDefault::sharedUserDefault()->setIntegerForKey((texts()->getServerIdAndUserId() + "hand6").c_str(),
                                                       1);
    // Starts at -1 because the expected building and index are both 0: a panel that was opened
    // without its arguments would otherwise pass.
    int opened = 0, building = -1, index = -1;
    // While this row is in scope it answers for view 172, so the test reads the arguments of the
    // opening without building the real window.
    PanelCatalog::Scoped row(172, [&](const PanelArgs& args) {
        ++opened;
        EXPECT_EQ(args.operation, 4);
        building = args.first;
        index = args.second;
    });
    map->toClickAchieveIcon(icons->getChildByTag(42));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(building, 0);
    EXPECT_EQ(index, 0); // the start tab of a window without tabs
}

TEST_F(CityMapDecorationsTest, FlowersFromAFriendEndInAToastWithTheSendersName) {
    NewCityLayer* map = makeMap(true);
    ASSERT_TRUE(game.push(115, "{\"NickName\":\"Zhao\"}"));
    ASSERT_TRUE(pumpUntil([&] { return map->getFollowNickName() == "Zhao"; }));
    // The name arrives first and the toast follows later, so time is stepped on in tenths of a
    // second to let the flower animation run its course.
    stepSeconds(2.0, 0.1f);
    bool found = false;
    for (CustomTip* tip : runningToasts())
        found = found || tip->getText().find("Zhao") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(CityMapDecorationsTest, AVisitedCityIgnoresFlowersAndTheAchievementIcon) {
    player()->setAchieveSum(2);
    NewCityLayer* map = makeMap(false);
    EXPECT_EQ(childrenWithTag(map->getMapIconLayer(), 42), 0);
    // The same push fills in the name in the player's own city. Here the empty name after settling
    // shows that it was ignored.
    ASSERT_TRUE(game.push(115, "{\"NickName\":\"Zhao\"}"));
    settle();
    EXPECT_EQ(map->getFollowNickName(), "");
}

TEST_F(CityMapDecorationsTest, TheTreasureGatheringTickAnnouncesTheEndOnceAndStops) {
    // A fixed server clock makes the end times below independent of the machine's clock.
    Singleton<TimerManager>::instance()->setServerTime(1700000000);
    Singleton<TimerManager>::instance()->openTimer();
    NewCityLayer* map = makeMap(true);
    (void)map;
    EventCounter ends;
    GameEventListener::shareGameEventListener()->addEventListener(
        &ends, callfuncO_selector(EventCounter::onEvent), "ISCHESTMARK", nullptr);
    // A time of 0 ends at the first tick.
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_JUBAO_COUNT_DOWN", nullptr);
    stepSeconds(1.0);
    EXPECT_EQ(ends.count, 1);
    stepSeconds(2.0);
    EXPECT_EQ(ends.count, 1);
    // A later time: nothing until the server clock reaches it.
    builds()->setJubaoTime(Singleton<TimerManager>::instance()->getServerTime() + 3);
    stepSeconds(2.0);
    EXPECT_EQ(ends.count, 1);
    stepSeconds(2.0);
    EXPECT_EQ(ends.count, 2);
    // The counter lives on the stack, so it has to leave the shared listener before the test
    // returns.
    GameEventListener::shareGameEventListener()->removeEventListener(&ends, "ISCHESTMARK");
}

namespace {
// Prepares a visit to user 77 with a treasure box that stays for 30 seconds, long enough not to
// expire in the tests about opening it. The 10 flowers are the starting count that the rewards are
// measured against.
class VisitBoxTest : public CityMapDecorationsTest {
protected:
    void SetUp() override {
        CityMapDecorationsTest::SetUp();
        visit()->setHaveBox(true);
        visit()->setBoxShowTime(30);
        visit()->setUserId(77);
        visit()->setNickName("Zhang");
        visit()->setFlowerNum(10);
        GameEventListener::shareGameEventListener()->addEventListener(
            &flowers, callfuncO_selector(EventCounter::onEvent), "UPDATA_UPDATA_FOLLOW", nullptr);
    }
    void TearDown() override {
        // The counter is a member of the fixture, while the listener is shared and outlives it, so
        // the subscription is dropped here.
        GameEventListener::shareGameEventListener()->removeEventListener(&flowers, "UPDATA_UPDATA_FOLLOW");
        CityMapDecorationsTest::TearDown();
    }
    EventCounter flowers;
};
} // namespace

TEST_F(VisitBoxTest, OpeningTwiceQuicklySendsOneRequestAndAFlowerRewardAddsFlowers) {
    NewCityLayer* map = makeMap(false);
    Node* holder = map->getBoxHolder();
    ASSERT_NE(holder->getChildByTag(100), nullptr);
    ASSERT_NE(holder->getChildByTag(101), nullptr);
    // The answer is prepared before the tap, as the request goes out from toOpenBox. RewardType 2
    // is flowers, and GoodsNum 3 raises the count from 10 to 13.
    game.accept(21002, "{\"RewardType\":2,\"GoodsId\":1501,\"GoodsNum\":3,\"Mailed\":0}");
    map->toOpenBox(nullptr);
    // The second tap comes while the first request is still open. The opening flag has to swallow
    // it, or the server would be asked twice for one box.
    map->toOpenBox(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !map->isOpeningBox(); }));
    settle();
    ASSERT_EQ(game.countOf(21002), 1u);
    EXPECT_EQ(game.messagesOfType(21002)[0].paraNumber("FriendUserId"), 77);
    EXPECT_EQ(visit()->getFlowerNum(), 13);
    EXPECT_EQ(flowers.count, 1);
    bool toast = false;
    for (CustomTip* tip : runningToasts())
        toast = toast || tip->getText().find("Zhang") != std::string::npos;
    EXPECT_TRUE(toast);
    // The box button 101 gives way to the children 98 and 99, which show the opening. Two seconds
    // later they are gone too and the holder is empty.
    EXPECT_EQ(holder->getChildByTag(101), nullptr);
    EXPECT_NE(holder->getChildByTag(98), nullptr);
    EXPECT_NE(holder->getChildByTag(99), nullptr);
    stepSeconds(2.0, 0.1f);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(VisitBoxTest, FlowersSentByMailDoNotChangeTheCount) {
    NewCityLayer* map = makeMap(false);
    // The same reward as in the test above except for Mailed, which is 1: the flowers travel by
    // mail, so neither the count nor its event may move.
    game.accept(21002, "{\"RewardType\":2,\"GoodsId\":1501,\"GoodsNum\":3,\"Mailed\":1}");
    map->toOpenBox(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !map->isOpeningBox(); }));
    EXPECT_EQ(visit()->getFlowerNum(), 10);
    EXPECT_EQ(flowers.count, 0);
}

TEST_F(VisitBoxTest, ARefusedOpeningLeavesTheBoxToBeTappedAgain) {
    NewCityLayer* map = makeMap(false);
    // A refusal has to lower the opening flag and keep the button. If the flag stayed up, the
    // second tap below would be swallowed and the server would not see its second request.
    game.refuse(21002, "{\"e\":\"no box\"}");
    map->toOpenBox(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !map->isOpeningBox(); }));
    EXPECT_NE(map->getBoxHolder()->getChildByTag(101), nullptr);
    EXPECT_EQ(visit()->getFlowerNum(), 10);
    map->toOpenBox(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(21002) == 2; }));
}

TEST_F(VisitBoxTest, TheBoxGoesAwayWhenItsShowTimeRunsOut) {
    // Replaces the fixture's 30 seconds before the map is made, so that the box expires within the
    // seconds stepped here.
    visit()->setBoxShowTime(3);
    NewCityLayer* map = makeMap(false);
    stepSeconds(1.0);
    EXPECT_NE(map->getBoxHolder()->getChildByTag(101), nullptr);
    stepSeconds(1.0);
    EXPECT_EQ(map->getBoxHolder()->getChildrenCount(), 0u);
}

TEST_F(CityMapDecorationsTest, AGoodWineTapOpensView310ForItsGeneralThenClearsEveryButton) {
    builds()->setGeneralsInfo(records({{{"PosId", "1"}, {"GeneralId", "11"}, {"GeneralType", "1"}},
                                       {{"PosId", "3"}, {"GeneralId", "12"}, {"GeneralType", "1"}}}));
    Array* gids = Array::create();
    gids->addObject(String::create("11"));
    gids->addObject(String::create("12"));
    gids->addObject(String::create("13")); // on no platform: no button
    builds()->setInteractGids(gids);
    NewCityLayer* map = makeMap(true);
    Layer* icons = map->getMapIconLayer();
    ASSERT_NE(icons->getChildByTag(11), nullptr);
    ASSERT_NE(icons->getChildByTag(12), nullptr);
    EXPECT_EQ(icons->getChildByTag(13), nullptr);
    // General 11 already has its button, so asking again must leave one and not stack a second on
    // top.
    map->addGoodWineBtn(11);
    EXPECT_EQ(childrenWithTag(icons, 11), 1);

    // The hub asks for the general's talk log (21005), then opens 310 with it.
    int general = 0;
    PanelCatalog::Scoped row(310, [&](const PanelArgs& args) { general = args.first; });
    game.accept(21005, R"({"Logs":[]})");
    // The tapped button tells the map which general is meant through its tag. Tapping 12 while 11
    // also has a button shows that the tag decides, and not the first entry of the list.
    map->clickGoodWineBtn(icons->getChildByTag(12));
    ASSERT_TRUE(pumpUntil([&] { return general != 0; }));
    EXPECT_EQ(general, 12);
    ASSERT_EQ(game.messagesOfType(21005).size(), 1u);
    EXPECT_NE(game.messagesOfType(21005)[0].json.find("12"), std::string::npos);
    EXPECT_EQ(icons->getChildByTag(11), nullptr);
    EXPECT_EQ(icons->getChildByTag(12), nullptr);
    // The list in the model is emptied along with the buttons, so a map built afterwards does not
    // bring them back.
    EXPECT_TRUE(builds()->getInteractGids().empty());
}

TEST_F(CityMapDecorationsTest, AVisitedCityShowsTheTalkButtonOverItsTalkingGeneral) {
    // A visited city takes its generals from the visit's model and not from the player's own
    // building list. General 61 on platform 4 uses slot 14, and the talk button sits 20 points
    // above it like the good wine button.
    visit()->setGeneralList(records({{{"PosId", "4"}, {"GeneralId", "61"}, {"GeneralType", "2"}}}));
    visit()->setTalkGeneral(61);
    NewCityLayer* map = makeMap(false);
    EXPECT_EQ(map->getGeneralId(4), 61);
    Node* talk = map->getMapIconLayer()->getChildByTag(32);
    ASSERT_NE(talk, nullptr);
    EXPECT_FLOAT_EQ(talk->getPositionX(), map->getSlotNode(14)->getPositionX());
    EXPECT_FLOAT_EQ(talk->getPositionY(), map->getSlotNode(14)->getPositionY() + 20);
    // No good wine in a visited city.
    map->addGoodWineBtn(61);
    EXPECT_EQ(map->getMapIconLayer()->getChildByTag(61), nullptr);
}

TEST_F(CityMapDecorationsTest, AVisitedCityReachesItsVisitOnlyThroughTheInstalledPort) {
    visit()->setGeneralList(records({{{"PosId", "4"}, {"GeneralId", "61"}, {"GeneralType", "2"}}}));
    visit()->setTalkGeneral(61);
    visit()->setHaveBox(true);
    for (const bool installed : {true, false}) {
        // The destructor puts the regular hooks back at the end of each round, so a removed port
        // does not leak into the next round or the next test.
        struct Hooks {
            ~Hooks() { installGameHooks(); }
        } hooks;
        if (!installed) installVisitPort(nullptr);
        NewCityLayer* map = makeMap(false);
        EXPECT_EQ(map->getGeneralId(4), installed ? 61 : 0);
        EXPECT_EQ(map->getMapIconLayer()->getChildByTag(32) != nullptr, installed);
        EXPECT_EQ(map->getBoxHolder()->getChildByTag(NewCityLayer::kBoxButtonTag) != nullptr, installed);
        // Takes the map out before the next round, so that the two maps do not stand in the scene
        // together.
        map->removeFromParentAndCleanup(true);
        settle(1);
    }
}

TEST_F(CityMapDecorationsTest, TheFormationsGeneralReachesTheCityMapOnlyThroughTheInstalledPort) {
    NewCityLayer* map = makeMap(true);
    Singleton<CityContext>::instance()->setCityMapLayer(map);
    // The round without the port has to come first: once general 61 has been shown, platform 4
    // would keep it and the check for 0 could not hold.
    for (const bool installed : {false, true}) {
        struct Hooks {
            ~Hooks() { installGameHooks(); }
        } hooks;
        if (!installed) installCityPort(nullptr);
        cityPort().showGeneralLogo(2, 61, 4, true);
        EXPECT_EQ(map->getGeneralId(4), installed ? 61 : 0);
    }
    // The context holds a plain pointer to a map that goes away with the scene, so it is cleared
    // by hand.
    Singleton<CityContext>::instance()->setCityMapLayer(nullptr);
}

TEST_F(CityMapDecorationsTest, ADestroyedMapTakesItsHubAndIconLayerOutOfGlobal) {
    // The local name hides the function of the same name, hence the leading colons.
    Global* global = ::global();
    {
        // The hub and the icon layer are published at creation, before the map joins a scene. This
        // one never joins any, so no parent keeps it alive past the closing brace.
        RefPtr<NewCityLayer> map(NewCityLayer::create(true));
        ASSERT_NE(Singleton<CityContext>::instance()->getBuildLayerController(), nullptr);
        ASSERT_NE(global->getMapIconLayer(), nullptr);
        settle(1);
    }
    settle(1);
    EXPECT_EQ(Singleton<CityContext>::instance()->getBuildLayerController(), nullptr);
    EXPECT_EQ(global->getMapIconLayer(), nullptr);
    // Its subscriptions went with it: the pushes reach nothing.
    ASSERT_TRUE(game.push(103));
    ASSERT_TRUE(game.push(115, "{\"NickName\":\"A\"}"));
    settle();
}

TEST_F(CityMapDecorationsTest, ATabletReadsItsOwnLayout) {
    // The platform is switched just for the creation, where the layout is read, and set back at
    // once so that the rest of the run is not treated as a tablet.
    Application::setTargetPlatform(kTargetIpad);
    NewCityLayer* map = makeMap(true);
    Application::setTargetPlatform(kTargetAndroid);
    ASSERT_NE(map->getBackground(), nullptr);
    EXPECT_EQ(map->getBgSize(), Size(2048, 1536));
    EXPECT_NE(map->getSlotNode(0), nullptr);
}
