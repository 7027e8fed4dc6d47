// The inheritance panel over loopback: the generals (15013) and the bag (13061) as it opens, the six
// slot cells with drags onto the pass-on and receive boxes by real touches, the exchange between the
// general view and the bag picker, and the inheritance (16006) accepted and refused, with both records
// and the gold after.
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/model/BuildListModel.h"
#include "core/model/GeneralModel.h"
#include "core/views/CustomTip.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"
#include "generals/GeneralLogoCell.h"
#include "generals/model/GeneralListModel.h"
#include "smithy/EquipCellbyInheritance.h"
#include "smithy/Inheritance.h"
#include "smithy/UniversalBackpack.h"
#include "smithy/UniversalBackpackButton.h"
#include "smithy/UniversalBackpackModel.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include "inventory/EquipNetTest.h"
#include "smithy/PickerSearch.h"
#include "support/HeldRows.h"
#include "support/Touches.h"

#include <gtest/gtest.h>

namespace {

// The panel, its slot cells and the picker share this one object, so what one test leaves in it
// reaches the next unless SetUp puts it back.
UniversalBackpackModel* model() {
    return Singleton<UniversalBackpackModel>::instance();
}

// Holds the pair being chosen: a flag, a piece id, a slot number and a general id for the pass-on
// side (Chuan, Source) and the same for the receiving side (Cheng, Tar).
BuildListModel* choice() {
    return Singleton<BuildListModel>::instance();
}

std::string textOf(const engine::LabelTTF* label) {
    return label ? label->getString() : "<none>";
}

// The bag data is an array of rows, each an array of entries. Flattened row by row it gives the
// ids in the order the picker lists them, so the checks below cover the order as well as the
// contents.
std::vector<int> rowIds() {
    std::vector<int> out;
    for (engine::Object* r : *model()->getInheritanceModelData())
        for (engine::Object* e : *static_cast<engine::Array*>(r))
            out.push_back(TableRow(e).integer("GoodsId"));
    return out;
}

using pickersearch::buttonOf;
using pickersearch::centreOf;

// Fixture for the tests below: SetUp brings the shared models to a known start and gives the
// player and the peer the same pieces, and the helpers then open the panel and work it with
// touches.
class InheritanceTest : public testsupport::HeldRows<EquipNetTest> {
protected:
    using General = EquipPeerState::General;

