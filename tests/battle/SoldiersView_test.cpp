/*
 * Checks the view that draws a formation as sprites in one batch: where each soldier stands, how
 * many are drawn, and which frame they show for a type, face and state. The place cases call the
 * static positionOf on a hand-made dictionary, while the other tests build a view through made()
 * and reach its sprites by tag. Frames are compared by name through the shared sprite frame cache.
 * Two tests lay their own position table over the shipped one with shadow(), which has to come
 * before the view is made. Tests that let time pass first add the view to a running scene and then
 * step frames.
 */
#include "battle/BattleTest.h"
#include "battle/view/SoldiersView.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"

namespace {

// Stores the numbers as strings, the form the position table uses, so positionOf reads this
// dictionary as it would read an entry of the table.
engine::Dictionary* faceOf(int x, int y, int rowX, int rowY, int colX, int colY) {
    engine::Dictionary* d = engine::Dictionary::create();
    const std::pair<const char*, int> values[] = {{"initX", x},         {"initY", y},
                                                  {"offsetRowX", rowX}, {"offsetRowY", rowY},
                                                  {"offsetColX", colX}, {"offsetColY", colY}};
    for (const auto& [key, value] : values)
        d->setObject(engine::String::create(std::to_string(value)), key);
    return d;
}

// i is the soldier's index in the formation, row the number of soldiers in a line, and x and y the
// expected place.
struct PlaceCase {
    int i, row;
    float x, y;
};

// Needs no battle fixture, since positionOf is static and works from its arguments alone.
class SoldierPlaces : public ::testing::TestWithParam<PlaceCase> {};

// Start (10, 5), a step of (-20, 12) along a line and (18, 14) from one line to the next.
TEST_P(SoldierPlaces, LinesOfRowSoldiers) {
    const PlaceCase& c = GetParam();
    engine::RefPtr<engine::Dictionary> face(faceOf(10, 5, -20, 12, 18, 14));
    const engine::Point p = SoldiersView::positionOf(c.i, c.row, face.get());
    EXPECT_FLOAT_EQ(p.x, c.x) << c.i;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.i;
}

// Soldier 3 is the case that shows what row does: with three to a line it starts the second line
// at (28, 19), with four it still closes the first at (-50, 41).
INSTANTIATE_TEST_SUITE_P(CountsAndRows, SoldierPlaces,
                         ::testing::Values(PlaceCase{0, 3, 10, 5}, PlaceCase{1, 3, -10, 17},
                                           PlaceCase{2, 3, -30, 29}, PlaceCase{3, 3, 28, 19},
                                           PlaceCase{4, 3, 8, 31}, PlaceCase{8, 3, 6, 57},
                                           PlaceCase{3, 4, -50, 41}, PlaceCase{4, 4, 28, 19},
                                           // A row of 0 counts as 1: every soldier starts a line.
                                           PlaceCase{0, 0, 10, 5}, PlaceCase{2, 0, 46, 33},
                                           PlaceCase{2, 1, 46, 33}));

class SoldiersViewTest : public BattleTest {
protected:
    engine::RefPtr<SoldiersView> made(int type, int face, int state) {
        engine::RefPtr<SoldiersView> view(SoldiersView::create());
        view->initWithTypeFaceAndState(type, face, state);
        return view;
    }
    // Null when the view has no batch or no sprite carries the tag. Asking for the index just past
    // the last soldier therefore shows that no extra one was drawn.
    engine::Sprite* soldier(SoldiersView* view, int i) {
        return view->getBatch() ? dynamic_cast<engine::Sprite*>(
                                      view->getBatch()->getChildByTag(SoldiersView::kSpriteTagBase + i))
                                : nullptr;
    }
    // Also false when the frame is not in the cache, so a wrong or unloaded frame name fails the
    // expectation instead of passing unnoticed.
    bool shows(engine::Sprite* sprite, const std::string& frame) {
        engine::SpriteFrame* f = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        return f && sprite && sprite->isFrameDisplayed(f);
    }
};

TEST_F(SoldiersViewTest, NineSoldiersInLinesOfThreeTaggedInOrder) {
    engine::RefPtr<SoldiersView> view = made(11, 2, 1);
    ASSERT_NE(view->getBatch(), nullptr);
    EXPECT_EQ(view->getSoldierCount(), 9);
    // The faces of a type are keyed by their number as text, beside showSum and row.
    engine::Dictionary* face =
        dynamic_cast<engine::Dictionary*>(SoldiersView::entryOf(11)->objectForKey("2"));
    for (int i = 0; i < 9; ++i) {
        engine::Sprite* s = soldier(view.get(), i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->getPosition().x, SoldiersView::positionOf(i, 3, face).x) << i;
        EXPECT_TRUE(shows(s, "B_011_S_2.png")) << i;
        EXPECT_FALSE(s->isFlipX());
    }
    EXPECT_EQ(soldier(view.get(), 9), nullptr);
}

TEST_F(SoldiersViewTest, AMirroredTypeDrawsFaceFiveAsFaceOneFlippedButWalksUnflipped) {
    // Standing, face 5 of this type borrows the picture of face 1 and flips it. Walking, the same
    // face uses the frames of face 2 as they are, so the flip has to be taken back when the state
    // changes.
    engine::RefPtr<SoldiersView> view = made(105, 5, 1);
    engine::Sprite* s = soldier(view.get(), 0);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shows(s, "B_105_S_1.png"));
    EXPECT_TRUE(s->isFlipX());
    view->changeStateToWalk(5);
    EXPECT_FALSE(s->isFlipX());
    // No frame has been stepped yet, and the sprite already shows frame 6 of the walk. The
    // animation itself begins with frame 1 once the clock runs, as the formation test below shows.
    EXPECT_TRUE(shows(s, "B_105_W_2/B_105_W_2_6.png"));
    EXPECT_NE(s->getActionByTag(SoldiersView::kActionTag), nullptr);
    // Going back to a stand has to remove the tagged action as well as change the frame, or the
    // walk would draw over the still picture at the next step.
    view->standByFace(3);
    EXPECT_EQ(s->getActionByTag(SoldiersView::kActionTag), nullptr);
    EXPECT_TRUE(shows(s, "B_105_S_3.png"));
    EXPECT_FALSE(s->isFlipX());
}

