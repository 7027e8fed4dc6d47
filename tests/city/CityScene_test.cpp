// The city scene: its layer stack and what Global holds of it, the start on the switch-over, the guide's
// resume, the pushes, the panels after a login and the destructor's clearing.
#include "activities/ActivitiesViewIds.h"
#include "activities/SignIn_New.h"
#include "buildings/BuildLayerController.h"
#include "buildings/InteriorBonusController.h"
#include "city/BuffViewMgr.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/CityViewIds.h"
#include "city/EffectLayer.h"
#include "city/FunctionTip.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/UserDefault.h"
#include "guide/GuideViewIds.h"
#include "guide/NewIndexController.h"
#include "guide/TaskDialog.h"
#include "guide/TaskIndexController.h"
#include "guide/TaskView.h"
#include "guide/model/TaskListModel.h"
#include "guide/model/TaskModel.h"
#include "login/AnnouncementPanel.h"
#include "net/CitySocket.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "rewards/RewardByMonth.h"
#include "shop/WellRecieved.h"
#include "support/CityTest.h"
#include "support/RecordingLoginPort.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

using namespace engine;

namespace {

CityContext* cityContext() {
    return Singleton<CityContext>::instance();
}
GameEventListener* bus() {
    return GameEventListener::shareGameEventListener();
}

// Hears one bus event and runs a check there.
class EventProbe : public Object {
public:
    // The check may be empty, in which case the probe just counts.
    explicit EventProbe(std::function<void()> check) : m_check(std::move(check)) {}
    // Runs inside the dispatch, so the check sees the state at the very moment of the event.
    // Reading the same state after the dispatch could not tell what was ready in time.
    void heard(Object*) {
        ++count;
        if (m_check) m_check();
    }
    int count = 0;

private:
    std::function<void()> m_check;
};

// A push as the connection delivers it: the whole message with its "body".
RefPtr<Dictionary> pushOf(const std::string& json) {
    // A text whose root is not a JSON object gives a null reference, which the callers have to
    // test.
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json.c_str()));
}

// Stores the guide's two hand steps under keys that begin with the server and user id, so the
// values belong to one player. With 1 and 0 the guide holds the task hints back; 1 and 1 lets them
// through again.
void setHands(int hand5, int hand6) {
    const std::string prefix = texts()->getServerIdAndUserId();
    UserDefault::sharedUserDefault()->setIntegerForKey((prefix + "hand5").c_str(), hand5);
    UserDefault::sharedUserDefault()->setIntegerForKey((prefix + "hand6").c_str(), hand6);
}

class CitySceneTest : public CityTest {};

} // namespace

