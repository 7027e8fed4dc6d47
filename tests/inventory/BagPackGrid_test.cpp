/*
 * Drives a row of four bag slots through engine touches, checking what a slot draws and which
 * entry it reports to its owner. The fixture puts two pieces and a stack of props into the models,
 * and row() builds the slots under the top layer with a callback into a recording owner. Tests
 * touch world positions worked out from a slot's picture, then read the owner's list. Others
 * refill the row in place or give it entries that have no picture.
 */
#include "EquipNetTest.h"

#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "guide/TaskIndexController.h"
#include "inventory/BagPackGrid.h"
#include "inventory/BagPackGridCell.h"
#include "support/Touches.h"

#include <vector>

namespace {

// The owner of a grid: every report in order (null for a miss).
class GridOwner : public engine::Object {
public:
    // The cast keeps a null as null, so a miss takes a place in the list and can be counted.
    void onSlot(engine::Object* entry) { reports.push_back(dynamic_cast<BackPackModel*>(entry)); }
    std::vector<BackPackModel*> reports;
    // A second callback target, there to show whether the one handed to an update is ever called.
    void onOther(engine::Object*) { ++others; }
    int others = 0;
};

// Expected frames come from the shared cache by name, so a check compares the frame or texture
// objects themselves.
engine::SpriteFrame* frame(const char* name) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

} // namespace

class BagPackGridTest : public EquipNetTest {
protected:
    // The base set-up has to come first, since own() fills models that it prepares.
    void SetUp() override {
        EquipNetTest::SetUp();
        owner = new GridOwner();
        // 81: boots of quality 3 at level 0; 82: helmet of quality 4 at level 7; prop 1710 (use level 11).
        own({piece(81, 1005), piece(82, 1007, 0, {0, 0, 0}, 7)}, {{1710, 3}});
    }
    void TearDown() override {
        // The owner was made with new and sits under no node, so the fixture gives back its own
        // reference here.
        owner->release();
        EquipNetTest::TearDown();
    }
    // A null entry makes an empty slot, and kind is the sort of goods the grid is for, 1 being
    // equipment. The default position keeps the four icons clear of (900, 600), where the miss
    // tests touch.
    BagPackGridCell* row(BackPackModel* a, BackPackModel* b, BackPackModel* c, BackPackModel* d, int kind,
                         engine::Point at = {100, 100}) {
        BagPackGridCell* cell = BagPackGridCell::create(owner, callfuncO_selector(GridOwner::onSlot), a, b, c,
                                                        d, kind, engine::Point(), engine::Rect(), nullptr);
        cell->setPosition(at);
        top->addChild(cell);
        stepSeconds(0.1); // the touch registration takes effect
        return cell;
    }
    // The id does not name an entry by itself: pieces are looked up under kind 1 and props under
    // kind 2.
    static BackPackModel* entry(int id, int kind) { return bag()->getModelByGoodsId(id, kind); }
    static engine::Point iconCentre(BagPackGrid* slot) {
        // boundingBox() is given in the parent's coordinates, so the conversion goes through the
        // parent and not the picture. A box at (10, 20) sized 40 by 40 gives (30, 40) there, which
        // then becomes the world point.
        engine::Sprite* logo = slot->getlogo();
        const engine::Rect box = logo->boundingBox();
        return logo->getParent()->convertToWorldSpace(
            engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    }
    GridOwner* owner = nullptr;
};

// The text follows the level and the frame follows the quality: piece 81 reads "+0" on blue, piece
// 82 reads "+7" on purple.
TEST_F(BagPackGridTest, ASlotShowsEachKindWithItsTextAndFrame) {
    BackPackModel* boots = entry(81, 1);
    BackPackModel* helmet = entry(82, 1);
    BackPackModel* prop = entry(1710, 2);
    ASSERT_TRUE(boots && helmet && prop);
    BagPackGridCell* cell = row(boots, helmet, prop, nullptr, 1);
    BagPackGrid* first = cell->getwarGrid(0);
    EXPECT_EQ(first->getnum()->getString(), std::string("+0"));
    EXPECT_EQ(first->getselectedBg()->getSpriteFrame(), frame("e_BlueUnselected.png"));
    EXPECT_EQ(first->getlogo()->getOpacity(), 255);
    EXPECT_EQ(cell->getwarGrid(1)->getnum()->getString(), std::string("+7"));
    EXPECT_EQ(cell->getwarGrid(1)->getselectedBg()->getSpriteFrame(), frame("e_PurpleUnselected.png"));
    // A prop on an equipment grid: its use level, dimmed and without text shown.
    BagPackGrid* third = cell->getwarGrid(2);
    EXPECT_EQ(third->getnum()->getString(), std::string("+11"));
    EXPECT_FALSE(third->getnum()->isVisible());
    EXPECT_EQ(third->getlogo()->getOpacity(), 100);
    // The missing fourth entry: the empty-slot picture, no text.
    BagPackGrid* fourth = cell->getwarGrid(3);
    EXPECT_EQ(fourth->getEntry(), nullptr);
    EXPECT_EQ(fourth->getlogo()->getTexture(), frame("e_perchicon.png")->getTexture());
    EXPECT_FALSE(fourth->getnum()->isVisible());
    EXPECT_EQ(fourth->getselectedBg()->getSpriteFrame(), frame("equip_Unselected.png"));
    // The places are hidden, the slots stand where they are.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(cell->getgridBg(i)->isVisible());
        EXPECT_EQ(cell->getwarGrid(i)->getPosition().x, cell->getgridBg(i)->getPosition().x);
    }
}

