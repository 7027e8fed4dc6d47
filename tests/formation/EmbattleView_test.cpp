/*
 * Checks the formation panel from its pure helpers up to whole conversations with a scripted game
 * server. The first part feeds tables of numbers to static functions for limits, hit areas, frames
 * and clamping; the rest opens a real panel on a shared roster, taps rows or drops bars, and
 * compares four things: the general's record, the position pool, the bars and the messages sent. A
 * change is applied to the panel at once and sent afterwards, so many tests look both before and
 * after the reply. Replies can be accepted, refused or held back. The roster, the player and the
 * controllers are singletons, so each test loads its formation before it acts.
 */
#include "GameHooks.h"
#include "app/RoadTouch.h"
#include "barracks/BarracksController.h"
#include "barracks/BarracksViewIds.h"
#include "barracks/EmbattleGeneral.h"
#include "barracks/EmbattleTip.h"
#include "barracks/EmbattleView.h"
#include "barracks/GeneralBar.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/SoldierBase.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/ReplyTimings.h"
#include "support/Touches.h"
#include "ui/BaseView.h"
#include "ui/GeneralFigurePort.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Shade.h"
#include "ui/StyleCommon.h"
#include "widgets/XCustomButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {
// A file that can't be opened gives an empty string and no error, so a wrong path shows up later,
// when the reply built from the text is parsed or the panel fails to load.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

// One player level with the number of generals it allows and the two text keys that go with that
// number.
struct EmbattleBandCase {
    int level;
    int limit;
    const char* sumKey;
    const char* fullKey;
};

class EmbattleBands : public ::testing::TestWithParam<EmbattleBandCase> {};

// Three separate functions are asked with the same level, so a band border moved in one of them
// and not in the others fails here.
TEST_P(EmbattleBands, TheLevelSetsTheLimitAndItsTexts) {
    const EmbattleBandCase& c = GetParam();
    EXPECT_EQ(EmbattleView::formationLimit(c.level), c.limit);
    EXPECT_STREQ(EmbattleView::sumKeyFor(c.level), c.sumKey);
    EXPECT_STREQ(EmbattleView::fullKeyFor(c.level), c.fullKey);
}

// Levels stand on both sides of each border: 4 and 5, 19 and 20, 39 and 40. The bands are thus up
// to 4 for two generals, 5 to 19 for three, 20 to 39 for four, and from 40 for five. The keys of
// the top band carry no digit.
INSTANTIATE_TEST_SUITE_P(Edges, EmbattleBands,
                         ::testing::Values(EmbattleBandCase{1, 2, "embattleSum2", "generalIsEnough2"},
                                           EmbattleBandCase{4, 2, "embattleSum2", "generalIsEnough2"},
                                           EmbattleBandCase{5, 3, "embattleSum3", "generalIsEnough3"},
                                           EmbattleBandCase{19, 3, "embattleSum3", "generalIsEnough3"},
                                           EmbattleBandCase{20, 4, "embattleSum4", "generalIsEnough4"},
                                           EmbattleBandCase{39, 4, "embattleSum4", "generalIsEnough4"},
                                           EmbattleBandCase{40, 5, "embattleSum", "generalIsEnough"},
                                           EmbattleBandCase{90, 5, "embattleSum", "generalIsEnough"}));

// A point in the same coordinates as the box, and whether it counts as a hit.
struct EmbattleDiamondCase {
    float x, y;
    bool in;
};

class EmbattleDiamond : public ::testing::TestWithParam<EmbattleDiamondCase> {};

// A 120 by 80 box centred at (700, 240): the rhombus reaches x 640..760 on the centre line, y 200..280.
TEST_P(EmbattleDiamond, OnlyTheInscribedRhombusCounts) {
    const EmbattleDiamondCase& c = GetParam();
    // The expected values fit |dx| / 60 + |dy| / 40 <= 1, half the width and half the height being
    // the divisors. For (730, 260) that is 30/60 + 20/40 = 1, on the edge and in; for (731, 261)
    // it is about 0.517 + 0.525 = 1.04, so out.
    EXPECT_EQ(
        EmbattleView::inDiamond(engine::Point(c.x, c.y), engine::Point(700, 240), engine::Size(120, 80)),
        c.in);
}

// The four in the first two lines and (640, 240) lie on the centre, a tip or an edge, so the
// border belongs to the rhombus. The points (755, 275) and (645, 205) are inside the box but near
// its corners, which a plain rectangle test would let through.
INSTANTIATE_TEST_SUITE_P(
    Points, EmbattleDiamond,
    ::testing::Values(EmbattleDiamondCase{700, 240, true}, EmbattleDiamondCase{760, 240, true},
                      EmbattleDiamondCase{700, 280, true}, EmbattleDiamondCase{730, 260, true},
                      EmbattleDiamondCase{731, 261, false}, EmbattleDiamondCase{755, 275, false},
                      EmbattleDiamondCase{645, 205, false}, EmbattleDiamondCase{640, 240, true}));

// The share is a floating-point percentage: 1 of 3 must give 33.33, which an integer division
// would turn into 0. A capacity of 0 gives 0 instead of a division by zero, and a sort outside 1
// to 4 gives an empty frame name, which the cards below read as no icon.
TEST(GeneralBarFill, TheShareOfTheCapacity) {
    EXPECT_FLOAT_EQ(GeneralBar::fillPercent(1, 100), 1.0f);
    EXPECT_FLOAT_EQ(GeneralBar::fillPercent(100, 100), 100.0f);
    EXPECT_FLOAT_EQ(GeneralBar::fillPercent(1, 3), 100.0f / 3.0f);
    EXPECT_FLOAT_EQ(GeneralBar::fillPercent(5, 0), 0.0f);
    EXPECT_EQ(GeneralBar::iconFrameForSort(1), "icon_infantry.png");
    EXPECT_EQ(GeneralBar::iconFrameForSort(2), "icon_Archer.png");
    EXPECT_EQ(GeneralBar::iconFrameForSort(3), "icon_cavarly.png");
    EXPECT_EQ(GeneralBar::iconFrameForSort(4), "icon_Instrument.png");
    EXPECT_EQ(GeneralBar::iconFrameForSort(5), "");
}

// The height of the full frame and the number of rows, then the bottom edge and the height
// expected for the list.
struct ListFrameCase {
    float height;
    int rows;
    float y, h;
};

class EmbattleListFrame : public ::testing::TestWithParam<ListFrameCase> {};

// A frame at y 40: a short list keeps its top edge, shorter by whole points.
TEST_P(EmbattleListFrame, AShortListKeepsToTheTop) {
    const ListFrameCase& c = GetParam();
    // The results fit a row that takes a quarter of the full height, with the bottom edge raised
    // by the missing rows, cut to whole points. For 401 and 3 rows one quarter is missing, 100.25,
    // cut to 100: y becomes 140 and the height 301. The top stays at 441 in both frames.
    const engine::Rect frame = EmbattleView::listFrameFor(engine::Rect(20, 40, 380, c.height), c.rows);
    EXPECT_FLOAT_EQ(frame.origin.x, 20);
    EXPECT_FLOAT_EQ(frame.size.width, 380);
    EXPECT_FLOAT_EQ(frame.origin.y, c.y);
    EXPECT_FLOAT_EQ(frame.size.height, c.h);
}

// No rows leave only the fraction that the cut drops: 401.5 is raised by 401, so 0.5 remains. Four
// rows fill the frame, and seven leave it as it is, since the list must not grow past its place.
INSTANTIATE_TEST_SUITE_P(Rows, EmbattleListFrame,
                         ::testing::Values(ListFrameCase{400, 0, 440, 0}, ListFrameCase{400, 2, 240, 200},
                                           ListFrameCase{400, 4, 40, 400}, ListFrameCase{400, 7, 40, 400},
                                           ListFrameCase{401, 3, 140, 301},
                                           ListFrameCase{401.5f, 0, 441, 0.5f}));

// The point asked for, then the point expected after clamping.
struct ClampCase {
    float x, y, cx, cy;
};

class EmbattleDragClamp : public ::testing::TestWithParam<ClampCase> {};

