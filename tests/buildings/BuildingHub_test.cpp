// The city hub: operations by type in their two dispatches and the chat gate, the view-id rows, the
// requests before panels against the loopback game peer (accepted and refused), the guide's gating of
// the quick menu and the camera's clamp.
#include "barracks/BarracksNewScience.h"
#include "buildings/BuildLayerController.h"

#include "GameHooks.h"
#include "buildings/NewBuilding.h"
#include "buildings/TrainingPanel.h"
#include "buildings/UPLevelDialog.h"
#include "campaign/WorldMapView.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BackPackModelList.h"
#include "core/model/BuildListModel.h"
#include "core/model/LiFanYuanModel.h"
#include "core/model/WallModel.h"
#include "core/views/CustomTip.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "generals/GeneralDetailsInfo.h"
#include "generals/GeneralForward.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "inventory/ChangeEquip.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "shop/SuperShop.h"
#include "support/PanelNetTest.h"
#include "ui/LoadingView.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {
// One recorded opening of a panel: the id whose row ran, then three numbers copied from its
// PanelArgs. In the tab tests `second` is the zero-based start tab, so a viewindex of 2 arrives
// here as 1.
struct Opened {
    int viewId, operation, first, second;
};

// Reads a whole reply body from the buildings folder of the test data. The stream is not checked,
// so a file that cannot be opened gives an empty string rather than an error.
std::string bodyFile(const std::string& name) {
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/buildings/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds request parameters with Integer values. An empty list gives an empty dictionary, which
// the vassal and wall test then fills with String values by hand.
Dictionary* integers(std::initializer_list<std::pair<const char*, int>> values) {
    Dictionary* d = Dictionary::create();
    for (const auto& [key, value] : values)
        d->setObject(Integer::create(value), key);
    return d;
}

// Counts a bus event and keeps its last object.
class EventProbe : public Object {
public:
    // Only the pointer to the name is kept, because the destructor needs it again to unsubscribe.
    // The characters must therefore outlive the probe, as the string literals passed by the tests
    // do.
    explicit EventProbe(const char* name) : m_name(name) {
        GameEventListener::shareGameEventListener()->addEventListener(
            this, callfuncO_selector(EventProbe::onEvent), name, nullptr);
    }
    // The listener was given a raw `this`, and the probes are locals of a test, so they have to
    // unsubscribe before their stack frame goes.
    ~EventProbe() override { GameEventListener::shareGameEventListener()->removeEventListener(this, m_name); }
    void onEvent(Object* o) {
        ++count;
        last = o;
    }
    int count = 0;
    // Holds a reference, so a test can still read the event's object after the dispatch that
    // delivered it has returned.
    RefPtr<Object> last;

private:
    const char* m_name;
};

// Puts a real hub on the running scene but replaces the catalog rows it reaches with recorders. A
// test runs an operation and reads from `opened` which panel would have come up, without building
// that panel.
class BuildingHubTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        hub = BuildLayerController::create();
        Director::sharedDirector()->getRunningScene()->addChild(hub.get());
        // Code that looks the hub up through the city context must find the same object that the
        // tests drive directly.
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
        // Ids left out on purpose by the tests include 152, 170, 187 and 310: those tests register
        // their own row for them, because the row must appear late, carry a class name or look at
        // other arguments.
        for (int viewId : {100, 101, 102, 103, 106, 150, 151, 153, 156, 158, 159, 160, 161,
                           171, 172, 178, 179, 182, 183, 240, 251, 280, 321, 323, 553, 7007}) {
            // The id is captured by value because the loop variable ends with each pass. `this` is
            // captured as well, so the rows must not outlive the fixture.
            rows.push_back(std::make_unique<PanelCatalog::Scoped>(viewId, [this, viewId](const PanelArgs& a) {
                opened.push_back({viewId, a.operation, a.first, a.second});
            }));
        }
    }
    void TearDown() override {
        // The recorders point into this fixture, so they go first. The hub's reference is dropped
        // next, while the base fixture's scene and network are still up.
        rows.clear();
        hub = nullptr;
        PanelNetTest::TearDown();
    }
    // Sends one operation the way a building's button does, through a parameter dictionary.
    // `viewIndex` counts from 1, and a building type of -1 means that the key is left out
    // altogether, not sent as -1.
    void operate(int type, int buildingId = 0, int viewIndex = 1, int buildingType = -1) {
        Dictionary* params =
            integers({{"operateType", type}, {"buildingId", buildingId}, {"viewindex", viewIndex}});
        // Only sent when given: it lets an operation name a building type for which no record
        // exists, as the vassal test does with type 10 and building 0.
        if (buildingType >= 0)
            params->setObject(String::create(std::to_string(buildingType)), "buildingType");
        hub->openView(params, 0, 0, nullptr);
    }
    // Adds one building to the shared list, with its three fields written as strings. State 0 is
    // an idle building; state 2 makes operation 2 open view 106 instead of 101.
    void addRecord(int id, int type, int state = 0) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(std::to_string(id)), "BuildingId");
        d->setObject(String::create(std::to_string(type)), "BuildingType");
        d->setObject(String::create(std::to_string(state)), "BuildingState");
        Singleton<BuildListModel>::instance()->insertBuildInfo(BuildingModel::create(d));
    }
    // Fills the roster from JSON text, so it takes the same parsing road as a reply. For n = 2 the
    // ids are "900" and "901"; for n = 0 the text is "[]", an empty roster.
    void giveGenerals(int n) {
        std::string text = "[";
        // The comma goes before each entry but the first, so the array never ends in a stray
        // separator.
        for (int i = 0; i < n; ++i)
            text += (i ? "," : "") + std::string(R"({"GeneralId":")") + std::to_string(900 + i) +
                    R"(","GeneralType":"1"})";
        text += "]";
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
            dynamic_cast<Array*>(CJsonReader::CJsonToObject(text.c_str())));
    }
    // Makes the peer answer this request type with flag 2, an empty body and the message
    // "refused". The script stays until the same type is scripted again, which is how tests go
    // from refused to accepted and back.
    void refuseWithFlag2(long long type) {
        game.setScript(type, [](const GamePeer::Message& m) {
            return std::vector<std::string>{GamePeer::replyJson(m, 2, "{}", R"({"-1":"refused"})")};
        });
    }
    // Compares texts, not keys: the key is resolved through the language table first. Only toasts
    // still running are looked at, so it must be called soon after the operation.
    bool toastShown(const std::string& key) const {
        const std::string text = texts()->getLanguageByKey(key, nullptr, nullptr);
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    // Writes a guide step under the key the hub reads: the server and user prefix, then "hand" and
    // the number, such as prefix + "hand6". The prefix keeps one player's guide apart from
    // another's.
    void setHand(int n, int value) {
        UserDefault::sharedUserDefault()->setIntegerForKey(
            (texts()->getServerIdAndUserId() + "hand" + std::to_string(n)).c_str(), value);
    }

    // A second owner beside the scene. A test that wants the hub destroyed has to take it off the
    // scene and clear this too.
    RefPtr<BuildLayerController> hub;
    // Each entry holds its row in the catalog for as long as it lives; clearing the vector gives
    // the real rows back, which the campaign map test relies on.
    std::vector<std::unique_ptr<PanelCatalog::Scoped>> rows;
    // In order of opening. Tests clear it between cases, since both the size checks and the waits
    // for a non-empty list would otherwise be met by the previous case.
    std::vector<Opened> opened;
};
} // namespace

