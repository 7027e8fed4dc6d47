// The target system: its records from the mission-target table and the reply of 22101 (days in the
// mission ids' numeric order, their statuses, the values reached, an unknown mission skipped, no day
// without a "D"), the panel over the loopback game peer (the reported day selected, the claim button by
// status, a claim of 22003 accepted and refused, one at a time, a late reply), and the track buttons
// (the table of gates, a shut gate's toast, a jump closing the panel while its tap runs).
#include "GameHooks.h"
#include "activities/ActivitiesViewIds.h"
#include "activities/TargetSysLists.h"
#include "activities/TargetSysMgr.h"
#include "activities/TargetSystemView.h"
#include "activities/TargetTrackJumps.h"
#include "activities/model/TargetTrackPort.h"
#include "barracks/BarracksViewIds.h"
#include "barracks/EmbattleView.h"
#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/GeneralsViewIds.h"
#include "guide/GuideViewIds.h"
#include "net/base/CJsonReader.h"
#include "recruit/RecruitViewIds.h"
#include "resources/PathManager.h"
#include "smithy/SmithyViewIds.h"
#include "support/PanelNetTest.h"
#include "tower/TowerViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/xTab.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Wraps a body in the envelope the records read: flag, an empty message object, then the body. The
// body is pasted in as it stands, so it must already be valid JSON. Flag 1 stands for an accepted
// request and 0 for a refused one, so the same body can be tried both ways.
engine::Object* reply(const std::string& body, int flag = 1) {
    return CJsonReader::CJsonToObject(
        ("{\"flag\":" + std::to_string(flag) + ",\"message\":{},\"body\":" + body + "}").c_str());
}