// A 90 x 60 bar in a 960 x 640 scene.
TEST_P(EmbattleDragClamp, TheBarStaysInsideTheScene) {
    const ClampCase& c = GetParam();
    // The largest allowed point is the scene less the bar, 960 - 90 = 870 and 640 - 60 = 580, so
    // the point stands for the bar's lower left corner and not its centre.
    const engine::Point p =
        EmbattleView::clampToScene(engine::Point(c.x, c.y), engine::Size(90, 60), engine::Size(960, 640));
    EXPECT_FLOAT_EQ(p.x, c.cx);
    EXPECT_FLOAT_EQ(p.y, c.cy);
}

// A point inside comes back unchanged, and so does one exactly on the upper limit. Each axis is
// held on its own limits: (900, 600) ends at (870, 580), and (-5, -1) at (0, 0).
INSTANTIATE_TEST_SUITE_P(Edges, EmbattleDragClamp,
                         ::testing::Values(ClampCase{100, 100, 100, 100}, ClampCase{900, 600, 870, 580},
                                           ClampCase{-5, -1, 0, 0}, ClampCase{870, 580, 870, 580}));

// Here the upper limit is negative, 960 - 1000 = -40 and 640 - 700 = -60. The lower limit of 0 has
// to win, so the order in which the two limits are applied matters.
TEST(EmbattleDragClampLarge, ABarLargerThanTheSceneSitsAtZero) {
    const engine::Point p =
        EmbattleView::clampToScene(engine::Point(50, 50), engine::Size(1000, 700), engine::Size(960, 640));
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 0);
}

TEST(GeneralBarFaces, MirroredFacesAndPlainModelIds) {
    // Faces 4, 5 and 6 are drawn as 2, 1 and 8 mirrored; the others stand for themselves. The
    // mapping goes one way: 2 does not lead back to 4.
    const int faces[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 1}, {6, 8}, {7, 7}, {8, 8}};
    for (const auto& f : faces)
        EXPECT_EQ(GeneralBar::getGeneralMirrorFace(f[0]), f[1]) << f[0];
    // A model id is turned down when it holds path characters or a space, when it is empty, and
    // when it is 33 characters long. Each of these must give false before a resource is loaded
    // under that name.
    EXPECT_FALSE(GeneralBar::loadGeneralResource("../J_001"));
    EXPECT_FALSE(GeneralBar::loadGeneralResource(""));
    EXPECT_FALSE(GeneralBar::loadGeneralResource(std::string(33, 'J')));
    EXPECT_FALSE(GeneralBar::loadGeneralResource("J 001"));
}

// The formation of embattle_load.json: general 1 (type 101) on position 1 with 150 of 250 soldiers,
// generals 2 (type 102) and 3 (type 103) idle, leadership 55 each; one soldier type (1, infantry).
class EmbattleViewTest : public PanelNetTest {
protected:
    // The level is 12, which allows three generals, and the factor 2 turns a leadership of 55 into
    // a capacity of 110. Many of the numbers below rest on these two, so a test that needs others
    // sets them before it opens the panel.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        loadRoster();
        player()->setGeneralFactor(2);
        player()->setLevel(12);
        player()->setShugunLevel(1);
        game.accept(EmbattleView::kLoadType,
                    fileText(std::string(VELMO_TEST_DATA) + "/formation/embattle_load.json"));
    }
    // The panel leaves its parent and its reference is dropped while the base fixture still
    // stands. Tests that close the window themselves set the reference to null first, hence the
    // check.
    void TearDown() override {
        if (panel) panel->removeFromParent();
        panel = nullptr;
        PanelNetTest::TearDown();
    }
    // The roster is a singleton that outlives a panel and a test, so what one panel does to a
    // general stays there until the roster is loaded again.
    GeneralListModel* roster() { return Singleton<GeneralListModel>::instance(); }
    // The roster of generals/15013.json, no bar stored.
    void loadRoster() {
        auto* reply = static_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(
            fileText(std::string(VELMO_TEST_DATA) + "/generals/15013.json").c_str()));
        roster()->updateGeneralListInfo(dynamic_cast<engine::Array*>(reply->objectForKey("Generals")));
        roster()->removeAllGeneralBar();
    }
    BarracksController* hub() { return Singleton<BarracksController>::instance(); }
    // The count is the total of messages of that type since the start of the test, not since the
    // last call: a second move is awaited with 2. The wait for the message comes first, and when
    // it never arrives the second wait is skipped.
    bool settled(long long type, std::size_t count) {
        return pumpUntil([&] { return game.countOf(type) >= count; }) &&
               pumpUntil([&] { return !panel->isRequestPending(); });
    }
    // The panel with the formation loaded from 15101.
    void openLoaded() {
        // The reference created by new is adopted, so the smart pointer does not add one that
        // nobody would release. Assigning here also lets go of the panel of an earlier call.
        panel = engine::RefPtr<EmbattleView>::adopt(new EmbattleView(1));
        popup->addChild(panel.get());
        panel->requipGeneralData();
        // A failed ASSERT leaves the function it stands in, which is why the helper returns void;
        // the test that called it goes on with its next line.
        ASSERT_TRUE(settled(EmbattleView::kLoadType, 1));
        ASSERT_TRUE(panel->isBuilt());
    }
    // The panel's calls take a row of the list, while the data and the messages name a general by
    // id. Tests convert here so that they don't depend on the order of the list. An id that is not
    // listed gives -1.
    int rowOfId(int id) {
        for (int row = 0; row < static_cast<int>(panel->getRows()->count()); ++row)
            if (static_cast<GeneralModel*>(panel->getRows()->objectAtIndex(row))->getGeneralId() == id)
                return row;
        return -1;
    }
    // This is the record in the shared roster, the same one the panel changes, so it shows a
    // put-in or its undoing without going through the panel.
    GeneralModel* general(int id) { return roster()->getGeneralFromID(id); }
    // Holding a reference keeps the panel readable after its parent has let it go, for instance
    // while another tab is shown.
    engine::RefPtr<EmbattleView> panel;
};

TEST_F(EmbattleViewTest, ABarDrawsItsGeneralWithTheBattlesFigureOnlyThroughTheInstalledPort) {
    for (const bool installed : {true, false}) {
        // Puts the hooks back at the end of each pass, whichever way the pass ends, so that the
        // pass without the port leaves nothing changed for later tests.
        struct Hooks {
            ~Hooks() { installGameHooks(); }
        } hooks;
        if (!installed) installGeneralFigurePort(nullptr);
        EXPECT_EQ(GeneralBar::loadGeneralResource("J_001"), installed);
        // Without the port a face is its own mirror, so 5 stays 5, and no model can be loaded.
        EXPECT_EQ(GeneralBar::getGeneralMirrorFace(5), installed ? 1 : 5);
    }
}

TEST_F(EmbattleViewTest, TheLoadedFormationStandsOnItsPositions) {
    openLoaded();
    const int one = rowOfId(1);
    ASSERT_GE(one, 0);
    // A bar exists for a row whose general stands in the formation, and is null for the others;
    // the check for general 2 below relies on that.
    GeneralBar* bar = panel->getBarOfRow(one);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPosition().x, panel->getEmbattlebgPos(0)->getPosition().x);
    EXPECT_EQ(bar->getPosition().y, panel->getEmbattlebgPos(0)->getPosition().y);
    EXPECT_EQ(bar->getTaken(), 150);
    // The pool has one entry per position: the entry holds its own index while the position is
    // free and -1 while it is taken. Indexes count from 0 and positions from 1, so position 1 is
    // index 0.
    EXPECT_EQ(panel->getPool(0), -1);
    for (int i = 1; i < EmbattleView::kPositions; ++i)
        EXPECT_EQ(panel->getPool(i), i);
    EXPECT_EQ(panel->getBarOfRow(rowOfId(2)), nullptr);
    // 250 soldiers, 150 led: 100 free.
    EXPECT_EQ(hub()->getNewRetainSoldieSum(), 100);
    // The text is built from the limit and the count: level 12 picks the key for three generals,
    // and one general stands in the formation.
    EXPECT_EQ(panel->getSumText(), panel->text("embattleGeneral") + panel->text("embattleSum3", {"1"}));
}