TEST_F(BuildingHubTest, OperationsOpenTheirViewWithTheClampedStartTab) {
    // Building 31 is idle and 32 is upgrading, while 77 in the table has no record at all and is
    // treated like an idle one.
    addRecord(31, 7);
    addRecord(32, 3, 2); // upgrading
    // Without this step of the guide the achievements case, operation 4, would open nothing.
    setHand(6, 1);
    struct Case {
        const char* name;
        int type, buildingId, viewIndex;
        int viewId, second; // -1: nothing opens
    };
    // The start tab is viewindex less one, held within the view's pages. The academy has two:
    // viewindex 9 gives 8, cut to 1, and viewindex 0 gives -1, raised to 0. For the vassals 7
    // likewise ends on 1.
    const Case cases[] = {
        {"info of a plain building", 1, 31, 1, 100, 0},
        {"upgrade of an idle building", 2, 31, 1, 101, 0},
        {"upgrade of one upgrading", 2, 32, 1, 106, 0},
        {"upgrade without a record", 2, 77, 1, 101, 0},
        {"academy, second tab", 3, 0, 2, 171, 1},
        {"academy, tab past the pages", 3, 0, 9, 171, 1},
        {"academy, tab before the first", 3, 0, 0, 171, 0},
        {"achievements", 4, 0, 1, 172, 0},
        {"formation", 7, 31, 1, 103, 0},
        {"vassals, viewindex 0", 10, 0, 0, 156, 0},
        {"vassals, viewindex 2", 10, 0, 2, 156, 1},
        {"vassals, viewindex 7", 10, 0, 7, 156, 1},
        {"resist", 11, 0, 1, 158, 0},
        {"blacksmith shop", 13, 0, 1, 151, 0},
        {"recruitment", 15, 0, 1, 102, 0},
        {"heaven altar", 32, 5, 1, 159, 0},
        {"blessing altar", 33, 5, 1, 160, 0},
        {"soldier list", 39, 0, 1, 321, 0},
        {"skill books", 40, 0, 1, 183, 0},
        {"workshop", 43, 0, 1, 182, 0},
        {"skill lists", 45, 0, 1, 323, 0},
        {"star rising", 46, 0, 1, 178, 0},
        {"advancement", 47, 0, 1, 179, 0},
        {"game menu", 53, 0, 1, 240, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        operate(c.type, c.buildingId, c.viewIndex);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].viewId, c.viewId);
        EXPECT_EQ(opened[0].operation, c.type);
        EXPECT_EQ(opened[0].second, c.second);
        // The hub remembers the operation and building just asked for, even for a building without
        // a record such as 77. Later operations overwrite both.
        EXPECT_EQ(hub->getOperateType(), c.type);
        EXPECT_EQ(hub->getBuildingId(), c.buildingId);
    }
}

TEST_F(BuildingHubTest, TypesWithoutARowOrWithNothingToDoOpenNothing) {
    // Two kinds are mixed here: types the hub knows but has nothing to open for, such as 16, and
    // types it does not know, such as 19. Zero and a negative number must be harmless too.
    for (int type : {5, 16, 19, 21, 26, 31, 38, 42, 48, 49, 54, 99, 101, 1000, 1002, 0, -4}) {
        SCOPED_TRACE(type);
        // Created inside the loop so that each type is judged by its own log lines only.
        LogCapture log;
        operate(type);
        EXPECT_TRUE(opened.empty());
        // The log line must appear exactly for the unknown types; a known type that does nothing
        // stays silent.
        EXPECT_EQ(log.contains("has no row"), !BuildLayerController::hasOperation(type));
    }
    // Pins one type of each kind, so the loop above cannot pass with hasOperation giving the same
    // answer for everything.
    EXPECT_TRUE(BuildLayerController::hasOperation(16));
    EXPECT_FALSE(BuildLayerController::hasOperation(19));
    // No request at all: nothing is kept.
    hub->openView(nullptr, 0, 0, nullptr);
    EXPECT_TRUE(opened.empty());
}

TEST_F(BuildingHubTest, TheAchievementsWaitForTheGuidesSixthHand) {
    setHand(6, 0);
    operate(4);
    EXPECT_TRUE(opened.empty());
    setHand(6, 1);
    operate(4);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].viewId, 172);
}

