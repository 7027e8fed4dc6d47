/*
 * Drives the player state through its setters, bus events and server pushes, and checks both the
 * stored value and the event announced with it. Pushes and currency events enter through the
 * shared event bus, reach the singleton's subscriptions and come out again as change events, which
 * an EventLog records from the moment it is created. Starting values are therefore set before the
 * log is opened. Several rules also depend on other singletons, such as the server clock, the
 * global award tables, the product list and the stored settings, so those are prepared before the
 * call under test. Tables of cases cover the currency and protection arithmetic.
 */
#include "city/CityContext.h"
#include "core/PlayerInfo.h"

#include "bridge/ProductManager.h"
#include "buildings/InteriorBonusController.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/base/TimerManager.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "login/QuickSdkController.h"
#include "net/base/CJsonReader.h"
#include "support/StateTest.h"

#include <climits>

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

// Shorthand for the shared bus, through which tests play the part of the server and of other game
// code.
GameEventListener* bus() {
    return GameEventListener::shareGameEventListener();
}

} // namespace

class PlayerInfoTest : public StateTest {};

// Level-up effects requested so far, seen by the sound 77 that each one plays.
static int levelUpSounds() {
    // The engine's request list isn't cleared here, so the count adds up over a test: a second
    // level-up in the city reads 2, not 1.
    int n = 0;
    for (const auto& r : engine::AudioEngine::sharedEngine()->getRequests())
        if (r.op == engine::AudioEngine::Op::PlayEffect && r.path.find("S_077.Ogg") != std::string::npos) ++n;
    return n;
}

// --- currencies ------------------------------------------------------------------------------------

struct CurrencyCase {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    int start;
    // Setter and getter are member pointers, so one test body can serve different fields. The
    // getter has to read the field that the setter changes.
    void (PlayerInfo::*op)(int);
    int arg;
    int (PlayerInfo::*get)() const;
    // The event must carry the value as stored, after any floor or saturation, and not the
    // argument passed in.
    const char* event;
    int expected;
};

class PlayerCurrencyTest : public PlayerInfoTest, public ::testing::WithParamInterface<CurrencyCase> {};

TEST_P(PlayerCurrencyTest, StoresThenAnnouncesTheStoredValue) {
    const CurrencyCase& c = GetParam();
    PlayerInfo* p = player();
    // Sets the five balances alike, because the body doesn't know which one the case will change.
    // Cases on other fields, such as vip, start from a new player's own value.
    p->setGold(c.start);
    p->setCopperByServer(c.start);
    p->setJCoinByServer(c.start);
    p->setHonor(c.start);
    p->setMcoin(c.start);
    // Opened after the starting values are set. Otherwise their events would be counted and the
    // total of 1 below would fail.
    EventLog events{c.event};
    (p->*c.op)(c.arg);
    EXPECT_EQ((p->*c.get)(), c.expected);
    // Exactly one event per change: a setter that announced twice, or went through a second
    // announcing setter, would fail here.
    ASSERT_EQ(events.total(), 1);
    EXPECT_EQ(events.lastInt(c.event), c.expected);
}