// A position at the bottom of the int range is off the board: the general takes none, never a wrapped one.
TEST_F(EmbattleViewTest, APositionAtTheEndOfTheRangeStandsOffTheBoard) {
    // An index is the position less one, and for the smallest int that subtraction has no valid
    // result. Both places that name the position, the general's and his army's, carry the value,
    // so each of them has to be checked before it is used.
    game.accept(EmbattleView::kLoadType,
                R"({"GeneralBases":{"1":{"GeneralType":"101","GeneralLevel":"12","LeaderValue":"55",)"
                R"("PosId":"-2147483648","GeneralState":"1","TakeType":"1"}},"GeneralArmys":{"1":)"
                R"({"generalPosId":"-2147483648","soldierNum":"150","soldierType":"1"}},"Soldier0":"250",)"
                R"("SoldierLevel":{"1":"2"}})");
    openLoaded();
    // All entries must still be free: neither index 0 nor any other may have been marked by the
    // general who has no place.
    for (int i = 0; i < EmbattleView::kPositions; ++i)
        EXPECT_EQ(panel->getPool(i), i) << i;
}

// Follows a put-in through both of its messages: the tap places the general and sends the move,
// the accepted move gives him his soldiers, and a second message then reports them.
TEST_F(EmbattleViewTest, AGeneralPutInTakesTheFreeSoldiersUpToHisCapacity) {
    openLoaded();
    const int two = rowOfId(2);
    panel->TableListCellWithSelected(two);
    // Applied before the reply: the middle of the front row (the only soldier type is infantry).
    EXPECT_EQ(general(2)->getGeneralState(), GeneralModel::kStateFormation);
    // General 2 gets position 2, which is entry 1 of the pool, because general 1 already holds
    // position 1.
    EXPECT_EQ(general(2)->getpoIndex(), 2);
    EXPECT_EQ(panel->getPool(1), -1);
    ASSERT_NE(panel->getBarOfRow(two), nullptr);
    // The number of soldiers is settled with the reply to the move, so the checks on it have to
    // come after this wait.
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 1));
    const auto sent = game.messagesOfType(EmbattleView::kMoveType)[0];
    EXPECT_EQ(sent.paraNumber("GeneralId"), 2);
    EXPECT_EQ(sent.paraNumber("PosId"), 2);
    EXPECT_EQ(sent.paraNumber("SoldierType"), 1);
    // Capacity 55 x 2 = 110, 100 free: he takes all 100 and none is left.
    EXPECT_EQ(general(2)->getTakeNum(), 100);
    EXPECT_EQ(panel->getBarOfRow(two)->getTaken(), 100);
    // The free soldiers go from 100 to 0. They are counted once in the hub, so what one general
    // takes is gone for the next.
    EXPECT_EQ(hub()->getNewRetainSoldieSum(), 0);
    // One soldier type: his soldiers are told at once.
    ASSERT_TRUE(settled(EmbattleView::kSoldierType, 1));
    const auto told = game.messagesOfType(EmbattleView::kSoldierType)[0];
    EXPECT_EQ(told.paraNumber("GeneralId"), 2);
    EXPECT_EQ(told.paraNumber("SoldierNum"), 100);
    EXPECT_EQ(told.paraNumber("SoldierType"), 1);
}

TEST_F(EmbattleViewTest, ARefusedPutInIsUndoneBeforeTheMessage) {
    openLoaded();
    // The refusal is scripted before the tap, since the move goes out as a result of the tap.
    game.refuse(EmbattleView::kMoveType, "no");
    const int two = rowOfId(2);
    panel->TableListCellWithSelected(two);
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 1));
    EXPECT_EQ(general(2)->getGeneralState(), GeneralModel::kStateIdle);
    // An idle general has position 0, which is no place on the board, as the places start at 1.
    EXPECT_EQ(general(2)->getpoIndex(), 0);
    EXPECT_EQ(panel->getBarOfRow(two), nullptr);
    // Entry 1 is free again while entry 0 stays taken: the undoing must not touch general 1, who
    // was there before.
    EXPECT_EQ(panel->getPool(1), 1);
    EXPECT_EQ(panel->getPool(0), -1);
    EXPECT_EQ(hub()->getNewRetainSoldieSum(), 100);
    // The soldiers are reported after an accepted move. A refused one must not lead to that second
    // message.
    EXPECT_EQ(game.countOf(EmbattleView::kSoldierType), 0u);
}

TEST_F(EmbattleViewTest, TakingOutFreesThePositionAndARefusalPutsHimBack) {
    openLoaded();
    const int one = rowOfId(1);
    panel->TableListCellWithSelected(one);
    // Bar and position go at once, before the server has answered.
    EXPECT_EQ(panel->getBarOfRow(one), nullptr);
    EXPECT_EQ(panel->getPool(0), 0);
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 1));
    const auto sent = game.messagesOfType(EmbattleView::kMoveType)[0];
    EXPECT_EQ(sent.paraNumber("GeneralId"), 1);
    // A move to position -1 with soldier type -1 is how a take-out is told; there is no separate
    // message for it.
    EXPECT_EQ(sent.paraNumber("PosId"), -1);
    EXPECT_EQ(sent.paraNumber("SoldierType"), -1);
    EXPECT_EQ(general(1)->getGeneralState(), GeneralModel::kStateIdle);
    // His 150 soldiers return to the 100 that were free.
    EXPECT_EQ(hub()->getNewRetainSoldieSum(), 250);
    EXPECT_EQ(panel->getSumText(), panel->text("embattleGeneral") + panel->text("embattleSum3", {"0"}));

    // The refusal is scripted after the accepted take-out and so applies to the next move, a
    // put-in into the now empty formation. It must leave the formation empty, and the count of 2
    // below includes the take-out.
    game.refuse(EmbattleView::kMoveType, "no");
    const int two = rowOfId(2);
    panel->TableListCellWithSelected(two);
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 2));
    EXPECT_EQ(general(2)->getGeneralState(), GeneralModel::kStateIdle);
    EXPECT_EQ(panel->getFormationCount(), 0);
}

TEST_F(EmbattleViewTest, TheBandLimitAndAnAssistingGeneralSendNothing) {
    // Level 4 allows two generals, one of whom is already placed by the loaded formation, so a
    // single put-in fills it.
    player()->setLevel(4);
    openLoaded();
    // An assisting general is turned away because of his state, with a tip of his own, although
    // there is still room for one.
    general(3)->setGeneralState(GeneralModel::kStateAssist);
    panel->TableListCellWithSelected(rowOfId(3));
    EXPECT_EQ(panel->getLastTip(), "haveassistGeneral");
    // A second general fills level 4's two places: the third is refused locally.
    general(3)->setGeneralState(GeneralModel::kStateIdle);
    panel->TableListCellWithSelected(rowOfId(2));
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 1));
    // The third tap must come when no request is out. Otherwise it could be turned away for the
    // pending one, and the limit would not be what is tested.
    pumpUntil([&] { return !panel->isRequestPending(); });
    const std::size_t sent = game.countOf(EmbattleView::kMoveType);
    panel->TableListCellWithSelected(rowOfId(3));
    EXPECT_EQ(panel->getLastTip(), "generalIsEnough2");
    EXPECT_EQ(general(3)->getGeneralState(), GeneralModel::kStateIdle);
    EXPECT_EQ(game.countOf(EmbattleView::kMoveType), sent);
}