TEST_F(BuildingHubTest, WhileChattingOnlyTheFirstDispatchActs) {
    Singleton<ChatGlobal>::instance()->init();
    Singleton<ChatGlobal>::instance()->getChatController()->setIsOpen(true);
    EventProbe backpack("OPEN_BACKPACK");
    struct Case {
        int type;
        bool acts;
    };
    // Types 39, 40, 45 and 53 belong to the first dispatch and open even while the chat is open;
    // the others are stopped before they reach a panel. Type 13 is tried again below with the chat
    // closed.
    const Case cases[] = {{39, true},  {40, true},  {45, true},   {53, true}, {2, false},
                          {13, false}, {46, false}, {100, false}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        opened.clear();
        operate(c.type);
        EXPECT_EQ(opened.size(), c.acts ? 1u : 0u);
        EXPECT_EQ(BuildLayerController::isFirstDispatch(c.type), c.acts);
    }
    // Type 34 also passes the chat gate but ends in a bus event instead of a panel, so it is
    // checked through the probe and not through `opened`.
    operate(34, 0, 3);
    EXPECT_EQ(backpack.count, 1);
    auto* event = dynamic_cast<Dictionary*>(backpack.last.get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->valueForKey("operateType")->intValue(), 34);
    // The event carries viewindex as it was asked for, counting from 1; it is not turned into a
    // zero-based tab on the way.
    EXPECT_EQ(event->valueForKey("viewindex")->intValue(), 3);
    // The request named no goods type, and the event then reads 0.
    EXPECT_EQ(event->valueForKey("GoodsType")->intValue(), 0);
    Singleton<ChatGlobal>::instance()->getChatController()->setIsOpen(false);
    // The same type was refused while chatting, so this shows that the gate follows the chat's
    // state and leaves nothing behind.
    operate(13);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(BuildingHubTest, ASharedViewIdOpensOnlyThePanelOfItsClass) {
    // The entry carries a class name besides its id. That name is what lets the hub tell this row
    // from the science window, which uses the same id 170.
    PanelCatalog::Scoped training(
        PanelEntry{.viewId = 170, .name = "TrainingPanel", .open = [this](const PanelArgs& a) {
                       opened.push_back({170, a.operation, a.first, a.second});
                   }});
    // The science has a row of its own under the training ground's id: it opens by that row, never
    // through the id's own row of another class.
    for (int type : {6, 8, 9}) {
        // The last pass left a window under 170. It must go first, or getPanelById below could
        // find that one and pass without a new opening.
        panels()->removeAllView();
        operate(type);
        EXPECT_TRUE(opened.empty()) << type;
        EXPECT_NE(dynamic_cast<BarracksNewScience*>(panels()->getPanelById(170)), nullptr) << type;
    }
    panels()->removeAllView();
    // Type 20 asks for the class named in the scoped entry, so this time the recorder runs and
    // receives building 14.
    operate(20, 14);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, 14);
}

TEST_F(BuildingHubTest, MissingGeneralsAndLegionAreToasts) {
    // Both probes are subscribed before the first operation, so an event sent while the player has
    // no legion would be counted.
    EventProbe tech("LEGION_SHOW_TECH_INFO");
    EventProbe box("LEGION_SHOW_OPENBOX");
    operate(12);
    EXPECT_TRUE(toastShown("notGeneral"));
    operate(17);
    operate(22);
    operate(23);
    EXPECT_TRUE(toastShown("createLegion"));
    EXPECT_TRUE(opened.empty());
    // Counts never go below zero, so a sum of 0 means that neither event was sent.
    EXPECT_EQ(tech.count + box.count, 0);
    // With a legion the same two operations no longer raise a toast; between them they send each
    // event once.
    player()->setHasLegion(true);
    operate(22);
    operate(23);
    EXPECT_EQ(tech.count, 1);
    EXPECT_EQ(box.count, 1);
    // One general is enough for operation 12, which then opens view 150.
    giveGenerals(1);
    operate(12);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].viewId, 150);
}

TEST_F(BuildingHubTest, TheAcademyListAndTheGeneralWindowsStartTab) {
    EventProbe list("ACADEMY_SHOW_LISTVIEW_EVENT");
    // Operation 14 tells the academy through the bus. Both the building and the viewindex travel
    // unchanged, so 2 stays 2 here although the panel operations would turn it into tab 1.
    operate(14, 12, 2);
    auto* event = dynamic_cast<Dictionary*>(list.last.get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->valueForKey("BuildingId")->intValue(), 12);
    EXPECT_EQ(event->valueForKey("viewindex")->intValue(), 2);

    struct Case {
        int freeTrain, mark, tTag, tabTag, tab;
    };
    // Free training alone starts on tab 1. With mark 101 and t_tag 1 the tab is 2 for tabtag 3 and
    // also for 9, since there are only three pages. With t_tag 2 the tabtag has no effect and free
    // training decides again, giving 1.
    const Case cases[] = {
        {0, 0, 0, 0, 0}, {2, 0, 0, 0, 1}, {0, 101, 1, 3, 2}, {2, 101, 1, 9, 2}, {2, 101, 2, 3, 1}};
    TaskIndexController* task = tasks();
    // The global qualifier is needed: the new local name already hides the function panels()
    // inside its own initialiser.
    PopUpViewManager* panels = ::panels();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freeTrain) + "/" + std::to_string(c.mark) + "/" +
                     std::to_string(c.tabTag));
        opened.clear();
        global()->setFreeTrainNum(c.freeTrain);
        task->setNumbyTag("markflag", c.mark);
        task->setNumbyTag("t_tag", c.tTag);
        task->setNumbyTag("tabtag", c.tabTag);
        // The peer's counter runs on through all cases, so each case compares against its own
        // starting value.
        const std::size_t rosterAsks = game.countOf(15013);
        operate(100);
        // The hub's own window: details, training, advancement; not the general container's 553 row.
        EXPECT_TRUE(opened.empty());
        auto* window = dynamic_cast<xTab*>(panels->getPanelById(553));
        ASSERT_NE(window, nullptr);
        // The page order matters beyond looks: the start tabs in the table are indexes into
        // exactly this order.
        EXPECT_NE(dynamic_cast<GeneralDetailsInfo*>(window->getViewByIndex(0)), nullptr);
        EXPECT_NE(dynamic_cast<TrainingPanel*>(window->getViewByIndex(1)), nullptr);
        EXPECT_NE(dynamic_cast<GeneralForward*>(window->getViewByIndex(2)), nullptr);
        EXPECT_EQ(window->getCurrentIndex(), c.tab);
        // Started on the details, the page asks for the roster (its second ask, before the answer,
        // waits on the first: one request at a time); otherwise not at all.
        settle(20);
        EXPECT_EQ(game.countOf(15013) - rosterAsks, c.tab == 0 ? 1u : 0u);
        // Leaves no window under 553, so the next case has to build its own with its own start
        // tab.
        panels->close(553);
    }
    // The task data and the free-training count are shared, not part of the fixture; they are set
    // back so the last case's values do not steer code that runs afterwards.
    task->updateTaskData(0, 0, 0, 0, 0, 0, 0);
    global()->setFreeTrainNum(0);
}