// Compares the whole text with each toast that is running at this moment, so call it soon after
// the step that raises the toast, before that toast has run out.
bool toastShown(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

std::string shown(engine::LabelTTF* label) {
    return label ? label->getString() : "<none>";
}

// A null sprite or a frame name the cache does not know gives false, so EXPECT_TRUE fails cleanly
// there. Under EXPECT_FALSE a misspelled name would pass unnoticed, which is why the callers state
// the frame they expect.
bool showsFrame(engine::Sprite* sprite, const char* name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

// The missions of the sample table, in day order.
const char* const kSampleMissions[] = {"2001", "2002", "2003", "2004", "2005", "2006", "2007"};

// Tests on the records alone use this name and those that open the panel use TargetSystemTest, so
// the two groups can be filtered apart.
class TargetRecordsTest : public PanelNetTest {};

// A panel that counts the refreshes it is told of.
class RefreshCounter : public BaseView {
public:
    using BaseView::update;
    // Overriding one overload of update would hide the others of BaseView, hence the
    // using-declaration above. The argument is ignored: the call itself is what is counted.
    void update(engine::Object*) override { ++refreshes; }
    int refreshes = 0;
};

// A day's status comes from its index against the reported index: -1 before it, 0 on it, 1 after
// it. With no reported day (-1) the result is -1 even for index 4, although 4 is greater than -1,
// so that case has to be settled before the plain comparison.
TEST_F(TargetRecordsTest, DaysBeforeAtAndAfterTheReportedDay) {
    struct Case {
        int index, current, status;
    };
    const Case cases[] = {{0, 2, -1}, {1, 2, -1},  {2, 2, 0},   {3, 2, 1},
                          {6, 2, 1},  {0, -1, -1}, {4, -1, -1}, {0, 0, 0}};
    for (const Case& c : cases) {
        DayInfoModel day;
        // The day starts with a status of its own, so the rows that expect -1 or 0 show that the
        // call wrote the field.
        day.setDayStatus(kDayAfter);
        TargetSysMgr::changeDayInfoStatus(&day, c.index, c.current);
        EXPECT_EQ(day.getDayStatus(), c.status) << "day " << c.index << " against " << c.current;
    }
}

TEST_F(TargetRecordsTest, TheReplyBuildsADayATableRowAndMakesTheReportedDayCurrent) {
    TargetSysMgr mgr;
    // "D" counts days from 1 while the map counts from 0, so "3" makes index 2 current. Two of the
    // seven missions are reported, which leaves the other five to show what an unreported target
    // holds.
    mgr.loadData(reply(R"({"D":"3","MLS":[{"MST":"3","MID":"2003","VAL":"0012"},)"
                       R"({"MST":"2","MID":"2006","VAL":"4"}]})"));
    TargetSysBaseClass::DayMap& days = mgr.getDayInfoModel_Map();
    ASSERT_EQ(days.size(), 7u);
    const int statuses[] = {-1, -1, 0, 1, 1, 1, 1};
    for (int i = 0; i < 7; ++i) {
        // The key is checked before the subscripts below, because subscripting a map with a
        // missing key would add an empty entry and the next line would go through a null day.
        ASSERT_TRUE(days.count(i));
        EXPECT_EQ(days[i]->getDayStatus(), statuses[i]) << i;
        ASSERT_NE(days[i]->target(), nullptr);
        EXPECT_EQ(days[i]->target()->getTaskId(), kSampleMissions[i]);
    }
    ASSERT_NE(mgr.getCurrentDayInfoModel(), nullptr);
    EXPECT_EQ(mgr.getCurrentDayInfoModel()->getId(), 2);
    TargetInfoModel* target = mgr.getCurrentTargetInfoModel();
    ASSERT_NE(target, nullptr);
    // The value arrives as "0012" and is kept as a number's plain text, without the leading zeros;
    // the progress label is built from texts like this one.
    EXPECT_EQ(target->getCurrentGrade(), "12");
    EXPECT_EQ(target->getTaskStatus(), 3);
    // The table's goal, tracks and rewards: mission 2003 has goal 30, tracks 10 and 12, two rewards.
    EXPECT_EQ(target->getAimGrade(), "30");
    EXPECT_EQ(target->getTrackId_Map()[0], 10);
    EXPECT_EQ(target->getTrackId_Map()[1], 12);
    // Mission 2003 uses two of its three track slots. The unused one holds id 0 and an empty name,
    // and the unused reward slot below likewise has type 0, which is how a filled slot is told
    // from an empty one.
    EXPECT_EQ(target->getTrackId_Map()[2], 0);
    EXPECT_EQ(target->getTrackName_Map()[0], "布阵");
    EXPECT_EQ(target->getTrackName_Map()[2], "");
    EXPECT_EQ(target->getRewards_Map()[0]->getGoodsNum(), 8000);
    EXPECT_EQ(target->getRewards_Map()[1]->getGoodsId(), 1719);
    EXPECT_EQ(target->getRewards_Map()[2]->getRewardType(), 0);
    // A target the server did not report keeps status 0 and no value.
    EXPECT_EQ(days[0]->target()->getTaskStatus(), 0);
    EXPECT_EQ(days[0]->target()->getCurrentGrade(), "");
    EXPECT_EQ(days[5]->target()->getCurrentGrade(), "4");
    // An id inside the catalogue gives a picture's file name. Ids 0 and 16 lie just outside its
    // range of 1 to 15 and give an empty path instead of a failure.
    EXPECT_EQ(mgr.getTrackIconPathById(10), "func_108.png");
    EXPECT_EQ(mgr.getTrackIconPathById(0), "");
    EXPECT_EQ(mgr.getTrackIconPathById(16), "");
}

TEST_F(TargetRecordsTest, DaysFollowTheMissionIdsAsNumbers) {
    // The test's own folder comes first in the search order, so its twelve-row mission table is
    // found ahead of the one among the assets. Ids 1 to 12 tell the two orders apart: sorted as
    // text, "10" would follow "1" and land on day index 1, where "2" belongs.
    engine::FileUtils::sharedFileUtils()->setSearchPaths(
        {std::string(VELMO_TEST_DATA) + "/target_days/", std::string(VELMO_ASSETS) + "/"});
    TargetSysMgr mgr;
    mgr.loadData(reply(R"({"D":"1"})"));
    TargetSysBaseClass::DayMap& days = mgr.getDayInfoModel_Map();
    ASSERT_EQ(days.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(days[i]->target()->getTaskId(), std::to_string(i + 1)) << "day " << i;
}

TEST_F(TargetRecordsTest, AnUnknownMissionIsSkippedAndTheRestStands) {
    TargetSysMgr mgr;
    // The unknown mission stands first in the list, so the known one behind it is applied only if
    // the loop goes on after the miss. "D" is "2", hence index 1 and mission 2002.
    mgr.loadData(reply(R"({"D":"2","MLS":[{"MST":"3","MID":"9999","VAL":"1"},)"
                       R"({"MST":"3","MID":"2002","VAL":"7"}]})"));
    ASSERT_EQ(mgr.getDayInfoModel_Map().size(), 7u);
    ASSERT_NE(mgr.getCurrentTargetInfoModel(), nullptr);
    EXPECT_EQ(mgr.getCurrentTargetInfoModel()->getTaskId(), "2002");
    EXPECT_EQ(mgr.getCurrentTargetInfoModel()->getTaskStatus(), 3);
}

// The bodies cover a day of zero, a missing day, negative days as text, and a bare number one
// below the lowest 32-bit int. Each must leave the map empty and no day current, and the taps that
// follow must cope with that state.
TEST_F(TargetRecordsTest, NoDayWithoutAReportedDayOrFromARefusal) {
    // The lowest int as the day (once a signed overflow on the way to the day's index) is no day either.
    for (const char* body :
         {R"({"D":"0"})", R"({})", R"({"D":"-2"})", R"({"D":"-2147483648"})", R"({"D":-2147483649})"}) {
        TargetSysMgr mgr;
        mgr.loadData(reply(body));
        EXPECT_TRUE(mgr.getDayInfoModel_Map().empty()) << body;
        EXPECT_EQ(mgr.getCurrentDayInfoModel(), nullptr);
        // Taps on days and track buttons do nothing.
        mgr.day_Click_Event(0);
        mgr.target_Click_Event(1);
        EXPECT_EQ(mgr.getCurrentTargetInfoModel(), nullptr);
    }
    // The day in this body is a good one, so it is the flag of 0 that keeps the map empty.
    TargetSysMgr refused;
    refused.loadData(reply(R"({"D":"3"})", 0));
    EXPECT_TRUE(refused.getDayInfoModel_Map().empty());
}

TEST_F(TargetRecordsTest, ADayTappedBeyondTheReportedOneBecomesCurrentWithItsStatus) {
    TargetSysMgr mgr;
    mgr.loadData(reply(R"({"D":"3","MLS":[{"MST":"2","MID":"2006","VAL":"4"}]})"));
    // The tap takes the day's index, so 5 is the sixth day. Tapping changes which day is current
    // but not the statuses worked out at loading: the day stays kDayAfter and does not turn into
    // the reported day.
    mgr.day_Click_Event(5);
    ASSERT_NE(mgr.getCurrentDayInfoModel(), nullptr);
    EXPECT_EQ(mgr.getCurrentDayInfoModel()->getId(), 5);
    EXPECT_EQ(mgr.getCurrentDayInfoModel()->getDayStatus(), kDayAfter);
    EXPECT_EQ(mgr.getCurrentTargetInfoModel()->getTaskStatus(), 2);
    // A day past the table leaves none current.
    mgr.day_Click_Event(9);
    EXPECT_EQ(mgr.getCurrentDayInfoModel(), nullptr);
}

// --- the track buttons ----------------------------------------------------------------------------------

// Records what the records ask of the features.
class RecordingTracks : public TargetTrackPort::Default {
public:
    // Notes each question with its value before answering, so a test can tell a gate that was shut
    // from one that was not asked about. The answer is the same for every gate.
    bool isGateOpen(TrackGate gate, int value) override {
        gates.push_back({gate, value});
        return open;
    }
    void showGateShut() override { ++shut; }
    void jump(int trackId) override { jumps.push_back(trackId); }

    // The answer given to each gate question; shut by default, so a test must open the gates on
    // purpose.
    bool open = false;
    std::vector<std::pair<TrackGate, int>> gates;
    int shut = 0;
    std::vector<int> jumps;
};

// The gate and the value asked for depend on the track id alone. An ungated track must jump
// without asking; a gated one asks once, then either jumps or shows the toast.
TEST_F(TargetRecordsTest, ATrackJumpsWhenUngatedOrOpenAndOnlyToastsWhenShut) {
    struct Case {
        int trackId;
        bool open;
        TrackGate gate; // None: no gate asked
        int value;
        bool jumps;
    };
    // The ungated tracks are run with the recorder answering "shut", so a jump there shows that
    // the answer played no part. The value is the number handed to the gate, for instance 8 for
    // track 3 at the fight gate, and 0 for the two level gates.
    const Case cases[] = {
        {1, false, TrackGate::None, 0, true},          {6, false, TrackGate::None, 0, true},
        {7, false, TrackGate::None, 0, true},          {10, false, TrackGate::None, 0, true},
        {11, false, TrackGate::None, 0, true},         {12, false, TrackGate::None, 0, true},
        {13, false, TrackGate::None, 0, true},         {2, false, TrackGate::DailyTaskLevel, 0, false},
        {2, true, TrackGate::DailyTaskLevel, 0, true}, {3, false, TrackGate::Fight, 8, false},
        {4, true, TrackGate::Fight, 1, true},          {5, false, TrackGate::Fight, 4, false},
        {8, false, TrackGate::Function, 1, false},     {9, true, TrackGate::Function, 2, true},
        {14, false, TrackGate::Function, 11, false},   {15, false, TrackGate::TreasureLevel, 0, false},
        {15, true, TrackGate::TreasureLevel, 0, true},
    };
    for (const Case& c : cases) {
        RecordingTracks tracks;
        tracks.open = c.open;
        installTargetTrackPort(&tracks);
        TargetInfoModel target;
        // The target's id names the button that was tapped, and click_Track_Event looks up the
        // track in the slot of that number. Slot and id must therefore agree: both are 2 here.
        target.getTrackId_Map()[2] = c.trackId;
        target.setId(2);
        target.click_Track_Event();
        // The recorder was installed by pointer and dies at the end of this pass, so the usual
        // hooks go back in straight after the tap. The checks below need only the recorder's own
        // lists.
        installGameHooks();
        SCOPED_TRACE("track " + std::to_string(c.trackId));
        if (c.gate == TrackGate::None) {
            EXPECT_TRUE(tracks.gates.empty());
        } else {
            ASSERT_EQ(tracks.gates.size(), 1u);
            EXPECT_EQ(tracks.gates[0].first, c.gate);
            EXPECT_EQ(tracks.gates[0].second, c.value);
        }
        EXPECT_EQ(tracks.jumps, c.jumps ? std::vector<int>{c.trackId} : std::vector<int>{});
        // Exactly one of the two outcomes is allowed: a jump leaves this count at 0, a shut gate
        // makes it 1 and leaves the list of jumps empty.
        EXPECT_EQ(tracks.shut, c.jumps ? 0 : 1);
    }
}

TEST_F(TargetRecordsTest, ATrackOutsideTheCatalogueOrAButtonWithoutOneDoesNothing) {
    for (int trackId : {0, 16, -1}) {
        RecordingTracks tracks;
        // With the gates open, a shut gate cannot be the reason that nothing happens. The first
        // tap uses slot 0, which is the target's slot until setId is called.
        tracks.open = true;
        installTargetTrackPort(&tracks);
        TargetInfoModel target;
        target.getTrackId_Map()[0] = trackId;
        target.click_Track_Event();
        target.setId(3); // a button without a track id
        target.click_Track_Event();
        installGameHooks();
        EXPECT_TRUE(tracks.gates.empty()) << trackId;
        EXPECT_TRUE(tracks.jumps.empty()) << trackId;
        EXPECT_EQ(tracks.shut, 0);
    }
}

// Both levels count as reached when the player's level equals them. The daily tasks follow the
// value set on the player here, so 14 is shut and 15 open; treasure opens at 12, with 11 still
// shut.
TEST_F(TargetRecordsTest, TheLevelGatesAgainstTheDailyTaskAndTreasureLevels) {
    struct Case {
        int level;
        TrackGate gate;
        bool open;
    };
    player()->setRiChangOpenLevel(15);
    const Case cases[] = {{14, TrackGate::DailyTaskLevel, false},
                          {15, TrackGate::DailyTaskLevel, true},
                          {11, TrackGate::TreasureLevel, false},
                          {12, TrackGate::TreasureLevel, true},
                          {1, TrackGate::None, true}};
    TargetTrackJumps jumps;
    for (const Case& c : cases) {
        player()->setLevel(c.level);
        EXPECT_EQ(jumps.isGateOpen(c.gate, 0), c.open) << "level " << c.level;
    }
}

// --- the panel ------------------------------------------------------------------------------------------

class TargetSystemTest : public PanelNetTest {
protected:
    // The base set-up must come first, since it prepares the game peer that the sample replies are
    // loaded into. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    // Panels left open are removed while the base fixture is still up, so none of them outlives
    // what the fixture provides.
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Returns without waiting for the data reply, so the panel may still have no current day. It
    // uses EXPECT because ASSERT cannot be used in a function that returns a value; callers must
    // check for null themselves.
    TargetSystemView* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kTargetSystem));
        auto* view = dynamic_cast<TargetSystemView*>(panels()->getPanelById(ViewIds::kTargetSystem));
        EXPECT_NE(view, nullptr);
        return view;
    }
    // Waits until a day is current, which happens once an accepted reply has been read. A test
    // that refuses or holds the data reply must use open() instead, because this wait could not
    // succeed there.
    TargetSystemView* openLoaded() {
        TargetSystemView* view = open();
        if (view) {
            EXPECT_TRUE(pumpUntil([&] { return view->getMgr()->getCurrentDayInfoModel() != nullptr; }));
        }
        return view;
    }
};