    void SetUp() override {
        EquipNetTest::SetUp();
        // The table fee is 100 while the peer charges 90, so the panel has to arrive at the
        // discounted amount itself for the two purses to agree after an inheritance.
        global()->setDivertCost(100);
        global()->setDivertCostType(1);
        game.equip().setDivertCost(90);
        // Well above the highest strengthening level, 10, so the player's level caps nothing
        // unless a test lowers it.
        player()->setLevel(60);
        // These models are singletons that outlive a test. A touch state left true would keep the
        // cells from taking a touch, and a box left filled would empty a slot or add a preview
        // nobody asked for.
        model()->setUpdateDate1(0);
        model()->setUpdateDate2(0);
        model()->setTouchState(false);
        model()->setIsBackPack(false);
        model()->setcost(nullptr);
        BuildListModel* c = choice();
        c->setChuan(false);
        c->setCheng(false);
        c->setObj(nullptr);
        c->setEquipPartChuan(0);
        c->setEquipPartCheng(0);
        c->setGeneralIDChuan(0);
        c->setGeneralIDCheng(0);
        // A static member, so it too would carry over from the test before.
        EquipCellbyInheritance::temp = {};
        // General 11 wears 51 (helmet, +3) and 53 (weapon, +0); general 12 wears 54 (helmet, +1).
        // In the bag: 52 (armour, +0), 55 (helmet, +2), 56 (armour, +9), 57 (armour, +10).
        ownAll({piece(51, 1001, 11, {0, 0, 0}, 3), piece(53, 1003, 11), piece(54, 1001, 12, {0, 0, 0}, 1),
                piece(52, 1002), piece(55, 1001, 0, {0, 0, 0}, 2), piece(56, 1002, 0, {0, 0, 0}, 9),
                piece(57, 1002, 0, {0, 0, 0}, 10)},
               {general(11, 101, {51, 0, 53, 0, 0, 0}), general(12, 102, {54, 0, 0, 0, 0, 0})});
    }
    // Who wears what is stated twice: each worn piece names its general, and the general lists the
    // piece ids by slot. Keep the two in step when changing a test's pieces.
    void ownAll(std::vector<Piece> pieces, std::vector<General> generals) {
        own(pieces);
        game.equip().setGenerals(generals);
    }
    // General 11 wears only 51 (helmet, +3) and 52 (armour, +0).
    void wornPair() {
        // The smallest pair that works: 51 is worth 600, which takes 52 from +0 to +3.
        ownAll({piece(51, 1001, 11, {0, 0, 0}, 3), piece(52, 1002, 11)},
               {general(11, 101, {51, 52, 0, 0, 0, 0})});
    }
    // The array runs from slot 1 to slot 6, and 0 stands for an empty slot. Index 0 here is
    // therefore what getSlotCell(1) shows.
    static General general(int id, int type, std::array<int, 6> slots) {
        General g;
        g.id = id;
        g.type = type;
        g.level = 10;
        for (int s = 0; s < 6; ++s)
            g.slots[s] = slots[static_cast<size_t>(s)];
        return g;
    }
    // Opens the panel and waits for the generals and the bag.
    Inheritance* open(int generalId = 11) {
        // Taken before the panel exists, so the wait below sees this panel's own request for the
        // bag and not one from an earlier panel of the same test.
        const std::size_t bagAsks = game.countOf(UniversalBackpackModel::kBagType);
        Inheritance* panel = Inheritance::create(generalId);
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        popup->addChild(panel);
        // Three things must hold together: the sixth cell exists, so the generals' reply has been
        // used; a new bag request has reached the peer; and the loading view is gone. Touches sent
        // earlier could find no cells or a covered screen.
        EXPECT_TRUE(pumpUntil([&] {
            return panel->getSlotCell(6) != nullptr &&
                   game.countOf(UniversalBackpackModel::kBagType) > bagAsks &&
                   !Singleton<LoadingView>::instance()->isLoading();
        }));
        return panel;
    }
    // Opens the panel, puts slot 1's piece in the pass-on box and slot 2's in the receiving box and sends
    // the inheritance, its answer held by the peer; null when it did not go.
    Inheritance* sendPairHeld() {
        // It counts on slot 1 holding a piece with levels to give and slot 2 one that gains from
        // them, so callers set up their pieces first. With any other pair the button stays off and
        // the check on it fails.
        Inheritance* panel = open();
        if (!panel) return nullptr;
        drag(panel->getSlotCell(1), panel->getChuanBox());
        drag(panel->getSlotCell(2), panel->getChengBox());
        EXPECT_TRUE(panel->getInheritButton()->getEnabled());
        // Counted before the press, because the peer's count runs on through the passes of a loop.
        // Holding also has to start before the press, or the answer could arrive before the test
        // has changed the boxes.
        const std::size_t sent = game.countOf(Inheritance::kInheritType);
        game.holdReplies(true);
        panel->callInheritanceBut();
        return pumpUntil([&] { return game.countOf(Inheritance::kInheritType) == sent + 1; }) ? panel
                                                                                              : nullptr;
    }
    // Touch down on one centre, move to the other and lift there. Callers read the outcome
    // straight after the call with no pumping in between, so a drop has to be settled within the
    // touch itself.
    static void drag(engine::Node* from, engine::Node* onto, int id = 1) {
        testsupport::touchBegan(id, centreOf(from));
        testsupport::touchMoved(id, centreOf(onto));
        testsupport::touchEnded(id, centreOf(onto));
    }
    // The bag piece dragged from the picker onto a box.
    static void dragFromBag(Inheritance* panel, int equipId, engine::Node* onto) {
        // The picker must be showing and must still list the piece. The assertion leaves this
        // helper alone and not the calling test, which is why callers check the choice or its
        // results afterwards.
        UniversalBackpackButton* button = buttonOf(panel->getPicker(), equipId);
        ASSERT_NE(button, nullptr) << equipId;
        drag(button->getIcon(), onto);
    }
    // The tests look a general's place up instead of assuming the roster's order. The answer is -1
    // when the general is absent or when the list has not arrived and is null.
    static int indexOf(Inheritance* panel, int generalId) {
        engine::Array* all = panel->getGenerals();
        for (unsigned i = 0; all && i < all->count(); ++i)
            if (static_cast<GeneralModel*>(all->objectAtIndex(i))->getGeneralId() == generalId)
                return static_cast<int>(i);
        return -1;
    }
    static EquipModel* record(int id) { return equips()->getEquipModelById(id); }
    // The text of the newest toast still running, or an empty string when there is none. A toast
    // from an earlier step counts too, so a test that repeats a refusal has to remove the old ones
    // first.
    static std::string lastToast() {
        const std::vector<CustomTip*> toasts = runningToasts();
        return toasts.empty() ? "" : toasts.back()->getText();
    }
    static engine::Color3B colour(int id) { return style()->getColorValue(id); }
};

TEST_F(InheritanceTest, TheValueBuysLevelsInTurnAndAnExactRemainderStillBuysOne) {
    // Helmet 51 at +3 is worth what its levels cost: 100 + 200 + 300 = 600.
    model()->setcost(record(51));
    EXPECT_EQ(model()->getcost(), 600);
    // Starting from +0, 600 pays 100, then 200, then 300. The last step is bought with exactly
    // what is left, so the comparison has to accept equality; a strict one would stop at 2.
    model()->setStrengtheningLV(record(52));
    EXPECT_EQ(model()->getStrengtheningLV(), 3); // 100 + 200 + 300 leaves 0
    // A value far past the table stops at its highest level.
    record(51)->setStrengthenLv(10);
    model()->setcost(record(51));
    // Ten levels at 100, 200 and so on up to 1000 add up to 5500.
    EXPECT_EQ(model()->getcost(), 5500);
    model()->setStrengtheningLV(record(52));
    EXPECT_EQ(model()->getStrengtheningLV(), 10);
    // A null piece is the way to clear the value; SetUp relies on it as well.
    model()->setcost(nullptr);
    EXPECT_EQ(model()->getcost(), 0);
}

TEST_F(InheritanceTest, OpeningAsksForTheGeneralsAndTheBagAndShowsTheFirstGeneralsPieces) {
    Inheritance* panel = open(11);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(game.countOf(Inheritance::kGeneralsType), 1u);
    EXPECT_EQ(panel->getSelectedIndex(), indexOf(panel, 11));
    EXPECT_EQ(choice()->getGeneral()->getGeneralId(), 11);
    // General 11's slots 1 to 6 in order, with 0 for an empty one. An empty slot still has a cell,
    // whose piece id is 0.
    const int worn[6] = {51, 0, 53, 0, 0, 0};
    for (int part = 1; part <= 6; ++part) {
        ASSERT_NE(panel->getSlotCell(part), nullptr) << part;
        EXPECT_EQ(panel->getSlotCell(part)->getEquipId(), worn[part - 1]) << part;
        // The model keeps the same cells, indexed from 0 while slots count from 1. They must be
        // the very objects the panel shows, as other code reaches them through the model.
        EXPECT_EQ(model()->getEquipCellBySex()[static_cast<unsigned>(part - 1)], panel->getSlotCell(part));
    }
    // The plain level, nothing at 0.
    EXPECT_EQ(textOf(panel->getSlotCell(1)->getstrengthenTxt()), "3");
    // Piece 53 is at +0, and its cell shows an empty text instead of "0".
    EXPECT_EQ(textOf(panel->getSlotCell(3)->getstrengthenTxt()), "");
    EXPECT_EQ(textOf(panel->getTipLabel()), panelText("beiChuanCheng"));
    EXPECT_FALSE(panel->getInheritButton()->getEnabled());
    EXPECT_TRUE(panel->getExchangeButton()->getEnabled());
    EXPECT_EQ(model()->getExchangeBut(), panel->getExchangeButton());
    // The worn pieces 51, 53 and 54 are not offered here; the picker's data holds bag pieces
    // alone.
    EXPECT_EQ(rowIds(), (std::vector<int>{52, 55, 56, 57}));
    EXPECT_EQ(model()->getInheritancePoint(), panel);
}

TEST_F(InheritanceTest, AGeneralNotInTheRosterSelectsTheFirstAndTheStripScrollsFromFour) {
    // The rosters have ids from 11 upwards, so 999 is in none of them and must fall back to index
    // 0. Three generals stay still and four scroll, which pins the limit from both sides.
    const struct {
        int generals;
        int firstId;
        bool scrolls;
    } cases[] = {{2, 999, false}, {3, 13, false}, {4, 14, true}, {5, 999, true}};
    for (const auto& c : cases) {
        std::vector<General> generals;
        for (int i = 0; i < c.generals; ++i)
            generals.push_back(general(11 + i, 101 + i, {0, 0, 0, 0, 0, 0}));
        game.equip().setGenerals(generals);
        Inheritance* panel = open(c.firstId);
        ASSERT_NE(panel, nullptr);
        const int expected = c.firstId == 999 ? 0 : indexOf(panel, c.firstId);
        EXPECT_EQ(panel->getSelectedIndex(), expected) << c.generals << " " << c.firstId;
        EXPECT_EQ(panel->getGeneralTable()->getIsScroll(), c.scrolls) << c.generals;
        // Each pass opens its own panel with another roster, so the last one has to go first.
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(InheritanceTest, TheFeeShownIsTheDiscountedOneTestedAndColoured) {
    // The fee of 100 becomes 90 for this player. A purse of exactly 90 is enough and 89 is not. 95
    // would look short if the test were made against the full 100, so it shows which of the two
    // amounts is compared.
    const struct {
        int gold;
        bool shortPurse;
    } cases[] = {{1000, false}, {90, false}, {95, false}, {89, true}};
    for (const auto& c : cases) {
        player()->setGold(c.gold);
        Inheritance* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(textOf(panel->getFeeLabel()), "90") << c.gold;
        EXPECT_EQ(panel->getFeeLabel()->getFontFillColor(), colour(c.shortPurse ? 1006 : 36)) << c.gold;
        panel->removeFromParentAndCleanup(true);
    }
    // With cost type 2 the label reads "error" instead of an amount.
    global()->setDivertCostType(2);
    Inheritance* other = open();
    EXPECT_EQ(textOf(other->getFeeLabel()), "error");
}

TEST_F(InheritanceTest, AFeeAtTheTopOfIntStaysThereAtFullPrice) {
    player()->setVipLevel(0); // no discount: 2147483647 as a float rounds up past int
    // 16777216 is 2 to the 24th, up to which a float holds whole numbers exactly. 2147483647
    // becomes 2147483648 as a float, one more than int can hold, so converting it back without a
    // limit would be undefined. A negative fee comes out as 0.
    const struct {
        int fee, shown;
    } cases[] = {{2147483647, 2147483647}, {16777216, 16777216}, {-3, 0}, {100, 100}};
    for (const auto& c : cases) {
        global()->setDivertCost(c.fee);
        // The fee is a static function of the global table and the player, so no panel is needed
        // here.
        EXPECT_EQ(Inheritance::fee(), c.shown) << c.fee;
    }
}

TEST_F(InheritanceTest, AWornPieceDraggedOntoThePassOnBoxIsChosenAndItsSlotStaysEmpty) {
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    // The drop records the piece along with its slot and general. Those two tell the panel later
    // which cell to leave empty, and which to fill again if the piece is replaced.
    drag(panel->getSlotCell(1), panel->getChuanBox());
    EXPECT_TRUE(choice()->getChuan());
    EXPECT_EQ(choice()->getSource(), 51);
    EXPECT_EQ(choice()->getEquipPartChuan(), 1);
    EXPECT_EQ(choice()->getGeneralIDChuan(), 11);
    EXPECT_EQ(model()->getcost(), 600);
    // The piece is now shown in the box, so its cell gives it up and the picture that followed the
    // finger is gone.
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 0);
    EXPECT_EQ(panel->getSlotCell(1)->getDragPicture(), nullptr);
    EXPECT_EQ(textOf(panel->getSourceEquipQiangHuaLvTTF()), "+3");
    // The drag has to end the shared touch state. Were it left on, no cell would take the next
    // touch and the exchange button would stay off.
    EXPECT_FALSE(model()->getTouchState());
    EXPECT_TRUE(panel->getExchangeButton()->getEnabled());
    // With one side only no preview: the button stays off.
    EXPECT_FALSE(panel->getInheritButton()->getEnabled());
    // Another general and back: the slot whose piece lies in the box stays empty.
    panel->TableListCellWithSelected(nullptr, indexOf(panel, 12));
    // Slot 1 of general 12 is filled although slot 1 is the chosen slot: the cell is left empty by
    // general and slot together, not by slot alone.
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 54);
    panel->TableListCellWithSelected(nullptr, indexOf(panel, 11));
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 0);
    EXPECT_EQ(panel->getSlotCell(3)->getEquipId(), 53);
}