TEST_F(BuildingHubTest, ViewIdsBecomeOperationsOrTheirOwnRoad) {
    addRecord(21, 18);
    addRecord(22, 18);
    addRecord(23, 4);
    struct Case {
        const char* name;
        int viewId, subject;
        int openedView, first; // -1: nothing
    };
    const Case cases[] = {
        {"formation with the subject", 103, 9, 103, 9},
        {"strengthen for building 0", 150, 9, -1, 0}, // no general: the toast
        {"blacksmith shop for building 0", 151, 9, 151, 0},
        {"heaven altar", 159, 4, 159, 4},
        {"player card: the player's own id", 280, 4, 280, -2},
        {"a general's location: nothing", 105, 1, -1, 0},
        {"an id that does nothing", 108, 1, -1, 0},
        {"an id of the catalog", 7007, 3, 7007, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        // The third argument is the subject, such as a building or general. It usually reaches the
        // panel as `first`, but the shop (151) passes building 0 whatever the subject, and the
        // player card puts in the player's own id.
        hub->openViewByViewId(0, c.viewId, c.subject, 0, nullptr);
        if (c.openedView < 0) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].viewId, c.openedView);
        // In the table -2 stands for the player's id, which is only known at run time. The subject
        // 4 given for view 280 must not show up here.
        EXPECT_EQ(opened[0].first, c.first == -2 ? player()->getID() : c.first);
    }
    LogCapture log;
    // An id that neither the hub nor the catalog knows opens nothing, and the log names it.
    hub->openViewByViewId(0, 31, 0, 0, nullptr);
    EXPECT_TRUE(log.contains("no panel for view 31"));
}

TEST_F(BuildingHubTest, TheTreasureTakesItsGeneralPlatform) {
    // The hub has no row of its own for 7007, so the opening of that id in the test before came
    // from the catalog.
    EXPECT_FALSE(BuildLayerController::hasViewRow(7007));
    {
        LogCapture log;
        // Run before any building is added: subject 0 means "find one", and there is nothing to
        // find yet.
        hub->openViewByViewId(0, 152, 0, 0, nullptr);
        EXPECT_TRUE(log.contains("no general platform"));
    }
    addRecord(21, 18);
    addRecord(22, 18);
    addRecord(23, 4);
    hub->openViewByViewId(0, 152, 23, 0, nullptr); // not a platform: nothing, not even a request
    // Still 0, so the refusal came before the operation was recorded, not after it.
    EXPECT_EQ(hub->getOperateType(), 0);
    // A subject that is itself a building of type 18 is used as it is, even though 21 would be
    // found first.
    hub->openViewByViewId(0, 152, 22, 0, nullptr);
    EXPECT_EQ(hub->getOperateType(), 18);
    EXPECT_EQ(hub->getBuildingId(), 22);
    // The smithy comes with the equipment panel's road back to it, which the hub keeps (and never
    // calls); the next operation forgets it.
    EXPECT_EQ(hub->getOpenCallback(), callfunc_selector(ChangeEquip::returnTiejiangpu));
    hub->openViewByViewId(0, 151, 0, 0, nullptr);
    EXPECT_EQ(hub->getOpenCallback(), nullptr);
    hub->openViewByViewId(0, 152, 0, 0, nullptr);
    // With subject 0 the hub searches by itself and takes 21, the first of the two records of type
    // 18.
    EXPECT_EQ(hub->getBuildingId(), 21);
    EXPECT_EQ(hub->getOpenCallback(), callfunc_selector(ChangeEquip::returnTiejiangpu));
    // With the guide's scratch value the treasure panel opens directly.
    tasks()->setTempValue(1);
    // Registered only now because the calls above had to go through operation 18. No recorder for
    // 152 was in place that could have hidden that road.
    PanelCatalog::Scoped treasure(152, [this](const PanelArgs& a) {
        opened.push_back({152, a.operation, a.first, a.second});
    });
    opened.clear();
    hub->openViewByViewId(0, 152, 0, 0, nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].viewId, 152);
}

TEST_F(BuildingHubTest, AChapterNeedsItsMapAndStory) {
    LogCapture log;
    // No parameters at all, then a map without a story: either gap stops the opening, and both
    // calls must leave the panel closed.
    hub->openViewByViewId(0, 251, 2, 0, nullptr);
    hub->openViewByViewId(0, 251, 2, 0, integers({{"mapId", 1}}));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.contains("a chapter without its map and story"));
    hub->openViewByViewId(0, 251, 2, 0, integers({{"mapId", 1}, {"storyId", 3}}));
    ASSERT_EQ(opened.size(), 1u);
    // The chapter itself comes from the subject argument; the two parameters are a condition for
    // opening.
    EXPECT_EQ(opened[0].first, 2);
}