TEST_F(TargetSystemTest, OpenedByIdItAsksItsDataOnceAndSelectsTheReportedDay) {
    TargetSystemView* view = openLoaded();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kTargetSystem), panelText("TargetSystemName"));
    EXPECT_EQ(game.countOf(TargetSystemView::kDataType), 1u);
    // The sample reply reports day 3, whose mission 2003 is done and not claimed.
    EXPECT_EQ(view->getMgr()->getCurrentDayInfoModel()->getId(), 2);
    TargetSysDaysListDelegate* days = view->getDayDelegate();
    ASSERT_NE(days->cellAt(2), nullptr);
    for (int i = 0; i < 6; ++i) {
        TargetSysDaysListCell* row = days->cellAt(i);
        ASSERT_NE(row, nullptr) << i;
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(shown(row->getDayLabel()), view->text("NumberDayLab", {std::to_string(i + 1)}));
        EXPECT_TRUE(showsFrame(row->getBackground(),
                               i == 2 ? "btn_Selected_Status.png" : "btn_UnSelected_Status.png"));
        if (i < 2) {
            EXPECT_TRUE(showsFrame(row->getStatusIcon(), "task_OutOfDate_Icon.png"));
        } else if (i == 2) {
            EXPECT_TRUE(showsFrame(row->getStatusIcon(), "task_Doing_Icon.png"));
        }
        // The status icon shows for past days and the reported one and is hidden for later days,
        // so its frame is checked above for rows 0 to 2 alone.
        EXPECT_EQ(row->getStatusIcon()->isVisible(), i <= 2);
    }
    EXPECT_EQ(shown(view->getProgressLabel()), "30/30");
    XButton* claim = view->getClaimButton();
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->isVisible());
    EXPECT_TRUE(claim->getEnabled());
    // The track buttons and rewards of mission 2003.
    ASSERT_NE(view->getTrackDelegate()->cellAt(0), nullptr);
    EXPECT_EQ(shown(view->getTrackDelegate()->cellAt(0)->getName()), "布阵");
    EXPECT_EQ(shown(view->getTrackDelegate()->cellAt(1)->getName()), "进阶");
    // Tracks 10 and 12 show their pictures; the two buttons without a track show none.
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(view->getTrackDelegate()->cellAt(i), nullptr);
        EXPECT_EQ(view->getTrackDelegate()->cellAt(i)->getIcon()->isVisible(), i < 2) << i;
    }
    ASSERT_NE(view->getRewardDelegate()->cellAt(2), nullptr);
    EXPECT_TRUE(view->getRewardDelegate()->cellAt(0)->showsReward());
    EXPECT_TRUE(view->getRewardDelegate()->cellAt(1)->showsReward());
    EXPECT_FALSE(view->getRewardDelegate()->cellAt(2)->showsReward());
}

