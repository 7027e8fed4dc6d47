/*
 * Tests the shared Global object together with CityContext, which holds the city's scene, map and
 * interface. Most tests push a value in through a setter and check it through a getter, the player
 * object or the events caught by an EventLog. Global is a singleton built on first use and reads a
 * table while it is being built, so a test that hides a table or stores a host does so before the
 * global() call that builds the instance. The tests also share the Director, UserDefault, the
 * caches and the file search paths, so several of them set these up or put them back themselves.
 * Parameterised suites carry the cases where one rule is checked at its limits.
 */
#include "city/CityContext.h"
#include "core/Global.h"

#include "GameHooks.h"
#include "activities/RechargeMgr.h"
#include "buildings/BuildLayerController.h"
#include "city/CityScene.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "resources/LanguageManager.h"
#include "support/StateTest.h"
#include "ui/PopUpViewManager.h"
#include "ui/SystemTip.h"

#include <climits>

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

CityContext* cityContext() {
    return Singleton<CityContext>::instance();
}
} // namespace

// Adds nothing to StateTest. It gives the suite its name and is the common base of the
// parameterised fixtures below.
class GlobalTest : public StateTest {};

// --- touch priority --------------------------------------------------------------------------------

struct PriorityCase {
    int panels; // children of the panel layer; -1 for no panel layer
    // Cast to MenuHandlerPriorityGrade by the test. In the cases, grade 1 follows the number of
    // panels while grade 0 stays at -150.
    int grade;
    int expected;
};

class GlobalPriorityTest : public GlobalTest, public ::testing::WithParamInterface<PriorityCase> {};

// With a panel layer set, a panel's priority is -150 x (children + 1): two open panels give -150 x
// 3 = -450 and five give -900. An empty layer gives the same -150 as no layer at all. getSN() has
// to return the value that was just computed, so it is read after the priority call.
TEST_P(GlobalPriorityTest, MenuPriorityFollowsTheOpenPanels) {
    const PriorityCase& c = GetParam();
    engine::Layer* popup = engine::Layer::create();
    for (int i = 0; i < c.panels; ++i)
        popup->addChild(engine::Node::create());
    // For -1 the layer is created but not handed over, so Global sees no panel layer at all, which
    // differs from the case with 0 children.
    if (c.panels >= 0) global()->setPopupLayer(popup);
    EXPECT_EQ(global()->getCCMenuHandlerPriority(static_cast<MenuHandlerPriorityGrade>(c.grade)), c.expected);
    EXPECT_EQ(global()->getSN(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalPriorityTest,
                         ::testing::Values(PriorityCase{-1, 1, -150}, PriorityCase{-1, 0, -150},
                                           PriorityCase{0, 1, -150}, PriorityCase{2, 1, -450},
                                           PriorityCase{2, 0, -150}, PriorityCase{5, 1, -900}));

// The lowest 16-bit value is -32768, so 217 children still fit (-150 x 218 = -32700) and 218 is
// the first count that does not. The wrapped result is -32850 + 65536 = 32686, a positive
// priority.
TEST_F(GlobalTest, MenuPriorityNarrowsTo16Bits) {
    engine::Layer* popup = engine::Layer::create();
    // -150 x 219 = -32850 does not fit a 16-bit value and wraps as a 16-bit narrowing does.
    for (int i = 0; i < 218; ++i)
        popup->addChild(engine::Node::create());
    global()->setPopupLayer(popup);
    EXPECT_EQ(global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel), static_cast<int16_t>(-32850));
}

// --- the scene's layers ----------------------------------------------------------------------------

TEST_F(GlobalTest, CityLayersReadNullOnceTheCitySceneIsGone) {
    // The test keeps plain pointers and takes no references, so the scene tree is what keeps these
    // nodes alive. That is the point of the set-up: once the tree goes, the getters have to notice
    // by themselves. After the scene is replaced the local pointers must not be followed, and the
    // checks below compare only with null.
    engine::Scene* city = engine::Scene::create();
    CityScene* cityLayer = CityScene::create();
    city->addChild(cityLayer);
    MainUI* mainUI = MainUI::create();
    engine::Layer* popup = engine::Layer::create();
    engine::Layer* top = engine::Layer::create();
    engine::Layer* bottom = engine::Layer::create();
    NewCityLayer* map = NewCityLayer::create();
    BuildLayerController* hub = BuildLayerController::create();
    for (engine::Node* n : std::initializer_list<engine::Node*>{mainUI, popup, top, bottom, map})
        cityLayer->addChild(n);
    // The controller hangs under the map and not directly under the city layer, so it goes away
    // through its parent and checks one more level of the tree.
    map->addChild(hub);
    cityContext()->setCityScene(cityLayer);
    cityContext()->setMainUI(mainUI);
    global()->setPopupLayer(popup);
    global()->setTopLayer(top);
    global()->setBottomMenuLayer(bottom);
    cityContext()->setCityMapLayer(map);
    cityContext()->setBuildLayerController(hub);
    engine::Director::sharedDirector()->runWithScene(city);
    // One frame with no elapsed time gets the city scene running before it is replaced. The two
    // checks that follow show that the getters did answer while the scene was alive, so the nulls
    // later mean something.
    stepFrames(1, 0);
    EXPECT_EQ(cityContext()->getMainUI(), mainUI);
    EXPECT_EQ(global()->getBottomMenuLayer(), bottom);

    engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
    // The frames let the Director swap the scenes and let go of the old one. None of the setters
    // is called with null in between, so the nulls below come from the nodes' end alone.
    stepFrames(2, 0.1f);

    EXPECT_EQ(cityContext()->getCityScene(), nullptr);
    EXPECT_EQ(cityContext()->getMainUI(), nullptr);
    EXPECT_EQ(global()->getPopupLayer(), nullptr);
    EXPECT_EQ(global()->getTopLayer(), nullptr);
    EXPECT_EQ(global()->getBottomMenuLayer(), nullptr);
    EXPECT_EQ(cityContext()->getCityMapLayer(), nullptr);
    EXPECT_EQ(cityContext()->getBuildLayerController(), nullptr);
    // Nothing reaches the dead interface either.
    EXPECT_EQ(global()->getUiBtnPriority(), 0);
    // Without a panel layer the priority is back at its base of -150, as in the -1 case above.
    EXPECT_EQ(global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel), -150);
    player()->setNickName("Zhao Yun");
    EXPECT_EQ(player()->getNickName(), "Zhao Yun");
}