TEST_F(InheritanceTest, RefusedAndMissedDropsPutThePieceBack) {
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    // +0 as the pass-on piece.
    drag(panel->getSlotCell(3), panel->getChuanBox());
    // Piece 53 is at +0 and has no levels to give, so the box refuses it with a toast and the cell
    // gets it back.
    EXPECT_FALSE(choice()->getChuan());
    EXPECT_EQ(lastToast(), panelText("notChuanCheng"));
    EXPECT_EQ(panel->getSlotCell(3)->getEquipId(), 53);
    EXPECT_EQ(panel->getSlotCell(3)->getDragPicture(), nullptr);
    // Dropped beside both boxes.
    drag(panel->getSlotCell(1), panel->getTipLabel());
    // A miss is no refusal, but it has to restore the same things: the cell's piece, the touch
    // state and the exchange button.
    EXPECT_FALSE(choice()->getChuan());
    EXPECT_FALSE(choice()->getCheng());
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 51);
    EXPECT_FALSE(model()->getTouchState());
    EXPECT_TRUE(panel->getExchangeButton()->getEnabled());
    // A +0 piece may be the receiving one.
    drag(panel->getSlotCell(3), panel->getChengBox());
    EXPECT_TRUE(choice()->getCheng());
    EXPECT_EQ(choice()->getTar(), 53);
    EXPECT_TRUE(model()->getIsBackPack());
}

TEST_F(InheritanceTest, ATouchOnAnEmptyCellOrDuringADragIsNotClaimed) {
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    // The touch has no piece to lift, so it must not start a drag or set the shared touch state.
    testsupport::touchBegan(1, centreOf(panel->getSlotCell(2))); // nothing worn there
    EXPECT_FALSE(model()->getTouchState());
    testsupport::touchEnded(1, centreOf(panel->getSlotCell(2)));
    // From here a drag is under way under touch id 2. The touch state belongs to all cells, so the
    // second finger, id 3, must not lift piece 53, and the exchange button is off so the view
    // cannot change under the drag.
    testsupport::touchBegan(2, centreOf(panel->getSlotCell(1)));
    ASSERT_TRUE(model()->getTouchState());
    EXPECT_NE(panel->getSlotCell(1)->getDragPicture(), nullptr);
    EXPECT_FALSE(panel->getExchangeButton()->getEnabled());
    testsupport::touchBegan(3, centreOf(panel->getSlotCell(3)));
    EXPECT_EQ(panel->getSlotCell(3)->getDragPicture(), nullptr);
    EXPECT_EQ(panel->getSlotCell(3)->getEquipId(), 53);
    // The finger that was not claimed lifts first; the drag of id 2 is still going and is ended by
    // its own cancel below.
    testsupport::touchEnded(3, centreOf(panel->getSlotCell(3)));
    // A cancelled drag leaves nothing behind.
    testsupport::touchCancelled(2, centreOf(panel->getSlotCell(1)));
    EXPECT_FALSE(model()->getTouchState());
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 51);
    EXPECT_EQ(panel->getSlotCell(1)->getDragPicture(), nullptr);
    EXPECT_TRUE(panel->getExchangeButton()->getEnabled());
}