// Taps walk through the days and end on the reported one, so the last row also shows that a button
// hidden for the days before it comes back visible and enabled.
TEST_F(TargetSystemTest, TheClaimButtonFollowsTheShownTargetsStatus) {
    TargetSystemView* view = openLoaded();
    ASSERT_NE(view, nullptr);
    XButton* claim = view->getClaimButton();
    struct Case {
        int day;
        bool visible, enabled;
        const char* label;
        const char* progress;
    };
    // The sample: 2001 claimed (4) at 10, 2002 not finished (2) at 7, 2004 status 1 at 0, 2006 unreported.
    const Case cases[] = {{0, true, false, "haveGetReward", "10/10"},
                          {1, false, false, "missionNoFinished", "7/20"},
                          {3, false, false, "missionNoFinished", "0/40"},
                          {5, false, false, "missionNoFinished", ""},
                          {2, true, true, "receiveBtn", "30/30"}};
    for (const Case& c : cases) {
        // The tap is handed straight to the list's delegate with no table, so no touch has to be
        // played on the screen. The second argument is the row, which equals the day's index.
        view->getDayDelegate()->TableListCellWithSelected(nullptr, c.day);
        SCOPED_TRACE("day " + std::to_string(c.day));
        EXPECT_EQ(view->getMgr()->getCurrentDayInfoModel()->getId(), c.day);
        EXPECT_EQ(claim->isVisible(), c.visible);
        EXPECT_EQ(claim->getEnabled(), c.enabled);
        EXPECT_EQ(std::string(claim->getButtonText()->getString()), panelText(c.label));
        // The label is the value reached over the goal, such as 7/20. Mission 2006 was not
        // reported and has no value, so its label is empty and not "0/" with a goal.
        EXPECT_EQ(shown(view->getProgressLabel()), c.progress);
        // The row tapped is the selected one; the reported day keeps its mark.
        EXPECT_TRUE(
            showsFrame(view->getDayDelegate()->cellAt(c.day)->getBackground(), "btn_Selected_Status.png"));
        EXPECT_TRUE(showsFrame(view->getDayDelegate()->cellAt(2)->getStatusIcon(), "task_Doing_Icon.png"));
    }
}