TEST_F(BuildingHubTest, TheVassalSumAndTheDefenceNumbersOnlyOnSuccess) {
    player()->setShugunLevel(1);
    // The wanted records are a vassal office (type 10, building 41) and a wall (type 19, building
    // 42). For both, operation 1 has to ask the server before it may show the building
    // information.
    Dictionary* office = integers({});
    office->setObject(String::create("10"), "BuildingType");
    office->setObject(String::create("41"), "BuildingId");
    Dictionary* wall = integers({});
    wall->setObject(String::create("19"), "BuildingType");
    wall->setObject(String::create("42"), "BuildingId");
    Array* both = Array::create();
    both->addObject(office);
    both->addObject(wall);
    BuildListModel* list = Singleton<BuildListModel>::instance();
    list->setBuildListInfo(both);

    refuseWithFlag2(BuildLayerController::kVassalSumType);
    refuseWithFlag2(BuildLayerController::kDefenceInfoType);
    // Taken before the first request so that refused and accepted answers are both covered by the
    // comparison further down.
    const std::size_t before = probe.replies.size();
    operate(1, 41);
    operate(1, 42);
    operate(1, 0, 1, 10); // no record: the type given
    // Nothing is expected to happen, so there is no condition to wait for; a fixed stretch of
    // frames gives the three refusals time to arrive.
    settle(40);
    EXPECT_TRUE(opened.empty());
    // A refusal leaves the models as they were: the sum stays 0 and the wall has no numbers at
    // all, not an empty set of them.
    EXPECT_EQ(list->getLiFanYuanModel()->getVassalStateSum(), 0u);
    EXPECT_EQ(list->getWallModel()->getDefenseNum(), nullptr);

    game.accept(BuildLayerController::kVassalSumType, bodyFile("vassal_sum.json"));
    game.accept(BuildLayerController::kDefenceInfoType, bodyFile("defence_info.json"));
    operate(1, 41);
    operate(1, 42);
    // The two answers are independent, so each is waited for through the model it fills.
    ASSERT_TRUE(pumpUntil([&] { return list->getWallModel()->getDefenseNum() != nullptr; }));
    ASSERT_TRUE(pumpUntil([&] { return list->getLiFanYuanModel()->getVassalStateSum() == 3u; }));
    EXPECT_EQ(list->getWallModel()->getDefenseSumBy(102), 40);
    EXPECT_EQ(list->getWallModel()->getDefenseSumBy(301), 7);
    EXPECT_EQ(list->getWallModel()->getDefenseNum()->objectForKey("1"), nullptr);
    // Neither the refused nor the accepted answers add anything to the base fixture's probe.
    EXPECT_EQ(probe.replies.size(), before);
    // Each accepted answer opens the building information of the building it was asked for.
    ASSERT_TRUE(pumpUntil([&] { return opened.size() == 2; }));
    std::vector<int> shown;
    for (const Opened& o : opened) {
        EXPECT_EQ(o.viewId, 100);
        shown.push_back(o.first);
    }
    // Sorted because the order in which the two panels open is not part of the promise; only that
    // each building is shown once.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{41, 42}));

    // Without "DefenseNum" the wall reads 0 everywhere and its panel still opens.
    opened.clear();
    game.accept(BuildLayerController::kDefenceInfoType, "{}");
    operate(1, 42);
    ASSERT_TRUE(pumpUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened[0].viewId, 100);
    EXPECT_EQ(opened[0].first, 42);
    // The wall held 40 and 7 from the earlier answer. Reading 0 now shows that an accepted reply
    // replaces the old numbers even when it brings none.
    EXPECT_EQ(list->getWallModel()->getDefenseSumBy(102), 0);
    EXPECT_EQ(list->getWallModel()->getDefenseSumBy(301), 0);
}

TEST_F(BuildingHubTest, GeneralTrainingOpensOnTheDataHeldWhenRefused) {
    giveGenerals(1);
    refuseWithFlag2(BuildLayerController::kGeneralsAndBagType);
    // Building 8 has no record, yet the training still runs. Viewindex 2 has to survive the round
    // trip to the server and arrive as tab 1.
    operate(17, 8, 2);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened[0].viewId, 153);
    EXPECT_EQ(opened[0].first, 8);
    EXPECT_EQ(opened[0].second, 1);
    // The refused reply carries an empty body. The roster must still hold the one general given
    // above, not be emptied by it.
    EXPECT_EQ(Singleton<GeneralListModel>::instance()->getGeneralSum(), 1);
    BackPackModelList* bag = ::bag();
    EXPECT_EQ(bag->getSize(), 0);

    // Accepted: the reply is the whole bag as well as the roster.
    game.accept(BuildLayerController::kGeneralsAndBagType, bodyFile("generals_and_bag.json"));
    // Must be cleared before the operation; otherwise the wait below would be satisfied at once by
    // the previous opening.
    opened.clear();
    operate(17, 8, 1);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened[0].second, 0);
    // The accepted body brings the roster to 2 generals and the bag to 40 places with one entry,
    // all from the same reply.
    EXPECT_EQ(Singleton<GeneralListModel>::instance()->getGeneralSum(), 2);
    EXPECT_EQ(bag->getSize(), 40);
    ASSERT_EQ(bag->getBackPackListInfo()->count(), 1u);
    EXPECT_EQ(bag->byBagIdGetKey(9), 0);

    // A refusal afterwards keeps that bag.
    refuseWithFlag2(BuildLayerController::kGeneralsAndBagType);
    opened.clear();
    operate(17, 8, 1);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(bag->getSize(), 40);
    EXPECT_EQ(bag->getBackPackListInfo()->count(), 1u);
}

TEST_F(BuildingHubTest, GeneralTrainingOpensOnTheOperationItWasAskedForWhateverRanMeanwhile) {
    addRecord(31, 7);
    // The same course is run twice: once answered while the request is still waiting, once after
    // the view has given up on it. The panel must open correctly both times.
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "answered after its time-out" : "answered in time");
        giveGenerals(1);
        opened.clear();
        const std::size_t sent = game.countOf(BuildLayerController::kGeneralsAndBagType);
        // Held replies keep the roster request open for as long as the test needs to slip another
        // operation in between.
        game.holdReplies(true);
        operate(17, 8, 2);
        // Waits until the peer has the request; otherwise the second operation could run before
        // the first one was really out.
        ASSERT_TRUE(
            pumpUntil([&] { return game.countOf(BuildLayerController::kGeneralsAndBagType) == sent + 1; }));
        if (late) stepSeconds(BaseView::requestTimeout() + 1);
        // Another operation while the roster is out: the upgrade of building 31 on its first tab.
        operate(2, 31, 1);
        ASSERT_EQ(opened.size(), 1u);
        ASSERT_EQ(opened[0].viewId, 101);
        game.holdReplies(false);
        // Exactly one reply was held, so the upgrade in between asked the server nothing.
        EXPECT_EQ(game.releaseHeld(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return opened.size() == 2; }));
        EXPECT_EQ(opened[1].viewId, 153);
        EXPECT_EQ(opened[1].operation, 17);
        EXPECT_EQ(opened[1].first, 8);
        // Tab 1 comes from the first request's viewindex 2; taking it from the upgrade's viewindex
        // 1 would give 0.
        EXPECT_EQ(opened[1].second, 1);
    }
}