TEST_F(InheritanceTest, ASecondPassOnPieceReplacesTheFirstWhichShowsAgain) {
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    drag(panel->getSlotCell(1), panel->getChuanBox());
    ASSERT_EQ(choice()->getSource(), 51);
    // Both pieces come from a slot 1, one of general 11 and one of general 12, so putting the
    // first back has to go by the general id as well as the slot.
    panel->TableListCellWithSelected(nullptr, indexOf(panel, 12));
    drag(panel->getSlotCell(1), panel->getChuanBox());
    EXPECT_EQ(choice()->getSource(), 54);
    EXPECT_EQ(choice()->getGeneralIDChuan(), 12);
    // Piece 54 is at +1 and worth 100. The value is that of the new piece, not 600 + 100.
    EXPECT_EQ(model()->getcost(), 100);
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 0);
    panel->TableListCellWithSelected(nullptr, indexOf(panel, 11));
    // Piece 51 left the box when 54 took it, so its cell shows it again once general 11 is back on
    // view.
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 51);
}

TEST_F(InheritanceTest, TheReceivingBoxTakesOneBelowTheHighestLevelAndRefusesTheHighest) {
    // The two armours at +9 and at the level below, worn by general 11. Levels are whole 32-bit
    // numbers: 65536 is no level 0, 65545 no level 9.
    for (int level : {10, 65536, 65545}) {
        SCOPED_TRACE(level);
        // The check on lastToast() must see this pass's refusal, not a toast still running from
        // the pass before.
        for (CustomTip* tip : runningToasts())
            tip->removeFromParent();
        // The pass before ended with the receiving box filled, which would make the refusal check
        // below fail.
        choice()->setCheng(false);
        ownAll({piece(51, 1001, 11, {0, 0, 0}, 3), piece(56, 1002, 11, {0, 0, 0}, 9),
                piece(57, 1004, 11, {0, 0, 0}, level)},
               {general(11, 101, {51, 56, 0, 57, 0, 0})});
        Inheritance* panel = open();
        ASSERT_NE(panel, nullptr);
        // The cases are built around a highest level of 10; should the table change, the test
        // stops here and not at a misleading check further down.
        ASSERT_EQ(panel->getSlotCell(4)->getMaxLevel(), 10);
        drag(panel->getSlotCell(4), panel->getChengBox());
        EXPECT_FALSE(choice()->getCheng());
        EXPECT_EQ(lastToast(), panelText("ChuanChengMax"));
        EXPECT_EQ(panel->getSlotCell(4)->getEquipId(), 57);
        // The +9 piece has one level to go and is taken, which also shows that the refusal came
        // from the piece and not from the box.
        drag(panel->getSlotCell(2), panel->getChengBox());
        EXPECT_TRUE(choice()->getCheng());
        EXPECT_EQ(choice()->getTar(), 56);
        EXPECT_EQ(textOf(panel->getTarEquipQiangHuaLvTTF()), "+9");
        panel->removeFromParent();
    }
}

TEST_F(InheritanceTest, AWornReceivingPieceIsCappedAtThePlayersLevel) {
    // The 600 of piece 51 would buy three levels, but the player's level is 2. The result is the
    // lower of the two, +2, and a capped gain still turns the button on.
    player()->setLevel(2);
    player()->setLevelOffset(0);
    wornPair();
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    drag(panel->getSlotCell(1), panel->getChuanBox());
    drag(panel->getSlotCell(2), panel->getChengBox());
    EXPECT_EQ(model()->getStrengtheningLV(), 2);
    EXPECT_EQ(textOf(panel->getOldNumber()), "+0");
    EXPECT_EQ(textOf(panel->getNewNumber()), "+2");
    EXPECT_TRUE(panel->getInheritButton()->getEnabled());
}

TEST_F(InheritanceTest, APairThatGainsNothingShowsTheFailureAndKeepsTheChoice) {
    // Pass-on +1 (100) into a +3 helmet: level 4 costs 400.
    ownAll({piece(54, 1001, 11, {0, 0, 0}, 1), piece(58, 1002, 11, {0, 0, 0}, 3)},
           {general(11, 101, {54, 58, 0, 0, 0, 0})});
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    // The receiving piece goes in first here, the opposite of the other tests, so the preview has
    // to be worked out whichever box is filled last.
    drag(panel->getSlotCell(2), panel->getChengBox());
    drag(panel->getSlotCell(1), panel->getChuanBox());
    // The pair stays in the boxes although it gains nothing, so the player can replace one side
    // instead of starting again.
    EXPECT_TRUE(choice()->getChuan());
    EXPECT_TRUE(choice()->getCheng());
    EXPECT_EQ(textOf(panel->getTipLabel()), panelText("chuanChengFailure"));
    EXPECT_FALSE(panel->getInheritButton()->getEnabled());
    // There is no new level to point to: the arrow is hidden and the new number empty.
    EXPECT_FALSE(panel->getArrow()->isVisible());
    EXPECT_EQ(textOf(panel->getNewNumber()), "");
}