TEST_F(TargetSystemTest, AnAcceptedClaimAppliesTheRewardsOnceAndMarksTheTargetTaken) {
    TargetSystemView* view = openLoaded();
    ASSERT_NE(view, nullptr);
    PlayerInfo* player = ::player();
    player->setCopper(1000);
    // Holding the replies keeps the first claim open, so the second tap is sure to arrive while it
    // is still out and must be dropped.
    game.holdReplies(true);
    view->RecvReward_Btn_Event();
    view->RecvReward_Btn_Event();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TargetSystemView::kClaimType) == 1; }));
    EXPECT_TRUE(view->isClaiming());
    // Nothing changes before the reply.
    EXPECT_EQ(player->getCopper(), 1000);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !view->isClaiming(); }));
    // Gives a wrongly sent second claim time to reach the peer before the requests are counted.
    settle();
    EXPECT_EQ(game.countOf(TargetSystemView::kClaimType), 1u);
    const auto sent = game.messagesOfType(TargetSystemView::kClaimType);
    ASSERT_EQ(sent.size(), 1u);
    // The id is read back as a JSON number, although the data reply carries the same id as text.
    const cJSON* mid = sent[0].para("MID");
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(static_cast<int>(cJSON_GetNumberValue(mid)), 2003);
    // Mission 2003's copper (8000) is applied; its item (class 2) is not a currency.
    EXPECT_EQ(player->getCopper(), 9000);
    EXPECT_EQ(view->getMgr()->getCurrentTargetInfoModel()->getTaskStatus(), 4);
    EXPECT_TRUE(view->getClaimButton()->isVisible());
    EXPECT_FALSE(view->getClaimButton()->getEnabled());
    EXPECT_EQ(std::string(view->getClaimButton()->getButtonText()->getString()), panelText("haveGetReward"));
    EXPECT_TRUE(toastShown(panelText("achievementTip")));
}