// One animation a formation, on its first soldier: every soldier shows its frame, frame by frame.
TEST_F(SoldiersViewTest, TheWholeFormationWalksInStepWithItsFirstSoldier) {
    engine::RefPtr<SoldiersView> view = made(11, 2, 1);
    // Actions advance only for nodes in the running scene; outside it the stepped frames would
    // leave the walk where it is.
    runEmptyScene()->addChild(view.get());
    view->changeStateToWalk(2);
    engine::Sprite* first = soldier(view.get(), 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getActionByTag(SoldiersView::kActionTag), nullptr);
    // The first step starts the clock on frame 1; two steps of 0.15 s later it shows frame 3.
    const std::pair<int, const char*> steps[] = {{1, "B_011_W_2/B_011_W_2_1.png"},
                                                 {2, "B_011_W_2/B_011_W_2_3.png"}};
    for (const auto& [frames, frame] : steps) {
        stepFrames(frames, frames == 1 ? 0.0f : 0.15f);
        EXPECT_TRUE(shows(first, frame)) << frame;
        // Starts at 1 because the first soldier has just been checked. The others must follow it
        // on the same frame, not one step later.
        for (int i = 1; i < view->getSoldierCount(); ++i)
            EXPECT_TRUE(shows(soldier(view.get(), i), frame)) << frame << ", soldier " << i;
    }
    view->standByFace(2);
    EXPECT_EQ(first->getActionByTag(SoldiersView::kActionTag), nullptr);
    for (int i = 0; i < view->getSoldierCount(); ++i)
        EXPECT_TRUE(shows(soldier(view.get(), i), "B_011_S_2.png")) << i;
}