// The currencies follow different rules on purpose of the cases: taking 10 from 4 leaves 0 for
// copper and jcoin but -6 for gold and honor. The copper floor belongs to the subtraction, since
// setting -5 directly keeps -5. Additions stop at the int limits instead of wrapping: INT_MAX - 10
// plus 50 gives INT_MAX, and INT_MIN + 1 plus -10 gives INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerCurrencyTest,
    ::testing::Values(CurrencyCase{"copperSubFloors", 4, &PlayerInfo::setCopperSub, 10,
                                   &PlayerInfo::getCopper, "BROADCAST_PLAYER_COPPER_CHAGE", 0},
                      CurrencyCase{"goldSubHasNoFloor", 4, &PlayerInfo::setGoldSub, 10, &PlayerInfo::getGold,
                                   "BROADCAST_PLAYER_GOLD_CHANGE", -6},
                      CurrencyCase{"copperKeepsNegatives", 0, &PlayerInfo::setCopper, -5,
                                   &PlayerInfo::getCopper, "BROADCAST_PLAYER_COPPER_CHAGE", -5},
                      CurrencyCase{"copperAdd", 100, &PlayerInfo::setCopperAdd, 50, &PlayerInfo::getCopper,
                                   "BROADCAST_PLAYER_COPPER_CHAGE", 150},
                      CurrencyCase{"copperAddSaturates", INT_MAX - 10, &PlayerInfo::setCopperAdd, 50,
                                   &PlayerInfo::getCopper, "BROADCAST_PLAYER_COPPER_CHAGE", INT_MAX},
                      CurrencyCase{"jcoinSubFloors", 4, &PlayerInfo::setJCoinSub, 10, &PlayerInfo::getJCoin,
                                   "BROADCAST_PLAYER_JCOIN_CHANGE", 0},
                      CurrencyCase{"jcoinAdd", 4, &PlayerInfo::setJCoinAdd, 10, &PlayerInfo::getJCoin,
                                   "BROADCAST_PLAYER_JCOIN_CHANGE", 14},
                      CurrencyCase{"goldAddSaturates", INT_MIN + 1, &PlayerInfo::setGoldAdd, -10,
                                   &PlayerInfo::getGold, "BROADCAST_PLAYER_GOLD_CHANGE", INT_MIN},
                      CurrencyCase{"honorSubHasNoFloor", 4, &PlayerInfo::setHonorSub, 10,
                                   &PlayerInfo::getHonor, "BROADCAST_PLAYER_HONOR_EVENT", -6},
                      CurrencyCase{"honorAdd", 4, &PlayerInfo::setHonorAdd, 10, &PlayerInfo::getHonor,
                                   "BROADCAST_PLAYER_HONOR_EVENT", 14},
                      CurrencyCase{"mcoinAdd", 4, &PlayerInfo::setMcoinAdd, 3, &PlayerInfo::getMcoin,
                                   "BROADCAST_PLAYER_UPDATE_MINE", 7},
                      CurrencyCase{"scoin", 0, &PlayerInfo::setScoin, 33, &PlayerInfo::getScoin,
                                   "UPDATA_PLAYER_GENERAL_SOUL", 33},
                      CurrencyCase{"actionPoint", 0, &PlayerInfo::setActionPoint, 80,
                                   &PlayerInfo::getActionPoint, "UPDATA_PLAYER_ACTION_POINT", 80},
                      CurrencyCase{"soldiersFloor", 0, &PlayerInfo::setSoldierNum, -3,
                                   &PlayerInfo::getSoldierNum, "UPDATA_SHIBINGSHU", 0},
                      CurrencyCase{"vip", 0, &PlayerInfo::setVipLevel, 6, &PlayerInfo::getVipLevel,
                                   "BROADCAST_PLAYER_VIP_CHANGE", 6}),
    [](const ::testing::TestParamInfo<CurrencyCase>& info) { return std::string(info.param.name); });

struct BusCase {
    const char* event;
    int start;
    // Signed: an update event adds it to the balance, while a reset event puts it in the balance's
    // place.
    int amount;
    int (PlayerInfo::*get)() const;
    int expected;
};

class PlayerBusTest : public PlayerInfoTest, public ::testing::WithParamInterface<BusCase> {};

TEST_P(PlayerBusTest, CurrencyEventsUpdateAndReset) {
    const BusCase& c = GetParam();
    PlayerInfo* p = player();
    // Touching the player also creates the singleton and with it the subscriptions. An event sent
    // before that would reach nobody.
    p->setGold(c.start);
    p->setCopper(c.start);
    p->setHonor(c.start);
    p->setJCoin(c.start);
    bus()->dispatcherEvent(c.event, engine::Integer::create(c.amount));
    EXPECT_EQ((p->*c.get)(), c.expected);
}

// Update events add, so 100 with -30 gives 70, and reset events replace, so 100 with 555 gives
// 555. No name function is passed, so the cases are named by their index and a row inserted in the
// middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerBusTest,
    ::testing::Values(BusCase{"player_update_gold_event", 100, -30, &PlayerInfo::getGold, 70},
                      BusCase{"PLAYER_RESET_GOLD_EVENT", 100, 555, &PlayerInfo::getGold, 555},
                      BusCase{"player_update_copper_event", 100, -30, &PlayerInfo::getCopper, 70},
                      BusCase{"PLAYER_RESET_COPPER_EVENT", 100, 9, &PlayerInfo::getCopper, 9},
                      BusCase{"player_update_honor_event", 100, 25, &PlayerInfo::getHonor, 125},
                      BusCase{"PLAYER_RESET_HONOR_EVENT", 100, 1, &PlayerInfo::getHonor, 1},
                      BusCase{"PLAYER_UPDATE_JCOIN_EVENT", 100, -100, &PlayerInfo::getJCoin, 0},
                      BusCase{"PLAYER_RESET_JCOIN_EVENT", 100, 42, &PlayerInfo::getJCoin, 42}));