TEST_F(CitySceneTest, TheStartPublishesTheElevenLayersWithTheirOrderAndTagsBeforeGameStart) {
    // Creates and runs the city without starting it. The rest of the layers, the subscriptions and
    // the start event come with switchOver below, which lets the test look at both stages.
    CityScene* city = runCity();
    ASSERT_NE(city, nullptr);
    // Built at creation: the map and the main interface only.
    EXPECT_NE(cityContext()->getCityMapLayer(), nullptr);
    EXPECT_NE(cityContext()->getMainUI(), nullptr);
    EXPECT_EQ(global()->getPopupLayer(), nullptr);
    EXPECT_FALSE(city->isStarted());

    // The flags start out false, so they also fail the test if the event does not come at all.
    struct Seen {
        bool allPublished = false, pushes = false, cityScene = false;
    } seen;
    // The probe is created with one reference already counted, and adopt takes that one over
    // instead of adding another.
    RefPtr<EventProbe> probe = RefPtr<EventProbe>::adopt(new EventProbe([&] {
        Global* g = global();
        seen.allPublished = cityContext()->getCityMapLayer() && g->getLowerLayer() &&
                            cityContext()->getMainUI() && g->getBottomMenuLayer() && g->getFriendLayer() &&
                            g->getChatEntryLayer() && g->getPopupLayer() && g->getTopLayer() &&
                            g->getDialogLayer() && g->getGuideLayer() && g->getUpperLayer() &&
                            cityContext()->getCityScene() == city;
        // The pushes have to be subscribed before the start event goes out, since a listener of
        // that event may cause or expect one at once.
        seen.pushes = bus()->checkMonitorExist(city, "102") && bus()->checkMonitorExist(city, "218") &&
                      bus()->checkMonitorExist(city, "123");
        seen.cityScene = player()->getCurrScene() == kSceneCity;
    }));
    bus()->addEventListener(probe.get(), callfuncO_selector(EventProbe::heard), "GAME_START_EVENT", nullptr);
    switchOver();
    EXPECT_EQ(probe->count, 1);
    EXPECT_TRUE(seen.allPublished);
    EXPECT_TRUE(seen.pushes);
    EXPECT_TRUE(seen.cityScene);
    EXPECT_TRUE(Singleton<CitySocket>::instance()->isPantOn());

    Global* g = global();
    const Size win = Director::sharedDirector()->getWinSize();
    struct Row {
        const char* name;
        Node* layer;
        int z, tag;
    };
    // The z orders run from 1 to 11 without a gap and decide what covers what, so a new layer in
    // between shifts all those above it. A tag of -1 is a node's default, meaning none was set:
    // just the two strips have one, 66 and 76.
    const Row rows[] = {
        {"city map", cityContext()->getCityMapLayer(), 1, -1},
        {"lower strip", g->getLowerLayer(), 2, 66},
        {"main interface", cityContext()->getMainUI(), 3, -1},
        {"bottom menu", g->getBottomMenuLayer(), 4, 76},
        {"friend panel", g->getFriendLayer(), 5, -1},
        {"chat entry", g->getChatEntryLayer(), 6, -1},
        {"popup", g->getPopupLayer(), 7, -1},
        {"top", g->getTopLayer(), 8, -1},
        {"dialogue", g->getDialogLayer(), 9, -1},
        {"guide", g->getGuideLayer(), 10, -1},
        {"uppermost", g->getUpperLayer(), 11, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.layer, nullptr);
        EXPECT_EQ(row.layer->getParent(), city);
        EXPECT_EQ(row.layer->getZOrder(), row.z);
        EXPECT_EQ(row.layer->getTag(), row.tag);
    }
    // Equal to the number of rows above, so no unlisted child has slipped into the stack.
    EXPECT_EQ(city->getChildrenCount(), 11u);
    // Both strips span the window's width and a third of its height from the lower left corner: a
    // window 640 points high gives about 213.3.
    for (Node* strip :
         {static_cast<Node*>(g->getLowerLayer()), static_cast<Node*>(g->getBottomMenuLayer())}) {
        EXPECT_EQ(strip->getContentSize().width, win.width);
        EXPECT_FLOAT_EQ(strip->getContentSize().height, win.height / 3);
        EXPECT_EQ(strip->getPosition(), Point(0, 0));
    }
    EXPECT_EQ(g->getGuideLayer()->getContentSize(), city->getContentSize());
    EXPECT_EQ(cityContext()->getCityMapLayer()->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(cityContext()->getCityMapLayer()->getScale(), 1.0f);
    auto* top = dynamic_cast<EffectLayer*>(g->getTopLayer());
    ASSERT_NE(top, nullptr);
    // This layer lies above the popups and shows effects, so it must not listen for touches.
    EXPECT_FALSE(top->isTouchEnabled());
    EXPECT_EQ(city->getCityLeaveState(), kCityLeaveBattle);

    // The start runs once: a second switch-over builds nothing more.
    switchOver();
    EXPECT_EQ(probe->count, 1);
    EXPECT_EQ(city->getChildrenCount(), 11u);
    // The listener is shared and outlives the test, so the probe is taken off before its last
    // reference goes.
    bus()->removeEventListener(probe.get(), "GAME_START_EVENT");
}

TEST_F(CitySceneTest, TheFirstCityAdoptsTheMapTheLoginPreparedAndALaterCityMakesItsOwn) {
    RefPtr<NewCityLayer> prepared(NewCityLayer::create(true));
    cityContext()->setPreparedCityMap(prepared.get());
    // Draining the pool drops the pending release from create(), which makes the count exact: one
    // reference held by the test and one by the context's cache.
    AutoreleasePool::current().drain();
    ASSERT_EQ(prepared->retainCount(), 2u);

    CityScene* first = runCity();
    // The city takes over the very object that was prepared instead of building another, and gives
    // it the map's usual place at z order 1.
    EXPECT_EQ(cityContext()->getCityMapLayer(), prepared.get());
    EXPECT_EQ(prepared->getParent(), first);
    EXPECT_EQ(prepared->getZOrder(), 1);
    // The cache kept no reference: once a later city has replaced this one, the test's is the last.
    EXPECT_EQ(cityContext()->getPreparedCityMap(), nullptr);

    // The cache is empty by now, so this city has to make its own map. Replacing the first city
    // also lets go of the prepared map, which leaves the test's reference as the last one.
    CityScene* second = runCity();
    ASSERT_NE(second, first);
    NewCityLayer* map = cityContext()->getCityMapLayer();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map, prepared.get());
    EXPECT_EQ(map->getParent(), second);
    EXPECT_EQ(prepared->retainCount(), 1u);
}

