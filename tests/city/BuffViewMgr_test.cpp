// The buff manager: the buff tree from "BuffInfo", the one-second tick with expiry and pruning, the
// buff button and the open panel it drives, the queries other features ask, push "214" over the
// loopback game connection, and its release with the city.
#include "city/BuffAssetsTest.h"
#include "city/BuffViewMgr.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "support/NetTest.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Filled by position, so the order counts: {"A", 5, 10, 1, 2, 1} is buff 5 of user A with 10
// seconds left, type 1, in group 2 under source 1.
struct Row {
    const char* user;
    int buffId, rest, type, sort, via;
};

std::string rowsJson(const std::vector<Row>& rows) {
    std::string text = R"({"BuffInfo":[)";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        text += (i ? "," : "") + std::string(R"({"BuffUser":")") + r.user + R"(","BuffId":)" +
                std::to_string(r.buffId) + R"(,"RestTime":)" + std::to_string(r.rest) + R"(,"BuffType":)" +
                std::to_string(r.type) + R"(,"BuffSort":)" + std::to_string(r.sort) + R"(,"ViaId":)" +
                std::to_string(r.via) + "}";
    }
    return text + "]}";
}

// The tree as text: "group/via:key=buffId@rest(user) ..." in walk order.
std::string treeOf(BuffViewMgr* mgr) {
    // A child group prints its "group/via:" part even without records, so one left behind after
    // its last record went shows up in a comparison.
    std::string text;
    for (auto& [groupId, group] : mgr->getBuffGroupInfoModel_Map())
        for (auto& [viaId, child] : group->getChildBuffGroupInfoModel_Map()) {
            text += std::to_string(groupId) + "/" + std::to_string(viaId) + ":";
            for (auto& [key, record] : child->getBuffInfoModel_Map()) {
                text += std::to_string(key) + "=" + std::to_string(record->getBuffId()) + "@" +
                        std::to_string(record->getRestTime()) + "(" + record->getBuffUser() + ") ";
                // Run on each call, so a test that compares trees also checks the links: a
                // record's id is its key, and its parent is the child group that holds it.
                EXPECT_EQ(record->getId(), key);
                EXPECT_EQ(record->getParentGroupPtr(), child.get());
                EXPECT_EQ(child->getGroup_Id(), groupId);
                EXPECT_EQ(child->getViaId_Type(), viaId);
            }
        }
    return text;
}

// Stands in for the buff list panel: what the tick asks of it.
class PanelCalls : public BuffViewBaseClass {
public:
    void refreshView() override { calls += "R"; }
    void updatePartDataView() override { calls += "U"; }
    std::string calls;
};

class BuffViewMgrTest : public BuffAssetsTest {
protected:
    // Asked for anew on each use: instance() creates the manager on demand, so after a
    // releaseInstance() this returns the new one where a kept pointer would dangle.
    BuffViewMgr* mgr() { return Singleton<BuffViewMgr>::instance(); }
    void load(const std::vector<Row>& rows) { mgr()->loadData(json(rowsJson(rows))); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            mgr()->updateRestTime(1.0f);
    }
    XCustomButton* button() {
        XCustomButton* b = XCustomButton::createWithFilePath(nullptr, nullptr,
                                                             "1024_768/buildfunction/func_42.png", "", "", 0);
        scene->addChild(b);
        b->setEnabled(false);
        b->setVisible(false);
        return b;
    }
};

} // namespace

// In the first case A and B take keys 0 and 1 of 2/1; C repeats buff id 5, so it overwrites key 0
// with 30 seconds and its own user instead of taking key 2. The last case shows that the match
// stops at the child group: buff 5 stays under both sources.
TEST_F(BuffViewMgrTest, RowsAreGroupedBySortThenViaAndALaterBuffIdTakesTheEarlierPlace) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        const char* tree;
    };
    const Case cases[] = {
        {"same buff id twice",
         {{"A", 5, 10, 1, 2, 1}, {"B", 6, 20, 1, 2, 1}, {"C", 5, 30, 1, 2, 1}},
         "2/1:0=5@30(C) 1=6@20(B) "},
        {"two sources in one group", {{"", 1, 5, 1, 3, 2}, {"", 2, 6, 1, 3, 1}}, "3/1:0=2@6() 3/2:0=1@5() "},
        {"groups ascending", {{"x", 7, 9, 1, 4, 1}, {"y", 8, 9, 1, 1, 1}}, "1/1:0=8@9(y) 4/1:0=7@9(x) "},
        {"same buff id in two sources",
         {{"", 5, 1, 1, 1, 1}, {"", 5, 2, 1, 1, 2}},
         "1/1:0=5@1() 1/2:0=5@2() "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.rows);
        EXPECT_EQ(treeOf(mgr()), c.tree);
    }
}