// A prepared map belongs to no scene yet, so the context has to own it. The weak pointer watches
// the map without keeping it alive.
TEST_F(GlobalTest, PreparedCityMapIsKeptUntilAdopted) {
    engine::WeakPtr<NewCityLayer> watch;
    {
        NewCityLayer* map = NewCityLayer::create();
        watch = map;
        cityContext()->setPreparedCityMap(map);
    }
    // Draining the pool drops the reference left over from create(). From here the context's
    // reference is the only one, so a context that merely pointed at the map would fail the next
    // check.
    engine::AutoreleasePool::current().drain();
    ASSERT_NE(watch.get(), nullptr);
    EXPECT_EQ(cityContext()->getPreparedCityMap(), watch.get());
    // Setting null releases the last reference and the map is destroyed at once, with no further
    // drain needed.
    cityContext()->setPreparedCityMap(nullptr);
    EXPECT_EQ(watch.get(), nullptr);
}

// initLayer() clears the map and six of the layers, but the bottom menu layer, the upper layer and
// the main interface stay set. A layer added to the context or to Global has to be placed in one
// group or the other.
TEST_F(GlobalTest, InitLayerClearsTheSceneLayersButNotTheInterfaceOrTheMenus) {
    // The references keep the layers alive through the whole test. A null after initLayer()
    // therefore means that it was cleared, not that the layer died as in the scene test above.
    engine::RefPtr<engine::Layer> keep[8];
    for (auto& l : keep)
        l = engine::Layer::create();
    engine::RefPtr<MainUI> mainUI = MainUI::create();
    engine::RefPtr<NewCityLayer> map = NewCityLayer::create();
    cityContext()->setCityMapLayer(map);
    global()->setChatEntryLayer(keep[0]);
    global()->setPopupLayer(keep[1]);
    global()->setTopLayer(keep[2]);
    global()->setDialogLayer(keep[3]);
    global()->setLowerLayer(keep[4]);
    global()->setGuideLayer(keep[5]);
    global()->setBottomMenuLayer(keep[6]);
    global()->setUpperLayer(keep[7]);
    cityContext()->setMainUI(mainUI);

    cityContext()->initLayer();

    EXPECT_EQ(cityContext()->getCityMapLayer(), nullptr);
    EXPECT_EQ(global()->getChatEntryLayer(), nullptr);
    EXPECT_EQ(global()->getPopupLayer(), nullptr);
    EXPECT_EQ(global()->getTopLayer(), nullptr);
    EXPECT_EQ(global()->getDialogLayer(), nullptr);
    EXPECT_EQ(global()->getLowerLayer(), nullptr);
    EXPECT_EQ(global()->getGuideLayer(), nullptr);
    EXPECT_EQ(global()->getBottomMenuLayer(), keep[6].get());
    EXPECT_EQ(global()->getUpperLayer(), keep[7].get());
    EXPECT_EQ(cityContext()->getMainUI(), mainUI.get());
}

// --- metrics ---------------------------------------------------------------------------------------

struct OffsetCase {
    float height;
    float x, y;
};

class GlobalOffsetTest : public GlobalTest, public ::testing::WithParamInterface<OffsetCase> {};