TEST_F(PlayerInfoTest, SubscriptionsGoWithTheInstance) {
    // Counted before the first player() call, which builds the instance and subscribes it.
    const std::size_t before = bus()->subscriptionCount();
    player();
    EXPECT_TRUE(bus()->checkMonitorExist(player(), "124"));
    EXPECT_TRUE(bus()->checkMonitorExist(player(), "108"));
    // Ten are the eight currency events of the table above plus the pushes "108" and "124". A new
    // subscription in the player has to raise this number.
    EXPECT_EQ(bus()->subscriptionCount(), before + 10);
    // The release must take every subscription off the bus, or the bus would go on calling a
    // destroyed object.
    Singleton<PlayerInfo>::releaseInstance();
    EXPECT_EQ(bus()->subscriptionCount(), before);
    // A push after the release reaches nobody and builds nothing.
    bus()->dispatcherEvent("124", reply(texts({{"P", "1"}})));
    EXPECT_FALSE(Singleton<PlayerInfo>::hasInstance());
}

// --- pushes "108" and "124" ------------------------------------------------------------------------

TEST_F(PlayerInfoTest, ResourcePushSetsActionPointsCopperAndSoldiers) {
    // Set before the log opens, so its own event isn't counted, and different from the pushed 350,
    // so the change shows.
    player()->setSoldierNum(90);
    EventLog events{"UPDATA_PLAYER_ACTION_POINT", "BROADCAST_PLAYER_COPPER_CHAGE", "UPDATA_SHIBINGSHU"};
    bus()->dispatcherEvent("124", reply(texts({{"P", "47"}, {"G", "12000"}, {"S", "350"}})));
    EXPECT_EQ(player()->getActionPoint(), 47);
    EXPECT_EQ(player()->getCopper(), 12000);
    EXPECT_EQ(player()->getSoldierNum(), 350);
    ASSERT_EQ(events.total(), 3);
    // The order is checked as well: action points, then copper, then soldiers. A listener to the
    // last event can already read all three new values.
    EXPECT_EQ(events.entries()[0].name, "UPDATA_PLAYER_ACTION_POINT");
    EXPECT_EQ(events.entries()[1].name, "BROADCAST_PLAYER_COPPER_CHAGE");
    EXPECT_EQ(events.entries()[2].name, "UPDATA_SHIBINGSHU");
}

TEST_F(PlayerInfoTest, ResourcePushWithoutSoldiersSetsThemToZero) {
    player()->setSoldierNum(90);
    // A push replaces the whole set: a missing "S" means zero soldiers, not an unchanged 90.
    bus()->dispatcherEvent("124", reply(texts({{"P", "1"}, {"G", "2"}})));
    EXPECT_EQ(player()->getSoldierNum(), 0);
    bus()->dispatcherEvent("124", Dictionary::create()); // no body at all: everything reads 0
    EXPECT_EQ(player()->getActionPoint(), 0);
    bus()->dispatcherEvent("124", nullptr);
    EXPECT_EQ(player()->getCopper(), 0);
}

TEST_F(PlayerInfoTest, LevelPushOutsideTheCitySetsTheLevelAndReportsTheRole) {
    // The scene decides whether a level push celebrates. Outside the city the level is still set
    // and announced and the role still reported, but no effect sound is requested.
    player()->setCurrScene(kSceneBattle);
    player()->setNickName("Guan Yu");
    EventLog events{"BROADCAST_PLAYER_LEVEL_CHANGE"};
    bus()->dispatcherEvent("108", reply(texts({{"UserLevel", "12"}})));
    EXPECT_EQ(player()->getLevel(), 12);
    EXPECT_EQ(events.lastInt("BROADCAST_PLAYER_LEVEL_CHANGE"), 12);
    QuickSdkController* sdk = Singleton<QuickSdkController>::instance();
    EXPECT_EQ(sdk->getRoleReportCount(), 1);
    EXPECT_EQ(sdk->getLastRoleInfo().getGameUserLevel(), "12");
    EXPECT_EQ(sdk->getLastRoleInfo().getGameRoleName(), "Guan Yu");
    // A level-up reports an existing role, so it must not be flagged as a new one.
    EXPECT_FALSE(sdk->isLastRoleNew());
    EXPECT_EQ(levelUpSounds(), 0);
}