TEST_F(BuildingHubTest, TheStrengthenCountsOpenTheirTabAndTheSpinnerAlwaysCloses) {
    giveGenerals(1);
    LoadingView* spinner = Singleton<LoadingView>::instance();
    BuildListModel* list = Singleton<BuildListModel>::instance();

    refuseWithFlag2(BuildLayerController::kStrengthenSumType);
    // The first argument is the tab to start on and already counts from 0: asked with 1, the panel
    // gets 1 without the usual step down.
    hub->openEquipStrenXianlian(1, 0, 0);
    // The spinner is up as soon as the call returns, before any answer can have been handled.
    EXPECT_TRUE(spinner->isLoading());
    ASSERT_TRUE(pumpUntil([&] { return !spinner->isLoading(); }));
    EXPECT_TRUE(opened.empty());
    // A refused answer stores no counts, so the key is absent rather than present and empty.
    EXPECT_EQ(list->getEquipPropDic()->objectForKey("PropNum"), nullptr);

    game.accept(BuildLayerController::kStrengthenSumType, bodyFile("strengthen_sum.json"));
    hub->openEquipStrenXianlian(1, 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
    EXPECT_FALSE(spinner->isLoading());
    EXPECT_EQ(opened[0].viewId, 150);
    EXPECT_EQ(opened[0].second, 1); // the forging tab asked for
    auto* goods = dynamic_cast<Dictionary*>(list->getEquipPropDic()->objectForKey("PropNum"));
    ASSERT_NE(goods, nullptr);
    // The count is kept as text, so it is compared with "3" as a string.
    EXPECT_EQ(goods->valueForKey("501")->getString(), "3");
    EXPECT_EQ(Singleton<GeneralListModel>::instance()->getGeneralSum(), 1);

    // No answer: the spinner goes at the time-out, and the late reply opens nothing twice.
    opened.clear();
    game.holdReplies(true);
    hub->openEquipStrenXianlian(0, 0, 0);
    EXPECT_TRUE(spinner->isLoading());
    // One second past the time-out, so the check does not sit on the exact limit.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(spinner->isLoading());
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
    // The late reply still opens the panel, on the tab asked for by this call and not on the 1 of
    // the call before.
    EXPECT_EQ(opened[0].second, 0);
}

TEST_F(BuildingHubTest, TheHubsRequestsDropWhenItGoes) {
    giveGenerals(1);
    // The request has to be out and unanswered when the hub goes, so the reply is held back until
    // after that.
    game.holdReplies(true);
    operate(17, 8, 1);
    settle(10);
    // The scene, the city context and the fixture all refer to the hub. All three let go here, so
    // that the reply finds its asker gone.
    hub->removeFromParentAndCleanup(true);
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
    hub = nullptr;
    // Set up before the reply is released, so the line awaited below cannot be missed.
    LogCapture log;
    game.holdReplies(false);
    game.releaseHeld();
    // Waiting for the reply to be received gives the last check its meaning: without it, nothing
    // opened could simply mean that nothing had arrived.
    ASSERT_TRUE(pumpUntil([&] { return log.contains("received type=13061"); }));
    settle(10);
    EXPECT_TRUE(opened.empty());
}

TEST_F(BuildingHubTest, TheGuideKeepsTheQuickMenuBetweenItsSteps) {
    struct Case {
        int h1, h2, h3, h4, h5, h6;
        bool keeps;
    };
    // In these rows the menu is kept when hand 1 is set and hand 6 is not: 1,0,0,0,0,0 keeps it
    // and so does 1,1,1,1,1,0. All six set lets it go, and so does 0,0,1,1,0,0, where the first
    // step is missing.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, false}, {1, 0, 0, 0, 0, 0, true},  {1, 1, 0, 0, 0, 0, true},
        {1, 1, 1, 1, 0, 0, true},  {1, 1, 1, 0, 0, 0, true},  {1, 1, 1, 1, 1, 0, true},
        {1, 1, 1, 1, 1, 1, false}, {0, 0, 0, 1, 0, 0, false}, {0, 0, 1, 1, 0, 0, false},
    };
    Layer* bottom = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(bottom);
    global()->setBottomMenuLayer(bottom);
    Singleton<ChatGlobal>::instance()->init();
    ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
    for (const Case& c : cases) {
        const int values[] = {c.h1, c.h2, c.h3, c.h4, c.h5, c.h6};
        // All six are written for every case, since the settings keep their values from one case
        // to the next. Hand n sits at index n - 1.
        for (int n = 1; n <= 6; ++n)
            setHand(n, values[n - 1]);
        EXPECT_EQ(BuildLayerController::guideKeepsQuickMenu(), c.keeps)
            << c.h1 << c.h2 << c.h3 << c.h4 << c.h5 << c.h6;
        // An empty node stands in for the quick menu; the hub finds what to remove by the tag
        // alone.
        bottom->addChild(Node::create(), 0, BuildLayerController::kQuickMenuTag);
        const int shows = chat->getChatEntryShows();
        hub->removeButtomMenuItem();
        EXPECT_EQ(bottom->getChildByTag(BuildLayerController::kQuickMenuTag) != nullptr, c.keeps);
        // Taking the menu away brings the chat entry back exactly once; when the guide keeps the
        // menu, the chat entry must not be touched.
        EXPECT_EQ(chat->getChatEntryShows() - shows, c.keeps ? 0 : 1);
        // A kept node would otherwise still carry the tag and be found by the next case.
        bottom->removeAllChildrenWithCleanup(true);
    }
}

