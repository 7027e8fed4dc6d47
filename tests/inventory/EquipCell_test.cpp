/*
 * Drives both kinds of equipment cell with simulated touches and checks what the slot shows
 * (frame, light, level, icon) and what its owner is told. The fixture owns pieces 71 and 72, and
 * the cells of a test report to one shared CellOwner. A cell must hang under top and one step must
 * run before touches reach it; updataCell then fills it by owned id. Pressing changes the look and
 * ending the touch reports, so several tests check between the two.
 */
#include "EquipNetTest.h"

#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "inventory/views/ChangeEquipCell.h"
#include "inventory/views/EquipCell.h"
#include "support/Touches.h"

#include <string>
#include <vector>

namespace {

// The owner of the cells: records every value a tap reports.
class CellOwner : public engine::Object {
public:
    // A value that is no Integer, null included, is stored as -1000, so a wrong argument cannot
    // pass for the 0 of an empty slot.
    void onTap(engine::Object* value) {
        auto* n = dynamic_cast<engine::Integer*>(value);
        taps.push_back(n ? n->getValue() : -1000);
    }
    // One entry per report in order of arrival; comparing the whole vector also catches a double
    // report.
    std::vector<int> taps;
};

// Tests compare the returned pointer, so a match means the cell shows the very frame object the
// shared cache holds under that name.
engine::SpriteFrame* frame(const char* name) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

// Counts the root's direct children at z order 100, the mark by which the light is known here. A
// count, unlike a yes or no, reveals a second light stacked on the first.
int lightsOn(const EquipCellLook& look) {
    int n = 0;
    for (engine::Object* child : *look.root()->getChildren())
        if (static_cast<engine::Node*>(child)->getZOrder() == 100) ++n;
    return n;
}

// Reads the text only; a hidden label still returns its string, so visibility is checked
// separately.
std::string levelText(const EquipCellLook& look) {
    return look.level()->getString();
}

} // namespace

class EquipCellTest : public EquipNetTest {
protected:
    // The base set-up runs first here and the base tear-down last below, so the owner lives
    // entirely within the base fixture's life.
    void SetUp() override {
        EquipNetTest::SetUp();
        // Created with plain new, so the test holds a reference of its own until TearDown releases
        // it; the cells are handed this same pointer.
        owner = new CellOwner();
        // 1007: helmet of quality 4; 1005: boots of quality 3 (purple, blue frames).
        own({piece(71, 1007, 0, {0, 0, 0}, 6), piece(72, 1005, 0, {0, 0, 0}, 65536)});
    }
    void TearDown() override {
        owner->release();
        EquipNetTest::TearDown();
    }
    // Gives back a cell that can be touched at once. The caller does not own it: it lives as long
    // as top holds it. Placed at (100, 100), it takes touches at (120, 120) and (140, 140), while
    // (400, 400) misses it.
    EquipCell* placed(int part, engine::Point at) {
        EquipCell* cell = EquipCell::create(part, 0, owner, callfuncO_selector(CellOwner::onTap));
        cell->setPosition(at);
        top->addChild(cell);
        stepSeconds(0.1); // the touch registration takes effect
        return cell;
    }
    CellOwner* owner = nullptr;
};

TEST_F(EquipCellTest, ATapOnAFilledCellSelectsItAndReportsTheId) {
    EquipCell* cell = placed(1, {100, 100});
    cell->updataCell(71);
    // Sets a known unselected look, so the change to the selected frame below can only come from
    // the press.
    cell->unselected();
    EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_PurpleUnselected.png"));
    EXPECT_EQ(levelText(cell->look()), "+6");
    EXPECT_NE(cell->look().icon()->getTexture(), nullptr);

    testsupport::touchBegan(1, {140, 140});
    EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_PurpleSelected.png"));
    EXPECT_EQ(lightsOn(cell->look()), 1);
    EXPECT_TRUE(owner->taps.empty()); // the report waits for the end
    testsupport::touchEnded(1, {140, 140});
    // The report carries the owned id 71, not the type 1007 or the part 1.
    EXPECT_EQ(owner->taps, std::vector<int>{71});
    // The frame keeps its laid-out size through the picture change.
    EXPECT_EQ(cell->look().frame()->getPreferredSize().width, 90);
}

// The press must be claimed, or its end would report nothing, yet neither frame nor light reacts.
// The 0 tells the owner that the slot holds no piece.
TEST_F(EquipCellTest, AnEmptyCellIsClaimedWithoutSelectionAndReportsZero) {
    EquipCell* cell = placed(2, {100, 100});
    testsupport::touchBegan(1, {120, 120});
    EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_BlueUnselected.png"));
    EXPECT_EQ(lightsOn(cell->look()), 0);
    testsupport::touchEnded(1, {120, 120});
    EXPECT_EQ(owner->taps, std::vector<int>{0});
}