TEST_F(PlayerInfoTest, LevelPushInTheCityCelebratesAndMarksTheGrowUpAward) {
    player()->setCurrScene(MAIN_CITY_SCENE);
    // Keyed by level, with "0" for an award not yet reached. The push for level 12 turns that
    // entry to "1" and leaves the one for 20 alone.
    global()->setGrowUpAward(texts({{"12", "0"}, {"20", "0"}}));
    bus()->dispatcherEvent("108", reply(texts({{"UserLevel", "12"}})));
    EXPECT_EQ(levelUpSounds(), 1); // the level-up effect plays its sound 77
    EXPECT_EQ(global()->getGrowUpAward()->valueForKey("12")->getString(), "1");
    EXPECT_EQ(global()->getGrowUpAward()->valueForKey("20")->getString(), "0");
    // This check comes from marking the award. Setting a level by itself asks for one only when a
    // daily target is held, and none is set here.
    EXPECT_EQ(GetAwardPrompt::shareGetAwardPrompt()->getCheckCount(), 1);
    EXPECT_EQ(Singleton<QuickSdkController>::instance()->getRoleReportCount(), 1);

    // A level without a grow-up entry: the effect, but no award check.
    bus()->dispatcherEvent("108", reply(texts({{"UserLevel", "13"}})));
    EXPECT_EQ(levelUpSounds(), 2);
    EXPECT_EQ(GetAwardPrompt::shareGetAwardPrompt()->getCheckCount(), 1);
}

// --- level, guide and pacification -----------------------------------------------------------------

TEST_F(PlayerInfoTest, LevelOpensPacificationStrictlyAboveItsLevel) {
    EventLog events{"PINGLUAN_RESTETSTATE"};
    // The limit itself is still closed: 10 isn't above 10, while 11 is. The state event goes out
    // for both levels, so listeners must read pingLuanIsOpen and not take the event as an opening.
    player()->setLevel(10); // mode 8 opens above level 10
    EXPECT_FALSE(player()->pingLuanIsOpen());
    player()->setLevel(11);
    EXPECT_TRUE(player()->pingLuanIsOpen());
    EXPECT_EQ(events.count("PINGLUAN_RESTETSTATE"), 2);
}

TEST_F(PlayerInfoTest, LevelAndFightPowerRecheckTheAwardPromptOnlyWithATarget) {
    // With no target there is nothing to compare level or fight power against, so neither setter
    // asks the prompt to check.
    player()->setLevel(5);
    player()->setFightPower(100);
    EXPECT_EQ(GetAwardPrompt::shareGetAwardPrompt()->getCheckCount(), 0);
    global()->setTodyTarget(texts({{"1", "20"}}));
    EventLog events{"UPDATA_PLAYER_FIGHT_POWER"};
    player()->setLevel(6);
    player()->setFightPower(200);
    // One check for each of the two setters called since the target was set.
    EXPECT_EQ(GetAwardPrompt::shareGetAwardPrompt()->getCheckCount(), 2);
    EXPECT_EQ(events.lastInt("UPDATA_PLAYER_FIGHT_POWER"), 200);
}

TEST_F(PlayerInfoTest, GuideStepAnnouncesTheGroundOnlyOnceModeThreeIsOpen) {
    EventLog events{"REFRECH_GRAINGROUND", "PINGLUAN_RESTETSTATE"};
    player()->setGuideProcessId(6); // mode 3 opens at guide step 7
    EXPECT_EQ(events.count("REFRECH_GRAINGROUND"), 0);
    // The pacification event goes out at each guide step, even while mode 3 is closed. Only the
    // ground event waits for the mode.
    EXPECT_EQ(events.count("PINGLUAN_RESTETSTATE"), 1);
    player()->setGuideProcessId(7);
    EXPECT_EQ(events.count("REFRECH_GRAINGROUND"), 1);
    EXPECT_EQ(player()->getGuideProcessId(), 7);
    // A change in recharge times announces the ground too, bringing the count to 2, because mode 3
    // is already open.
    player()->setRechargeTimes(2);
    EXPECT_EQ(events.count("REFRECH_GRAINGROUND"), 2);
}

TEST_F(PlayerInfoTest, GainGroundListFollowsTheOpenFeatures) {
    player()->setRiChangOpenLevel(20);
    player()->setLevel(5);
    // At level 5, with no guide step or server number set, 6 is the only entry.
    EXPECT_EQ(player()->getGainGroundList(), std::vector<int>{6});
    player()->setGuideProcessId(7);
    player()->setOpenServNum(1);
    player()->setLevel(20);
    // Comparing whole vectors fixes the order too: 5, 6, 7, 3 isn't sorted, so code that sorted
    // the list would fail here.
    EXPECT_EQ(player()->getGainGroundList(), (std::vector<int>{5, 6, 7, 3}));
}

