// The older tick slots: war books and treasures shown with their level and quality frame for the shown
// kind, dimmed otherwise; a tap without a drag toggles the tick and reports the entry; equipment, props
// and missing records stay empty and untouchable; the row of four made and updated in place.
#include "EquipNetTest.h"

#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "inventory/BackPackController.h"
#include "inventory/WarPackGrid.h"
#include "inventory/WarPackGridCell.h"
#include "support/TouchTap.h"

#include <string>
#include <vector>

namespace {

// Collects the entries a slot reports, in order. Its size therefore counts the toggles, and a
// report whose object is not a bag entry would show up as a null element.
class Owner : public engine::Object {
public:
    void onTick(engine::Object* entry) { got.push_back(dynamic_cast<BackPackModel*>(entry)); }
    std::vector<BackPackModel*> got;
};

class WarPackGridTest : public EquipNetTest {
protected:
    // The bag is filled after the base set-up. The "WBS" and "TRS" lists carry the strengthen
    // levels apart from the "GS" entries, joined by goods id; war book 89 is left out of "WBS" on
    // purpose, which makes it the entry without a record.
    void SetUp() override {
        EquipNetTest::SetUp();
        // War book 81 (type 3002, quality 3, level 4); treasure 91 (type 1, level 2); prop 1710.
        bag()->setBackPackListInfo(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(
            R"({"Size":20,"GS":{)"
            R"("a":{"BagId":1,"Position":1,"GoodsType":4,"GoodsId":81,"GoodsNum":1,"EquipType":3002},)"
            R"("b":{"BagId":2,"Position":2,"GoodsType":5,"GoodsId":91,"GoodsNum":1,"EquipType":1},)"
            R"("c":{"BagId":3,"Position":3,"GoodsType":2,"GoodsId":1710,"GoodsNum":3,"EquipType":0},)"
            R"("d":{"BagId":4,"Position":4,"GoodsType":4,"GoodsId":89,"GoodsNum":1,"EquipType":3001}},)"
            R"("WBS":[{"EquipId":81,"EquipType":3002,"StrengthenLevel":4}],)"
            R"("TRS":[{"EquipId":91,"EquipType":1,"StrengthenLevel":2}]})")));
    }
    // Looks the entry up anew by goods id and kind, so a test compares against the bag's own
    // object and sees flags such as the tick that a slot wrote to it.
    static BackPackModel* entry(int id, int kind) { return bag()->getModelByGoodsId(id, kind); }
    // The slot is made for one entry and one shown kind, with the fixture's owner as the target of
    // its tick selector, and parented to the popup so that touches can reach it.
    WarPackGrid* slot(BackPackModel* e, int shownKind) {
        WarPackGrid* s = WarPackGrid::create(&owner, callfuncO_selector(Owner::onTick), e, shownKind);
        popup->addChild(s);
        return s;
    }
    Owner owner;
};

TEST_F(WarPackGridTest, EachKindShowsItsLevelAndFrameOnlyWhenItIsTheShownKind) {
    struct Case {
        int id, kind, shownKind;
        bool disabled, visible;
        std::string text;
        int quality; // 0: the empty frame
    };
    // An entry of the other kind, such as 81 shown as 5, keeps its "+4" text but is hidden and
    // gets the empty frame, while staying enabled. Prop 1710 and book 89 are disabled even when
    // their own kind is shown. Quality -1 leaves the frame unchecked.
    const Case cases[] = {
        {81, 4, 4, false, true, "+4", 3},  {81, 4, 5, false, false, "+4", 0},
        {91, 5, 5, false, true, "+2", -1}, {1710, 2, 2, true, false, "", 0},
        {89, 4, 4, true, false, "", 0}, // a war book without its record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " shown " << c.shownKind);
        BackPackModel* e = entry(c.id, c.kind);
        ASSERT_NE(e, nullptr);
        WarPackGrid* s = slot(e, c.shownKind);
        EXPECT_EQ(s->isDisabled(), c.disabled);
        ASSERT_NE(s->getlogo(), nullptr);
        EXPECT_EQ(s->getlogo()->isVisible(), c.visible);
        EXPECT_EQ(s->getnum()->isVisible(), c.visible);
        // An empty expected text means the label is not compared, since the label is hidden in
        // those rows.
        if (!c.text.empty()) {
            EXPECT_EQ(s->getnum()->getString(), c.text);
        }
        if (c.quality == 0) {
            EXPECT_EQ(s->getFrameName(), WarPackGrid::kEmptyFrame);
        } else if (c.quality > 0) {
            EXPECT_EQ(s->getFrameName(), BackPackController::getPropQualityUnselected(c.quality));
        }
        EXPECT_FALSE(s->getunSelectBg()->isVisible());
    }
    // No entry at all: empty and disabled.
    WarPackGrid* none = slot(nullptr, 4);
    EXPECT_TRUE(none->isDisabled());
    EXPECT_EQ(none->getFrameName(), WarPackGrid::kEmptyFrame);
}