TEST_F(BuffViewMgrTest, MissingKeysReadAsZeroAndRowsThatAreNoDictionariesAreSkipped) {
    // Numbers sent as text are accepted: "4" and "9" become buff 4 with 9 seconds. Without sort
    // and source the row lands in 0/0.
    mgr()->loadData(json(R"({"BuffInfo":[{"BuffId":"4","RestTime":"9"},7,"text",[1]]})"));
    EXPECT_EQ(treeOf(mgr()), "0/0:0=4@9() ");
    BuffInfoModel* record = mgr()
                                ->getBuffGroupInfoModel_Map()
                                .at(0)
                                ->getChildBuffGroupInfoModel_Map()
                                .at(0)
                                ->getBuffInfoModel_Map()
                                .at(0)
                                .get();
    EXPECT_EQ(record->getBuffType(), 0);
    // The missing sort files the record under group 0, while the record itself reads -1, so the
    // two values are not interchangeable.
    EXPECT_EQ(record->getBuffSort(), -1);
    for (const char* body : {R"({})", R"({"BuffInfo":"none"})", R"({"BuffInfo":[]})"}) {
        load({{"a", 1, 5, 1, 1, 1}});
        mgr()->loadData(json(body));
        EXPECT_TRUE(mgr()->getBuffGroupInfoModel_Map().empty()) << body;
    }
    mgr()->loadData(nullptr);
    EXPECT_TRUE(mgr()->getBuffGroupInfoModel_Map().empty());
    // Out-of-range times saturate; the lowest one still goes on the first tick.
    mgr()->loadData(json(
        R"({"BuffInfo":[{"BuffId":1,"RestTime":"-99999999999"},{"BuffId":2,"RestTime":"99999999999"}]})"));
    // The tick removes buff 1 and takes buff 2 from 2147483647 to 2147483646. Buff 2 keeps key 1,
    // since keys are not renumbered when an earlier record goes.
    ticks(1);
    EXPECT_EQ(treeOf(mgr()), "0/0:1=2@2147483646() ");
}

TEST_F(BuffViewMgrTest, TheFlatChildListRunsByGroupThenVia) {
    load({{"", 1, 9, 1, 3, 1}, {"", 2, 9, 1, 1, 2}, {"", 3, 9, 1, 1, 1}});
    const BuffViewBaseClass::ChildList list = mgr()->getTotalChildBuffGroup_Map();
    ASSERT_EQ(list.size(), 3u);
    const std::pair<int, int> expected[] = {{1, 1}, {1, 2}, {3, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.at(i)->getGroup_Id(), expected[i].first) << i;
        EXPECT_EQ(list.at(i)->getViaId_Type(), expected[i].second) << i;
    }
}