// --- workers and protection ------------------------------------------------------------------------

TEST_F(PlayerInfoTest, FreeWorkersNeverExceedTheTotal) {
    player()->setWorkerTotal(4);
    EventLog events{"BROADCAST_PLAYER_WROKERNUM_CHANGE"};
    // A count above the total is refused, not cut to it: 5 of 4 leaves the field at its earlier 0
    // and announces nothing. The total therefore has to be set before the free workers.
    player()->setFreeWorker(5);
    EXPECT_EQ(player()->getFreeWorker(), 0);
    EXPECT_EQ(events.total(), 0);
    player()->setFreeWorker(4);
    ASSERT_EQ(events.total(), 1);
    auto* point = dynamic_cast<engine::PointValue*>(events.lastPayload("BROADCAST_PLAYER_WROKERNUM_CHANGE"));
    ASSERT_NE(point, nullptr);
    // The payload packs both numbers, free workers as x and the total as y. A change in the total
    // sends the same event, so 4 free of 6 arrives as (4, 6).
    EXPECT_EQ(point->getValue(), engine::Point(4, 4));
    player()->setWorkerTotal(6);
    point = dynamic_cast<engine::PointValue*>(events.lastPayload("BROADCAST_PLAYER_WROKERNUM_CHANGE"));
    EXPECT_EQ(point->getValue(), engine::Point(4, 6));
}

struct ProtectCase {
    int endOffset; // the current end relative to the server time
    // Seconds to add, passed to updateProtectEndTime as an Integer.
    int extension;
    int expectedOffset;
};

class PlayerProtectTest : public PlayerInfoTest, public ::testing::WithParamInterface<ProtectCase> {};

TEST_P(PlayerProtectTest, ProtectionExtendsAtMostEightHoursAhead) {
    const int now = 1700000000;
    // Needed before the update, which measures both an ended protection and the cap against the
    // server time.
    Singleton<TimerManager>::instance()->setServerTime(now);
    player()->setProtectEndTime(now + GetParam().endOffset);
    EventLog events{"PLAYER_UPDATE_PROTECTENDTIME"};
    player()->updateProtectEndTime(engine::Integer::create(GetParam().extension));
    EXPECT_EQ(player()->getProtectEndTime(), now + GetParam().expectedOffset);
    EXPECT_EQ(events.lastInt("PLAYER_UPDATE_PROTECTENDTIME"), now + GetParam().expectedOffset);
}

// The cap is 8 x 3600 = 28800 seconds from now. A running protection is extended from its end, so
// 600 + 3600 = 4200, while 20000 + 10000 = 30000 is cut to 28800. One that ended 1000 seconds ago
// starts from now, so the lost time isn't charged.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerProtectTest,
                         ::testing::Values(ProtectCase{-1000, 3600, 3600}, // ended: from now
                                           ProtectCase{600, 3600, 4200},   // running: from its end
                                           ProtectCase{28800, 3600, 28800}, ProtectCase{20000, 10000, 28800},
                                           ProtectCase{0, 28800, 28800}));

TEST_F(PlayerInfoTest, HoldDecidesTheSlaveFlagAndTheGiveRatio) {
    Singleton<TimerManager>::instance()->setServerTime(5000);
    // The stored ratio is the share given away, and the getter returns what is left: 1 - 0.3 = 0.7
    // while held. Once the hold is over it reads 1, whatever was stored.
    player()->setGiveRatio(0.3f);
    player()->setHoldEndTime(6000);
    EXPECT_TRUE(player()->getIsSlave());
    EXPECT_FLOAT_EQ(player()->getGiveRatio(), 0.7f);
    // An end before the server time of 5000 counts as no hold, so the slave flag is worked out
    // from the time and needs no separate reset.
    player()->setHoldEndTime(4000);
    EXPECT_FALSE(player()->getIsSlave());
    EXPECT_FLOAT_EQ(player()->getGiveRatio(), 1.0f);
}

// --- the interface ---------------------------------------------------------------------------------