// Each drop starts from where the one before left the general: position 1 to 3, a back-row drop
// that changes nothing, then out. Drop points are in the panel's own coordinates, like the
// positions of the backgrounds.
TEST_F(EmbattleViewTest, DropsMoveReturnOrTakeOut) {
    openLoaded();
    const int one = rowOfId(1);
    // Into the third front position's diamond: a free position of the same row.
    panel->dropRowAt(one, panel->getEmbattlebgPos(2)->getPosition());
    EXPECT_EQ(general(1)->getpoIndex(), 3);
    // Moving frees the old entry as well as taking the new one; if either were missed, a place
    // would be lost or given twice.
    EXPECT_EQ(panel->getPool(0), 0);
    EXPECT_EQ(panel->getPool(2), -1);
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 1));
    const auto sent = game.messagesOfType(EmbattleView::kMoveType)[0];
    EXPECT_EQ(sent.paraNumber("PosId"), 3);
    // A move inside the same row keeps the soldier type and names it, unlike a take-out, which
    // sends -1.
    EXPECT_EQ(sent.paraNumber("SoldierType"), 1);
    // Into the back row: the player has no archers or siege, so the bar returns and nothing goes.
    panel->dropRowAt(one, panel->getEmbattlebgPos(4)->getPosition());
    EXPECT_EQ(general(1)->getpoIndex(), 3);
    // Still one message, the one for the first drop, so the attempt on the back row was stopped
    // before anything was sent.
    EXPECT_EQ(game.countOf(EmbattleView::kMoveType), 1u);
    // Off the board: taken out.
    panel->dropRowAt(one, engine::Point(5, 5));
    EXPECT_EQ(general(1)->getGeneralState(), GeneralModel::kStateIdle);
    EXPECT_EQ(panel->getPool(2), 2);
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 2));
}

namespace {
// The player's soldier types and their levels, as 15101 gives them ("SoldierLevel").
engine::Dictionary* soldierTypes(const std::vector<const char*>& types) {
    // The keys are the types the player owns. The level is the same for each of them, since these
    // tests depend on which types there are.
    engine::Dictionary* levels = engine::Dictionary::create();
    for (const char* type : types)
        levels->setObject(engine::String::create("1"), type);
    return levels;
}
} // namespace

// In the sample soldier table types 2 (archers) and 4 (siege) belong to the back row, 1 to the front.
TEST_F(EmbattleViewTest, ARowCrossingWithAChoiceOfTypesWaitsUnderTheSpinnerThenOpensTheChoice) {
    openLoaded();
    // Set after the panel has loaded, as the formation reply brings its own soldier levels, with
    // type 1 alone.
    hub()->setSoldierLevelDic(soldierTypes({"1", "2", "4"}));
    ASSERT_EQ(hub()->getSoldierPartNum(2), 2);
    LoadingView* spinner = Singleton<LoadingView>::instance();
    ASSERT_FALSE(spinner->isLoading());
    // The replies are held before the drop, so that the state between sending and answer can be
    // looked at for as long as needed.
    game.holdReplies(true);
    panel->dropRowAt(rowOfId(1), panel->getEmbattlebgPos(4)->getPosition());
    // A choice is now waiting for the reply; -1 would mean that none is. The general already
    // stands on position 5, the back-row place of index 4.
    EXPECT_EQ(panel->getPendingChoice(), 2);
    EXPECT_EQ(general(1)->getpoIndex(), 5);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(EmbattleView::kMoveType) == 1; }));
    EXPECT_TRUE(spinner->isLoading()) << "the spinner is up while the move's reply is due";
    // The choice must not open yet, since the move it belongs to could still be refused.
    EXPECT_EQ(panels()->getPanelById(ViewIds::kAdjustSoldier), nullptr);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kAdjustSoldier) != nullptr; }));
    EXPECT_FALSE(spinner->isLoading());
    // The spinner counts its holds, so being hidden is not enough: a hold left over would upset
    // its next use.
    EXPECT_EQ(spinner->getHolds(), 0);
    EXPECT_EQ(game.messagesOfType(EmbattleView::kMoveType)[0].paraNumber("PosId"), 5);
}

TEST_F(EmbattleViewTest, AFreeMoveWithoutAChoiceSendsWithoutTheSpinner) {
    // In the first case the row changes but leaves a single type to pick, so it is sent as type 2.
    // In the second the back row offers two types, but the general stays in front and keeps type
    // 1.
    const struct {
        std::vector<const char*> types;
        int target; // background index
        int soldierType;
    } cases[] = {
        {{"1", "2"}, 4, 2},      // across, one back-row type: set at once
        {{"1", "2", "4"}, 2, 1}, // inside the front row, whatever the back row holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // Each pass opens a new panel and loads the formation again, so general 1 starts from
        // position 1 both times.
        openLoaded();
        hub()->setSoldierLevelDic(soldierTypes(c.types));
        // Messages pile up over the passes, so each pass counts from what was sent before it.
        const std::size_t sent = game.countOf(EmbattleView::kMoveType);
        game.holdReplies(true);
        panel->dropRowAt(rowOfId(1), panel->getEmbattlebgPos(c.target)->getPosition());
        EXPECT_EQ(panel->getPendingChoice(), -1);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(EmbattleView::kMoveType) == sent + 1; }));
        // Replies are still held here, so a spinner tied to this move would be showing at this
        // point.
        EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
        EXPECT_EQ(game.messagesOfType(EmbattleView::kMoveType).back().paraNumber("SoldierType"),
                  c.soldierType);
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        EXPECT_EQ(panels()->getPanelById(ViewIds::kAdjustSoldier), nullptr);
        // The panel of this pass goes before the next one is added to the same popup.
        panel->removeFromParent();
    }
}

TEST_F(EmbattleViewTest, ARefusedSwapPutsBothBack) {
    openLoaded();
    panel->TableListCellWithSelected(rowOfId(2));
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 1));
    // The put-in of general 2 has to be complete, with his soldiers reported, before refusals are
    // switched on; the refusal is meant for the swap.
    ASSERT_TRUE(settled(EmbattleView::kSoldierType, 1));
    game.refuse(EmbattleView::kMoveType, "no");
    panel->dropRowAt(rowOfId(1), panel->getEmbattlebgPos(1)->getPosition());
    // Dropping on a place that another general holds exchanges the two, and this shows at once.
    EXPECT_EQ(general(1)->getpoIndex(), 2);
    EXPECT_EQ(general(2)->getpoIndex(), 1);
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 2));
    // The swap is told with one message, naming the place where the dragged general goes. Undoing
    // it must therefore restore two generals from what the panel remembers.
    EXPECT_EQ(game.messagesOfType(EmbattleView::kMoveType)[1].paraNumber("PosId"), 2);
    EXPECT_EQ(general(1)->getpoIndex(), 1);
    EXPECT_EQ(general(2)->getpoIndex(), 2);
    // The bar has to follow the record back, not just the number of the position.
    EXPECT_EQ(panel->getBarOfRow(rowOfId(1))->getPosition().y, panel->getEmbattlebgPos(0)->getPosition().y);
}

TEST_F(EmbattleViewTest, TheListShowsACardPerRowAndTheBarItsFigure) {
    openLoaded();
    ASSERT_NE(panel->getTable(), nullptr);
    // Three generals give three rows, fewer than the four that fill the frame, so the list doesn't
    // need to scroll.
    EXPECT_EQ(panel->getTable()->getRowNumber(), 3);
    EXPECT_FALSE(panel->getTable()->getIsScroll());
    const int one = rowOfId(1);
    EmbattleGeneral* card = panel->getEmbGeneral(one);
    ASSERT_NE(card, nullptr);
    // In the formation: highlighted, his 150 soldiers against 55 x 2.
    EXPECT_TRUE(card->getLightbg()->isVisible());
    // The first number is what he leads and may be above the second: 150 came with the loaded
    // formation, while 55 x 2 = 110 limits what a put-in takes. The card shows it as loaded and
    // does not cut it down.
    EXPECT_EQ(std::string(card->getCapacityLabel()->getString()), panel->text("curMax", {"150", "110"}));
    ASSERT_NE(card->getSoldierButton(), nullptr);
    EXPECT_EQ(card->getButtonFrame(), "icon_infantry.png");
    GeneralBar* bar = panel->getBarOfRow(one);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getFigureFrame(), "J_001_S_2.png");
    EXPECT_EQ(bar->getIconFrame(), "icon_infantry.png");
    // Taken out: the card reads 0 soldiers whatever the record held.
    panel->TableListCellWithSelected(one);
    EXPECT_FALSE(card->getLightbg()->isVisible());
    // The button is hidden and still there, so it can be shown again when he comes back.
    EXPECT_FALSE(card->getSoldierButton()->isVisible());
    EXPECT_EQ(std::string(card->getCapacityLabel()->getString()), panel->text("curMax", {"0", "110"}));
}