TEST_F(BuffViewMgrTest, EveryTickCountsOneSecondAndRemovesARecordOnItsLastSecond) {
    struct Case {
        int rest;
        int ticksToGo;
    };
    // A record goes once its countdown reaches zero or less: 3 shows 2, then 1, and goes on the
    // third tick, while 0 and -4 go on the first. The row with 100 seconds shows that other groups
    // keep counting.
    const Case cases[] = {{1, 1}, {0, 1}, {-4, 1}, {3, 3}, {5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        load({{"", 1, c.rest, 1, 1, 1}, {"", 2, 100, 1, 2, 1}});
        for (int t = 1; t < c.ticksToGo; ++t) {
            mgr()->updateRestTime(7.0f); // the elapsed time is not used
            EXPECT_EQ(treeOf(mgr()), "1/1:0=1@" + std::to_string(c.rest - t) + "() 2/1:0=2@" +
                                         std::to_string(100 - t) + "() ");
        }
        ticks(1);
        EXPECT_EQ(treeOf(mgr()), "2/1:0=2@" + std::to_string(100 - c.ticksToGo) + "() ");
    }
}

TEST_F(BuffViewMgrTest, EmptiedChildGroupsAndGroupsGoAndTheButtonFollows) {
    XCustomButton* b = button();
    mgr()->setBuffBtnPtr(b);
    // With 1, 2 and 3 seconds, each of the three ticks removes one record: key 0 of 1/1, then the
    // rest of 1/1 while group 1 lives on through 1/2, and at last the group itself.
    load({{"", 1, 1, 1, 1, 1}, {"", 2, 2, 1, 1, 1}, {"", 3, 3, 1, 1, 2}});
    EXPECT_FALSE(b->isVisible()); // only a tick shows it
    ticks(1);
    EXPECT_EQ(treeOf(mgr()), "1/1:1=2@1() 1/2:0=3@2() ");
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->getEnabled());
    ticks(1);
    EXPECT_EQ(treeOf(mgr()), "1/2:0=3@1() ");
    ticks(1);
    EXPECT_TRUE(mgr()->getBuffGroupInfoModel_Map().empty());
    EXPECT_FALSE(mgr()->getIsShowBuffIcon());
    // The first pass checks the tick that emptied the tree, the second a tick that found it empty
    // already.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(b->isVisible());
        EXPECT_FALSE(b->getEnabled());
        ticks(1);
    }
    EXPECT_TRUE(mgr()->getClockEnableStatus());
}

TEST_F(BuffViewMgrTest, TheButtonIsHeldWeakly) {
    XCustomButton* b = button();
    mgr()->setBuffBtnPtr(b);
    EXPECT_EQ(mgr()->getBuffBtnPtr(), b);
    // The pool may still hold a reference after the button has left the scene, so it is drained
    // before the manager's pointer is expected to be null.
    b->removeFromParentAndCleanup(true);
    AutoreleasePool::current().drain();
    EXPECT_EQ(mgr()->getBuffBtnPtr(), nullptr);
    load({{"", 1, 5, 1, 1, 1}});
    ticks(1); // nothing to show it on
    mgr()->setBuffBtnPtr(button());
    mgr()->emptyBuffBtnPtr();
    EXPECT_EQ(mgr()->getBuffBtnPtr(), nullptr);
}

TEST_F(BuffViewMgrTest, AnOpenPanelIsRebuiltOnChangeOrAfterALoadAndElseHasItsCountdownsRefreshed) {
    XCustomButton* b = button();
    mgr()->setBuffBtnPtr(b);
    // Lives on the stack, so the manager has to let go of it through closeBuffView() before the
    // test returns.
    PanelCalls panel;
    mgr()->setBuffView(&panel);
    // Buff 1 survives the first tick, whose "R" comes from the load, and expires on the second,
    // whose "R" comes from the change. The next two ticks alter nothing but the times and give
    // "UU".
    load({{"", 1, 2, 1, 1, 1}, {"", 2, 10, 1, 1, 1}});
    EXPECT_TRUE(mgr()->getFullRefreshFlag());
    ticks(1); // after the load
    EXPECT_EQ(panel.calls, "R");
    EXPECT_FALSE(mgr()->getFullRefreshFlag());
    EXPECT_FALSE(b->getEnabled()); // the open panel keeps it off
    EXPECT_TRUE(b->isVisible());
    ticks(1); // buff 1 runs out
    EXPECT_EQ(panel.calls, "RR");
    ticks(2);
    EXPECT_EQ(panel.calls, "RRUU");
    mgr()->refreshView();
    EXPECT_EQ(panel.calls, "RRUUR");
    mgr()->closeBuffView();
    // The load raises the flag while no panel is registered. Two ticks leave it raised, and the
    // first tick after setBuffView() turns it into one rebuild. With no panel open, the tick also
    // enables the button.
    load({{"", 3, 10, 1, 1, 1}});
    ticks(2); // no panel: the flag waits for one
    EXPECT_TRUE(b->getEnabled());
    EXPECT_TRUE(mgr()->getFullRefreshFlag());
    mgr()->setBuffView(&panel);
    ticks(1);
    EXPECT_EQ(panel.calls, "RRUURR");
    mgr()->closeBuffView();
}