TEST_F(CitySceneTest, TheGuideResumesByItsStepStateAndActivityRow) {
    // Rows 1, 5, 6 and 7 start nothing by themselves (no trigger); rows 2 to 4 wait for one.
    writeResource("config/city/tb_cfg_guide.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>1</key><dict><key>GuideProcessId</key><integer>1</integer><key>TriggerType</key><integer>0</integer><key>TriggerValue</key><integer>0</integer></dict>
<key>2</key><dict><key>GuideProcessId</key><integer>2</integer><key>TriggerType</key><integer>1</integer><key>TriggerValue</key><integer>1</integer></dict>
<key>3</key><dict><key>GuideProcessId</key><integer>3</integer><key>TriggerType</key><integer>1</integer><key>TriggerValue</key><integer>2</integer></dict>
<key>4</key><dict><key>GuideProcessId</key><integer>4</integer><key>TriggerType</key><integer>2</integer><key>TriggerValue</key><integer>101</integer></dict>
<key>5</key><dict><key>GuideProcessId</key><integer>5</integer><key>TriggerType</key><integer>0</integer><key>TriggerValue</key><integer>0</integer></dict>
<key>6</key><dict><key>GuideProcessId</key><integer>6</integer><key>TriggerType</key><integer>0</integer><key>TriggerValue</key><integer>0</integer></dict>
<key>7</key><dict><key>GuideProcessId</key><integer>7</integer><key>TriggerType</key><integer>0</integer><key>TriggerValue</key><integer>0</integer></dict>
</dict></plist>)");
    struct Case {
        // The stored guide step and its state, as the player carries them at login.
        int p, s;
        int step, state; // the guide's step and state after the resume
    };
    // State 1 means that the stored step is done, so the resume looks at the row after it: (5, 1)
    // looks at row 6 and moves on. State 0 looks at the step's own row: (5, 0) stays at 5. State 2
    // fits neither, so (5, 2) falls back to step 0.
    const Case cases[] = {
        {3, 1, 4, 0}, // no activity row (row 4 has a trigger), step 3 in state 1: step 4
        {5, 1, 6, 0}, // activity row 6 and dialogue rows for 6 (the sample texts have Guide6_Dialog1)
        {6, 1, 6, 1}, // activity row 7 without dialogue rows for 7: nothing after the first update
        {5, 0, 5, 0}, // activity row and state 0: nothing more
        {5, 2, 0, 0}, // activity row but state 2: step 0
        {9, 0, 0, 0}, // no row at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.p << ", " << c.s << ")");
        // The controller keeps its step and state across cities. Without a fresh one, a case that
        // changes nothing would show the result of the case before it.
        Singleton<NewIndexController>::releaseInstance();
        player()->setGuideProcessId(static_cast<unsigned short>(c.p));
        player()->setGuideState(static_cast<unsigned short>(c.s));
        CityScene* city = runCity();
        ASSERT_NE(city, nullptr);
        // Called directly, because the city was run but not switched over, and so has not been
        // started.
        city->resumeGuide();
        NewIndexController* guide = ::guide();
        EXPECT_EQ(guide->getNewTaskProcessid(), c.step);
        EXPECT_EQ(guide->getNewTaskProcessidStare(), c.state);
    }
}

// Starts a whole city and then hands the pushes straight to the event listener, which tests their
// handling without a server or a connection in between.
class CityPushTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        player()->setMissionFinish(0);
        city = startCity();
        ASSERT_NE(city, nullptr);
        mainUI = cityContext()->getMainUI();
        ASSERT_NE(mainUI, nullptr);
    }
    // The reference keeps the message alive during the dispatch. A failed assertion in here leaves
    // this helper and not the calling test, so the expectations after the call still run.
    void push(const char* name, const std::string& json) {
        RefPtr<Dictionary> message = pushOf(json);
        ASSERT_TRUE(message);
        bus()->dispatcherEvent(name, message.get());
    }
    // Both pointers are borrowed from the running scene and are valid as long as this city is.
    CityScene* city = nullptr;
    MainUI* mainUI = nullptr;
};