TEST_F(PlayerInfoTest, NameAndCampReachOnlyALiveInterface) {
    // (The daily reward's glow needs the interface's entry row, built from its layout: the entry-row
    // tests cover it.)
    player()->setNickName("Zhang Fei");
    player()->setUserCamp(2);
    engine::RefPtr<MainUI> mainUI = MainUI::create();
    // A new interface shows the state as it is; only the live one follows the changes.
    EXPECT_EQ(mainUI->getName(), "Zhang Fei");
    EXPECT_EQ(mainUI->getCamp(), 2);
    // From here the player finds the interface through the context, so the setters below update
    // its name and camp as well.
    Singleton<CityContext>::instance()->setMainUI(mainUI);
    player()->setNickName("Liu Bei");
    player()->setUserCamp(3);
    EXPECT_EQ(mainUI->getName(), "Liu Bei");
    EXPECT_EQ(mainUI->getCamp(), 3);
    EXPECT_EQ(player()->getNickName(), "Liu Bei");
    EXPECT_EQ(player()->getUserCamp(), 3);
}

// --- other fields ----------------------------------------------------------------------------------

TEST_F(PlayerInfoTest, BlessingCostsReadZeroForRowsNotHeld) {
    EXPECT_EQ(player()->getPopulaceBlessingCost(), 0);
    EXPECT_EQ(player()->getBrocadeBlessingCost(), 0);
    EXPECT_EQ(player()->getSpunGoldBlessingCost(), 0);
    // Rows are looked up by text key. One that is missing from a held table reads 0, just as when
    // there is no table.
    player()->setBlessingCost(texts({{"1", "100"}, {"2", "300"}}));
    EXPECT_EQ(player()->getPopulaceBlessingCost(), 100);
    EXPECT_EQ(player()->getBrocadeBlessingCost(), 300);
    EXPECT_EQ(player()->getSpunGoldBlessingCost(), 0);
    // Null drops the table, so the 100 read before must not linger.
    player()->setBlessingCost(nullptr);
    EXPECT_EQ(player()->getPopulaceBlessingCost(), 0);
}

TEST_F(PlayerInfoTest, RechargeDoubleLooksAtTheNextProductIndex) {
    // Products are keyed from "1" while isRechargeDouble takes an index from 0, so index 0 looks
    // at product 1.
    Dictionary* config = Dictionary::create();
    config->setObject(texts({{"Cash", "6.00"}, {"Coin", "60"}}), "1");
    config->setObject(texts({{"Cash", "30.9"}, {"Coin", "300"}}), "2");
    Dictionary* body = Dictionary::create();
    body->setObject(config, "RechargeConfig");
    Singleton<ProductManager>::instance()->getProductInfFromServer(body);

    // Lists the amounts already recharged. The closing nullptr ends the argument list and isn't an
    // element.
    player()->setRechargeDoubleInfo(Array::createWithObjects(String::create("30"), nullptr));
    EXPECT_TRUE(player()->isRechargeDouble(0));  // product 1 costs 6: not recharged yet
    EXPECT_FALSE(player()->isRechargeDouble(1)); // product 2 costs 30 (30.9 truncated): recharged
    EXPECT_FALSE(player()->isRechargeDouble(5)); // no such product
    // Without a list nothing counts as recharged, so product 2, refused a moment ago, is offered
    // double again.
    player()->setRechargeDoubleInfo(nullptr);
    EXPECT_TRUE(player()->isRechargeDouble(1));
}