TEST_F(BuildingHubTest, TheCameraKeepsTheMapOverTheWindow) {
    const Size map(2000, 1200), win(960, 640);
    const Point centre(480, 320);
    struct Case {
        Point p;
        float s;
        Point target;
    };
    // The target is the centre less the point times the scale, held between window less scaled map
    // and 0. For (1990, 1190) that is -1510 and -870, held to 960 - 2000 = -1040 and 640 - 1200 =
    // -560. At scale 0.4 the lower limit is above 0 and wins, giving 160 and 160 instead of 80 and
    // 80.
    const Case cases[] = {
        {Point(10, 10), 1, Point(0, 0)},                       // near the lower left corner
        {Point(1990, 1190), 1, Point(-1040, -560)},            // near the upper right corner
        {Point(1000, 600), 1, Point(-520, -280)},              // inside: the point at the centre
        {Point(1000, 600), 2, Point(-1520, -880)},             // zoomed in
        {Point(1000, 600), 0.4f, Point(960 - 800, 640 - 480)}, // a map smaller than the window: the far edges
    };
    for (const Case& c : cases) {
        const Point t = BuildLayerController::cityCameraTarget(centre, c.p, c.s, map, win);
        // Compared with a float tolerance, because the scale 0.4 has no exact binary form.
        EXPECT_FLOAT_EQ(t.x, c.target.x) << c.p.x << "," << c.p.y << " x" << c.s;
        EXPECT_FLOAT_EQ(t.y, c.target.y) << c.p.x << "," << c.p.y << " x" << c.s;
    }
}

TEST_F(BuildingHubTest, TheRecordedMenuComesBackAndTheLegionHallShowsNone) {
    Layer* bottom = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(bottom);
    global()->setBottomMenuLayer(bottom);
    RefPtr<NewBuilding> hall(NewBuilding::create(15, true));
    hub->showBuildButtomMenuItem(hall.get());
    // Building type 15 has menu kind 0, for which nothing is added to the bottom layer; type 11
    // below has kind 1 and gets a menu.
    EXPECT_EQ(hub->getButtomBtnType(), 0);
    EXPECT_EQ(bottom->getChildrenCount(), 0u);
    RefPtr<NewBuilding> smithy(NewBuilding::create(11, true));
    hub->showBuildButtomMenuItem(smithy.get());
    EXPECT_EQ(hub->getButtomBtnType(), 1);
    ASSERT_NE(bottom->getChildByTag(BuildLayerController::kBuildMenuTag), nullptr);
    // Removing the menu does not forget the selection, which is what lets the next call build the
    // same menu again.
    hub->removeAllButtomMenuItem();
    hub->showSelectedBuildToolBar();
    EXPECT_NE(bottom->getChildByTag(BuildLayerController::kBuildMenuTag), nullptr);
    // The selected building is held weakly: once it goes, the menu kind alone is left.
    hub->removeAllButtomMenuItem();
    smithy = nullptr;
    hall = nullptr;
    // Autoreleased references may still hold the buildings after the two pointers are cleared;
    // draining the pool lets them really go before the hub is asked.
    AutoreleasePool::current().drain();
    EXPECT_EQ(hub->getSelectedBuilding(), nullptr);
    hub->showSelectedBuildToolBar();
    EXPECT_EQ(bottom->getChildByTag(BuildLayerController::kBuildMenuTag), nullptr);
}

TEST_F(BuildingHubTest, TheItemShopShowsTheMysteryPageOnlyWhileItIsOpen) {
    // A tab counts from 1: with the shop open, 3 gives index 2, 0 is raised to index 0 and 9 is
    // cut to index 2. With the shop closed page 5 is missing, and tab 3 then falls back to the
    // first page instead of the last one left.
    const struct {
        int open, tab;
        std::vector<int> kinds;
        int start;
    } cases[] = {
        {0, 3, {4, 3}, 0},    {1, 3, {4, 3, 5}, 2}, {1, 0, {4, 3, 5}, 0},
        {1, 1, {4, 3, 5}, 0}, {1, 9, {4, 3, 5}, 2},
    };
    PopUpViewManager* panels = ::panels();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + "/" + std::to_string(c.tab));
        global()->setIsOpenShop(c.open);
        hub->openSuperShop(c.tab);
        auto* window = dynamic_cast<xTab*>(panels->getPanelById(161));
        ASSERT_NE(window, nullptr);
        std::vector<int> kinds;
        // The loop has no page count to go by; it relies on getViewByIndex giving null past the
        // last page.
        for (int i = 0; window->getViewByIndex(i); ++i)
            kinds.push_back(dynamic_cast<SuperShop*>(window->getViewByIndex(i))->getKind());
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(window->getCurrentIndex(), c.start);
        // The page shown was asked to load.
        EXPECT_EQ(dynamic_cast<SuperShop*>(window->getViewByIndex(c.start))->getRefreshCount(), 1);
        panels->close(161);
    }
    // The shop flag is shared state, so it is closed again after the last case, which had it open.
    global()->setIsOpenShop(0);
}

TEST_F(BuildingHubTest, TheCampaignMapOpensUnderTheIdAskedForAloneDuringTheGuide) {
    PopUpViewManager* panels = ::panels();
    rows.clear(); // the real rows: the map is the hub's own window here
    for (int viewId : {241, 242}) {
        SCOPED_TRACE(viewId);
        hub->openViewByViewId(0, viewId, 5, 0, integers({{"campaignModel", 2}}));
        auto* window = dynamic_cast<xTab*>(panels->getPanelById(viewId));
        ASSERT_NE(window, nullptr);
        EXPECT_NE(dynamic_cast<WorldMapView*>(window->getViewByIndex(0)), nullptr);
        EXPECT_EQ(window->getViewByIndex(1), nullptr);
        EXPECT_EQ(window->getCurrentIndex(), 0); // the one page there is
        // A map opened by id leads back to view 349, unless the request asks to hide that way
        // back, as below.
        EXPECT_EQ(window->getReturnViewId(), 349);
        panels->close(viewId);
    }
    hub->openViewByViewId(0, 241, 5, 0, integers({{"hideReturn", 1}}));
    auto* hidden = dynamic_cast<xTab*>(panels->getPanelById(241));
    ASSERT_NE(hidden, nullptr);
    EXPECT_LT(hidden->getReturnViewId(), 1);
    panels->close(241);

    // Between the guide's hands 3 and 4: the map alone.
    UserDefault* settings = UserDefault::sharedUserDefault();
    const std::string prefix = texts()->getServerIdAndUserId();
    settings->setIntegerForKey((prefix + "hand3").c_str(), 1);
    settings->setIntegerForKey((prefix + "hand4").c_str(), 0);
    hub->openViewByViewId(0, 241, 5, 0, nullptr);
    // Here the map itself is the panel under 241, not a page inside an xTab as in the loop above.
    EXPECT_NE(dynamic_cast<WorldMapView*>(panels->getPanelById(241)), nullptr);
    panels->close(241);
    // Hand 3 is set back so that the stored settings no longer say the guide is at this step.
    settings->setIntegerForKey((prefix + "hand3").c_str(), 0);
}