TEST_F(CityPushTest, FinishedTasksSignalTheMainInterfaceByTheFirstIdsThousand) {
    struct Case {
        const char* firstId;
        int iconState;    // the task icon's state afterwards (1 as the start left it)
        unsigned rewards; // daily rewards afterwards
        bool flashing;    // the gain-ground entry 3 flashes
    };
    // The thousand is the id divided by 1000 as an integer: 2005 gives 2, which raises the daily
    // reward count and flashes entry 3; 1999 gives 1, which sets the task icon to 2; 3000 gives 3
    // and signals nothing.
    const Case cases[] = {
        {"2005", 1, 1, true},
        {"1999", 2, 0, false},
        {"3000", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstId);
        // The rounds share one player and one main interface, so the three values are set back
        // first. Otherwise the flashing from 2005 would still be there for 1999.
        player()->setRewardDailyNum(0);
        mainUI->iconAction(1);
        mainUI->flashingGround(3, false);
        // The second id, 4001, belongs to another thousand and is there to show that the first id
        // alone decides.
        push("102", std::string(R"({"opt_id":102,"body":{"MT":2,"MIDS":[")") + c.firstId + R"(","4001"]}})");
        EXPECT_EQ(mainUI->getTaskIconState(), c.iconState);
        EXPECT_EQ(player()->getRewardDailyNum(), c.rewards);
        EXPECT_EQ(mainUI->isGroundFlashing(3), c.flashing);
    }
}

TEST_F(CityPushTest, TheDailyRewardCountStopsAtItsTopInsteadOfWrappingToNone) {
    // One more than UINT_MAX would wrap to 0 and read as no rewards at all. The count stays at its
    // top, while the flashing still happens because it does not depend on the count having
    // changed.
    player()->setRewardDailyNum(UINT_MAX);
    push("102", R"({"opt_id":102,"body":{"MT":2,"MIDS":["2005"]}})");
    EXPECT_EQ(player()->getRewardDailyNum(), UINT_MAX);
    EXPECT_TRUE(mainUI->isGroundFlashing(3));
}

// MT 1 announces new tasks, while MT 2 in the tests around this one reports finished ones.
TEST_F(CityPushTest, NewTasksOpenTheTaskDialogueOnlyWhenTheyHaveDialogueRows) {
    TaskListModel* tasks = Singleton<TaskListModel>::instance();
    Layer* dialogue = global()->getDialogLayer();
    ASSERT_NE(dialogue, nullptr);
    // Mission 1 has a name but no dialogue texts: nothing to say.
    push("102", R"({"opt_id":102,"body":{"MT":1,"MIDS":["1"]}})");
    // Three things stay as they were: the list has no rows, no dialogue is put on the layer and
    // the mark for new tasks is not set.
    EXPECT_EQ(tasks->getNewTasklist()->count(), 0u);
    EXPECT_EQ(dialogue->getChildByTag(TaskDialog::kTag), nullptr);
    EXPECT_EQ(tasks->getNewTaskMark(), 0);

    // Mission 1001 has texts 1 and 3: two rows, the mark and the dialogue.
    push("102", R"({"opt_id":102,"body":{"MT":1,"MIDS":["1001"]}})");
    // Texts 1 and 3 give two rows, so the gap at 2 does not end the search for further texts.
    EXPECT_EQ(tasks->getNewTasklist()->count(), 2u);
    EXPECT_EQ(tasks->getNewTaskMark(), 1);
    auto* shown = dynamic_cast<TaskDialog*>(dialogue->getChildByTag(TaskDialog::kTag));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getRows()->count(), 2u);

    // An empty list only empties the model's list.
    push("102", R"({"opt_id":102,"body":{"MT":1,"MIDS":[]}})");
    EXPECT_EQ(tasks->getNewTasklist()->count(), 0u);
}