TEST_F(PlayerInfoTest, PvpTimesBecomeSecondsAfterMidnight) {
    Dictionary* rows = Dictionary::create();
    rows->setObject(texts({{"start", "12:30:00"}, {"end", "13:00:15"}}), "1");
    // The end has no seconds part, which reads as 0: 21 x 3600 = 75600.
    rows->setObject(texts({{"start", "20:00:00"}, {"end", "21:00"}}), "2");
    Dictionary* login = Dictionary::create();
    login->setObject(rows, "PvpTime");
    player()->setPvpOpenTime(login);
    ASSERT_NE(player()->getPvpStartTime(), nullptr);
    ASSERT_EQ(player()->getPvpStartTime()->count(), 2u);
    // The unchecked cast relies on the player storing Integer objects in both arrays. The caller
    // has to keep the index within the count.
    auto at = [](Array* a, unsigned int i) {
        return static_cast<engine::Integer*>(a->objectAtIndex(i))->getValue();
    };
    // 12 x 3600 + 30 x 60 = 45000. The matching end is 13 x 3600 + 15 = 46815.
    EXPECT_EQ(at(player()->getPvpStartTime(), 0), 45000);
    EXPECT_EQ(at(player()->getPvpEndTime(), 0), 46815);
    EXPECT_EQ(at(player()->getPvpStartTime(), 1), 72000);
    EXPECT_EQ(at(player()->getPvpEndTime(), 1), 75600);

    // Parts past the int range, or whose sum is, stop at the range's end instead of wrapping.
    struct Case {
        const char* start;
        int seconds;
    };
    // The limit applies to single parts, to their products and to the sum, at both ends of the
    // range. A part that isn't a number reads 0 without spoiling the rest: "x:5:6" is 5 x 60 + 6 =
    // 306.
    const Case cases[] = {
        {"99999999999:0:0", INT_MAX},
        {"596524:0:0", INT_MAX},  // 596524 x 3600 is past INT_MAX
        {"596523:14:7", INT_MAX}, // 2147482800 + 840 + 7: exactly INT_MAX
        {"596523:14:8", INT_MAX}, // one past it
        {"-99999999999:-1:-1", INT_MIN},
        {"1:1e3:0", 3600 + 60000}, // a part with an exponent reads as its decimal
        {"x:5:6", 306},
    };
    for (const Case& c : cases) {
        Dictionary* one = Dictionary::create();
        one->setObject(texts({{"start", c.start}, {"end", "0:0:0"}}), "1");
        Dictionary* reply = Dictionary::create();
        reply->setObject(one, "PvpTime");
        player()->setPvpOpenTime(reply);
        // One row must give one entry, so each call replaces the earlier list instead of adding to
        // it.
        ASSERT_EQ(player()->getPvpStartTime()->count(), 1u);
        EXPECT_EQ(at(player()->getPvpStartTime(), 0), c.seconds) << c.start;
    }

    player()->setPvpOpenTime(login);
    // Compares the array itself, not its contents: a login without "PvpTime", or with text in its
    // place, must leave the held array alone and not rebuild it.
    Array* kept = player()->getPvpStartTime();
    player()->setPvpOpenTime(Dictionary::create());
    player()->setPvpOpenTime(texts({{"PvpTime", "none"}}));
    EXPECT_EQ(player()->getPvpStartTime(), kept);
}

TEST_F(PlayerInfoTest, SmallRules) {
    // Negative sums and cooldowns are stored as 0.
    player()->setAchieveSum(-4);
    EXPECT_EQ(player()->getAchieveSum(), 0);
    player()->setPingLuanCD(-1);
    EXPECT_EQ(player()->getPingLuanCD(), 0);
    EXPECT_EQ(player()->updateStockLimit(), INT_MAX);
    EXPECT_EQ(player()->getBaoWuOpenLevel(), 12);
    EXPECT_EQ(player()->getOneKeyVisitCoinType(), 3);
    EXPECT_TRUE(player()->getFunctionTipsState());
    // A new player starts at level 1, not 0. Nothing earlier in this test sets a level.
    EXPECT_EQ(player()->getLevel(), 1);
    player()->setHeadID(7);
    EXPECT_EQ(player()->getHeadPicUrl(), "1024_768/logo/player/playerLogo_7.png");
    // Copper counts as full at the top of the int range. JCoin was never set here, so it isn't
    // full.
    player()->setCopper(INT_MAX);
    EXPECT_TRUE(player()->getCopperIsFull());
    EXPECT_FALSE(player()->getJCoinIsFull());
    player()->setCurCoin3(10);
    // This add takes a negative amount as well: 10 - 4 = 6.
    player()->setCurCoin3Add(-4);
    EXPECT_EQ(player()->getCurCoin3(), 6);
}

TEST_F(PlayerInfoTest, VerifyInfoIsACopy) {
    Dictionary* info = texts({{"Verified", "0"}});
    player()->setVerifyInfo(info);
    // Changes the caller's dictionary after it was handed over. The player still reads "0", so it
    // holds its own copy and later edits outside don't reach it.
    info->setObject(String::create("1"), "Verified");
    EXPECT_EQ(player()->getVerifyInfo()->valueForKey("Verified")->getString(), "0");
    player()->setVerifyInfo(nullptr);
    EXPECT_EQ(player()->getVerifyInfo(), nullptr);
}