TEST_F(InheritanceTest, LevelsAreInheritedOverLoopbackFromTwoWornPieces) {
    wornPair();
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    drag(panel->getSlotCell(1), panel->getChuanBox());
    drag(panel->getSlotCell(2), panel->getChengBox());
    EXPECT_EQ(textOf(panel->getOldNumber()), "+0");
    EXPECT_EQ(textOf(panel->getNewNumber()), "+3");
    EXPECT_TRUE(panel->getArrow()->isVisible());
    EXPECT_FALSE(textOf(panel->getNameLabel()).empty());
    ASSERT_TRUE(panel->getInheritButton()->getEnabled());
    // The pass-on piece drops to +0 and the receiving one gains the three levels shown in the
    // preview.
    panel->callInheritanceBut();
    EXPECT_FALSE(panel->getInheritButton()->getEnabled()); // off until the reply
    ASSERT_TRUE(waitRequest(panel, Inheritance::kInheritType, 1));
    const WirePeer::Message sent = game.messagesOfType(Inheritance::kInheritType).back();
    // The request carries the level and value the panel worked out beside the two ids, so the peer
    // can hold them against its own records.
    EXPECT_EQ(sent.paraNumber("AfterLevel"), 3);
    EXPECT_EQ(sent.paraNumber("FromCost"), 600);
    EXPECT_EQ(sent.paraNumber("From"), 51);
    EXPECT_EQ(sent.paraNumber("To"), 52);
    EXPECT_EQ(record(51)->getStrengthenLv(), 0);
    EXPECT_EQ(record(52)->getStrengthenLv(), 3);
    // The player's records and the peer's are both checked; agreement on one side alone would let
    // the two drift apart.
    EXPECT_EQ(game.equip().piece(52)->level, 3);
    // The charge is the reply's.
    EXPECT_EQ(player()->getGold(), 1000 - 90);
    EXPECT_EQ(game.equip().gold(), 1000 - 90);
    // Success empties both boxes and hides the preview, so the same pair cannot be sent again by a
    // second press.
    EXPECT_FALSE(choice()->getChuan());
    EXPECT_FALSE(choice()->getCheng());
    EXPECT_EQ(lastToast(), panelText("chuanChengSuccer"));
    EXPECT_FALSE(panel->getInheritButton()->getEnabled());
    EXPECT_FALSE(panel->getArrow()->isVisible());
    EXPECT_EQ(textOf(panel->getTipLabel()), panelText("beiChuanCheng"));
    EXPECT_EQ(textOf(panel->getSourceEquipQiangHuaLvTTF()), "");
    // Both pieces are back in their slots with their new levels.
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 51);
    EXPECT_EQ(panel->getSlotCell(2)->getEquipId(), 52);
    EXPECT_EQ(textOf(panel->getSlotCell(2)->getstrengthenTxt()), "3");
    // An emptied box leaves -1 here, while a worn piece in the box leaves 0 and a bag piece its
    // own id.
    EXPECT_EQ(model()->getUpdateDate1ID(), -1);
}