TEST_F(CityPushTest, TaskPushesThatTheGuideHoldsOrThatCarryNoTaskChangeNothing) {
    // In each message one part is unusable, while most of the rest would do. Id 2005 is used where
    // possible because it would raise the reward count if the push got through.
    const char* pushes[] = {
        R"({"opt_id":102,"body":{"MIDS":["2005"]}})",                 // no MT
        R"({"opt_id":102,"body":{"MT":"7","MIDS":["2005"]}})",        // another MT
        R"({"opt_id":102,"body":{"MT":2,"MIDS":"2005"}})",            // MIDS not a list
        R"({"opt_id":102,"body":{"MT":2,"MIDS":[{"a":1},[],null]}})", // ids that are no numbers
        R"({"opt_id":102})",                                          // no body
        R"({"opt_id":102,"body":[1,2]})",                             // a body that is no object
    };
    for (const char* json : pushes) {
        SCOPED_TRACE(json);
        push("102", json);
        // The reward count and the task icon are the two values that a handled push of finished
        // tasks would move, so both must still be as the start left them.
        EXPECT_EQ(player()->getRewardDailyNum(), 0u);
        EXPECT_EQ(mainUI->getTaskIconState(), 1);
    }
    // While the guide holds the hints back (hand5 done, hand6 not), even a good push is ignored.
    setHands(1, 0);
    push("102", R"({"opt_id":102,"body":{"MT":2,"MIDS":["2005"]}})");
    EXPECT_EQ(player()->getRewardDailyNum(), 0u);
    setHands(1, 1);
    // The very push that was ignored a moment ago now counts, which shows that the hand steps held
    // it back and not its content.
    push("102", R"({"opt_id":102,"body":{"MT":2,"MIDS":["2005"]}})");
    EXPECT_EQ(player()->getRewardDailyNum(), 1u);
}

TEST_F(CityPushTest, FinishedTasksReachAnOpenTaskPanel) {
    // Sets the daily-task level out of the player's reach, so that a plain task view is the panel
    // expected under this id.
    player()->setMissionDailyOpen(99);
    TaskView* view = TaskView::create();
    panels()->PopUpView(view, ViewIds::kTask, {});
    ASSERT_EQ(panels()->getPanelById(ViewIds::kTask), view);
    // Three tasks, all seen but not done. The push names the first two, and the third is there to
    // show that unnamed tasks keep their state.
    for (int mid : {1004, 1005, 1006}) {
        TaskModel* task = TaskModel::create();
        task->setMID(mid);
        task->setFIN(TaskModel::kSeen);
        view->getTasks()->addObject(task);
    }
    // Here the whole list of ids counts, unlike the signal to the main interface, which goes by
    // the first id.
    push("102", R"({"opt_id":102,"body":{"MT":2,"MIDS":["1004","1005"]}})");
    EXPECT_EQ(view->getTask(0)->getFIN(), TaskModel::kDone);
    EXPECT_EQ(view->getTask(1)->getFIN(), TaskModel::kDone);
    EXPECT_EQ(view->getTask(2)->getFIN(), TaskModel::kSeen);

    // From the daily-task level on the panel under 162 must be the tab view: a plain one is left alone.
    player()->setMissionDailyOpen(0);
    // Id 1006 matches the third task, so nothing but the kind of panel keeps it from being marked
    // as done.
    push("102", R"({"opt_id":102,"body":{"MT":2,"MIDS":["1006"]}})");
    EXPECT_EQ(view->getTask(2)->getFIN(), TaskModel::kSeen);
}

TEST_F(CityPushTest, ItemCountsAndTheGuideStepComeFromTheirPushes) {
    GoodsConfig* goods = ::goods();
    // The counts may come as text or as numbers: "5" and 7 are both taken. The key "bad" is no
    // item id and is skipped without spoiling the other entries.
    push("218", R"({"opt_id":218,"body":{"4001":"5","4002":7,"bad":3}})");
    EXPECT_EQ(goods->getPropNumByitemId(4001), 5);
    EXPECT_EQ(goods->getPropNumByitemId(4002), 7);
    // A push without a body must leave the earlier counts alone instead of clearing them.
    push("218", R"({"opt_id":218})");
    EXPECT_EQ(goods->getPropNumByitemId(4001), 5);

    // One push sets two places, the step stored with the player and the one the guide's controller
    // works with. They have to agree, or the guide would resume at another step than the one it
    // shows.
    push("123", R"({"opt_id":123,"body":{"GuideProcessId":"12"}})");
    EXPECT_EQ(player()->getGuideProcessId(), 12);
    EXPECT_EQ(guide()->getNewTaskProcessid(), 12);
    // Without a body the step stays at 12 and does not fall back to 0.
    push("123", R"({"opt_id":123})");
    EXPECT_EQ(player()->getGuideProcessId(), 12);
}