TEST_F(PlayerInfoTest, UserIdIsKeptWholeAndLoggedMasked) {
    struct Case {
        std::string id;
        std::string logged;
    };
    // The last two characters stay readable and each one before them becomes a star, so six
    // characters give four stars and "24". An id of one or two characters is starred completely,
    // since showing its end would show all of it.
    const Case cases[] = {
        {"s-1024", "****24"},
        {"812", "*12"},
        {"42", "**"},
        {"7", "*"},
        {"", ""},
        {"\xE5\x88\x98\xE5\xA4\x87\xE5\x85\xB3", "*\xE5\xA4\x87\xE5\x85\xB3"}, // characters, not bytes
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the single line expected below belongs to this id alone.
        engine::LogCapture log;
        player()->setUserId(c.id);
        EXPECT_EQ(player()->getUserId(), c.id);
        const std::vector<std::string> lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << c.id;
        EXPECT_EQ(lines[0], "strUserId = " + c.logged);
        // An empty id is left out because a search for empty text would match anything.
        if (!c.id.empty()) {
            EXPECT_EQ(log.count(c.id), 0) << c.id;
        }
    }
}

TEST_F(PlayerInfoTest, ResourceUpdatesOnlyForCurrencies) {
    player()->setCopper(10);
    // Adds to the balance instead of setting it: 10 + 15 = 25. The second call has 1 as its first
    // argument and must leave copper alone.
    player()->updateRes(3, 3, 15, false);
    EXPECT_EQ(player()->getCopper(), 25);
    player()->updateRes(1, 3, 15, true);
    EXPECT_EQ(player()->getCopper(), 25);
}

TEST_F(PlayerInfoTest, SoldierLimitFromTheMainResidence) {
    // Rows are keyed by the level of the main residence, so level 2 below picks the limit of 1500.
    // The table has to be written before the limit is asked for.
    writeTable("config/city/tb_cfg_build_up.plist",
               "<dict><key>1</key><dict><key>SoldierStorage</key><string>800</string></dict>"
               "<key>2</key><dict><key>SoldierStorage</key><string>1500</string></dict></dict>");
    player()->setShugunLevel(2);
    EXPECT_EQ(player()->getSoldierLimit(), 1500);
    // The interior bonus raises it by a server total in thousandths: 1500 * (1 + 1) = 3000, and a total
    // that takes it past the int range reads as the range's top, never as an undefined cast.
    auto* bonus = Singleton<InteriorBonusController>::instance();
    bonus->onInteriorInfoBack(CJsonReader::CJsonToObject(R"({"flag":1,"body":{"3":{"Vip":"1"}}})"));
    EXPECT_EQ(player()->getSoldierLimit(), 3000);
    // Counted like the 1 above, this total gives 1500 x 1500001 = 2250001500, which is past
    // INT_MAX at 2147483647.
    bonus->onInteriorInfoBack(CJsonReader::CJsonToObject(R"({"flag":1,"body":{"3":{"Vip":"1500000"}}})"));
    EXPECT_EQ(player()->getSoldierLimit(), INT_MAX);
}

// --- stored settings -------------------------------------------------------------------------------

TEST_F(PlayerInfoTest, BattleResultSurvivesInTheStoredSettings) {
    EXPECT_EQ(player()->getBattleInfo(), "");
    player()->writeBattleInfo(texts({{"Win", "1"}}));
    // The writer's formatted text, tabs and line breaks kept through the settings file.
    EXPECT_EQ(player()->getBattleInfo(), "{\n\t\"Win\":\t\"1\"\n}");
    // Dropping the shared settings makes the next read come from the file, so this fails if
    // writing only changed memory. The reset after clearing checks the same for the removal.
    engine::UserDefault::resetShared();
    EXPECT_EQ(player()->getBattleInfo(), "{\n\t\"Win\":\t\"1\"\n}");
    player()->clearBattleInfo();
    engine::UserDefault::resetShared();
    EXPECT_EQ(player()->getBattleInfo(), "");
}

TEST_F(PlayerInfoTest, BattleSwitchesAreReadAtConstruction) {
    // This first call builds the player while both switches are unset, so they read false.
    EXPECT_FALSE(player()->getHasSpeed());
    EXPECT_FALSE(player()->getAutoUsePS());
    engine::UserDefault::sharedUserDefault()->setBoolForKey("battleHasSpeed", true);
    engine::UserDefault::sharedUserDefault()->setBoolForKey("autoUsePS", true);
    // The live player took its switches when it was built, so the values just stored reach it only
    // through a new instance. The next player() call creates one.
    Singleton<PlayerInfo>::releaseInstance();
    EXPECT_TRUE(player()->getHasSpeed());
    EXPECT_TRUE(player()->getAutoUsePS());
}