// Despite the name nothing is random: the answer is the lowest index whose entry is free.
TEST_F(EmbattleViewTest, TheFirstFreePositionAndARowsFlag) {
    openLoaded();
    // Position 1 holds general 1: the first free one is index 1; with all taken, 0.
    EXPECT_EQ(panel->getRandomIndexByobject(), 1);
    // The marks add up from case to case, as nothing resets the pool. With all six taken the
    // answer is 0, the same as for a free first place, so the number alone does not say whether
    // there is room.
    const struct {
        std::vector<int> taken;
        int first;
    } cases[] = {{{0, 1, 2}, 3}, {{0, 1, 2, 3, 4}, 5}, {{0, 1, 2, 3, 4, 5}, 0}};
    for (const auto& c : cases) {
        for (int i : c.taken)
            panel->setPool(i, -1);
        EXPECT_EQ(panel->getRandomIndexByobject(), c.first);
    }
    const int one = rowOfId(1);
    EmbattleGeneral* card = panel->getEmbGeneral(one);
    ASSERT_NE(card, nullptr);
    // The call sets the highlight of one row's card directly, here against the fact that the
    // general stands in the formation.
    panel->updateFlag(one, false);
    EXPECT_FALSE(card->getLightbg()->isVisible());
    panel->updateFlag(one, true);
    EXPECT_TRUE(card->getLightbg()->isVisible());
    panel->updateFlag(99, true); // no such row: nothing
}

// A card built for one general and reused for another shows the other's star, sort frame and type icon.
TEST_F(EmbattleViewTest, AReusedCardTakesTheLooksOfItsNewGeneral) {
    openLoaded();
    EmbattleGeneral* card = panel->getEmbGeneral(rowOfId(1));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getStarFrame(), "star_2.png");
    GeneralModel* other = general(3);
    // The changed record stands for a general unlike the first in quality, soldier type and
    // advancement, so each part of the card that failed to refresh would keep an old look.
    other->setTakeType(3);
    other->setAdvanceNum(0);
    card->refreshAlldata(other);
    // Type 103 is of quality 4 (the table), his soldiers cavalry.
    EXPECT_EQ(card->getStarFrame(), "star_4.png");
    EXPECT_EQ(card->getButtonFrame(), "icon_cavarly.png");
    EXPECT_EQ(card->getGeneralType(), 103);
    // No advancement: no icon, and the name sits at the icon's place minus (18, 13).
    EXPECT_FALSE(card->getAdvanceIcon()->isVisible());
    // The name moves when there is no icon beside it. Its place is worked out from the icon, so
    // the hidden icon must keep its position.
    EXPECT_FLOAT_EQ(card->getGeneralName()->getPositionX(), card->getAdvanceIcon()->getPositionX() - 18);
    EXPECT_FLOAT_EQ(card->getGeneralName()->getPositionY(), card->getAdvanceIcon()->getPositionY() - 13);
}

// A reused card has the soldier-type button of the general it now shows: one made for general 1
// (infantry) when it was built for general 2, whose type has no sort; none for general 2 when it was
// built for general 1.
TEST_F(EmbattleViewTest, AReusedCardMakesOrDropsTheSoldierTypeButtonForItsNewGeneral) {
    openLoaded();
    // The test rests on this: general 2 has a soldier type without a sort, hence no icon frame and
    // no button. If the data changed, the cases below would prove nothing.
    ASSERT_EQ(GeneralBar::iconFrameForSort(GeneralBar::sortOfSoldierType(general(2)->getTakeType())), "");
    const struct {
        int builtFor, reusedFor;
        bool button;
    } cases[] = {{2, 1, true}, {1, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reusedFor);
        EmbattleGeneral* card = panel->getEmbGeneral(rowOfId(c.builtFor));
        ASSERT_NE(card, nullptr);
        // Confirms how the card was built before it is reused, so the change below is known to
        // come from the refresh.
        ASSERT_EQ(card->getSoldierButton() != nullptr, c.builtFor == 1);
        card->refreshAlldata(general(c.reusedFor));
        XCustomButton* button = card->getSoldierButton();
        ASSERT_EQ(button != nullptr, c.button);
        if (!c.button) {
            EXPECT_EQ(card->getButtonFrame(), "");
            continue;
        }
        EXPECT_EQ(card->getButtonFrame(), "icon_infantry.png");
        EXPECT_TRUE(button->isVisible()) << "general 1 stands in the formation";
        // A button made late has to end up like one made with the card: at the place the layout
        // keeps for it, and under the root node rather than the card itself.
        EXPECT_EQ(button->getPosition(), card->getadustnode()->getPosition());
        EXPECT_EQ(button->getParent(), card->getChildByTag(EmbattleGeneral::kRootTag));
        // A later type change of the same general only changes the icon.
        card->changeSoldierTypeBtn(3);
        // Same pointer as before: the icon is changed on the existing button and no second one is
        // laid over it.
        EXPECT_EQ(card->getSoldierButton(), button);
        EXPECT_EQ(card->getButtonFrame(), "icon_cavarly.png");
    }
}

TEST_F(EmbattleViewTest, ATouchOffTheBarsIsNotClaimedAndADragMovesTheGeneral) {
    openLoaded();
    const int one = rowOfId(1);
    GeneralBar* bar = panel->getBarOfRow(one);
    ASSERT_NE(bar, nullptr);
    // On a free position of the board, away from every bar.
    const engine::Point free = panel->convertToWorldSpace(panel->getEmbattlebgPos(4)->getPosition());
    // Touches are given in world coordinates, which is why the points are converted from the panel
    // or from the hit node first.
    testsupport::touchBegan(1, free);
    // A touch on an empty place starts no drag, and its end must send nothing.
    EXPECT_FALSE(panel->isDragging());
    testsupport::touchEnded(1, free);
    EXPECT_EQ(game.countOf(EmbattleView::kMoveType), 0u);
    // On the bar's hit node, then dropped on the third front position.
    engine::Node* hit = bar->getHitNode();
    // The middle of the hit node, so that the touch lies on the bar whatever its size or anchor.
    const engine::Point start = hit->convertToWorldSpace(
        engine::Point(hit->getContentSize().width / 2, hit->getContentSize().height / 2));
    testsupport::touchBegan(2, start);
    ASSERT_TRUE(panel->isDragging());
    EXPECT_EQ(panel->getDraggedRow(), one);
    const engine::Point target = panel->convertToWorldSpace(panel->getEmbattlebgPos(2)->getPosition());
    // The finger moves before it is lifted, as in a real drag; the drop is judged by where it
    // ends.
    testsupport::touchMoved(2, target);
    testsupport::touchEnded(2, target);
    EXPECT_FALSE(panel->isDragging());
    EXPECT_EQ(general(1)->getpoIndex(), 3);
    EXPECT_EQ(panel->getPool(2), -1);
    EXPECT_EQ(panel->getPool(0), 0);
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 1));
    EXPECT_EQ(game.messagesOfType(EmbattleView::kMoveType)[0].paraNumber("PosId"), 3);
}