TEST_F(CityPushTest, ItemCountsAndIdsPastIntAreClampedNeverWrapped) {
    struct Case {
        const char* key;
        const char* count;
        int id;       // the item the count lands on
        int expected; // the count stored
    };
    // The limit has to be applied before the value is narrowed to int: 4294967301 cut down to 32
    // bits is a plausible 5, and nothing would show the error afterwards. The count
    // 9223372036854775808 is 2^63 and does not fit a signed 64-bit number either, so the reading
    // itself has to saturate.
    const Case cases[] = {
        {"4003", "4294967296", 4003, INT_MAX}, // 2^32 would wrap to 0
        {"4004", "2147483648", 4004, INT_MAX}, // 2^31 would wrap negative
        {"4005", "4294967301", 4005, INT_MAX}, // 2^32 + 5 would wrap to 5
        {"4006", "9223372036854775808", 4006, INT_MAX},
        {"4007", "-3", 4007, 0},         // a count is never below zero
        {"4294967297", "9", INT_MAX, 9}, // an id past int is not item 1
    };
    GoodsConfig* goods = ::goods();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        push("218", std::string(R"({"opt_id":218,"body":{")") + c.key + R"(":")" + c.count + R"("}})");
        EXPECT_EQ(goods->getPropNumByitemId(c.id), c.expected);
    }
    // Item 1 is where the id 4294967297, 2^32 + 1, would land if it wrapped. Item 0 shows that no
    // id was read as zero.
    EXPECT_EQ(goods->getPropNumByitemId(1), 0);
    EXPECT_EQ(goods->getPropNumByitemId(0), 0);
}

TEST_F(CitySceneTest, TheMatchPushGoesToTheBuildingHubOfTheMap) {
    CityScene* city = testsupport::startCity(true);
    BuildLayerController* hub = cityContext()->getBuildLayerController();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(bus()->checkMonitorExist(hub, "901"));
    // The opponent sits one level deeper than in the other pushes, under opUser, and the level and
    // icon come as text that the hub turns into 31 and 4.
    RefPtr<Dictionary> message =
        pushOf(R"({"opt_id":901,"body":{"opUser":{"UserLevel":"31","NickName":"Lu Bu","UserIcon":"4"}}})");
    bus()->dispatcherEvent("901", message.get());
    EXPECT_EQ(hub->getMatchUserLevel(), 31);
    EXPECT_EQ(hub->getMatchNickName(), "Lu Bu");
    EXPECT_EQ(hub->getMatchUserIcon(), 4);

    // Destroyed with the city: the hub's subscription goes with it.
    Director::sharedDirector()->replaceScene(Scene::create());
    // The replacement takes effect at the next step, so without this one the old city would still
    // be alive in the checks below.
    Director::sharedDirector()->step(0);
    EXPECT_EQ(cityContext()->getCityScene(), nullptr);
    EXPECT_EQ(cityContext()->getBuildLayerController(), nullptr);
    (void)city;
}

TEST_F(CitySceneTest, TheDestructorClearsEveryCityPointerWhateverTheLeaveState) {
    // The leave state says why the city is being left, but it must not decide what gets cleared,
    // so the same checks run for the three states.
    for (cityLeaveState state : {kCityLeaveBattle, kCityLeaveRelogin, kCityLeaveVisit}) {
        SCOPED_TRACE(state);
        CityScene* city = startCity();
        ASSERT_NE(city, nullptr);
        city->setCityLeaveState(state);
        // Brings the buff manager into being, and the next line does so for the guide's
        // controller. Otherwise the checks that they are gone could pass without the destructor
        // having done anything.
        Singleton<BuffViewMgr>::instance();
        guide();
        RefPtr<EventProbe> survivor = RefPtr<EventProbe>::adopt(new EventProbe(nullptr));
        // Tells whether the city has been destroyed without keeping it alive. If something still
        // held the city, the assertion below would stop the test before the pointers are judged.
        WeakPtr<CityScene> weak(city);

        Director::sharedDirector()->replaceScene(Scene::create());
        Director::sharedDirector()->step(0);
        ASSERT_TRUE(weak.expired());
        Global* g = global();
        EXPECT_EQ(cityContext()->getCityScene(), nullptr);
        EXPECT_EQ(cityContext()->getCityMapLayer(), nullptr);
        EXPECT_EQ(cityContext()->getMainUI(), nullptr);
        // Global holds these layers as plain pointers. One left set after the scene is gone would
        // be used by the next caller as if the layer still existed.
        for (Layer* layer : {g->getLowerLayer(), g->getBottomMenuLayer(), g->getFriendLayer(),
                             g->getChatEntryLayer(), g->getPopupLayer(), g->getTopLayer(),
                             g->getDialogLayer(), g->getGuideLayer(), g->getUpperLayer()})
            EXPECT_EQ(layer, nullptr);
        EXPECT_FALSE(Singleton<BuffViewMgr>::hasInstance());
        EXPECT_FALSE(Singleton<NewIndexController>::hasInstance());
        EXPECT_FALSE(Singleton<TaskIndexController>::hasInstance());
        EXPECT_EQ(g->getMatchState(), 0);
    }
}