TEST_F(TargetSystemTest, ARefusedClaimChangesNothingAndTakesANewTap) {
    game.refuse(TargetSystemView::kClaimType, R"({"-22003001":"not yet"})");
    TargetSystemView* view = openLoaded();
    ASSERT_NE(view, nullptr);
    PlayerInfo* player = ::player();
    player->setCopper(1000);
    view->RecvReward_Btn_Event();
    // Both conditions are needed: the count alone is already 1 while the refusal is still on its
    // way.
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(TargetSystemView::kClaimType) == 1 && !view->isClaiming(); }));
    EXPECT_EQ(player->getCopper(), 1000);
    EXPECT_EQ(view->getMgr()->getCurrentTargetInfoModel()->getTaskStatus(), 3);
    EXPECT_TRUE(view->getClaimButton()->getEnabled());
    EXPECT_TRUE(toastShown("not yet"));
    // A refusal must end the claim as well as leave the status at 3; otherwise this tap would be
    // dropped like one made during a running claim.
    view->RecvReward_Btn_Event();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TargetSystemView::kClaimType) == 2; }));
}

TEST_F(TargetSystemTest, AClaimTheServerLeavesUnansweredEndsAtTheTimeOut) {
    TargetSystemView* view = openLoaded();
    ASSERT_NE(view, nullptr);
    // Shortened so the steps below can cross it: after 1.0 second the claim is still out, and
    // after 1.0 + 1.5 = 2.5 seconds it is past the limit of 2.
    BaseView::setRequestTimeout(2);
    game.setSilent(TargetSystemView::kClaimType);
    view->RecvReward_Btn_Event();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TargetSystemView::kClaimType) == 1; }));
    view->RecvReward_Btn_Event();
    stepSeconds(1.0, 0.25f);
    EXPECT_EQ(game.countOf(TargetSystemView::kClaimType), 1u);
    EXPECT_TRUE(view->isClaiming());
    stepSeconds(1.5, 0.25f);
    EXPECT_FALSE(view->isClaiming());
    // Nothing was applied, and the player may claim again.
    EXPECT_EQ(view->getMgr()->getCurrentTargetInfoModel()->getTaskStatus(), 3);
    view->RecvReward_Btn_Event();
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(TargetSystemView::kClaimType) == 2; }));
    // The limit is set through a static call, so it would carry over into other tests if it were
    // not reset.
    BaseView::setRequestTimeout(0);
}

// The reply must be applied to the target that was claimed, not to the one current when it
// arrives. Looking up the current target on arrival would mark mission 2002 as taken and give out
// its rewards.
TEST_F(TargetSystemTest, TheClaimedTargetTravelsWithTheRequestWhateverDayIsChosenMeanwhile) {
    TargetSystemView* view = openLoaded();
    ASSERT_NE(view, nullptr);
    PlayerInfo* player = ::player();
    player->setCopper(1000);
    TargetSysMgr* mgr = view->getMgr();
    game.holdReplies(true);
    view->RecvReward_Btn_Event(); // day 3, mission 2003
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TargetSystemView::kClaimType) == 1; }));
    // Day 2 (mission 2002, not finished) chosen while the claim is out.
    view->getDayDelegate()->TableListCellWithSelected(nullptr, 1);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !view->isClaiming(); }));
    settle();
    EXPECT_EQ(mgr->targetByTaskId("2003")->getTaskStatus(), 4);
    EXPECT_EQ(mgr->targetByTaskId("2002")->getTaskStatus(), 2);
    EXPECT_EQ(player->getCopper(), 9000) << "mission 2003's copper";
    // The day shown keeps its own state.
    EXPECT_EQ(mgr->getCurrentTargetInfoModel(), mgr->targetByTaskId("2002"));
    // The button follows day 2, whose mission has status 2. Painting it from the reply would show
    // the taken state on a day that has nothing to claim.
    EXPECT_FALSE(view->getClaimButton()->isVisible());
}