// An inheritance changes the two pieces it was sent for. Other pieces go into the boxes while it is out,
// and for a late answer again after its time-out; the reply still moves the levels from the pieces sent,
// and no other piece changes; a refusal changes none, and every piece is back in its slot after.
TEST_F(InheritanceTest, AReplyChangesThePiecesItsRequestNamedWhateverTheBoxesHoldBy) {
    // Two questions crossed with each other: whether the answer comes before or after the
    // request's time-out, and whether it accepts or refuses. The levels and gold expected depend
    // on the second alone.
    const struct {
        const char* name;
        bool late, refused;
        int level51, level52, gold;
    } cases[] = {{"answered", false, false, 0, 3, 910},
                 {"answered late", true, false, 0, 3, 910},
                 {"refused", false, true, 3, 0, 1000},
                 {"refused late", true, true, 3, 0, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // General 11 wears 51 (helmet, +3), 52 (armour, +0), 53 (weapon, +2) and 58 (sash, +1).
        ownAll({piece(51, 1001, 11, {0, 0, 0}, 3), piece(52, 1002, 11), piece(53, 1003, 11, {0, 0, 0}, 2),
                piece(58, 1004, 11, {0, 0, 0}, 1)},
               {general(11, 101, {51, 52, 53, 58, 0, 0})});
        // An accepted pass takes 90 from both purses, so both start again from 1000; otherwise the
        // later passes would expect the wrong gold.
        player()->setGold(1000);
        game.equip().setPurse(1000, 5000);
        // A scripted refusal stays in the peer, so an accepting pass clears it explicitly.
        if (c.refused)
            game.refuse(Inheritance::kInheritType, R"({"-16006009":"Not now"})");
        else
            game.clearScript(Inheritance::kInheritType);
        Inheritance* panel = sendPairHeld();
        ASSERT_NE(panel, nullptr);
        // Piece 53 takes the pass-on box while the request for 51 is still out. A reply applied to
        // whatever the box holds would take the levels from 53.
        drag(panel->getSlotCell(3), panel->getChuanBox());
        ASSERT_EQ(choice()->getSource(), 53);
        if (c.late) {
            // One second past the limit, so the panel has given the request up before the second
            // box changes. The peer still holds its answer.
            stepSeconds(BaseView::requestTimeout() + 1);
            drag(panel->getSlotCell(4), panel->getChengBox());
            ASSERT_EQ(choice()->getTar(), 58);
        }
        // Holding ends first, so later replies go out normally, and then the one held answer is
        // let go. A count other than 1 would mean that another request was caught as well.
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        EXPECT_EQ(record(51)->getStrengthenLv(), c.level51);
        EXPECT_EQ(record(52)->getStrengthenLv(), c.level52);
        // 53 and 58 lie in the boxes in some of the passes but were not part of the request, so
        // they keep +2 and +1 throughout.
        EXPECT_EQ(record(53)->getStrengthenLv(), 2);
        EXPECT_EQ(record(58)->getStrengthenLv(), 1);
        EXPECT_EQ(player()->getGold(), c.gold);
        // Accepted: the pieces sent are back in their slots, the receiving one with its new level; the
        // piece moved meanwhile stays in its box. Refused: the boxes keep what they hold.
        if (!c.refused) {
            EXPECT_EQ(panel->getSlotCell(2)->getEquipId(), 52);
            EXPECT_EQ(textOf(panel->getSlotCell(2)->getstrengthenTxt()), "3");
            EXPECT_TRUE(choice()->getChuan());
            EXPECT_EQ(choice()->getSource(), 53);
            // Slot 3 stays empty because its piece still lies in the pass-on box; a success that
            // put everything back would show 53 twice.
            EXPECT_EQ(panel->getSlotCell(3)->getEquipId(), 0);
        } else {
            EXPECT_TRUE(choice()->getChuan());
            EXPECT_EQ(choice()->getSource(), 53);
        }
        panel->removeFromParentAndCleanup(true);
    }
}

// After an inheritance's time-out the player fills a box again, or both, from a slot or from the bag; the
// late success clears only a box that still holds the piece sent (its flag, picture, level, the picker's
// choice and the preview of the pair) and leaves a box filled again as it stands.
TEST_F(InheritanceTest, ALateInheritanceClearsOnlyTheBoxesThatStillHoldThePiecesSent) {
    // Each box is refilled or left alone on its own, so a clearing that treats the two as one
    // fails in the second or third case. The last case fills from the bag, where a piece is
    // followed by its id and not by its slot.
    const struct {
        const char* name;
        bool passOnAgain, receivingAgain, fromBag;
    } cases[] = {{"neither filled again", false, false, false},
                 {"the pass-on box filled again", true, false, false},
                 {"the receiving box filled again", false, true, false},
                 {"both filled again", true, true, false},
                 {"the pass-on box filled again from the bag", true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // General 11 wears 51 (helmet, +3), 52 (armour, +0), 53 (weapon, +2) and 58 (sash, +1); the bag
        // holds 55 (helmet, +2) and 56 (armour, +9).
        ownAll({piece(51, 1001, 11, {0, 0, 0}, 3), piece(52, 1002, 11), piece(53, 1003, 11, {0, 0, 0}, 2),
                piece(58, 1004, 11, {0, 0, 0}, 1), piece(55, 1001, 0, {0, 0, 0}, 2),
                piece(56, 1002, 0, {0, 0, 0}, 9)},
               {general(11, 101, {51, 52, 53, 58, 0, 0})});
        player()->setGold(1000);
        game.equip().setPurse(1000, 5000);
        Inheritance* panel = sendPairHeld();
        ASSERT_NE(panel, nullptr);
        stepSeconds(BaseView::requestTimeout() + 1);
        // The time-out must have ended the request: the boxes are refilled by a player who is free
        // to act again, while the answer is still on its way.
        ASSERT_FALSE(panel->isRequestPending());
        if (c.receivingAgain) drag(panel->getSlotCell(4), panel->getChengBox());
        if (c.fromBag) {
            // The picker has to be opened before a bag piece can be dragged. It stays open when
            // the answer arrives, so the clearing also runs with the picker on view.
            panel->Exchange();
            dragFromBag(panel, 55, panel->getChuanBox());
        } else if (c.passOnAgain) {
            drag(panel->getSlotCell(3), panel->getChuanBox());
        }
        // What the pass-on box holds when the answer arrives: 55 from the bag, 53 from slot 3, or
        // still 51, the piece that was sent.
        const int passOn = c.fromBag ? 55 : c.passOnAgain ? 53 : 51;
        ASSERT_EQ(choice()->getSource(), passOn);
        ASSERT_EQ(choice()->getTar(), c.receivingAgain ? 58 : 52);
        // Remembered before the answer, so the checks can tell a picture left alone from one that
        // was replaced.
        engine::Texture2D* const passOnPicture = model()->getSourceSpr()->getTexture();
        engine::Texture2D* const receivingPicture = model()->getTarSpr()->getTexture();
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        // The reply's records and charge, whatever the boxes hold.
        EXPECT_EQ(record(51)->getStrengthenLv(), 0);
        EXPECT_EQ(record(52)->getStrengthenLv(), 3);
        EXPECT_EQ(player()->getGold(), 910);
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
        // The pass-on box.
        EXPECT_EQ(choice()->getChuan(), c.passOnAgain);
        EXPECT_EQ(choice()->getSource(), passOn);
        EXPECT_EQ(textOf(panel->getSourceEquipQiangHuaLvTTF()), c.passOnAgain ? "+2" : "");
        // The value of 55 (a helmet at +2) is 300, of 53 (a weapon at +2) 600.
        EXPECT_EQ(model()->getcost(), c.fromBag ? 300 : c.passOnAgain ? 600 : 0);
        // A piece from the bag is remembered by its id, a worn one by 0, and a box cleared by the
        // success by -1.
        EXPECT_EQ(model()->getUpdateDate1ID(), c.fromBag ? 55 : c.passOnAgain ? 0 : -1);
        // chuan.png is the picture of the empty pass-on box, so it shows exactly when the box was
        // not filled again; zheng.png plays the same part for the receiving box.
        EXPECT_EQ(model()->getSourceSpr()->isFrameDisplayed(frames->spriteFrameByName("chuan.png")),
                  !c.passOnAgain);
        if (c.passOnAgain) {
            EXPECT_EQ(model()->getSourceSpr()->getTexture(), passOnPicture);
        }
        // The receiving box.
        EXPECT_EQ(choice()->getCheng(), c.receivingAgain);
        EXPECT_EQ(choice()->getTar(), c.receivingAgain ? 58 : 52);
        EXPECT_EQ(textOf(panel->getTarEquipQiangHuaLvTTF()), c.receivingAgain ? "+1" : "");
        EXPECT_EQ(model()->getUpdateDate2ID(), c.receivingAgain ? 0 : -1);
        EXPECT_EQ(model()->getTarSpr()->isFrameDisplayed(frames->spriteFrameByName("zheng.png")),
                  !c.receivingAgain);
        if (c.receivingAgain) {
            EXPECT_EQ(model()->getTarSpr()->getTexture(), receivingPicture);
        }
        EXPECT_EQ(textOf(panel->getNameLabel()).empty(), !c.receivingAgain);
        // The name and the tip take turns: a filled receiving box shows the piece's name with no
        // tip, an empty one the tip with no name.
        EXPECT_EQ(textOf(panel->getTipLabel()), c.receivingAgain ? "" : panelText("beiChuanCheng"));
        // The preview is of the pair: it stays only while both boxes hold what they showed it for
        // (53 at +2 gives 600, which takes 58 from +1 to +2).
        const bool pair = c.passOnAgain && c.receivingAgain;
        EXPECT_EQ(panel->getArrow()->isVisible(), pair);
        EXPECT_EQ(panel->getInheritButton()->getEnabled(), pair);
        if (pair) {
            EXPECT_EQ(textOf(panel->getNewNumber()), "+2");
        }
        // The picker leaves out the bag piece still in a box.
        if (c.fromBag) {
            // The bag holds 55 and 56, and 55 is still in the pass-on box, so 56 is the one piece
            // left to offer.
            EXPECT_EQ(rowIds(), (std::vector<int>{56}));
            panel->Exchange();
        }
        // The slots: a piece still in a box leaves its slot empty, every other is back.
        EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 51);
        EXPECT_EQ(panel->getSlotCell(2)->getEquipId(), 52);
        EXPECT_EQ(textOf(panel->getSlotCell(2)->getstrengthenTxt()), "3");
        // Piece 53 is in the box only when it was dragged from its slot; in the bag case 55 took
        // the box and 53 never left slot 3.
        EXPECT_EQ(panel->getSlotCell(3)->getEquipId(), c.passOnAgain && !c.fromBag ? 0 : 53);
        EXPECT_EQ(panel->getSlotCell(4)->getEquipId(), c.receivingAgain ? 0 : 58);
        panel->removeFromParentAndCleanup(true);
        settle();
    }
}

// The inheritance's reply is what moves the levels and takes the fee (testsupport::HeldRows).
TEST_F(InheritanceTest, AnInheritanceHoldsTheScreenUntilItsReplyMovesTheLevels) {
    const testsupport::HeldScreen screen;
    // Declared outside the lambdas because one opens the panel and another presses its button.
    Inheritance* panel = nullptr;
    expectHeld({"the inheritance", Inheritance::kInheritType,
                [&] {
                    wornPair();
                    panel = open();
                    drag(panel->getSlotCell(1), panel->getChuanBox());
                    drag(panel->getSlotCell(2), panel->getChengBox());
                },
                [&] { panel->callInheritanceBut(); },
                [] { return record(52)->getStrengthenLv() == 3 && player()->getGold() == 1000 - 90; }});
}

TEST_F(InheritanceTest, AMismatchIsRefusedChangesNothingAndTheButtonComesBack) {
    wornPair();
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    drag(panel->getSlotCell(1), panel->getChuanBox());
    drag(panel->getSlotCell(2), panel->getChengBox());
    // The server knows piece 51 at level 2: the value sent does not add up.
    game.equip().setPieces({piece(51, 1001, 11, {0, 0, 0}, 2), piece(52, 1002, 11)});
    const std::size_t toasts = runningToasts().size();
    panel->callInheritanceBut();
    ASSERT_TRUE(waitRequest(panel, Inheritance::kInheritType, 1));
    // Nothing may be applied ahead of the answer: levels, gold and both boxes are as before the
    // press, on the player's side and on the peer's.
    EXPECT_EQ(record(51)->getStrengthenLv(), 3);
    EXPECT_EQ(record(52)->getStrengthenLv(), 0);
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(game.equip().piece(52)->level, 0);
    EXPECT_TRUE(choice()->getChuan());
    EXPECT_TRUE(choice()->getCheng());
    EXPECT_GT(runningToasts().size(), toasts);
    // The button went off when the request was sent. The pair is still in place, so it has to come
    // back on or the player could not try again.
    EXPECT_TRUE(panel->getInheritButton()->getEnabled());
}

TEST_F(InheritanceTest, TheGoldIsTestedAgainstTheFeeShown) {
    // The fee shown is 90 (100 at VIP 1's 90 %): 95 is enough, 89 is not (last: its shortage prompt
    // takes the touches after it).
    const struct {
        int gold;
        std::size_t sent;
    } cases[] = {{95, 1}, {89, 0}};
    // With 95 the request goes out and 5 gold is left. With 89 nothing is sent and the purse keeps
    // its 89.
    for (const auto& c : cases) {
        wornPair();
        player()->setGold(c.gold);
        game.equip().setPurse(c.gold, 5000);
        // The peer's count keeps growing from pass to pass, so the check is on the difference.
        const std::size_t before = game.countOf(Inheritance::kInheritType);
        Inheritance* panel = open();
        ASSERT_NE(panel, nullptr);
        drag(panel->getSlotCell(1), panel->getChuanBox());
        drag(panel->getSlotCell(2), panel->getChengBox());
        panel->callInheritanceBut();
        settle();
        // When a request was sent this waits for its answer before the gold is read; when none
        // was, it holds at once.
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        EXPECT_EQ(game.countOf(Inheritance::kInheritType) - before, c.sent) << c.gold;
        EXPECT_EQ(player()->getGold(), c.sent ? c.gold - 90 : c.gold) << c.gold;
        // Short of the fee: the gold shortage prompt instead of a request.
        EXPECT_EQ(panels()->getPanelById(ViewIds::kGoldNotEnough) != nullptr, c.sent == 0) << c.gold;
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(InheritanceTest, TheExchangeButtonSwapsTheGeneralViewAndTheBagPicker) {
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    drag(panel->getSlotCell(1), panel->getChuanBox());
    panel->Exchange();
    // True stands for the general view, false for the bag picker; Exchange turns one into the
    // other.
    EXPECT_FALSE(panel->getSwitchPanel());
    EXPECT_FALSE(panel->getSlotNode()->isVisible());
    ASSERT_NE(panel->getPicker(), nullptr);
    EXPECT_EQ(model()->getBackPackPoint(), panel->getPicker());
    // Twenty places in five rows, so four to a row. Empty places count as well: the bag holds just
    // four pieces here.
    EXPECT_EQ(panel->getPicker()->getRowCount(), 5); // the bag's 20 places
    EXPECT_NE(buttonOf(panel->getPicker(), 55), nullptr);
    // The cells take no touches under the picker.
    testsupport::touchBegan(1, centreOf(panel->getSlotCell(3)));
    // The slot cells still exist while hidden, so they have to refuse touches themselves;
    // otherwise a touch on the picker could lift a worn piece lying beneath it.
    EXPECT_FALSE(model()->getTouchState());
    testsupport::touchEnded(1, centreOf(panel->getSlotCell(3)));
    panel->Exchange();
    EXPECT_TRUE(panel->getSwitchPanel());
    EXPECT_TRUE(panel->getSlotNode()->isVisible());
    EXPECT_EQ(panel->getPicker(), nullptr);
    // The model's pointer has to be cleared along with the panel's, or it would go on pointing at
    // a picker that is no longer shown.
    EXPECT_EQ(model()->getBackPackPoint(), nullptr);
    // Going there and back loses nothing: the general on view, the chosen piece and its emptied
    // slot are as before.
    EXPECT_EQ(choice()->getGeneral()->getGeneralId(), 11);
    EXPECT_EQ(choice()->getSource(), 51);
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 0);
}

TEST_F(InheritanceTest, ATapOnAPortraitUnderThePickerShowsThatGeneral) {
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->Exchange();
    ASSERT_NE(panel->getPicker(), nullptr);
    // Choosing a general while the picker is open has to close it as well, leaving nothing in its
    // host node; otherwise the picker would cover the pieces just asked for.
    panel->TableListCellWithSelected(nullptr, indexOf(panel, 12));
    EXPECT_TRUE(panel->getSwitchPanel());
    EXPECT_EQ(panel->getPicker(), nullptr);
    EXPECT_EQ(panel->getPickerHost()->getChildrenCount(), 0u);
    EXPECT_EQ(choice()->getGeneral()->getGeneralId(), 12);
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 54);
}

TEST_F(InheritanceTest, ATappedPortraitIsTheOneSelected) {
    Inheritance* panel = open(11);
    ASSERT_NE(panel, nullptr);
    const int first = indexOf(panel, 11);
    const int second = indexOf(panel, 12);
    // Looks the portrait up afresh on each call, so the checks after the tap do not rest on a cell
    // from before it. A null result means there is no cell at that index or no portrait in it.
    auto logoAt = [&](int index) {
        engine::TableViewCell* cell = panel->getGeneralTable()->cellAtIndex(static_cast<unsigned>(index));
        return cell ? dynamic_cast<GeneralLogoCell*>(cell->getChildByTag(Inheritance::kCellTag)) : nullptr;
    };
    ASSERT_NE(logoAt(first), nullptr);
    ASSERT_NE(logoAt(second), nullptr);
    EXPECT_TRUE(logoAt(first)->isSelected());
    EXPECT_FALSE(logoAt(second)->isSelected());
    panel->Exchange();
    // A real touch and not a direct call to the selection method, made with the picker open, so
    // the strip must still receive touches then.
    testsupport::tap(1, centreOf(logoAt(second)));
    EXPECT_EQ(panel->getSelectedIndex(), second);
    EXPECT_TRUE(logoAt(second)->isSelected());
    EXPECT_FALSE(logoAt(first)->isSelected());
    EXPECT_TRUE(panel->getSwitchPanel());
    EXPECT_EQ(panel->getPicker(), nullptr);
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 54);
}