// The old city dies after the next scene has published its layers. The destructor therefore has to
// compare a pointer with its own layer before it clears it, or the new scene would lose its popup
// and top layers.
TEST_F(CitySceneTest, TheDestructorLeavesWhatAnotherSceneHasPublishedSince) {
    CityScene* city = startCity();
    ASSERT_NE(city, nullptr);
    // The next scene puts up its own popup and top layers before this city goes.
    Scene* next = Scene::create();
    Layer* popup = Layer::create();
    Layer* top = Layer::create();
    next->addChild(popup);
    next->addChild(top);
    global()->setPopupLayer(popup);
    global()->setTopLayer(top);
    Director::sharedDirector()->replaceScene(next);
    Director::sharedDirector()->step(0);
    EXPECT_EQ(cityContext()->getCityScene(), nullptr);
    EXPECT_EQ(global()->getPopupLayer(), popup);
    EXPECT_EQ(global()->getTopLayer(), top);
}

// Sets up a login that is due a feature tip: level 25, no guide step open, and tip 7 of type 1.
// The panels open during the start, so a test changes these values before it calls startCity.
class CityLoginPanelsTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        player()->setLevel(25);
        player()->setGuideProcessId(0);
        player()->setGuideState(0);
        global()->setTipsId(7);
        global()->setTipsType(1);
    }
    // Checks the type as well as the tag, so another panel under that tag would not count as the
    // tip. Without a popup layer the answer is false.
    static bool tipShown() {
        Layer* popup = global()->getPopupLayer();
        return popup && dynamic_cast<FunctionTip*>(popup->getChildByTag(PopUpViewManager::kFunctionTipTag));
    }
    static bool panelOpen(int viewId) { return panels()->getPanelById(viewId) != nullptr; }
};

TEST_F(CityLoginPanelsTest, TheFeatureTipFollowsALoginWhenItsConditionsHold) {
    startCity();
    ASSERT_TRUE(tipShown());
    auto* tip = dynamic_cast<FunctionTip*>(
        global()->getPopupLayer()->getChildByTag(PopUpViewManager::kFunctionTipTag));
    EXPECT_EQ(tip->getTipsType(), 1);
    EXPECT_EQ(tip->getTipsId(), 7);
    // Showing the tip also changes two flags: the panel manager notes it as shown, and the
    // player's own state for function tips is off afterwards.
    EXPECT_TRUE(panels()->getShowFunTip());
    EXPECT_FALSE(player()->getFunctionTipsState());
}

TEST_F(CityLoginPanelsTest, TheWellReceivedPromptTakesThePlaceOfTheFeatureTip) {
    global()->setShowWellRecievedFlag(1);
    CityScene* city = startCity();
    bool prompt = false;
    // The prompt is a child of the city itself and not of the popup layer, so it is looked for by
    // type among the city's children.
    for (Object* child : *city->getChildren())
        prompt = prompt || dynamic_cast<WellRecieved*>(child) != nullptr;
    EXPECT_TRUE(prompt);
    // The flag is used up by showing the prompt, so the next start does not bring it again.
    EXPECT_EQ(global()->getShowWellRecievedFlag(), 0);
    EXPECT_FALSE(tipShown());
}