TEST_F(BuffViewMgrTest, AnEmptyLoadLeavesTheClockAndTheFlagAlone) {
    load({});
    EXPECT_FALSE(mgr()->getClockEnableStatus());
    EXPECT_FALSE(mgr()->getFullRefreshFlag());
    // A record added with false as the last argument starts the clock but asks for no rebuild,
    // unlike a load that has rows.
    mgr()->add_NewData("u", 3, 4, 1, 2, 1, false);
    EXPECT_TRUE(mgr()->getClockEnableStatus());
    EXPECT_FALSE(mgr()->getFullRefreshFlag());
    EXPECT_EQ(treeOf(mgr()), "2/1:0=3@4(u) ");
}

TEST_F(BuffViewMgrTest, TheTickRunsOnTheDirectorsSchedulerOncePerSecondApartFromTheTimerManager) {
    load({{"", 1, 3, 1, 1, 1}});
    EXPECT_FALSE(Singleton<TimerManager>::hasInstance());
    stepFrames(1, 0.0f); // starts the timer's clock
    // Four half seconds make two ticks, so 3 seconds become 1; the two frames after the check make
    // the third tick, which removes the record.
    stepFrames(4, 0.5f);
    EXPECT_EQ(treeOf(mgr()), "1/1:0=1@1() ");
    stepFrames(2, 0.5f);
    EXPECT_TRUE(mgr()->getBuffGroupInfoModel_Map().empty());
    mgr()->endTimeClock();
    load({{"", 1, 3, 1, 1, 1}});
    EXPECT_TRUE(mgr()->getClockEnableStatus());
}

TEST_F(BuffViewMgrTest, ReleasingTheManagerStopsItsTickAndTheNextOneStartsEmpty) {
    load({{"", 1, 30, 1, 1, 1}});
    WeakPtr<BuffViewMgr> old(mgr());
    stepFrames(1, 0.0f);
    Singleton<BuffViewMgr>::releaseInstance();
    EXPECT_EQ(old.get(), nullptr);
    stepFrames(3, 1.0f); // a tick of the old manager would reach freed memory
    EXPECT_FALSE(Singleton<BuffViewMgr>::hasInstance());
    EXPECT_TRUE(mgr()->getBuffGroupInfoModel_Map().empty());
    EXPECT_FALSE(mgr()->getClockEnableStatus());
}

// The look-up wants key 0, not the first record left: in the last case buff 4 expires, buff 5
// stays at key 1, and the answer is -1. With sources 1 and 3 the higher one overrides, so buff 6
// is returned and not buff 4.
TEST_F(BuffViewMgrTest, TheAltarBlessingIsTheKeyZeroRecordOfGroupOne) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int ticks;
        int expected;
    };
    const Case cases[] = {
        {"no group 1", {{"", 4, 9, 1, 2, 1}}, 0, -1},
        {"one blessing", {{"", 4, 9, 1, 1, 1}, {"", 5, 9, 1, 1, 1}}, 0, 4},
        {"the last source wins", {{"", 4, 9, 1, 1, 1}, {"", 6, 9, 1, 1, 3}}, 0, 6},
        {"key 0 ran out, key 1 left", {{"", 4, 1, 1, 1, 1}, {"", 5, 9, 1, 1, 1}}, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.rows);
        ticks(c.ticks);
        const std::string before = treeOf(mgr());
        EXPECT_EQ(mgr()->get_DiTan_BuffId(), c.expected);
        EXPECT_EQ(treeOf(mgr()), before); // the look-up adds nothing
    }
}