TEST_F(WarPackGridTest, ATapTogglesTheTickAndReportsADragDoesNot) {
    WarPackGrid* s = slot(entry(81, 4), 4);
    // Time is advanced before the first touch, so the slot has been through some frames when it is
    // pressed.
    stepSeconds(0.1);
    const engine::Point at = testsupport::centreOf(s->getlogo());
    testsupport::tap(1, at);
    ASSERT_EQ(owner.got.size(), 1u);
    // The report carries the bag's own entry, and the tick is stored on that entry as well as
    // shown by the slot, so three places must agree after one tap.
    EXPECT_EQ(owner.got[0], entry(81, 4));
    EXPECT_TRUE(entry(81, 4)->getIsGou());
    EXPECT_TRUE(s->getgou()->isVisible());
    EXPECT_TRUE(s->isTicked());
    // A drag beyond 5 points changes nothing.
    testsupport::touchBegan(2, at);
    // The move is 8 points to the right, over the 5 point limit, so the release that follows
    // counts as the end of a drag. The earlier report count of 1 and the set tick must both
    // survive it.
    engine::TouchDispatcher::sharedDispatcher()->injectTouchMoved(
        2, testsupport::toView(at + engine::Point(8, 0)));
    testsupport::touchEnded(2, at + engine::Point(8, 0));
    EXPECT_EQ(owner.got.size(), 1u);
    EXPECT_TRUE(entry(81, 4)->getIsGou());
    // A second tap takes the tick off.
    testsupport::tap(3, at);
    EXPECT_EQ(owner.got.size(), 2u);
    EXPECT_FALSE(entry(81, 4)->getIsGou());
    EXPECT_FALSE(s->getgou()->isVisible());
}

TEST_F(WarPackGridTest, AnEntryOfTheOtherKindOrWithItsIconShownTakesNoTick) {
    WarPackGrid* other = slot(entry(81, 4), 5);
    // The icon flag is set before the slot is made, because the slot reads it while building its
    // look.
    entry(91, 5)->setIsShowIcon(true);
    WarPackGrid* shown = slot(entry(91, 5), 5);
    EXPECT_FALSE(shown->getlogo()->isVisible());
    stepSeconds(0.1);
    for (WarPackGrid* s : {other, shown}) {
        // The logo is hidden in these slots, so the touch point is taken from the slot's own space
        // at (45, 45) instead of from the logo's centre.
        const engine::Point at = s->convertToWorldSpace(engine::Point(45, 45));
        testsupport::tap(1, at);
    }
    EXPECT_TRUE(owner.got.empty());
    EXPECT_FALSE(entry(81, 4)->getIsGou());
    EXPECT_FALSE(entry(91, 5)->getIsGou());
}

TEST_F(WarPackGridTest, ARowMadeWithFewerEntriesFillsItsSlotsInPlaceLater) {
    // One entry and three nulls: the row still makes four slots, and those without an entry start
    // disabled.
    WarPackGridCell* row = WarPackGridCell::create(&owner, callfuncO_selector(Owner::onTick), entry(81, 4),
                                                   nullptr, nullptr, nullptr, 4);
    ASSERT_NE(row, nullptr);
    popup->addChild(row);
    WarPackGrid* second = row->getwarGrid(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isDisabled());
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(row->getgridBg(i), nullptr);
        EXPECT_FALSE(row->getgridBg(i)->isVisible());
        // Slot and background are compared by x position, which ties slot i to background i.
        EXPECT_EQ(row->getwarGrid(i)->getPosition().x, row->getgridBg(i)->getPosition().x);
    }
    // The same entry is passed for slots 0 and 1, so slot 1 goes from empty to filled without a
    // second bag entry being needed.
    row->updataCell(&owner, callfuncO_selector(Owner::onTick), entry(81, 4), entry(81, 4), nullptr, nullptr,
                    4);
    EXPECT_EQ(row->getwarGrid(1), second); // the same slot, refilled
    EXPECT_FALSE(second->isDisabled());
    EXPECT_EQ(second->getEntry(), entry(81, 4));
}

} // namespace