TEST_F(CityLoginPanelsTest, APendingLoginNoticeHoldsBackTheTipsAndTheTargetSystemButIsShown) {
    player()->setHasNotice(true);
    player()->setNoticeShown(false);
    player()->setNotice("News", "<b>Server</b> text", "OK");
    // These three values are the ones that open the target system in the test of the flags below.
    // Here nothing but the pending notice keeps it closed.
    player()->setIsGuideAbility(1);
    player()->setIsOpenTargetSystemFlag(0);
    player()->setIsHasRewardToOpenTargetSysFlag(1);
    startCity();
    EXPECT_FALSE(tipShown());
    EXPECT_FALSE(panelOpen(353));
    EXPECT_EQ((panelOpen(ViewIds::kTargetSystem) ? 1 : 0), 0);
    bool notice = false;
    for (Object* child : *global()->getPopupLayer()->getChildren())
        notice = notice || dynamic_cast<AnnouncementPanel*>(child) != nullptr;
    EXPECT_TRUE(notice);
    // The notice is marked as shown once it is up, so it no longer counts as pending.
    EXPECT_TRUE(player()->getNoticeShown());
}

TEST_F(CityLoginPanelsTest, TheStartRebuildsTheFeaturesAndMakesTheNoticeOnlyThroughTheLoginRoad) {
    player()->setHasNotice(true);
    player()->setNoticeShown(false);
    player()->setNotice("News", "text", "OK");
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed);
        // Filled in the second round only: while it exists it takes the place of the real login
        // port, so the start's calls do not reach the code that rebuilds the features and makes
        // the notice.
        std::optional<testsupport::RecordingLoginPort> noRoad;
        if (!installed) noRoad.emplace();
        // The first round leaves an initialized controller and a notice marked as shown. Both are
        // set back, or the second round would be judged by the results of the first.
        Singleton<InteriorBonusController>::releaseInstance();
        player()->setNoticeShown(false);
        startCity();
        EXPECT_EQ(Singleton<InteriorBonusController>::instance()->isInitialized(), installed);
        bool notice = false;
        for (Object* child : *global()->getPopupLayer()->getChildren())
            notice = notice || dynamic_cast<AnnouncementPanel*>(child) != nullptr;
        EXPECT_EQ(notice, installed);
        EXPECT_EQ(player()->getNoticeShown(), installed);
    }
}

TEST_F(CityLoginPanelsTest, TheImproveAbilityTipOrTheTargetSystemFollowTheFlags) {
    struct Case {
        const char* name;
        int ability, openTarget, reward;
        bool abilityTip;
        int targetOpens;
        bool signInTabs;
    };
    // The first two rows differ only in the reward flag: with 0 the ability tip, panel 353, opens,
    // and with 1 the target system takes its place. The last row has the target system flag set
    // already and gets the sign-in tabs.
    const Case cases[] = {
        {"ability tip", 1, 0, 0, true, 0, false},
        {"target system due", 1, 0, 1, false, 1, false},
        {"sign-in tabs", 0, 1, 0, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes what the round before has opened, since the checks ask the shared manager which
        // panels are there.
        panels()->removeAllView();
        player()->setIsGuideAbility(c.ability);
        player()->setIsOpenTargetSystemFlag(c.openTarget);
        player()->setIsHasRewardToOpenTargetSysFlag(c.reward);
        // A tip id of 0 switches off the feature tip that the fixture asks for, so it cannot get
        // in the way of the panels tested here.
        global()->setTipsId(0);
        startCity();
        EXPECT_EQ(panelOpen(353), c.abilityTip);
        EXPECT_EQ((panelOpen(ViewIds::kTargetSystem) ? 1 : 0), c.targetOpens);
        EXPECT_EQ(panelOpen(ViewIds::kSignInTabs), c.signInTabs);
        if (c.signInTabs) {
            // The tabs of the sign-in and the monthly card, in the framed window style.
            PopUpViewManager* panels = ::panels();
            auto* tabs = dynamic_cast<xTab*>(panels->getPanelById(ViewIds::kSignInTabs));
            ASSERT_NE(tabs, nullptr);
            // The order of the tabs is part of the check: the sign-in comes first, at index 0, and
            // the monthly card second.
            EXPECT_NE(dynamic_cast<SignIn_New*>(tabs->getViewByIndex(0)), nullptr);
            EXPECT_NE(dynamic_cast<RewardByMonth*>(tabs->getViewByIndex(1)), nullptr);
            EXPECT_EQ(panels->getStyleById(ViewIds::kSignInTabs), 4);
        }
    }
}