TEST_F(SoldiersViewTest, OtherTypesKeepTheirFaceAndWalkFaceTwoOffTheDiagonal) {
    engine::RefPtr<SoldiersView> view = made(12, 5, 1);
    engine::Sprite* s = soldier(view.get(), 0);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shows(s, "B_012_S_5.png"));
    EXPECT_FALSE(s->isFlipX());
    // Face 7 has no walk of its own here and takes the frames of face 2, while face 6, asked for
    // next, uses its own.
    view->changeStateToWalk(7);
    EXPECT_TRUE(shows(s, "B_012_W_2/B_012_W_2_6.png"));
    view->changeStateToWalk(6);
    EXPECT_TRUE(shows(s, "B_012_W_6/B_012_W_6_6.png"));
    // State 3 is the strike, whose frames have an A in the name where the walk has a W and the
    // stand an S.
    view->updateByFaceAndState(1, 3, 1);
    EXPECT_TRUE(shows(s, "B_012_A_1/B_012_A_1_6.png"));
    // A face past 8 changes nothing.
    view->updateByFaceAndState(9, 1, 1);
    // Face and state are still those of the strike, so the refused call stored neither value,
    // although its state of 1 was valid by itself.
    EXPECT_EQ(view->getFace(), 1);
    EXPECT_EQ(view->getState(), 3);
}

TEST_F(SoldiersViewTest, ATypeMissingFromTheTableDrawsNoSoldiers) {
    // A type without an entry gives a usable view with a count of 0, so a caller can go on using
    // it.
    engine::RefPtr<SoldiersView> unknown = made(999, 2, 1);
    EXPECT_EQ(unknown->getSoldierCount(), 0);
}

TEST_F(SoldiersViewTest, AFaceMissingFromTheTableDrawsNoneAndARowOfZeroCountsAsOne) {
    // The table must be in place before made() reads it. It knows only type 11 with face 2, asks
    // for three soldiers and gives no offsets.
    shadow("1024_768/config/battle/soldierPositionCfg.plist",
           "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>B_011</key><dict><key>showSum</key>"
           "<string>3</string><key>row</key><string>0</string><key>2</key><dict><key>initX</key><string>1"
           "</string></dict></dict></dict></plist>");
    engine::RefPtr<SoldiersView> noFace = made(11, 3, 1);
    EXPECT_EQ(noFace->getSoldierCount(), 0);
    engine::RefPtr<SoldiersView> rowZero = made(11, 2, 1);
    EXPECT_EQ(rowZero->getSoldierCount(), 3);
    // With a row of 0 taken as 1, soldier 2 starts the third line, but the missing offsets count
    // as 0 and leave it at initX, which is 1.
    EXPECT_EQ(soldier(rowZero.get(), 2)->getPosition().x, 1);
}

// The batch starts with room for 60 and grows: a formation of 61 draws 61. A table that asks for more
// than any formation holds draws the most the view builds, never a count that would never end.
TEST_F(SoldiersViewTest, AFormationPastSixtyDrawsEverySoldierUpToTheBound) {
    // Writes one type with face 2 only and no offsets, since these cases look at the number of
    // soldiers and not at their places.
    auto entry = [](const char* type, const char* showSum) {
        return std::string("<key>") + type + "</key><dict><key>showSum</key><string>" + showSum +
               "</string><key>row</key><string>3</string><key>2</key><dict><key>initX</key><string>1"
               "</string></dict></dict>";
    };
    shadow("1024_768/config/battle/soldierPositionCfg.plist",
           "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entry("B_011", "61") +
               entry("B_012", "2147483647") + "</dict></plist>");
    const struct {
        int type;
        int drawn;
    } cases[] = {{11, 61}, {12, SoldiersView::kMostSoldiers}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        engine::RefPtr<SoldiersView> view = made(c.type, 2, 1);
        ASSERT_NE(view->getBatch(), nullptr);
        EXPECT_EQ(view->getSoldierCount(), c.drawn);
        // Tags count from 0, so for 61 soldiers index 60 must exist and index 61 must not. The
        // pair shows that the sprites really drawn match the count the view reports.
        EXPECT_NE(soldier(view.get(), c.drawn - 1), nullptr);
        EXPECT_EQ(soldier(view.get(), c.drawn), nullptr);
    }
}

} // namespace