TEST_F(BuffViewMgrTest, TextsComeFromTheBuffTableAndTheLanguageSection) {
    EXPECT_EQ(mgr()->getDescriptionByBuffId(3), "增益说明3");
    EXPECT_EQ(mgr()->getDescriptionByBuffId(99), BuffViewMgr::kMissingDescription);
    load({{"", 1, 9, 1, 1, 1}});
    EXPECT_EQ(mgr()->getTitleByGroupId(1), "增益来源1");
    EXPECT_EQ(mgr()->getTitleByGroupId(15), "增益来源15");
    EXPECT_EQ(mgr()->getTitleByGroupId(16), "");
    EXPECT_EQ(mgr()->getTitleByGroupId(0), "");
    engine::Dictionary* parts = json(R"({"a":"one ","b":"two","c":[3],"d":{"e":"f"}})");
    std::string out = "old";
    BuffViewMgr::initDescription(parts, &out);
    EXPECT_EQ(out, "one two");
    BuffViewMgr::initDescription(nullptr, &out);
    EXPECT_EQ(out, "");
}

TEST_F(BuffViewMgrTest, CopperAndMunitionBonusesSumTheTableValuesOfTheirBuffType) {
    // Table values: buff 4 is 0.2, buff 8 is 0.4, buff 1 is 0.05.
    load({{"", 4, 9, 1, 1, 1},
          {"", 8, 9, 1, 2, 1},
          {"", 1, 9, 2, 3, 1},
          {"", 99, 9, 1, 3, 2},
          {"", 5, 9, 3, 4, 1}});
    // Copper sums type 1: 0.2 for buff 4, 0.4 for buff 8 and nothing for buff 99, which has no
    // table value. Munition sums type 2, here just buff 1. Buff 5 of type 3 counts for neither.
    EXPECT_FLOAT_EQ(mgr()->getTotal_Copper(), 0.6f);
    EXPECT_FLOAT_EQ(mgr()->getTotal_Munition(), 0.05f);
    // The type is taken from the argument, not from the tree: buff 5 was loaded as type 3 but
    // yields 0.25 when asked as type 2.
    EXPECT_FLOAT_EQ(mgr()->get_Copper_EffectValueByBuffId(4, 2), 0.0f);
    EXPECT_FLOAT_EQ(mgr()->get_Munition_EffectValueByBuffId(5, 2), 0.25f);
    EXPECT_FLOAT_EQ(mgr()->get_Munition_EffectValueByBuffId(99, 2), 0.0f);
}

namespace {
class BuffPushTest : public NetTest {};

// Subscribes to push "214" as the main interface does, handing the push's body to the manager.
class PushSubscriber : public Object {
public:
    void onPush(Object* push) {
        // A push that is no dictionary, or that has no dictionary as its body, reaches loadData()
        // as null, which leaves the tree empty.
        auto* message = dynamic_cast<Dictionary*>(push);
        Singleton<BuffViewMgr>::instance()->loadData(
            message ? dynamic_cast<Dictionary*>(message->objectForKey("body")) : nullptr);
    }
};
} // namespace

TEST_F(BuffPushTest, APush214BodyFromTheWireReplacesTheList) {
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    ReplyProbe probe;
    ASSERT_NE(loginGame(probe), nullptr);
    global()->setAcceptPush(true);
    PushSubscriber subscriber;
    auto* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(&subscriber, callfuncO_selector(PushSubscriber::onPush), "214", nullptr);
    BuffViewMgr* mgr = Singleton<BuffViewMgr>::instance();
    // Sits in 1/1 before the push. The comparison below matches only once it has gone, which shows
    // that a push replaces the list and does not add to it.
    mgr->add_NewData("", 1, 50, 1, 1, 1, false);

    ASSERT_TRUE(game.push(214, rowsJson({{"Lord", 3, 40, 1, 2, 5}, {"", 4, 7, 2, 2, 5}})));
    ASSERT_TRUE(pumpUntil([&] { return treeOf(mgr) == "2/5:0=3@40(Lord) 1=4@7() "; })) << treeOf(mgr);
    EXPECT_TRUE(mgr->getFullRefreshFlag());
    EXPECT_FLOAT_EQ(mgr->getTotal_Munition(), 0.2f);
    ASSERT_TRUE(game.push(214, R"({"Other":1})"));
    ASSERT_TRUE(pumpUntil([&] { return mgr->getBuffGroupInfoModel_Map().empty(); }));
    // The bus was given the address of a local object, so it is unsubscribed before that object
    // goes out of scope.
    bus->removeEventListener(&subscriber, "214");
}