// The offset has two settings and switches at a window height of 1280, which already belongs to
// the upper one: 1279 still gives (207.5, 240) and 1280 gives (436.5, 480). Heights further out,
// 640 and 2048, change nothing more, so the offset is a step and not a scale.
TEST_P(GlobalOffsetTest, BuildingOffsetDependsOnTheWindowHeight) {
    global()->setCurWinSize(engine::Size(960, GetParam().height));
    engine::Point p = global()->getBuildLayerOffset();
    EXPECT_FLOAT_EQ(p.x, GetParam().x);
    EXPECT_FLOAT_EQ(p.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalOffsetTest,
                         ::testing::Values(OffsetCase{1280, 436.5f, 480}, OffsetCase{1279, 207.5f, 240},
                                           OffsetCase{640, 207.5f, 240}, OffsetCase{2048, 436.5f, 480}));

// The points are derived from the window size, so the size is set first. For 1136 x 640 the centre
// is (568, 320). The award position takes only its height from the setter and its x from the
// middle of the window.
TEST_F(GlobalTest, PointsFollowTheWindowSize) {
    global()->setCurWinSize(engine::Size(1136, 640));
    global()->setTaskAwardPos(500);
    EXPECT_EQ(global()->getScreenCenter(), engine::Point(568, 320));
    EXPECT_EQ(global()->getDefaultTipPos(), engine::Point(568, 480));
    EXPECT_EQ(global()->getTaskAwardPos(), engine::Point(568, 500));
    global()->setScaling(2);
    EXPECT_FLOAT_EQ(global()->getTileWidthAfterScale(), 86);
}

// Both ends of the range are included: 101 and 999999 can be sold, while 100 and 1000000 cannot.
TEST_F(GlobalTest, BuildingsCanBeSoldInTheirTypeRange) {
    EXPECT_FALSE(global()->buildingCanSellByType(100));
    EXPECT_TRUE(global()->buildingCanSellByType(101));
    EXPECT_TRUE(global()->buildingCanSellByType(999999));
    EXPECT_FALSE(global()->buildingCanSellByType(1000000));
}

// --- counters --------------------------------------------------------------------------------------

TEST_F(GlobalTest, CounterSettersStoreBeforeTheyAnnounce) {
    // Six setters are called but only three events arrive, so at least three of the setters store
    // without announcing. The events carry no payload, which means a listener has to read the
    // count back from Global. That is why a setter must store before it announces.
    EventLog events{"CHANGE_UNREAD_NUM", "CHANGE_UNGET_NUM"};
    global()->setUnReadMailNum(3);
    global()->setUnReadFriendNum(4);
    global()->setUnGetInteractionNum(5);
    global()->setUnRMailNum(6);
    global()->setUnRFriendNum(7);
    global()->setUnGetGiftNum(8);
    EXPECT_EQ(events.count("CHANGE_UNREAD_NUM"), 2);
    EXPECT_EQ(events.count("CHANGE_UNGET_NUM"), 1);
    EXPECT_EQ(events.total(), 3);
    EXPECT_EQ(events.lastPayload("CHANGE_UNREAD_NUM"), nullptr);
    EXPECT_EQ(global()->getUnReadMailNum(), 3);
    EXPECT_EQ(global()->getUnReadFriendNum(), 4);
    EXPECT_EQ(global()->getUnGetInteractionNum(), 5);
    EXPECT_EQ(global()->getUnRMailNum(), 6);
    EXPECT_EQ(global()->getUnRFriendNum(), 7);
    EXPECT_EQ(global()->getUngetGiftNum(), 8);
}

// A listener that reads the counter while the event is delivered.
class MailCounterReader : public engine::Object {
public:
    void onChange(engine::Object*) { seen = global()->getUnReadMailNum(); }
    // Starts at -1, which is no count used here, so a callback that never ran cannot pass for one
    // that read a value.
    int seen = -1;
};

TEST_F(GlobalTest, ListenersReadTheNewCount) {
    // adopt() takes over the reference that new created instead of adding one, so the reader is
    // freed when this pointer goes.
    engine::RefPtr<MailCounterReader> reader =
        engine::RefPtr<MailCounterReader>::adopt(new MailCounterReader());
    GameEventListener::shareGameEventListener()->addEventListener(
        reader, callfuncO_selector(MailCounterReader::onChange), "CHANGE_UNREAD_NUM", nullptr);
    global()->setUnReadMailNum(9);
    EXPECT_EQ(reader->seen, 9);
    // The event listener is shared, so the entry is removed before the local reference to the
    // reader ends.
    GameEventListener::shareGameEventListener()->removeEventListener(reader, "CHANGE_UNREAD_NUM");
}

// Each call adds to the friend's count instead of replacing it: 2 + 2 = 4, with one event per call
// whose text is the friend's id. The dictionary itself is null until the first count is stored,
// yet the count getter already answers 0. The total is kept as text under the integer key, hence
// the comparison with "4".
TEST_F(GlobalTest, UnreadPrivateChatsAddUpAndAnnounceTheFriend) {
    player()->SetID(500);
    EventLog events{"REFRESH_FRI_CELL_UNREAD"};
    EXPECT_EQ(global()->getUnReadFriChat(), nullptr);
    EXPECT_EQ(global()->getUnReadFriChatCount(77), 0);
    global()->setUnReadFriChat(77, 2);
    global()->setUnReadFriChat(77, 2);
    EXPECT_EQ(global()->getUnReadFriChatCount(77), 4);
    EXPECT_EQ(events.count("REFRESH_FRI_CELL_UNREAD"), 2);
    EXPECT_EQ(events.lastText("REFRESH_FRI_CELL_UNREAD"), "77");
    EXPECT_EQ(global()->getUnReadFriChat()->valueForKey(77)->getString(), "4");

    // The player's own id changes nothing and announces nothing.
    global()->setUnReadFriChat(500, 3);
    EXPECT_EQ(global()->getUnReadFriChatCount(500), 0);
    EXPECT_EQ(events.count("REFRESH_FRI_CELL_UNREAD"), 2);

    global()->removeUnReadFriChat(77);
    EXPECT_EQ(global()->getUnReadFriChatCount(77), 0);
}

// The dictionary form follows the same rules entry by entry. Null and empty dictionaries announce
// nothing, and the entry for the player's own id 500 is skipped, so three entries give two events.
// The player's id must be set before the dictionary is applied.
TEST_F(GlobalTest, UnreadPrivateChatsFromALoginDictionary) {
    player()->SetID(500);
    EventLog events{"REFRESH_FRI_CELL_UNREAD"};
    global()->setUnReadFriChat(nullptr);
    global()->setUnReadFriChat(Dictionary::create());
    EXPECT_EQ(events.total(), 0);
    global()->setUnReadFriChat(texts({{"12", "1"}, {"500", "9"}, {"34", "5"}}));
    EXPECT_EQ(global()->getUnReadFriChatCount(12), 1);
    EXPECT_EQ(global()->getUnReadFriChatCount(34), 5);
    EXPECT_EQ(global()->getUnReadFriChatCount(500), 0);
    ASSERT_EQ(events.total(), 2);
    EXPECT_EQ(events.lastText("REFRESH_FRI_CELL_UNREAD"), "34");
    global()->removeAllUnReadFriChat();
    EXPECT_EQ(global()->getUnReadFriChatCount(12), 0);
    // After removing everything the dictionary is empty but still there, unlike the null before
    // first use.
    EXPECT_EQ(global()->getUnReadFriChat()->count(), 0u);

    // Counts at the ends of what a login carries add up without wrapping.
    global()->setUnReadFriChat(texts({{"12", "2147483647"}}));
    // The sum stops at the limit: 2147483647 + 5 stays INT_MAX. The second entry starts friend 34
    // at INT_MIN, and the -7 in the next call leaves it there.
    global()->setUnReadFriChat(texts({{"12", "5"}, {"34", "-2147483648"}}));
    // "1e3" counts as 1000, so the text is read as a number with an exponent. Plain integer
    // parsing would stop at the e and give 1.
    global()->setUnReadFriChat(texts({{"34", "-7"}, {"56", "1e3"}}));
    EXPECT_EQ(global()->getUnReadFriChatCount(12), INT_MAX);
    EXPECT_EQ(global()->getUnReadFriChatCount(34), INT_MIN);
    EXPECT_EQ(global()->getUnReadFriChatCount(56), 1000);
    global()->removeAllUnReadFriChat();
}

// --- login values ----------------------------------------------------------------------------------

struct SwitchCase {
    int value;
    bool on;
};

class GlobalSwitchTest : public GlobalTest, public ::testing::WithParamInterface<SwitchCase> {};

// These setters take an int from the login and keep a yes or no. Only exactly 1 switches them on,
// so 2 and -1 read as off just like 0, and a plain conversion to bool would break those two cases.
TEST_P(GlobalSwitchTest, HideSwitchesAreOnOnlyForOne) {
    Global* g = global();
    const int v = GetParam().value;
    g->setHideRevenge(v);
    g->setHideGrap(v);
    g->setSkipGuideBuyBag(v);
    g->setHideBuyResouce(v);
    g->setHideExchangeResouce(v);
    g->setHideBagOpe(v);
    g->setHideAltarSky(v);
    g->setHideTip(v);
    g->setHideWebsite(v);
    g->setHideRecharge(v);
    const bool on = GetParam().on;
    EXPECT_EQ(g->getHideRevenge(), on);
    EXPECT_EQ(g->getHideGrap(), on);
    EXPECT_EQ(g->getSkipGuideBuyBag(), on);
    EXPECT_EQ(g->getHideBuyResouce(), on);
    EXPECT_EQ(g->getHideExchangeResouce(), on);
    EXPECT_EQ(g->getHideBagOpe(), on);
    EXPECT_EQ(g->getHideAltarSky(), on);
    EXPECT_EQ(g->getHideTip(), on);
    EXPECT_EQ(g->getHideWebsite(), on);
    EXPECT_EQ(g->getHideRecharge(), on);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalSwitchTest,
                         ::testing::Values(SwitchCase{1, true}, SwitchCase{0, false}, SwitchCase{2, false},
                                           SwitchCase{-1, false}));

// The rule here is "greater than zero", not "equal to one" as for the hide switches: 7 opens the
// legion and -3 does not.
TEST_F(GlobalTest, LegionOpenForAnyPositiveValue) {
    for (auto [value, open] : {std::pair{0, false}, {-3, false}, {1, true}, {7, true}}) {
        global()->setLegionOpen(value);
        EXPECT_EQ(global()->getLegionOpen(), open) << value;
    }
}

// The second argument decides only whether the event is sent. The state is stored either way, as
// the first call shows by opening the boss in silence. Again only 1 means open, so 2 closes it.
TEST_F(GlobalTest, WorldBossOpensOnOneAndAnnouncesOnlyWhenAsked) {
    EventLog events{"WORLD_BOSS_RESETSTATE"};
    global()->setWorldBossIsOpen(1, false);
    EXPECT_TRUE(global()->getWorldBossIsOpen());
    EXPECT_EQ(events.total(), 0);
    global()->setWorldBossIsOpen(2, true);
    EXPECT_FALSE(global()->getWorldBossIsOpen());
    EXPECT_EQ(events.count("WORLD_BOSS_RESETSTATE"), 1);
}

// The key is the type and its text is the value, so {"3": "25"} gives type 3 and value 25. With
// two entries the later one wins, giving 2 and 40. Empty and null dictionaries both clear the
// target instead of leaving the old one.
TEST_F(GlobalTest, TodaysTargetTakesTheLastEntry) {
    global()->setTodyTarget(texts({{"3", "25"}}));
    EXPECT_TRUE(global()->getHaveTodyTarget());
    EXPECT_EQ(global()->getTodyTargetType(), 3);
    EXPECT_EQ(global()->getTodyTargetValue(), 25);
    global()->setTodyTarget(texts({{"1", "10"}, {"2", "40"}}));
    EXPECT_EQ(global()->getTodyTargetType(), 2);
    EXPECT_EQ(global()->getTodyTargetValue(), 40);
    global()->setTodyTarget(Dictionary::create());
    EXPECT_FALSE(global()->getHaveTodyTarget());
    EXPECT_EQ(global()->getTodyTargetType(), 0);
    EXPECT_EQ(global()->getTodyTargetValue(), 0);
    // A target is set again first, so that the null call has something to clear.
    global()->setTodyTarget(texts({{"4", "1"}}));
    global()->setTodyTarget(nullptr);
    EXPECT_FALSE(global()->getHaveTodyTarget());
}

// The login sends the seconds left, and the getters return a point in server time: 1000000 + 120 =
// 1000120. Negative input is not clamped, so -5 gives 999995, a time already past. The server time
// is set first because the sums rest on it, while the log shows the raw input.
TEST_F(GlobalTest, CoolDownsBecomeServerTimes) {
    Singleton<TimerManager>::instance()->setServerTime(1000000);
    engine::LogCapture log;
    global()->setCastleCdValue(120);
    global()->setArmsCdValue(-5);
    EXPECT_EQ(global()->getCastleCdValue(), 1000120);
    EXPECT_EQ(global()->getArmsCdValue(), 999995);
    EXPECT_TRUE(log.contains("setCastleCdValue == 120"));
    EXPECT_TRUE(log.contains("setArmsCdValue == -5"));
}

// The setters differ in how they treat null and whether they copy. Null empties the hero tower,
// but is ignored for the sign-in and growth data, which keep their last value. Three of the
// getters return a dictionary that wraps the data under a fixed key: "HeroTowerBody", "signin" and
// "FirstReward".
TEST_F(GlobalTest, ServerDictionariesAreKeptAsCopies) {
    Dictionary* tower = texts({{"Floor", "12"}});
    global()->setHeroTowerByDic(tower);
    // Changing the source after it was handed over must not reach Global, which still answers
    // "12".
    tower->setObject(String::create("99"), "Floor");
    auto* body = dynamic_cast<Dictionary*>(global()->geHeroTowerByDic()->objectForKey("HeroTowerBody"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->valueForKey("Floor")->getString(), "12");
    global()->setHeroTowerByDic(nullptr);
    EXPECT_EQ(global()->geHeroTowerByDic()->count(), 0u);

    global()->setSigninInfo(texts({{"Day", "3"}}));
    global()->setSigninInfo(nullptr); // ignored
    auto* signin = dynamic_cast<Dictionary*>(global()->getSigninInfo()->objectForKey("signin"));
    ASSERT_NE(signin, nullptr);
    EXPECT_EQ(signin->valueForKey("Day")->intValue(), 3);

    Dictionary* growUp = texts({{"10", "0"}});
    global()->setGrowUpAward(growUp);
    global()->setGrowUpAward(nullptr); // ignored
    growUp->setObject(String::create("1"), "10");
    EXPECT_EQ(global()->getGrowUpAward()->valueForKey("10")->getString(), "0");

    Array* reward = Array::createWithObjects(String::create("101"), nullptr);
    global()->setFirstReward(reward);
    // This one is not copied: the wrapper holds the very array that was passed in, so later
    // changes to that array show through.
    EXPECT_EQ(global()->getFirstReward()->objectForKey("FirstReward"), reward);
    EXPECT_EQ(global()->getFirstReward()->count(), 1u);
}

// The copy survives the emptying of the caller's array. An empty array is stored as null, so
// callers test the pointer and not the count.
TEST_F(GlobalTest, OpenBuildingsKeepOnlyANonEmptyCopy) {
    Array* builds = Array::createWithObjects(String::create("101"), String::create("102"), nullptr);
    global()->setOpenBuilds(builds);
    builds->removeAllObjects();
    ASSERT_NE(global()->getOpenBuilds(), nullptr);
    EXPECT_EQ(global()->getOpenBuilds()->count(), 2u);
    global()->setOpenBuilds(Array::create());
    EXPECT_EQ(global()->getOpenBuilds(), nullptr);
}

TEST_F(GlobalTest, NetStateStartsWithoutFault) {
    EXPECT_EQ(global()->getNetState(), Global::kNetOk);
    EXPECT_TRUE(global()->getAcceptPush());
    EXPECT_EQ(global()->getPantRate(), 30);
}

// --- commonCfg and the configuration tables --------------------------------------------------------

TEST_F(GlobalTest, CommonConfigurationLimitsGoToThePlayer) {
    global()->setCommonCfg();
    EXPECT_EQ(player()->getPlayerLvLimit(), 100);
    EXPECT_EQ(player()->getGeneralMaxLevel(), 90);
    EXPECT_EQ(player()->getTreasureMaxLevel(), 50);
    EXPECT_EQ(player()->getWarbookMaxLevel(), 40);
    EXPECT_EQ(player()->getMaxBagSize(), 200);
    EXPECT_EQ(player()->getMissionDailyOpen(), 15);
    EXPECT_EQ(player()->getMaxLevel_Vip(), 12);
    EXPECT_EQ(player()->getMaxLevel_Inter(), 30);
    EXPECT_EQ(player()->getLevelOffset(), 9999);
    EXPECT_EQ(global()->getBuyActionPre(), 60);
    EXPECT_EQ(global()->getBuyActionLimit(), 3);
}

// The table is hidden before global() is first called here, so the instance never sees it.
// setCommonCfg() still has to run, as it fills in the fallbacks: 499 for the four level limits,
// and 20 and 50 for buying actions. The look-ups differ in their empty answer: null for a job, an
// empty array for buffs and 0 for the strengthen count.
TEST_F(GlobalTest, WithoutCommonConfigurationTheFallbacksApply) {
    hideTable("config/city/commonCfg.plist");
    EXPECT_EQ(global()->getCommonCfg(), nullptr);
    global()->setCommonCfg();
    EXPECT_EQ(player()->getPlayerLvLimit(), 499);
    EXPECT_EQ(player()->getGeneralMaxLevel(), 499);
    EXPECT_EQ(player()->getTreasureMaxLevel(), 499);
    EXPECT_EQ(player()->getWarbookMaxLevel(), 499);
    EXPECT_EQ(player()->getLevelOffset(), 9999);
    EXPECT_EQ(global()->getBuyActionLimit(), 20);
    EXPECT_EQ(global()->getBuyActionPre(), 50);
    EXPECT_EQ(global()->getJobAdd(2), nullptr);
    EXPECT_EQ(global()->getBuffListByType(1)->count(), 0u);
    EXPECT_EQ(global()->getOneKeyStrengthenTimes(), 0);
}

TEST_F(GlobalTest, CommonConfigurationLookUps) {
    auto* job = dynamic_cast<Dictionary*>(global()->getJobAdd(2));
    ASSERT_NE(job, nullptr);
    EXPECT_FLOAT_EQ(job->valueForKey("Force")->floatValue(), 1.2f);
    EXPECT_EQ(global()->getJobAdd(3), nullptr);

    Array* buffs = global()->getBuffListByType(1);
    ASSERT_EQ(buffs->count(), 2u);
    // Emptying the returned array must leave the table alone, so the second call still finds both
    // buffs. Returning the table's own array would break this for later callers.
    buffs->removeAllObjects(); // the caller's copy
    EXPECT_EQ(global()->getBuffListByType(1)->count(), 2u);
    EXPECT_EQ(global()->getBuffListByType(9)->count(), 0u);

    EXPECT_EQ(global()->getOneKeyStrengthenTimes(), 10);
    EXPECT_EQ(global()->getOneKeyTrainTimes(), 5);
}

TEST_F(GlobalTest, ConstructionHandsTheLotteryRowCountToThePlayer) {
    // Called only for its side effect: building the instance reads the lottery table and gives its
    // row count, 3, to the player.
    global();
    EXPECT_EQ(player()->getLotteryTotalCount(), 3);
    ASSERT_NE(global()->getOnLineLimitCgf(), nullptr);
    EXPECT_EQ(global()->getOnLineLimitCgf()->count(), 3u);
}

TEST_F(GlobalTest, WithoutTheLotteryTableNoDrawIsCounted) {
    // This has to come before the first global() call, because the row count is passed on while
    // the instance is built. Hiding the table afterwards would leave the player with 3.
    hideTable("config/city/tb_cfg_act_online_limit.plist");
    global();
    EXPECT_EQ(global()->getOnLineLimitCgf(), nullptr);
    EXPECT_EQ(player()->getLotteryTotalCount(), 0);
}

// --- forwards and utilities ------------------------------------------------------------------------

TEST_F(GlobalTest, NewIndexReadsTheAccountSetting) {
    player()->SetID(42);
    player()->setSerVerId(3);
    EXPECT_FALSE(global()->isNewIndex());
    engine::UserDefault::sharedUserDefault()->setIntegerForKey("N42_3_isCompleted", 2);
    EXPECT_FALSE(global()->isNewIndex());
    engine::UserDefault::sharedUserDefault()->setIntegerForKey("N42_3_isCompleted", 1);
    EXPECT_TRUE(global()->isNewIndex());
    player()->setSerVerId(4); // another server, another account key
    EXPECT_FALSE(global()->isNewIndex());
}

TEST_F(GlobalTest, PlatformAddressFromTheStoredHost) {
    EXPECT_FALSE(global()->getLoopbackHttp());
    EXPECT_EQ(global()->getPlatform(), "https://127.0.0.1/kw_platform/");
    // The instance is dropped so that the next global() call builds a new one, which picks up the
    // stored host. A later setPlatform() replaces that host directly, without a new instance.
    Singleton<Global>::releaseInstance();
    engine::UserDefault::sharedUserDefault()->setStringForKey("platformHost", "pay.example.com");
    EXPECT_EQ(global()->getPlatform(), "https://pay.example.com/kw_platform/");
    global()->setPlatform("10.0.0.8:8080");
    EXPECT_EQ(global()->getPlatform(), "https://10.0.0.8:8080/kw_platform/");
}

// Plain http needs two things at once: the loopback setting, and a host that is exactly the
// numeric loopback address, alone or followed by a port number. A host that merely starts with
// that address stays on https, as do the name localhost and an address ending in a bare colon. A
// comparison by prefix would break these cases.
TEST_F(GlobalTest, PlatformIsHttpsButForLoopbackUnderTheTestSetting) {
    struct Case {
        const char* host;
        bool loopbackHttp;
        // Null stands for a refused host, for which getPlatform() returns an empty string instead
        // of an address.
        const char* scheme;
    };
    const Case cases[] = {
        {"pay.example.com", false, "https://"},
        {"pay.example.com", true, "https://"},
        {"10.0.0.8:8080", true, "https://"},
        {"localhost", true, "https://"},
        {"127.0.0.1", false, "https://"},
        {"127.0.0.1:8080", false, "https://"},
        {"127.0.0.1", true, "http://"},
        {"127.0.0.1:8080", true, "http://"},
        {"127.0.0.10", true, "https://"},
        {"127.0.0.1.example.com", true, "https://"},
        {"127.0.0.1:", true, "https://"},
        // Refused: no address at all, so nothing is sent.
        {"127.0.0.1:80@pay.example.com", true, nullptr},
        {"pay.example.com/x", false, nullptr},
        {"a b", false, nullptr},
        {"", true, nullptr},
        {"h\r\nX: y", false, nullptr},
        {"h?q", false, nullptr},
    };
    // All rows share one Global, so both the host and the setting are written on each pass and
    // nothing carries over from the row before.
    for (const Case& c : cases) {
        global()->setPlatform(c.host);
        global()->setLoopbackHttp(c.loopbackHttp);
        EXPECT_EQ(global()->getPlatform(), c.scheme ? std::string(c.scheme) + c.host + "/kw_platform/" : "")
            << c.host << (c.loopbackHttp ? " with" : " without") << " loopback http";
    }
}

TEST_F(GlobalTest, ShoppingMallGoesThroughTheLiveInterface) {
    engine::FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_ASSETS) + "/");
    // The city's answers, as start-up installs them (a test before this one may have taken them out).
    installGameHooks();
    runEmptyScene();
    global()->openShoppingMall(); // no interface: nothing happens
    engine::RefPtr<MainUI> mainUI = MainUI::create();
    cityContext()->setMainUI(mainUI);
    // With a live interface the button priority is 50; without one it is 0, as the scene test
    // shows.
    EXPECT_EQ(global()->getUiBtnPriority(), 50);
    // The leading :: picks the accessor at global scope. The unqualified texts(...) in other tests
    // builds a dictionary from pairs instead.
    const std::string key = ::texts()->getServerIdAndUserId() + "isCompleted";
    engine::UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), 1);
    // The counter is not reset here, so the checks compare with its value before the call and not
    // with a fixed number.
    const int before = RechargeMgr::entranceCallsForTests();
    global()->openShoppingMall();
    EXPECT_EQ(RechargeMgr::entranceCallsForTests(), before + 1);
    global()->otherMoney();
    EXPECT_NE(panels()->getViewById(161), nullptr);
    // With recharge hidden the entrance is no longer called, so the count stays at before + 1, and
    // a system tip appears instead.
    global()->setHideRecharge(1);
    global()->openShoppingMall();
    EXPECT_EQ(RechargeMgr::entranceCallsForTests(), before + 1);
    EXPECT_NE(SystemTip::findOn(nullptr), nullptr);
}