// A stand shows the same still frame, places and flip on every soldier, and no animation, whatever was
// shown before it: the same stand again, or one after a walk or a strike that changed the frames.
TEST_F(SoldiersViewTest, AStandShowsItsStillWhateverCameBefore) {
    // One call of updateByFaceAndState and the time that passes after it. With 0 steps the next
    // call comes before the new state has been drawn for a single frame.
    struct Call {
        int face;
        int state; // 1 stand, 2 walk, 3 strike
        int steps; // frames of 0.15 s stepped after it
    };
    // A history of calls and the stand it has to end in. The face of the first call is also the
    // one the view is made with, so that call already repeats a stand.
    struct Case {
        const char* what;
        int type;
        std::vector<Call> calls; // the last one is the stand looked at
        const char* still;
        bool flipped;
    };
    // The strike is stepped for 8 frames, 1.2 s in all, before the stands that follow it, while
    // the walk that has just begun gets none and is cut off at its start.
    const Case cases[] = {
        {"the same stand twice", 11, {{2, 1, 0}, {2, 1, 0}}, "B_011_S_2.png", false},
        {"a stand again after a walk", 11, {{2, 1, 0}, {2, 2, 3}, {2, 1, 0}}, "B_011_S_2.png", false},
        {"a stand again after a strike",
         12,
         {{1, 1, 0}, {1, 3, 8}, {1, 1, 1}, {1, 1, 0}},
         "B_012_S_1.png",
         false},
        {"a stand again after a walk begun", 12, {{6, 1, 1}, {6, 2, 0}, {6, 1, 0}}, "B_012_S_6.png", false},
        {"mirrored, then another face", 105, {{5, 1, 0}, {5, 1, 2}, {3, 1, 0}}, "B_105_S_3.png", false},
        {"another face, then mirrored", 105, {{3, 1, 0}, {5, 1, 0}, {5, 1, 0}}, "B_105_S_1.png", true},
    };
    engine::Scene* scene = runEmptyScene();
    for (const Case& c : cases) {
        // A new view for each case, so that no frame or flip left by one history can help or hurt
        // the next.
        engine::RefPtr<SoldiersView> view = made(c.type, c.calls.front().face, 1);
        scene->addChild(view.get());
        stepFrames(1, 0);
        for (const Call& call : c.calls) {
            view->updateByFaceAndState(call.face, call.state, call.state == 2 ? -1 : 1);
            stepFrames(call.steps, 0.15f);
        }
        // The places are looked up under the transformed face and not the one asked for, because a
        // mirrored type draws some faces from another face's entry.
        engine::Dictionary* places =
            dynamic_cast<engine::Dictionary*>(SoldiersView::entryOf(c.type)->objectForKey(
                std::to_string(view->faceTransform(c.calls.back().face))));
        ASSERT_NE(places, nullptr) << c.what;
        const int row = SoldiersView::entryOf(c.type)->valueForKey("row")->intValue();
        // Without a second soldier the loop would check only the first, which carries the
        // animation, and would say nothing about those that follow it.
        ASSERT_GT(view->getSoldierCount(), 1) << c.what;
        for (int i = 0; i < view->getSoldierCount(); ++i) {
            engine::Sprite* s = soldier(view.get(), i);
            ASSERT_NE(s, nullptr) << c.what << ", soldier " << i;
            EXPECT_TRUE(shows(s, c.still)) << c.what << ", soldier " << i;
            EXPECT_EQ(s->getPosition(), SoldiersView::positionOf(i, row, places))
                << c.what << ", soldier " << i;
            EXPECT_EQ(s->isFlipX(), c.flipped) << c.what << ", soldier " << i;
            EXPECT_EQ(s->getActionByTag(SoldiersView::kActionTag), nullptr) << c.what << ", soldier " << i;
        }
        // Stepped on, the stand stays as it is.
        stepFrames(4, 0.15f);
        // The four steps add up to 0.6 s, time enough for a leftover animation to replace the
        // still picture on some soldier.
        for (int i = 0; i < view->getSoldierCount(); ++i)
            EXPECT_TRUE(shows(soldier(view.get(), i), c.still)) << c.what << ", stepped on, soldier " << i;
        // The scene is shared by all the cases, so the view is taken out with its actions stopped
        // before the next one is added.
        view->removeFromParentAndCleanup(true);
    }
}