// The time-out ends the waiting but does not cancel the claim. The server may have accepted it all
// the same, so the late reply still has to give its rewards and mark its target.
TEST_F(TargetSystemTest, AtTheTimeOutTheButtonFollowsTheDayShownAndALateReplyRewardsTheClaimedTarget) {
    TargetSystemView* view = openLoaded();
    ASSERT_NE(view, nullptr);
    PlayerInfo* player = ::player();
    player->setCopper(1000);
    TargetSysMgr* mgr = view->getMgr();
    XButton* claim = view->getClaimButton();
    // The reply is held back here, not left out, so that it can still arrive after the time-out.
    game.holdReplies(true);
    view->RecvReward_Btn_Event();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TargetSystemView::kClaimType) == 1; }));
    // Day 1, whose mission 2001 was claimed before.
    view->getDayDelegate()->TableListCellWithSelected(nullptr, 0);
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(view->isClaiming());
    EXPECT_TRUE(claim->isVisible());
    EXPECT_FALSE(claim->getEnabled()) << "a claimed day's button stays off";
    EXPECT_EQ(std::string(claim->getButtonText()->getString()), panelText("haveGetReward"));
    EXPECT_EQ(player->getCopper(), 1000);
    // The claim's late acceptance rewards mission 2003, not the day shown.
    game.holdReplies(false);
    game.releaseHeld();
    // isClaiming() has been false since the time-out and cannot show that the reply came, so the
    // wait watches the claimed target's status.
    ASSERT_TRUE(pumpUntil([&] { return mgr->targetByTaskId("2003")->getTaskStatus() == 4; }));
    EXPECT_EQ(player->getCopper(), 9000);
    EXPECT_EQ(mgr->targetByTaskId("2001")->getTaskStatus(), 4);
    // The player goes on: day 3 shows its claim taken.
    view->getDayDelegate()->TableListCellWithSelected(nullptr, 2);
    EXPECT_FALSE(claim->getEnabled());
    EXPECT_EQ(std::string(claim->getButtonText()->getString()), panelText("haveGetReward"));
}

TEST_F(TargetSystemTest, ARefusedDataReplyBuildsNoDay) {
    game.refuse(TargetSystemView::kDataType, R"({"-22101001":"closed"})");
    TargetSystemView* view = open();
    ASSERT_NE(view, nullptr);
    // No day will become current after a refusal, so the wait is for the request itself to end.
    ASSERT_TRUE(pumpUntil([&] { return !view->isRequestPending(); }));
    EXPECT_EQ(view->getMgr()->getCurrentDayInfoModel(), nullptr);
    EXPECT_FALSE(view->getClaimButton()->isVisible());
    EXPECT_TRUE(toastShown("closed"));
    // A claim without a target sends nothing.
    view->RecvReward_Btn_Event();
    settle();
    EXPECT_EQ(game.countOf(TargetSystemView::kClaimType), 0u);
}

// The request is still out when its panel closes. The reply must then find no receiver: it may
// neither touch the destroyed panel nor bring it back.
TEST_F(TargetSystemTest, AReplyAfterThePanelClosedReachesNobody) {
    game.holdReplies(true);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TargetSystemView::kDataType) == 1; }));
    panels()->close(ViewIds::kTargetSystem);
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kTargetSystem), nullptr);
}

TEST_F(TargetSystemTest, AShutTrackToastsAndKeepsThePanelAnOpenOneClosesItFromItsOwnTap) {
    TargetSystemView* view = openLoaded();
    ASSERT_NE(view, nullptr);
    // Day 2 (mission 2002): tracks 2 (the daily tasks, gated by level) and 7 (recruitment).
    player()->setRiChangOpenLevel(30);
    player()->setLevel(10);
    view->getDayDelegate()->TableListCellWithSelected(nullptr, 1);
    view->getTrackDelegate()->TableListCellWithSelected(nullptr, 0);
    EXPECT_TRUE(toastShown(panelText("tagSystemNoFunTip")));
    EXPECT_EQ(panels()->getPanelById(ViewIds::kTargetSystem), view);
    EXPECT_EQ(view->getMgr()->getCurrentDayInfoModel()->getId(), 1);
    // The target's id holds the button just tapped, here the first, and the day's id above is
    // untouched by it.
    EXPECT_EQ(view->getMgr()->getCurrentTargetInfoModel()->getId(), 0);
    // Track 7 jumps: every panel closes, this one with its manager, while its tap is still running.
    view->getTrackDelegate()->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kTargetSystem), nullptr);
    settle();
}