// A drag the system cancels drops nothing and sends nothing: the bar goes back to its position and the
// board's shade goes, so the window's close takes a road's tap again. A road's tap that the board takes
// is cancelled the same way.
TEST_F(EmbattleViewTest, ACancelledDragReturnsTheBarSendsNothingAndLeavesTheWindowsCloseLive) {
    // The guide layer lies above the window, and the shade shown during a drag is hung on it. A
    // shade left there would cover the window's close button.
    engine::RefPtr<engine::Layer> guideLayer(engine::Layer::create());
    engine::Director::sharedDirector()->getRunningScene()->addChild(guideLayer.get(), 10);
    global()->setGuideLayer(guideLayer.get());
    // Clears the global pointer when the test ends, also when an ASSERT leaves it early; the layer
    // itself belongs to this test.
    struct Unset {
        ~Unset() { global()->setGuideLayer(nullptr); }
    } unset;
    PopUpViewManager* manager = panels();
    // Opened through the window manager and not by the fixture's helper, since the test needs the
    // frame with its close button.
    EmbattleView::showWindow(1, 0, false);
    panel = EmbattleView::openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return panel->isBuilt() && !panel->isRequestPending(); }));
    settle();
    StyleCommon* frame = manager->getViewById(ViewIds::kEmbattle);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getCloseBtn(), nullptr);
    const int one = rowOfId(1);
    GeneralBar* bar = panel->getBarOfRow(one);
    ASSERT_NE(bar, nullptr);
    // A copy taken before the drag, to compare with once the bar has been moved and returned.
    const engine::Point home = bar->getPosition();
    engine::Node* hit = bar->getHitNode();
    const engine::Point start = hit->convertToWorldSpace(
        engine::Point(hit->getContentSize().width / 2, hit->getContentSize().height / 2));
    const engine::Point target = panel->convertToWorldSpace(panel->getEmbattlebgPos(2)->getPosition());
    // The drag uses the same finger number as a road's tap, so a drag that did not end properly
    // would get in the way of the taps further down.
    const int finger = RoadTouch::kFinger;
    testsupport::touchBegan(finger, start);
    ASSERT_TRUE(panel->isDragging());
    ASSERT_NE(guideLayer->getChildByTag(Shade::kTag), nullptr);
    testsupport::touchMoved(finger, target);
    // The bar must really have left its place, or finding it there after the cancel would say
    // nothing.
    ASSERT_NE(bar->getPosition(), home);
    testsupport::touchCancelled(finger, target);
    EXPECT_FALSE(panel->isDragging());
    EXPECT_EQ(guideLayer->getChildByTag(Shade::kTag), nullptr);
    EXPECT_EQ(bar->getPosition(), home);
    // Neither record nor pool has changed: entry 0 is still taken and entry 2, over which the
    // finger was, is still free.
    EXPECT_EQ(general(1)->getpoIndex(), 1);
    EXPECT_EQ(panel->getPool(0), -1);
    EXPECT_EQ(panel->getPool(2), 2);
    // The road's tap on something under the bar: the board claims it, and the road cancels it.
    engine::RefPtr<engine::Node> under(engine::Node::create());
    under->setContentSize(engine::Size(2, 2));
    // The node is 2 by 2 points and is set back by 1 on both axes, so its middle falls exactly on
    // the bar's touch point.
    under->setPosition(start - engine::Point(1, 1));
    engine::Director::sharedDirector()->getRunningScene()->addChild(under.get());
    // The tap reports false because the board took the touch in place of the node. The cancel that
    // follows must end the drag it started.
    EXPECT_FALSE(RoadTouch::tap(under.get(), nullptr, nullptr));
    under->removeFromParent();
    EXPECT_FALSE(panel->isDragging());
    EXPECT_EQ(guideLayer->getChildByTag(Shade::kTag), nullptr);
    settle();
    EXPECT_EQ(game.countOf(EmbattleView::kMoveType), 0u);
    // Nothing is left over the window: its close takes the road's tap.
    EXPECT_TRUE(RoadTouch::tap(frame->getCloseBtn(), frame, nullptr));
    // The manager forgetting the window shows that the tap reached the button.
    ASSERT_TRUE(pumpUntil([&] { return manager->getViewById(ViewIds::kEmbattle) == nullptr; }));
    panel = nullptr;
    guideLayer->removeFromParent();
}

TEST_F(EmbattleViewTest, TheHelpTipClaimsEveryTouchAndGoesOnItsEnd) {
    // The reference keeps the tip alive after it leaves the popup, so that its parent can still be
    // read at the end.
    engine::RefPtr<EmbattleTip> tip(EmbattleTip::create());
    ASSERT_NE(tip.get(), nullptr);
    ASSERT_NE(tip->getLine(3), nullptr);
    EXPECT_EQ(std::string(tip->getLine(2)->getString()), panelText("embattleMess2"));
    popup->addChild(tip.get());
    // A point in the corner of the screen: the tip doesn't need to be hit on its text to go away.
    testsupport::touchBegan(3, engine::Point(1, 1));
    testsupport::touchEnded(3, engine::Point(1, 1));
    EXPECT_EQ(tip->getParent(), nullptr);
}

// The long-press hint shows its layout member at its kept point (nothing moves that point) with its tip.
TEST_F(EmbattleViewTest, TheLongPressHintShowsItsMemberAndTip) {
    openLoaded();
    engine::Node* hint = panel->getLongClickSprite();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());
    // Moved away on purpose, so the test can tell that showing the hint puts it back at its kept
    // point, (0, 0).
    hint->setPosition(engine::Point(300, 200));
    panel->updateSprite();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FLOAT_EQ(hint->getPosition().x, 0);
    EXPECT_FLOAT_EQ(hint->getPosition().y, 0);
    EXPECT_EQ(panel->getLastTip(), "longClick");
}

// The unscheduled guide step points (kind 7, step 19) at the formation window's close button, and at
// nothing while the window is not open.
TEST_F(EmbattleViewTest, TheCloseStepPointsAtTheWindowsCloseButton) {
    // The leading colons are needed: the variable has the same name as the function and already
    // hides it in its own initialiser.
    NewIndexController* guide = ::guide();
    openLoaded();
    // The panel is open here, but directly in the popup and not in a window, so there is no close
    // button to point at and the step stays 0.
    panel->pointclose(0);
    EXPECT_EQ(guide->getPointerStep(), 0);
    EmbattleView::showWindow(1, 0, false);
    PopUpViewManager* manager = panels();
    StyleCommon* frame = manager->getViewById(ViewIds::kEmbattle);
    ASSERT_NE(frame, nullptr);
    XCustomButton* close = frame->getCloseBtn();
    ASSERT_NE(close, nullptr);
    panel->pointclose(0);
    EXPECT_EQ(guide->getPointerStep(), 19);
    EXPECT_EQ(guide->getPointerDirection(), 7);
    engine::Layer* guideLayer = global()->getGuideLayer();
    // The pointer hangs on the guide layer when one is set and on the running scene otherwise, so
    // it is looked for in the same order.
    engine::Node* holder = guideLayer ? static_cast<engine::Node*>(guideLayer)
                                      : engine::Director::sharedDirector()->getRunningScene();
    ASSERT_NE(holder, nullptr);
    engine::Node* pointer = holder->getChildByTag(111);
    ASSERT_NE(pointer, nullptr);
    // The button's position is relative to its parent; converted to the world it can be compared
    // with the pointer's.
    const engine::Point at = close->getParent()->convertToWorldSpace(close->getPosition());
    EXPECT_FLOAT_EQ(pointer->getPosition().x, at.x);
    EXPECT_FLOAT_EQ(pointer->getPosition().y, at.y);
    // The manager outlives the test, so the window is closed here.
    manager->close(ViewIds::kEmbattle);
}

// A drop on his own position swaps him with himself: the bar stays and the position is told again.
TEST_F(EmbattleViewTest, ADropOnHisOwnPositionTellsItAgain) {
    openLoaded();
    const int one = rowOfId(1);
    // Entry 0 is taken by the very general who is dropped, so this goes the way of a swap and not
    // of a move to a free place.
    panel->dropRowAt(one, panel->getEmbattlebgPos(0)->getPosition());
    EXPECT_EQ(general(1)->getpoIndex(), 1);
    EXPECT_EQ(general(1)->getGeneralState(), GeneralModel::kStateFormation);
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 1));
    const auto sent = game.messagesOfType(EmbattleView::kMoveType)[0];
    EXPECT_EQ(sent.paraNumber("GeneralId"), 1);
    EXPECT_EQ(sent.paraNumber("PosId"), 1);
    EXPECT_EQ(sent.paraNumber("SoldierType"), -1) << "a swap names no soldier type";
    EXPECT_EQ(panel->getBarOfRow(one)->getPosition().x, panel->getEmbattlebgPos(0)->getPosition().x);
    EXPECT_EQ(panel->getPool(0), -1);
}