TEST_F(EquipCellTest, TouchesOutsideAreNotClaimedYetCancelAnEarlierPress) {
    EquipCell* cell = placed(1, {100, 100});
    cell->updataCell(71);
    testsupport::tap(1, {400, 400});
    EXPECT_TRUE(owner->taps.empty());

    testsupport::touchBegan(1, {140, 140});
    // A press becomes a tap only if no other touch has begun since. Touch 2 lands on no cell but
    // still takes the place of touch 1, so neither end reports.
    testsupport::touchBegan(2, {400, 400}); // the buttons' last touch now
    testsupport::touchEnded(1, {140, 140});
    testsupport::touchEnded(2, {400, 400});
    EXPECT_TRUE(owner->taps.empty());
}

// Only the place where the touch begins decides. Once (140, 140) has claimed it, a release far
// away at (600, 300) reports 71 all the same.
TEST_F(EquipCellTest, AClaimedTouchThatEndsElsewhereStillReports) {
    EquipCell* cell = placed(1, {100, 100});
    cell->updataCell(71);
    testsupport::touchBegan(1, {140, 140});
    testsupport::touchMoved(1, {600, 300});
    testsupport::touchEnded(1, {600, 300});
    EXPECT_EQ(owner->taps, std::vector<int>{71});
}

// A press that does not become a tap (cancelled by the system, or ended after another touch began)
// reports nothing and puts the slot's look back as it was before the press.
TEST_F(EquipCellTest, APressThatIsNoTapPutsTheLookBack) {
    // The frame and lights columns give the look before the press as well as after it. A chosen
    // slot must therefore return to selected with one light, and an unchosen one to unselected
    // with none, although the press had lit both.
    const struct {
        const char* name;
        int piece;         // 0: an empty slot
        bool chosen;       // the owner had marked the slot
        bool cancelled;    // else ended after another touch began
        const char* frame; // after
        int lights;        // after
    } cases[] = {{"cancelled", 71, false, true, "e_PurpleUnselected.png", 0},
                 {"cancelled, chosen", 71, true, true, "e_PurpleSelected.png", 1},
                 {"cancelled, empty", 0, false, true, "e_BlueUnselected.png", 0},
                 {"ended after another touch", 71, false, false, "e_PurpleUnselected.png", 0},
                 {"ended after another touch, chosen", 71, true, false, "e_PurpleSelected.png", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipCell* cell = placed(1, {100, 100});
        cell->updataCell(c.piece);
        if (c.chosen)
            cell->selectedCell();
        else
            cell->unselected();
        testsupport::touchBegan(1, {140, 140});
        // An empty slot does not react to a press, so only filled rows have a pressed look to
        // check.
        if (c.piece) {
            EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_PurpleSelected.png"));
        }
        if (c.cancelled) {
            testsupport::touchCancelled(1, {140, 140});
        } else {
            testsupport::touchBegan(2, {400, 400});
            testsupport::touchEnded(1, {140, 140});
            // Touch 2 is ended as well, so no touch is left open when the next tap starts.
            testsupport::touchEnded(2, {400, 400});
        }
        EXPECT_TRUE(owner->taps.empty());
        EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame(c.frame));
        EXPECT_EQ(lightsOn(cell->look()), c.lights);
        // The next press is a tap as ever.
        testsupport::tap(1, {140, 140});
        // The braces make a vector with the single element c.piece. For the empty row that is {0},
        // just what an empty slot reports, so one comparison serves all rows.
        EXPECT_EQ(owner->taps, std::vector<int>{c.piece});
        owner->taps.clear();
        // The next round puts its cell at the same spot, so the old one has to go, and the step
        // lets its removal take effect before new touches arrive.
        cell->removeFromParentAndCleanup(true);
        stepSeconds(0.1);
    }
}

// Emptying works in two stages: updataCell(0) clears icon and level at once, while frame and type
// stay until unselected() redraws the slot.
TEST_F(EquipCellTest, EmptyingKeepsTheFrameUntilTheOwnerUnselects) {
    EquipCell* cell = placed(1, {100, 100});
    cell->updataCell(71);
    cell->selectedCell();
    cell->updataCell(0);
    EXPECT_EQ(cell->look().icon()->getTexture(), nullptr);
    EXPECT_EQ(levelText(cell->look()), "");
    EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_PurpleSelected.png"));
    EXPECT_EQ(cell->getEquipType(), 1007);
    cell->unselected();
    // The type was still 1007 just before this call, so the blue frame follows from the slot being
    // empty, not from the remembered type.
    EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_BlueUnselected.png"));
    EXPECT_EQ(lightsOn(cell->look()), 0);
}