TEST_F(TargetSystemTest, EachTrackOpensItsFeatureAfterClosingEveryPanel) {
    struct Case {
        int trackId;
        int viewId;
    };
    const Case cases[] = {{2, ViewIds::kDailyTask},         {3, ViewIds::kLimitTimeWar},
                          {7, ViewIds::kGeneralsRecruited}, {8, ViewIds::kSealedNewBook},
                          {9, ViewIds::kTraining},          {10, ViewIds::kEmbattle},
                          {12, ViewIds::kGeneralForward}};
    TargetTrackJumps jumps;
    for (const Case& c : cases) {
        ASSERT_NE(open(), nullptr);
        // Calling jump directly passes over the gates, so no player level has to be set for these
        // tracks. The list of open panels must then hold the feature alone, which shows both that
        // it opened and that the target panel closed.
        jumps.jump(c.trackId);
        EXPECT_EQ(panels()->getViewIds(), std::vector<long>{c.viewId}) << "track " << c.trackId;
        settle();
        panels()->removeAllView();
    }
    // The barracks science under the training ground's id, the formation window on its assist tab.
    jumps.jump(9);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kTraining), panelText("buildName6"));
    panels()->removeAllView();
    // A leftover value is planted on purpose: the jump must set it back to 0, as checked below, or
    // the formation window would open with the state of an earlier visit.
    global()->setequipValue(7);
    jumps.jump(10);
    auto* formation = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kEmbattle));
    ASSERT_NE(formation, nullptr);
    EXPECT_EQ(formation->getCurrentIndex(), 1);
    auto* embattle = dynamic_cast<EmbattleView*>(formation->getViewByIndex(0));
    ASSERT_NE(embattle, nullptr);
    EXPECT_EQ(embattle->getMode(), 0) << "built with 0: no building";
    EXPECT_EQ(global()->getequipValue(), 0);
    settle();
    panels()->removeAllView();
}

TEST_F(TargetSystemTest, TheTwoSmithyTracksOpenItsEntryOnTheirOwnValues) {
    // The city hub asks the strengthen counts (16000) and opens the smithy on the value it was given.
    engine::RefPtr<BuildLayerController> hub(BuildLayerController::create());
    ASSERT_NE(hub, nullptr);
    engine::Director::sharedDirector()->getRunningScene()->addChild(hub.get());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    game.accept(BuildLayerController::kStrengthenSumType,
                R"({"GoodsNum":{"501":"3"},"Generals":[{"GeneralId":"601","GeneralType":"1"}]})");
    std::vector<int> tabs;
    // While this object lives, opening the smithy calls the lambda, which notes the value passed
    // as the second argument. The list is declared before it and so outlives it.
    PanelCatalog::Scoped smithy(ViewIds::kStrengthen,
                                [&](const PanelArgs& args) { tabs.push_back(args.second); });
    // Track 6 comes again after 13, so a value of 1 that stuck from the jump before would show up
    // in the third pass.
    const struct { int trackId, value; } cases[] = {{6, 0}, {13, 1}, {6, 0}};
    TargetTrackJumps jumps;
    for (const auto& c : cases) {
        SCOPED_TRACE("track " + std::to_string(c.trackId));
        ASSERT_NE(open(), nullptr);
        tabs.clear();
        jumps.jump(c.trackId);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kTargetSystem), nullptr) << "closed before the smithy";
        // The smithy opens only after the strengthen counts have been answered, so the value has
        // to be waited for, whereas the target panel is closed at once.
        ASSERT_TRUE(pumpUntil([&] { return !tabs.empty(); }));
        EXPECT_EQ(tabs, std::vector<int>{c.value});
        settle();
    }
    // The context holds a plain setting that other tests share, so it is cleared before the hub
    // leaves the scene and goes away.
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
    hub->removeFromParent();
}

} // namespace

TEST_F(TargetRecordsTest, TheManagerHoldsItsPanelWeaklySoARefreshAfterThePanelWentReachesNobody) {
    TargetSysMgr mgr;
    engine::RefPtr<TargetSysRewardsListDelegate> rewards(TargetSysRewardsListDelegate::create());
    mgr.add_RewardDelegate(rewards.get());
    // Made with new, so the test owns the one reference. The release below therefore destroys the
    // panel, unless the manager had kept a reference of its own.
    auto* panel = new RefreshCounter();
    ASSERT_TRUE(panel->init());
    mgr.add_TargetSystemView(panel);
    // The refresh travels from the rewards list through the manager it was added to and on to the
    // panel's update, which raises the count to 1.
    rewards->refresh();
    EXPECT_EQ(panel->refreshes, 1);
    EXPECT_EQ(mgr.getTargetSystemView(), panel);
    panel->release();
    EXPECT_EQ(mgr.getTargetSystemView(), nullptr);
    // With a plain pointer this call went through the destroyed panel.
    rewards->refresh();
}