// With capacity 55 (factor 1) and 100 free soldiers, the general put in takes 55 and his type keeps 45.
TEST_F(EmbattleViewTest, ThePutInLeavesTheRestOnHisSoldierType) {
    // Set before the panel opens. Capacity is now 55 x 1 = 55, less than the 100 free, so here the
    // capacity is the limit and not the supply.
    player()->setGeneralFactor(1);
    openLoaded();
    SoldierBase* infantry = EmbattleView::getSoldierInfo(1);
    ASSERT_NE(infantry, nullptr);
    // A value that is plainly wrong beforehand: finding 45 later, 100 - 55, proves that the put-in
    // wrote the number rather than that it was there already.
    infantry->setsoldierNum(7);
    panel->TableListCellWithSelected(rowOfId(2));
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 1));
    EXPECT_EQ(general(2)->getTakeNum(), 55);
    EXPECT_EQ(infantry->getsoldierNum(), 45);
    EXPECT_EQ(EmbattleView::getSoldierInfo(4), nullptr) << "a type the player does not own";
}

TEST_F(EmbattleViewTest, ARowTapPlaysTheClickOnce) {
    openLoaded();
    // Counts the click among the sound requests recorded so far. The record is not emptied here,
    // so the test compares with the count before the tap.
    auto played = [] {
        int n = 0;
        for (const auto& r : engine::AudioEngine::sharedEngine()->getRequests())
            n += r.op == engine::AudioEngine::Op::PlayEffect && r.path.find("S_022") != std::string::npos;
        return n;
    };
    const int before = played();
    panel->TableListCellWithSelected(nullptr, rowOfId(2));
    EXPECT_EQ(played(), before + 1);
}

// The task guide's hand on the first free card goes with the accepted put-in, though no row is shown
// again (one soldier type: no choice opens).
TEST_F(EmbattleViewTest, TheAcceptedPutInRemovesTheTaskGuidesHand) {
    // The layer is a child of the popup, which the panel shares, and is also set as the global
    // guide layer, on which the hand is placed.
    engine::Layer* guideLayer = engine::Layer::create();
    popup->addChild(guideLayer);
    global()->setGuideLayer(guideLayer);
    openLoaded();
    TaskIndexController* task = Singleton<TaskIndexController>::instance();
    task->setNumbyTag("markflag", 100);
    task->setNumbyTag("t_tag", 102);
    panel->PointGeneralIcon();
    auto hand = [guideLayer] { return guideLayer->getChildByTag(TaskIndexController::kTaskHandTag); };
    // The hand must be there first, or its absence after the reply would prove nothing.
    ASSERT_NE(hand(), nullptr);
    panel->TableListCellWithSelected(rowOfId(2));
    // A refused put-in would leave the step undone, so the hand must not go with the tap alone.
    EXPECT_NE(hand(), nullptr) << "the hand stays until the reply";
    ASSERT_TRUE(settled(EmbattleView::kMoveType, 1));
    EXPECT_EQ(hand(), nullptr);
    // The global pointer is cleared before the popup and the layer in it are taken down.
    global()->setGuideLayer(nullptr);
}

namespace {
// The server's formation with general 1 on position one and general 2 on position two (0: out of it),
// each in it leading his soldiers (150 and 100); general 3 assists.
std::string serverFormation(int one, int two) {
    // One general's record. Outside the formation the server names position 8, off the board,
    // rather than 0. The state is 1 for in the formation, 2 for idle and 3 for assisting.
    auto base = [](int id, int type, int level, int position, int state) {
        return "\"" + std::to_string(id) + "\":{\"GeneralType\":\"" + std::to_string(type) +
               "\",\"GeneralLevel\":\"" + std::to_string(level) + "\",\"LeaderValue\":\"55\",\"PosId\":\"" +
               std::to_string(position ? position : 8) + "\",\"GeneralState\":\"" + std::to_string(state) +
               "\",\"TakeType\":\"1\"}";
    };
    // One army's record. It is written for a general in the formation and left out for the others,
    // so (3, 0) gives general 1 at position 3 with 150 soldiers and no entry for general 2.
    auto army = [](int id, int position, int soldiers) {
        return "\"" + std::to_string(id) + "\":{\"generalPosId\":\"" + std::to_string(position) +
               "\",\"soldierNum\":\"" + std::to_string(soldiers) + "\",\"soldierType\":\"1\"}";
    };
    std::string armies;
    if (one) armies += army(1, one, 150);
    // The comma is added when an army already stands before this one, which keeps the text valid
    // JSON for general 2 alone.
    if (two) armies += (armies.empty() ? "" : ",") + army(2, two, 100);
    return "{\"GeneralBases\":{" + base(1, 101, 12, one, one ? 1 : 2) + "," +
           base(2, 102, 20, two, two ? 1 : 2) + "," + base(3, 103, 8, 0, 3) + "},\"GeneralArmys\":{" +
           armies + "},\"Soldier0\":\"250\",\"SoldierLevel\":{\"1\":\"2\"}}";
}
} // namespace

// The put-in carries what it changed and the general it is for. A tap while it is out (another put-in,
// turned away) or after its time-out (an assisting general: only his tip) moves the selected row; the
// answer still acts on general 2 alone, and a refusal gives back his change alone.
TEST_F(EmbattleViewTest, APutInEndsOnItsOwnGeneralWhateverIsTappedMeanwhile) {
    // Each timing combines two things: whether the answer refuses, and whether it comes before or
    // after the request's time-out. The four endings are told apart by these two flags.
    for (const testsupport::ReplyTiming& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(c.name);
        if (panel) panel->removeFromParent();
        loadRoster();
        // Scripted anew in each pass, since a pass with a time-out replaces the load reply by a
        // formation with two generals.
        game.accept(EmbattleView::kLoadType,
                    fileText(std::string(VELMO_TEST_DATA) + "/formation/embattle_load.json"));
        openLoaded();
        if (c.refused)
            game.refuse(EmbattleView::kMoveType, "no");
        else
            game.clearScript(EmbattleView::kMoveType);
        // The three counts are taken after the panel has loaded, so that what follows is measured
        // from this pass alone.
        const std::size_t moves = game.countOf(EmbattleView::kMoveType);
        const std::size_t told = game.countOf(EmbattleView::kSoldierType);
        const std::size_t loads = game.countOf(EmbattleView::kLoadType);
        game.holdReplies(true);
        panel->TableListCellWithSelected(rowOfId(2));
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(EmbattleView::kMoveType) == moves + 1; }));
        ASSERT_EQ(general(2)->getpoIndex(), 2);
        if (c.afterTimeOut) {
            // One second past the limit. The panel gives the put-in up by itself, while the answer
            // is still held.
            stepSeconds(BaseView::requestTimeout() + 1);
            // Unanswered: given back.
            EXPECT_EQ(general(2)->getGeneralState(), GeneralModel::kStateIdle);
            EXPECT_EQ(panel->getBarOfRow(rowOfId(2)), nullptr);
            EXPECT_EQ(panel->getPool(1), 1);
            // No request is out any more, so an idle general would be sent as a new put-in. An
            // assisting one moves the selected row without sending anything.
            general(3)->setGeneralState(GeneralModel::kStateAssist);
            panel->TableListCellWithSelected(rowOfId(3));
            EXPECT_EQ(panel->getLastTip(), "haveassistGeneral");
            // The server had it after all: its formation is asked for when the late answer comes.
            game.accept(EmbattleView::kLoadType, serverFormation(1, 2));
        } else {
            panel->TableListCellWithSelected(rowOfId(3));
            EXPECT_EQ(general(3)->getGeneralState(), GeneralModel::kStateIdle) << "turned away, given back";
            EXPECT_EQ(panel->getBarOfRow(rowOfId(3)), nullptr);
        }
        EXPECT_EQ(game.countOf(EmbattleView::kMoveType), moves + 1);
        game.holdReplies(false);
        // Exactly one answer was held, which confirms that the second tap never reached the
        // server.
        EXPECT_EQ(game.releaseHeld(), 1u);
        // A late acceptance finds a panel that has already undone the put-in. It doesn't redo it
        // from memory but loads the formation again.
        if (!c.refused && c.afterTimeOut) {
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(EmbattleView::kLoadType) == loads + 1; }));
        }
        // An acceptance in time goes the usual way, with the soldiers reported next and no new
        // load.
        if (!c.refused && !c.afterTimeOut) {
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(EmbattleView::kSoldierType) == told + 1; }));
        }
        settle();
        const int two = rowOfId(2);
        const int three = rowOfId(3);
        if (c.refused) {
            EXPECT_EQ(general(2)->getGeneralState(), GeneralModel::kStateIdle);
            EXPECT_EQ(general(2)->getpoIndex(), 0);
            EXPECT_EQ(panel->getBarOfRow(two), nullptr);
            EXPECT_EQ(panel->getPool(1), 1);
            EXPECT_EQ(game.countOf(EmbattleView::kSoldierType), told);
            // A refusal that comes late agrees with what the panel has already given back, so no
            // load is needed either.
            EXPECT_EQ(game.countOf(EmbattleView::kLoadType), loads);
        } else {
            EXPECT_EQ(general(2)->getGeneralState(), GeneralModel::kStateFormation);
            EXPECT_EQ(general(2)->getpoIndex(), 2);
            // Both accepted endings reach 100 soldiers by different ways: in time he takes the 100
            // that are free, late the number comes with the reloaded army.
            EXPECT_EQ(general(2)->getTakeNum(), 100);
            ASSERT_NE(panel->getBarOfRow(two), nullptr);
            EXPECT_EQ(panel->getBarOfRow(two)->getTaken(), 100);
            EXPECT_EQ(panel->getPool(1), -1);
        }
        if (!c.refused && !c.afterTimeOut) {
            EXPECT_EQ(game.messagesOfType(EmbattleView::kSoldierType).back().paraNumber("GeneralId"), 2);
        }
        // General 3, tapped, stays out of the formation, and general 1 keeps his position.
        EXPECT_NE(general(3)->getGeneralState(), GeneralModel::kStateFormation);
        EXPECT_EQ(panel->getBarOfRow(three), nullptr);
        EXPECT_EQ(general(1)->getpoIndex(), 1);
        EXPECT_EQ(panel->getPool(0), -1);
        // General 1 alone after a refusal, generals 1 and 2 after an acceptance.
        EXPECT_EQ(panel->getFormationCount(), c.refused ? 1 : 2);
        EXPECT_FALSE(panel->isRequestPending());
        game.clearScript(EmbattleView::kMoveType);
    }
}