TEST_F(InheritanceTest, ABagPieceTakingTheSideOfAWornOnePutsTheWornOneBack) {
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    drag(panel->getSlotCell(1), panel->getChuanBox());
    // A slot number above 0 marks the chosen piece as worn. It drops to 0 below, once a bag piece
    // has taken the box.
    ASSERT_EQ(choice()->getEquipPartChuan(), 1);
    panel->Exchange();
    dragFromBag(panel, 55, panel->getChuanBox());
    EXPECT_EQ(choice()->getSource(), 55);
    EXPECT_EQ(choice()->getEquipPartChuan(), 0);
    // Helmet 55 at +2 is worth 100 + 200 = 300.
    EXPECT_EQ(model()->getcost(), 300);
    // The cell gets its piece back at once, though it is hidden under the picker, so nothing is
    // left to repair when the view changes.
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 51);
    EXPECT_EQ(rowIds(), (std::vector<int>{52, 56, 57}));
    panel->Exchange();
    EXPECT_EQ(panel->getSlotCell(1)->getEquipId(), 51);
}

TEST_F(InheritanceTest, AWornPieceTakingTheSideOfABagOneBringsTheBagOneBack) {
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->Exchange();
    dragFromBag(panel, 55, panel->getChuanBox());
    // The id of the bag piece in the pass-on box; the picker's rows leave that piece out for as
    // long as it stays here.
    ASSERT_EQ(model()->getUpdateDate1ID(), 55);
    ASSERT_EQ(rowIds(), (std::vector<int>{52, 56, 57}));
    panel->Exchange();
    drag(panel->getSlotCell(1), panel->getChuanBox());
    EXPECT_EQ(choice()->getSource(), 51);
    // A worn piece has taken the box, so no bag piece is held back any more and 55 returns to its
    // old place in the rows.
    EXPECT_EQ(model()->getUpdateDate1ID(), 0);
    EXPECT_EQ(rowIds(), (std::vector<int>{52, 55, 56, 57}));
    // A later bag choice on the other side leaves out that piece alone.
    panel->Exchange();
    dragFromBag(panel, 52, panel->getChengBox());
    // 52 is missing and 55 is still there: a stale id on the pass-on side would have left out
    // both.
    EXPECT_EQ(rowIds(), (std::vector<int>{55, 56, 57}));
    // The pass-on side is still worn piece 51, whose 600 takes 52 from +0 to +3. A pair may mix a
    // worn piece and a bag one.
    EXPECT_EQ(textOf(panel->getNewNumber()), "+3");
    EXPECT_TRUE(panel->getInheritButton()->getEnabled());
}