TEST_F(EquipCellTest, SelectingTwiceLeavesOneLight) {
    EquipCell* cell = placed(1, {100, 100});
    cell->updataCell(71);
    cell->selectedCell();
    cell->selectedCell();
    EXPECT_EQ(lightsOn(cell->look()), 1);
    // Takes the light off without a call to unselected().
    cell->updatelightbg(false);
    EXPECT_EQ(lightsOn(cell->look()), 0);
}

TEST_F(EquipCellTest, LevelsShowClampedToTheStrengthenTable) {
    // The sample strengthen table's highest level is 10.
    EquipCell* cell = placed(5, {100, 100});
    // Piece 72 has level 65536, which cut to 16 bits would be 0; showing +10 proves that the whole
    // value is clamped.
    cell->updataCell(72);
    EXPECT_EQ(levelText(cell->look()), "+10");
    // The change is made on the record itself, so filling in the same id again must read it
    // afresh: -3 is raised to +0.
    equips()->getEquipModelById(72)->setStrengthenLv(-3);
    cell->updataCell(72);
    EXPECT_EQ(levelText(cell->look()), "+0");
}

TEST_F(EquipCellTest, AnIdWithoutARecordShowsAnEmptySlot) {
    EquipCell* cell = placed(1, {100, 100});
    cell->updataCell(71);
    // The slot holds 71 first, so an icon left over from it would be noticed. The unknown id is
    // not kept either: value and report are both 0.
    cell->updataCell(9999);
    cell->unselected();
    EXPECT_EQ(cell->getCellValue(), 0);
    EXPECT_EQ(cell->look().icon()->getTexture(), nullptr);
    EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_BlueUnselected.png"));
    testsupport::tap(1, {140, 140});
    EXPECT_EQ(owner->taps, std::vector<int>{0});
}

TEST_F(EquipCellTest, TheBackgroundIsThePartsSilhouetteScaledToTheBox) {
    for (int part = 1; part <= 6; ++part) {
        EquipCell* cell = placed(part, {100, 100});
        // Stops at a part without a texture, where the scale check would mean nothing.
        ASSERT_NE(cell->look().background()->getTexture(), nullptr) << part;
        // The sample silhouettes are 160 wide; the size box is 80.
        EXPECT_FLOAT_EQ(cell->look().background()->getScale(), 0.5f) << part;
    }
}

TEST_F(EquipCellTest, TheChangeCellShowsByTypeAndHasNoTouches) {
    ChangeEquipCell* cell = ChangeEquipCell::create(1, 0, owner, callfuncO_selector(CellOwner::onTap));
    cell->setPosition({100, 100});
    top->addChild(cell);
    // Leaves time for a touch registration, so the silent tap further down shows that the cell
    // takes no touches, not that it was too early.
    stepSeconds(0.1);
    EXPECT_FALSE(cell->look().level()->isVisible());
    // Takes a type and a level directly, with no owned piece involved; the purple frame follows
    // from type 1007 alone.
    cell->updatelogoLevel(1007, 4);
    EXPECT_TRUE(cell->look().level()->isVisible());
    EXPECT_EQ(levelText(cell->look()), "+4");
    EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_PurpleUnselected.png"));
    cell->selectedCell();
    EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_PurpleSelected.png"));
    ASSERT_NE(cell->look().light(), nullptr);
    EXPECT_EQ(cell->look().light()->getTag(), ChangeEquipCell::kLightTag);
    testsupport::tap(1, {140, 140});
    EXPECT_TRUE(owner->taps.empty());

    cell->unselected(1, 1007); // forced empty, the type kept
    EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_BlueUnselected.png"));
    EXPECT_EQ(cell->getEquipType(), 1007);
    EXPECT_EQ(cell->look().light(), nullptr);

    cell->setbgIsVisible(false);
    EXPECT_FALSE(cell->look().icon()->isVisible());
    EXPECT_FALSE(cell->look().level()->isVisible());
}

// Here selecting an empty slot adds the light while the frame stays blue and unselected; pressing
// an empty EquipCell gives no light.
TEST_F(EquipCellTest, TheChangeCellLightsAnEmptySlotToo) {
    ChangeEquipCell* cell = ChangeEquipCell::create(3, 0, owner, callfuncO_selector(CellOwner::onTap));
    top->addChild(cell);
    cell->selectedCell();
    EXPECT_EQ(cell->look().frame()->getSpriteFrame(), frame("e_BlueUnselected.png"));
    EXPECT_EQ(lightsOn(cell->look()), 1);
    // By owned id: the level in the plain form, whatever the quality.
    cell->updataCell(72);
    EXPECT_EQ(levelText(cell->look()), "+10");
    EXPECT_EQ(cell->getEquipType(), 1005);
    // Filling the slot also removes the light, so a cell that should stay marked needs
    // selectedCell() again afterwards.
    EXPECT_EQ(lightsOn(cell->look()), 0);
}