TEST_F(GlobalTest, PrintMillisecsLogsTheClock) {
    engine::LogCapture log;
    global()->printMillisecs();
    EXPECT_TRUE(log.contains("Global::printMillisecs  ------------   "));
    EXPECT_EQ(global()->printCurrentTime(), engine::wallMillis());
}

// Unused means that nobody but the cache holds a reference. Both frames are cut from one texture,
// but only the first is also held by the test, so the first pass removes "loose.png" and keeps
// "held.png".
TEST_F(GlobalTest, UnusedCachedFramesAndTexturesGo) {
    engine::Image* image = engine::Image::create();
    const std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 4, 4));
    ASSERT_TRUE(image->saveToFile(tempPath("dot.png")));
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    engine::Texture2D* used = textures->addImage(tempPath("dot.png"));
    ASSERT_NE(used, nullptr);
    engine::RefPtr<engine::SpriteFrame> held =
        engine::SpriteFrame::createWithTexture(used, engine::Rect(0, 0, 2, 2));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFrame(held, "held.png");
    frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(used, engine::Rect(2, 2, 2, 2)),
                           "loose.png");
    // Frames and textures fresh from a create call are still referenced by the pool. Without this
    // drain the loose frame would count as in use and survive the clean-up.
    engine::AutoreleasePool::current().drain();

    global()->clearUnusedCache();
    EXPECT_NE(frames->spriteFrameByName("held.png"), nullptr);
    EXPECT_EQ(frames->spriteFrameByName("loose.png"), nullptr);
    EXPECT_NE(textures->textureForKey(tempPath("dot.png")), nullptr); // the held frame keeps its texture

    // The texture lives as long as a frame uses it, so both the test's reference and the cached
    // frame have to go before the second pass can remove it. After that pass the used pointer is
    // stale, so the check looks the texture up by its path.
    held = nullptr;
    frames->removeSpriteFrameByName("held.png");
    global()->clearUnusedCache();
    EXPECT_EQ(textures->textureForKey(tempPath("dot.png")), nullptr);
}