TEST_F(InheritanceTest, AnInheritanceWithThePickerShownBuildsANewPicker) {
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->Exchange();
    dragFromBag(panel, 55, panel->getChuanBox());
    dragFromBag(panel, 52, panel->getChengBox());
    ASSERT_TRUE(panel->getInheritButton()->getEnabled());
    // The reference keeps the old picker alive after the panel drops it. Without it the new picker
    // could be given the same address, and reading the old one's parent would touch freed memory.
    engine::RefPtr<UniversalBackpack> before(panel->getPicker());
    panel->callInheritanceBut();
    ASSERT_TRUE(waitRequest(panel, Inheritance::kInheritType, 1));
    EXPECT_EQ(record(52)->getStrengthenLv(), 2); // 100 + 200 bought
    EXPECT_EQ(record(55)->getStrengthenLv(), 0);
    ASSERT_NE(panel->getPicker(), nullptr);
    // The picker is built anew, and the old one must be off the screen with the model pointing at
    // its successor.
    EXPECT_NE(panel->getPicker(), before.get());
    EXPECT_EQ(before->getParent(), nullptr);
    EXPECT_EQ(model()->getBackPackPoint(), panel->getPicker());
    // Both pieces are out of the boxes and the bag offers all four again, 55 now at +0 and 52 at
    // +2.
    EXPECT_EQ(rowIds(), (std::vector<int>{52, 55, 56, 57}));
}

TEST_F(InheritanceTest, ClosingThePanelClearsTheChoice) {
    Inheritance* panel = open();
    ASSERT_NE(panel, nullptr);
    // One side is filled from the bag and the other from a slot, so closing has to clear both ways
    // of remembering a piece.
    panel->Exchange();
    dragFromBag(panel, 55, panel->getChuanBox());
    panel->Exchange();
    drag(panel->getSlotCell(3), panel->getChengBox());
    ASSERT_TRUE(choice()->getChuan());
    ASSERT_TRUE(choice()->getCheng());
    panel->removeFromParentAndCleanup(true);
    settle(2); // the pool lets the panel go
    EXPECT_FALSE(choice()->getChuan());
    EXPECT_FALSE(choice()->getCheng());
    // Closing also sets the ids to 0, unlike a finished inheritance, which drops the flags and
    // keeps the ids. The next panel must start with nothing chosen.
    EXPECT_EQ(choice()->getSource(), 0);
    EXPECT_EQ(choice()->getTar(), 0);
    EXPECT_EQ(model()->getUpdateDate1ID(), 0);
    EXPECT_EQ(model()->getUpdateDate2ID(), 0);
    EXPECT_FALSE(model()->getTouchState());
}

TEST_F(InheritanceTest, AFailedGeneralsReplyBuildsNoCells) {
    game.refuseWith(Inheritance::kGeneralsType, 2, R"({"-15013001":"No"})");
    // Not opened through open(), which waits for the sixth slot cell and would fail here, as a
    // refused reply builds none.
    Inheritance* panel = Inheritance::create(11);
    ASSERT_NE(panel, nullptr);
    popup->addChild(panel);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Inheritance::kGeneralsType) == 1u; }));
    settle();
    // The cells depend on the list of generals, so with the reply refused both stay null, and code
    // that uses either has to allow for that.
    EXPECT_EQ(panel->getSlotCell(1), nullptr);
    EXPECT_EQ(panel->getGenerals(), nullptr);
}

} // namespace