TEST_F(BuildingHubTest, TheTalkLogIsAskedFirstAndShowsOnlyOnAnAcceptedReply) {
    // Besides the numbers this row checks that the panel is handed a dictionary; the plain
    // recorders would drop that argument.
    PanelCatalog::Scoped talkLog(310, [this](const PanelArgs& a) {
        opened.push_back({310, a.operation, a.first, a.second});
        EXPECT_NE(dynamic_cast<Dictionary*>(a.obj), nullptr);
    });
    refuseWithFlag2(BuildLayerController::kTalkLogType);
    hub->openViewByViewId(0, 310, 0, 77, nullptr);
    // First make sure the request got there, then give the refusal time to come back; only then
    // does an empty list say anything.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BuildLayerController::kTalkLogType) >= 1; }));
    settle(20);
    EXPECT_TRUE(opened.empty());

    game.accept(BuildLayerController::kTalkLogType, R"({"Logs":[]})");
    hub->openViewByViewId(0, 310, 0, 77, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty(); }));
    // The 77 went in as the fourth argument, not as the subject, and still arrives as `first`.
    EXPECT_EQ(opened[0].first, 77);
}

TEST_F(BuildingHubTest, TheSkillBooksReturnRoadAndTheStarRisingAnswer) {
    // A row that does nothing: should 187 be asked for, no real panel is built and nothing is
    // added to `opened`.
    PanelCatalog::Scoped choice(187, [](const PanelArgs&) {});
    global()->setSealedBookFlag(0);
    hub->toOpenSealedBook();
    EXPECT_EQ(global()->getSealedBookFlag(), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].viewId, 183);
    global()->setSealedBookFlag(0);

    // Only an accepted reply with at least one general opens view 178. An empty list and a missing
    // one give the same toast, and with flag 2 the list is ignored even though it has an entry.
    const struct {
        const char* reply;
        bool opens;
        const char* toastKey; // null: the server's message
    } cases[] = {
        {R"({"flag":1,"body":{"GeneralInfos":[{"GeneralId":"5"}]}})", true, nullptr},
        {R"({"flag":1,"body":{"GeneralInfos":[]}})", false, "noThreeStar"},
        {R"({"flag":1,"body":{}})", false, "noThreeStar"},
        {R"({"flag":2,"body":{"GeneralInfos":[{"GeneralId":"5"}]},"message":{"-1":"no stars here"}})", false,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        opened.clear();
        RefPtr<Object> reply = CJsonReader::CJsonToObject(c.reply);
        // The handler is called directly with a parsed reply, so the cases need neither the peer
        // nor any waiting.
        hub->GetOwnUserGeneralMess(reply.get());
        EXPECT_EQ(!opened.empty(), c.opens);
        if (c.opens) {
            EXPECT_EQ(opened[0].viewId, 178);
        }
        if (c.toastKey) {
            EXPECT_TRUE(toastShown(c.toastKey));
        }
    }
    // The refusal's text comes from the server and has no language key, so toastShown cannot find
    // it and the running toasts are searched by text.
    bool serverText = false;
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == "no stars here") serverText = true;
    EXPECT_TRUE(serverText);
}

TEST_F(BuildingHubTest, TheGameMenuOfTheHubHasItsOwnTitle) {
    rows.clear();
    std::vector<std::string> titles;
    // The shared recorders do not keep the title, so a row of its own collects it here.
    PanelCatalog::Scoped menu(240, [&](const PanelArgs& a) { titles.push_back(a.title); });
    operate(53);
    // Comparing whole lists also checks that the menu opened exactly once.
    EXPECT_EQ(titles, (std::vector<std::string>{texts()->getLanguageByKey("mailSystme", nullptr, nullptr)}));
}

TEST_F(BuildingHubTest, TheOlderBuildingEntryMarksTheBuildingOrAsksTheVassalOffice) {
    Layer* bottom = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(bottom);
    global()->setBottomMenuLayer(bottom);
    addRecord(7, 11);
    addRecord(8, BuildLayerController::kVassalBuildType);
    // No record: nothing at all.
    hub->showButtomMenuItem(99);
    EXPECT_EQ(bottom->getChildrenCount(), 0u);
    hub->showButtomMenuItem(7);
    // The dialog is put under the quick menu's tag, so the same removal calls that clear the quick
    // menu also clear it.
    EXPECT_NE(dynamic_cast<UPLevelDialog*>(bottom->getChildByTag(BuildLayerController::kQuickMenuTag)),
              nullptr);
    EXPECT_EQ(global()->getbuildValue1(), 7);
    // The vassal office asks first and marks nothing.
    hub->removeAllButtomMenuItem();
    hub->showButtomMenuItem(8);
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(BuildLayerController::kVassalMenuType) == 1; }));
    // The dialog of building 7 was removed just before, so an empty tag shows that the vassal
    // office added none of its own.
    EXPECT_EQ(bottom->getChildByTag(BuildLayerController::kQuickMenuTag), nullptr);
    // Still 7: the value set for the earlier building was not overwritten with 8.
    EXPECT_EQ(global()->getbuildValue1(), 7);
}