// The sample package the host runs on.
class GlobalAssetsTest : public CoreTest {
protected:
    // The shared FileUtils is replaced first, so no search path from another test remains. Files
    // are then read only from the sample package, and anything written goes to the temporary
    // directory and not into the package.
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::resetShared();
        engine::FileUtils::sharedFileUtils()->setWritablePath(tempDir());
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    }
    // Resetting FileUtils again keeps the sample package's path from leaking into the tests that
    // run next.
    void TearDown() override {
        CoreTest::TearDown();
        engine::FileUtils::resetShared();
    }
};

TEST_F(GlobalAssetsTest, SamplePackageTablesLoadAndAnswer) {
    ASSERT_NE(global()->getCommonCfg(), nullptr);
    ASSERT_NE(global()->getPvxCfg(), nullptr);
    ASSERT_NE(global()->getOnLineLimitCgf(), nullptr);
    EXPECT_EQ(player()->getLotteryTotalCount(), 5);
    global()->setCommonCfg();
    EXPECT_EQ(player()->getPlayerLvLimit(), 120);
    EXPECT_EQ(global()->getBuyActionLimit(), 5);
    EXPECT_EQ(global()->countBuildingMakeCost(3600), 61);
    // The cost is rounded up, so 8.42 becomes 9.
    EXPECT_EQ(global()->getQuickenCostGold(100, kQuickenTrain), 9); // 1 + 0.5 x (100^0.6 - 1) = 8.42
    // The checks below depend on both values: the level opens functions by itself, and the guide
    // step can open one separately, so they are set before the first question.
    player()->setLevel(26);
    player()->setGuideProcessId(9);
    EXPECT_TRUE(global()->checkFightIsOpen(6));
    EXPECT_FALSE(global()->checkFightIsOpen(5));
    EXPECT_TRUE(global()->checkFightIsOpen(4));   // guide step 9 opens function 8
    EXPECT_FALSE(global()->checkFightIsOpen(11)); // switched off
    // getWarInfoCgf() hands its array over to the caller, so adopt() takes that reference without
    // adding another. A plain RefPtr would add its own and leave the array alive for good.
    engine::RefPtr<Array> modes =
        engine::RefPtr<Array>::adopt(global()->getWarInfoCgf({1, 2, 3, 4, 5, 6, 8, 9}));
    EXPECT_EQ(modes->count(), 6u); // 1, 2, 3, 4, 6 open and 5 opening next (30); 8 and 9 not
}