TEST_F(BagPackGridTest, ATouchOnAnIconReportsTheEntryStampedWithTheTouch) {
    BackPackModel* helmet = entry(82, 1);
    BagPackGridCell* cell = row(entry(81, 1), helmet, nullptr, nullptr, 1);
    engine::Node* tip = engine::Node::create();
    top->addChild(tip, 0, BagPackGrid::kTipTag);
    const engine::Point at = iconCentre(cell->getwarGrid(1));
    testsupport::touchBegan(1, at);
    ASSERT_FALSE(owner->reports.empty());
    // The last report is read because a slot that the touch missed may have put a null before it.
    EXPECT_EQ(owner->reports.back(), helmet);
    EXPECT_FLOAT_EQ(helmet->getClickPos().x, at.x);
    EXPECT_FLOAT_EQ(helmet->getClickPos().y, at.y);
    EXPECT_EQ(top->getChildByTag(BagPackGrid::kTipTag), nullptr); // the open tip closed
    const size_t reported = owner->reports.size();
    testsupport::touchEnded(1, at);
    EXPECT_EQ(owner->reports.size(), reported); // ends report nothing
}

// A missed slot reports a null and lets the touch go on to the next, so one tap gives four
// reports. A slot that claimed the touch would leave fewer, and reports on the end of a touch
// would leave more.
TEST_F(BagPackGridTest, MissesReportNoneAndAreNotClaimed) {
    BagPackGridCell* cell = row(entry(81, 1), nullptr, nullptr, nullptr, 1);
    testsupport::touchBegan(1, {900, 600});
    testsupport::touchEnded(1, {900, 600});
    ASSERT_EQ(owner->reports.size(), 4u); // each slot once
    for (BackPackModel* r : owner->reports)
        EXPECT_EQ(r, nullptr);
    owner->reports.clear();
    // The empty slot's icon: still none.
    testsupport::tap(1, iconCentre(cell->getwarGrid(2)));
    ASSERT_EQ(owner->reports.size(), 4u);
    for (BackPackModel* r : owner->reports)
        EXPECT_EQ(r, nullptr);
}

// Dimming changes the look alone: the prop does not belong on an equipment grid, yet the owner
// still hears of it and can decide.
TEST_F(BagPackGridTest, ADimmedEntryIsStillReported) {
    BackPackModel* prop = entry(1710, 2);
    BagPackGridCell* cell = row(prop, nullptr, nullptr, nullptr, 1);
    testsupport::tap(1, iconCentre(cell->getwarGrid(0)));
    ASSERT_FALSE(owner->reports.empty());
    EXPECT_EQ(owner->reports.back(), prop);
}

// The update empties slot 0 and fills slot 1 without making new slots. Its callback, onOther, is
// ignored: the tap still arrives at onSlot, given at creation.
TEST_F(BagPackGridTest, AnUpdateFillsEmptySlotsInPlaceAndKeepsTheFirstCallback) {
    BagPackGridCell* cell = row(entry(81, 1), nullptr, nullptr, nullptr, 1);
    BagPackGrid* second = cell->getwarGrid(1);
    cell->updataCell(owner, callfuncO_selector(GridOwner::onOther), nullptr, entry(82, 1), nullptr, nullptr,
                     1, engine::Point(), engine::Rect(), nullptr);
    EXPECT_EQ(cell->getwarGrid(1), second);
    EXPECT_EQ(second->getEntry(), entry(82, 1));
    EXPECT_EQ(second->getnum()->getString(), std::string("+7"));
    EXPECT_TRUE(second->getnum()->isVisible());
    EXPECT_EQ(cell->getwarGrid(0)->getEntry(), nullptr);
    testsupport::tap(1, iconCentre(second));
    EXPECT_EQ(owner->others, 0);
    ASSERT_FALSE(owner->reports.empty());
    EXPECT_EQ(owner->reports.back(), entry(82, 1));
}

TEST_F(BagPackGridTest, EntriesItCannotShowAreEmptySlots) {
    // A kind outside 1, 2, 4 and 10, and an equipment entry whose record is gone.
    own({piece(81, 1005)}, {}, {{0, 0, 7, 55, 1, 0}});
    BackPackModel* odd = entry(55, 7);
    BackPackModel* boots = entry(81, 1);
    ASSERT_TRUE(odd && boots);
    // The record goes after the entry was fetched, so the row receives an entry for 81 with
    // nothing behind it. Such a slot has no texture at all, unlike a null entry, which shows the
    // empty-slot picture.
    equips()->removeEquipModelById(81);
    BagPackGridCell* cell = row(odd, boots, nullptr, nullptr, 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cell->getwarGrid(i)->getlogo()->getTexture(), nullptr) << i;
        EXPECT_EQ(cell->getwarGrid(i)->getnum()->getString(), std::string("")) << i;
    }
}

TEST_F(BagPackGridTest, TheGuidesHandGoesOnAHitOfTheEquipmentStep) {
    TaskIndexController* guide = tasks();
    // Build type 18 is the equipment step; a hit sets it to 0, which is how the test sees the step
    // end.
    guide->updateTaskData(1, 18, 0, 0, 0, 0, 0);
    ASSERT_EQ(guide->getbuildType(), 18);
    BagPackGridCell* cell = row(entry(81, 1), nullptr, nullptr, nullptr, 1);
    testsupport::tap(1, {900, 600}); // a miss leaves the guide
    EXPECT_EQ(guide->getbuildType(), 18);
    testsupport::tap(1, iconCentre(cell->getwarGrid(0)));
    EXPECT_EQ(guide->getbuildType(), 0);
}