// A tab switch drops the page's move (or its load): the page gives back what it changed, the dropped
// answer reaches nothing, and when the page comes back it asks for the formation the answer would have
// brought.
TEST_F(EmbattleViewTest, ATabSwitchGivesTheMoveBackAndTheFormationIsAskedForWhenThePageComesBack) {
    // The actions look up their rows when they run, because the panel and its list are new in each
    // pass. The last two numbers are 0 for a general out of the formation, although the server's
    // text gives 8 for him.
    const struct {
        const char* name;
        std::function<void()> act; // null: the load is what is out
        std::string server;        // the formation the page finds when it comes back
        int oneAtLast, twoAtLast;  // the positions of generals 1 and 2 then
    } cases[] = {
        {"a put-in from the list", [&] { panel->TableListCellWithSelected(rowOfId(2)); },
         serverFormation(1, 2), 1, 2},
        {"a take-out from the list", [&] { panel->TableListCellWithSelected(rowOfId(1)); },
         serverFormation(0, 0), 0, 0},
        {"a drop on a free position",
         [&] { panel->dropRowAt(rowOfId(1), panel->getEmbattlebgPos(2)->getPosition()); },
         serverFormation(3, 0), 3, 0},
        {"the load", nullptr, serverFormation(1, 2), 1, 2},
    };
    PopUpViewManager* manager = panels();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->removeAllView();
        settle();
        loadRoster();
        game.accept(EmbattleView::kLoadType,
                    fileText(std::string(VELMO_TEST_DATA) + "/formation/embattle_load.json"));
        const std::size_t loads = game.countOf(EmbattleView::kLoadType);
        // For the load case the reply must be held before the window opens, as opening it sends
        // the request.
        if (!c.act) game.holdReplies(true);
        EmbattleView::showWindow(1, 0, false);
        auto* tab = dynamic_cast<xTab*>(manager->getPanelById(ViewIds::kEmbattle));
        ASSERT_NE(tab, nullptr);
        panel = EmbattleView::openPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(EmbattleView::kLoadType) == loads + 1; }));
        if (c.act) {
            ASSERT_TRUE(pumpUntil([&] { return panel->isBuilt() && !panel->isRequestPending(); }));
            const std::size_t moves = game.countOf(EmbattleView::kMoveType);
            // For the other cases the load has to be answered first; from here on the action's own
            // reply is held.
            game.holdReplies(true);
            c.act();
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(EmbattleView::kMoveType) == moves + 1; }));
        }
        // Switching to the second tab while the request is out is the event under test.
        tab->clickLabelHadler(tab->getTabBtnByIndex(1));
        ASSERT_EQ(tab->getCurrentIndex(), 1);
        // Given back at once.
        EXPECT_FALSE(panel->isRequestPending());
        // With the load dropped the panel was never built, so the checks on pool and bars below
        // are left to the other cases.
        EXPECT_EQ(panel->isBuilt(), c.act != nullptr);
        // True for the load case too: the roster read at the start already has general 1 on
        // position 1.
        EXPECT_EQ(general(1)->getGeneralState(), GeneralModel::kStateFormation);
        EXPECT_EQ(general(1)->getpoIndex(), 1);
        EXPECT_EQ(general(2)->getGeneralState(), GeneralModel::kStateIdle);
        if (c.act) {
            EXPECT_EQ(panel->getPool(0), -1);
            EXPECT_EQ(panel->getPool(1), 1);
            EXPECT_EQ(panel->getPool(2), 2);
            ASSERT_NE(panel->getBarOfRow(rowOfId(1)), nullptr);
            EXPECT_EQ(panel->getBarOfRow(rowOfId(2)), nullptr);
        }
        // The dropped answers reach nothing.
        const std::size_t told = game.countOf(EmbattleView::kSoldierType);
        // Set while the other tab is shown, so the load on coming back finds what the server holds
        // after the move it did receive.
        game.accept(EmbattleView::kLoadType, c.server);
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        // An accepted put-in would normally report its soldiers next. No such message may come
        // from an answer that was dropped.
        EXPECT_EQ(game.countOf(EmbattleView::kSoldierType), told);
        EXPECT_EQ(general(1)->getpoIndex(), 1);
        EXPECT_EQ(general(2)->getGeneralState(), GeneralModel::kStateIdle);
        EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading()) << "the page's spinner went with it";
        // Back on the page: the formation as the server has it.
        tab->clickLabelHadler(tab->getTabBtnByIndex(0));
        // Two loads in this pass: the one at opening and the one on coming back.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(EmbattleView::kLoadType) == loads + 2; }));
        ASSERT_TRUE(pumpUntil([&] { return panel->isBuilt() && !panel->isRequestPending(); }));
        settle();
        // The end state follows the server, not the panel's undoing: after the take-out general 1
        // is gone, though the panel had put him back in the meantime.
        EXPECT_EQ(general(1)->getpoIndex(), c.oneAtLast);
        EXPECT_EQ(general(2)->getpoIndex(), c.twoAtLast);
        EXPECT_EQ(panel->getBarOfRow(rowOfId(1)) != nullptr, c.oneAtLast != 0);
        EXPECT_EQ(panel->getBarOfRow(rowOfId(2)) != nullptr, c.twoAtLast != 0);
        // Once more: nothing was dropped, nothing is asked.
        tab->clickLabelHadler(tab->getTabBtnByIndex(1));
        // The page asks again because a request was dropped, not because it is shown. A mark that
        // was not cleared by the load would show here as a third one.
        tab->clickLabelHadler(tab->getTabBtnByIndex(0));
        settle();
        EXPECT_EQ(game.countOf(EmbattleView::kLoadType), loads + 2);
    }
    // The reference goes first, so that removing the views leaves nothing for the teardown to take
    // out.
    panel = nullptr;
    manager->removeAllView();
}
