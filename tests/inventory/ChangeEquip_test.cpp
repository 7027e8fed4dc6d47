// The general equipment panel over loopback: its bag and generals (13061), a piece put on into an
// empty part and as a swap (15015) and taken off (15016), accepted and refused, with the records, the
// bag and the peer's state after; the grid's rows and order; the slot touches through the engine.
#include "EquipNetTest.h"
#include "inventory/InventoryViewIds.h"
#include "smithy/SmithyViewIds.h"

#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "engine/TableViewCell.h"
#include "guide/TaskIndexController.h"
#include "inventory/BagPackGrid.h"
#include "inventory/BagPackGridCell.h"
#include "inventory/EquipForgeTip.h"
#include "ui/PanelCatalog.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XButton.h"

#include "barracks/BarracksViewIds.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "core/views/ShopTip.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/ChangeEquip.h"
#include "inventory/InventoryPanels.h"
#include "inventory/model/EquipPosModel.h"
#include "inventory/views/ChangeEquipCell.h"
#include "support/TouchTap.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

// Two generals cover the two starting points: 11 wears a weapon and serves the take-offs, while 12
// wears nothing and serves the empty parts. Slot indexes run 0 helmet, 1 armour, 2 weapon; part
// numbers are one higher, so the weapon is part 3. Most moves are checked on both ends, in the
// client's models and in the peer's state.
class ChangeEquipTest : public EquipNetTest {
protected:
    void SetUp() override {
        EquipNetTest::SetUp();
        EquipPeerState::General lord;
        lord.id = 11;
        lord.type = 101;
        lord.level = 20;
        // The weapon is entered twice, here as the general's slot and below as the general on the
        // piece. The two have to agree, or the peer and the records would start out telling
        // different stories.
        lord.slots[2] = 103; // the weapon
        EquipPeerState::General page;
        page.id = 12;
        page.type = 102;
        page.level = 1;
        game.equip().setGenerals({lord, page});
        // 101, 102: helmets in the bag (1001, level 1 needed); 103: the lord's weapon (1003);
        // 104: a helmet needing level 31 (1007); 105: armour (1002).
        Piece weapon = piece(103, 1003, 11);
        weapon.force = 10;
        Piece helmet = piece(101, 1001);
        helmet.force = 5;
        own({helmet, piece(102, 1001, 0, {0, 0, 0}, 4), weapon, piece(104, 1007), piece(105, 1002)});
    }
    // Shows the panel directly under the pop-up layer and waits for its first answer. The wait
    // asks for exactly two generals, so a test with another roster has to build the panel itself.
    ChangeEquip* open() {
        ChangeEquip* panel = ChangeEquip::create(0);
        popup->addChild(panel);
        panel->refresh();
        EXPECT_TRUE(
            pumpUntil([&] { return panel->getGenerals()->count() == 2 && !panel->isRequestPending(); }));
        return panel;
    }
    // General 11's weapon slot touched: its tip, whose button takes the weapon off.
    ShopTip* weaponTip(ChangeEquip* panel) {
        panel->selectGeneral(positionOf(panel, 11));
        // Lets the slots' touch registration take effect before the tap is sent.
        stepSeconds(0.1);
        testsupport::tap(1, testsupport::centreOf(panel->getequipcell(2)));
        // A suit piece opens a tip of another type, for which this cast gives null.
        auto* tip = dynamic_cast<ShopTip*>(panel->getOpenTip());
        EXPECT_NE(tip, nullptr);
        return tip;
    }
    // selectGeneral() takes a place in the roster and not an id. Looking the place up keeps the
    // tests free of the roster's order; -1 means the general is not listed.
    static int positionOf(ChangeEquip* panel, int generalId) {
        for (unsigned i = 0; i < panel->getGenerals()->count(); ++i)
            if (static_cast<GeneralModel*>(panel->getGenerals()->objectAtIndex(i))->getGeneralId() ==
                generalId)
                return static_cast<int>(i);
        return -1;
    }
    // The goods ids in the order the grid shows them, so one comparison checks both content and
    // sorting.
    static std::vector<int> listed(ChangeEquip* panel) {
        std::vector<int> out;
        for (engine::Object* o : *panel->getBagList())
            out.push_back(static_cast<BackPackModel*>(o)->getGoodsId());
        return out;
    }
    // Looked up afresh at each use, because accepted moves take pieces out of the bag and put
    // others in.
    static BackPackModel* entryOf(int id) { return bag()->getModelByGoodsId(id, 1); }
};

// General 11 (level 20, weapon 103) and general 12 (level 1); helmets 101 and 102, a second weapon
// 106. A put-on, a swap or a take-off is sent for general 11 and its reply held; meanwhile the player
// picks general 12 (and asks for him, or moves again), then the server answers.
TEST_F(ChangeEquipTest, AReplyDressesTheGeneralItsRequestWasFor) {
    enum class Ask { PutOn, Swap, TakeOff };
    // The part (slot index) of each piece.
    const std::map<int, int> partOf = {{101, 0}, {102, 0}, {103, 2}, {106, 2}};
    // A case joins one of the three moves with a step taken while the reply is out and with
    // whether the first request is refused.
    for (const HeldCase<Ask>& c : heldCases({Ask::PutOn, Ask::Swap, Ask::TakeOff})) {
        SCOPED_TRACE(c.name(c.ask == Ask::PutOn ? "put on" : c.ask == Ask::Swap ? "swap" : "take off"));
        // Who wears what at the start (piece -> general; 0 in the bag).
        std::map<int, int> wearer = {{101, 0}, {102, c.ask == Ask::TakeOff ? 12 : 0}, {103, 11}, {106, 0}};
        // The roster is rebuilt for each case, since the moves of the case before changed what the
        // peer holds.
        EquipPeerState::General lord;
        lord.id = 11;
        lord.type = 101;
        lord.level = 20;
        lord.slots[2] = 103;
        EquipPeerState::General page;
        page.id = 12;
        page.type = 102;
        page.level = 1;
        // In the take-off cases general 12 must wear something too, or his own request would have
        // nothing to take off.
        if (c.ask == Ask::TakeOff) page.slots[0] = 102;
        game.equip().setGenerals({lord, page});
        own({piece(101, 1001), piece(102, 1001, wearer[102]), piece(103, 1003, 11), piece(106, 1003)});
        ChangeEquip* panel = open();
        panel->selectGeneral(positionOf(panel, 11));
        // A swap is a put-on into a part already taken, so both go out under the same message
        // type.
        const long long type = c.ask == Ask::TakeOff ? ChangeEquip::kTakeOffType : ChangeEquip::kPutOnType;
        // First: 101 on general 11, 106 in place of his 103, or 103 off; second: 102 on or off general 12.
        const int mine = c.ask == Ask::PutOn ? 101 : c.ask == Ask::Swap ? 106 : 103;
        // getSlot() gives the slots of whoever is chosen when it is called. The first ask
        // therefore has to run with 11 chosen and the second with 12, while the put-on branch also
        // acts on the chosen general.
        const auto ask = [&](bool first) {
            if (c.ask == Ask::TakeOff)
                panel->toChangeEquip(panel->getSlot(first ? 2 : 0));
            else
                panel->toClickEquip(entryOf(first ? mine : 102));
        };
        ASSERT_TRUE(sendHeld(type, c.firstRefused, [&] { ask(true); }));
        // The callbacks are the possible steps: pick general 12, ask for him, or move to 11 and
        // back. The last one ends on 12 again, which the slot checks below rely on. The result
        // tells whether a second move also has to be counted.
        const bool secondAccepted = whileOut(
            c.step, type, c.firstRefused, [&] { panel->selectGeneral(positionOf(panel, 12)); },
            [&] { ask(false); },
            [&] {
                panel->selectGeneral(positionOf(panel, 11));
                panel->selectGeneral(positionOf(panel, 12));
            });
        ASSERT_TRUE(answerHeld(panel));
        // Pieces of one part displace each other. 103 and 106 both map to part 2, so with 106 put
        // on general 11 the expected wearer of 103 becomes 0, the bag.
        const auto samePart = [&](int a, int b) { return partOf.at(a) == partOf.at(b); };
        // Only accepted moves change the expected map, in the order they were sent; a refused
        // first move leaves its pieces where they began.
        if (!c.firstRefused) dress(wearer, mine, 11, c.ask == Ask::TakeOff, samePart);
        if (secondAccepted) dress(wearer, 102, 12, c.ask == Ask::TakeOff, samePart);
        for (auto [id, general] : wearer) {
            SCOPED_TRACE(id);
            // The same fact is read in three places: the client's record, the bag, which lists a
            // piece exactly when nobody wears it, and the peer.
            EXPECT_EQ(equips()->getEquipModelById(id)->getGeneralId(), static_cast<unsigned>(general));
            EXPECT_EQ(inBag(id, 1), general == 0);
            EXPECT_EQ(game.equip().piece(id)->general, general);
        }
        // The four pieces use no part but 0 and 2, so these are the ones that can change.
        for (int general : {11, 12})
            for (int part : {0, 2}) {
                SCOPED_TRACE(general * 10 + part);
                int worn = 0;
                for (auto [id, on] : wearer)
                    if (on == general && partOf.at(id) == part) worn = id;
                EXPECT_EQ(game.equip().general(general)->slots[part], worn);
                GeneralModel* model = Singleton<GeneralListModel>::instance()->getGeneralFromID(general);
                ASSERT_NE(model, nullptr);
                // getEquipIdOfPart() counts parts from 1 while slots count from 0: slot 2 is asked
                // for as part 3.
                EXPECT_EQ(model->getEquipIdOfPart(part + 1), worn);
                // The slots show the general now chosen, 12.
                if (general == 12) {
                    // An empty slot is read as 0, the same number that worn holds when nobody
                    // wears a piece of that part.
                    EXPECT_EQ(panel->getSlot(part)->isEmpty() ? 0 : panel->getSlot(part)->getEquipIndex(),
                              worn);
                }
            }
        EXPECT_FALSE(panel->getShield()->isTouchEnabled());
        EXPECT_FALSE(panel->isRequestPending());
        // Without this the next case would open its panel beside one that still listens for
        // answers.
        panel->removeFromParentAndCleanup(true);
    }
}

// One message asks for both lists. The worn weapon 103 then shows in its slot and is absent from
// the grid's list, which holds unworn pieces.
TEST_F(ChangeEquipTest, TheFirstRefreshAsksForEquipmentAndGeneralsAndShowsTheWornSlots) {
    ChangeEquip* panel = open();
    const WirePeer::Message ask = game.messagesOfType(ChangeEquip::kBagType).back();
    EXPECT_EQ(ask.paraNumber("GoodsType"), 1);
    EXPECT_EQ(ask.paraNumber("GetGenerals"), 1);
    panel->selectGeneral(positionOf(panel, 11));
    EXPECT_EQ(panel->getSlot(2)->getEquipIndex(), 103);
    EXPECT_EQ(panel->getSlot(2)->getEquipType(), 1003);
    EXPECT_TRUE(panel->getSlot(0)->isEmpty());
    ASSERT_NE(panel->getequipcell(2), nullptr);
    EXPECT_EQ(panel->getequipcell(2)->getEquipType(), 1003);
    EXPECT_EQ(panel->getequipcell(2)->look().level()->getString(), std::string("+0"));
    // 104 is quality 4, the rest quality 1: level 4 first, then level 0 in bag order.
    EXPECT_EQ(listed(panel), (std::vector<int>{104, 102, 101, 105}));
}

// The row count is the number of pieces divided by four, rounded up, and at least two: 0 and 8
// pieces give 2 rows, 9 give 3, 13 give 4. Scrolling begins with the third row.
TEST_F(ChangeEquipTest, TheGridHasTwoRowsUpToEightPiecesThenRowsOfFour) {
    struct Case {
        int pieces;
        int rows;
        bool scrolls;
    };
    for (const Case c :
         {Case{0, 2, false}, Case{8, 2, false}, Case{9, 3, true}, Case{12, 3, true}, Case{13, 4, true}}) {
        std::vector<Piece> pieces;
        for (int i = 0; i < c.pieces; ++i)
            pieces.push_back(piece(200 + i, 1001));
        // own() replaces the former pieces, so the counts of the cases do not add up.
        own(pieces);
        ChangeEquip* panel = ChangeEquip::create(0);
        popup->addChild(panel);
        panel->toGetOwnUserGeneralOrbagMess(nullptr); // the models as they stand
        ASSERT_NE(panel->getBagTable(), nullptr) << c.pieces;
        EXPECT_EQ(panel->getBagTable()->getRowNumber(), c.rows) << c.pieces;
        EXPECT_EQ(panel->getBagTable()->getIsScroll(), c.scrolls) << c.pieces;
        panel->removeFromParentAndCleanup(true);
    }
}

// An accepted put-on has to reach all the places that know of the piece: the bag entry goes, the
// record names general 12, his helmet id and slot 0 take 101, and the peer agrees.
TEST_F(ChangeEquipTest, APieceGoesOnIntoAnEmptyPart) {
    ChangeEquip* panel = open();
    panel->selectGeneral(positionOf(panel, 12));
    panel->toClickEquip(entryOf(101));
    // waitRequest() counts requests of one type over the whole test, so a later put-on waits for
    // 2.
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kPutOnType, 1));
    const WirePeer::Message sent = game.messagesOfType(ChangeEquip::kPutOnType).back();
    EXPECT_EQ(sent.paraNumber("GeneralId"), 12);
    EXPECT_EQ(sent.paraNumber("EquipId"), 101);
    EXPECT_FALSE(inBag(101, 1));
    EXPECT_EQ(equips()->getEquipModelById(101)->getGeneralId(), 12u);
    EXPECT_EQ(panel->getSlot(0)->getEquipIndex(), 101);
    EXPECT_EQ(panel->getCurrentGeneral()->getHelmetId(), 101);
    EXPECT_EQ(game.equip().general(12)->slots[0], 101);
    EXPECT_FALSE(peerBagHas(game, 101, 1));
    for (int id : listed(panel))
        EXPECT_NE(id, 101);
}

// The player sends no take-off for the old helmet: the second put-on alone moves 102 onto general
// 12 and brings 101 back, with its record's general at 0.
TEST_F(ChangeEquipTest, APieceSwappedInSendsTheOldOneBackToTheBag) {
    ChangeEquip* panel = open();
    panel->selectGeneral(positionOf(panel, 12));
    panel->toClickEquip(entryOf(101));
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kPutOnType, 1));
    panel->toClickEquip(entryOf(102));
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kPutOnType, 2));
    EXPECT_EQ(panel->getSlot(0)->getEquipIndex(), 102);
    EXPECT_TRUE(inBag(101, 1));
    EXPECT_FALSE(inBag(102, 1));
    EXPECT_EQ(equips()->getEquipModelById(101)->getGeneralId(), 0u);
    EXPECT_EQ(equips()->getEquipModelById(102)->getGeneralId(), 12u);
    EXPECT_EQ(game.equip().general(12)->slots[0], 102);
    EXPECT_TRUE(peerBagHas(game, 101, 1));
}

// Losing a piece subtracts its bonuses, and the extremes show that the result stops at the ends of
// int. INT_MIN less INT_MAX stays INT_MIN, INT_MAX less INT_MIN stays INT_MAX, and the plain case
// is 30 - (-12) = 42.
TEST_F(ChangeEquipTest, ThePieceSwappedOutTakesItsBonusesOffWithoutWrapping) {
    ChangeEquip* panel = open();
    panel->selectGeneral(positionOf(panel, 12));
    panel->toClickEquip(entryOf(101));
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kPutOnType, 1));
    // Holds the model the swap starts on, so it can still be read afterwards whatever the answer
    // does to the roster.
    engine::RefPtr<GeneralModel> general(panel->getCurrentGeneral());
    ASSERT_NE(general, nullptr);
    EquipModel* old = equips()->getEquipModelById(101);
    general->setForceValue(INT_MIN);
    old->setForce(INT_MAX);
    general->setWitvalue(INT_MAX);
    old->setWit(INT_MIN);
    general->setLeaderValue(30);
    old->setLeader(-12);
    panel->toClickEquip(entryOf(102));
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kPutOnType, 2));
    EXPECT_EQ(panel->getSlot(0)->getEquipIndex(), 102);
    // The general the swap began on lost the old piece's bonuses, held at the ends of int.
    EXPECT_EQ(general->getForceValue(), INT_MIN);
    EXPECT_EQ(general->getWitvalue(), INT_MAX);
    EXPECT_EQ(general->getLeaderValue(), 42);
}

TEST_F(ChangeEquipTest, ARefusedPutOnChangesNothing) {
    ChangeEquip* panel = open();
    panel->selectGeneral(positionOf(panel, 12));
    // Only the peer forgets the pieces. The client still lists 105 and sends the request, so the
    // refusal comes from the server and not from a check in the panel.
    game.equip().setPieces({}); // the peer knows no piece: it refuses
    panel->toClickEquip(entryOf(105));
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kPutOnType, 1));
    EXPECT_TRUE(inBag(105, 1));
    EXPECT_EQ(equips()->getEquipModelById(105)->getGeneralId(), 0u);
    EXPECT_TRUE(panel->getSlot(1)->isEmpty());
    EXPECT_EQ(panel->getCurrentGeneral()->getArmourId(), 0);
}

// The panel compares levels before sending: 1 is below 31, so no request goes out and the piece
// stays in the bag.
TEST_F(ChangeEquipTest, AGeneralBelowTheRequiredLevelSendsNothing) {
    ChangeEquip* panel = open();
    panel->selectGeneral(positionOf(panel, 12)); // level 1; 104 needs 31
    panel->toClickEquip(entryOf(104));
    // Gives a message sent by mistake time to reach the peer; counting at once could read 0 too
    // early.
    settle();
    EXPECT_EQ(game.countOf(ChangeEquip::kPutOnType), 0u);
    EXPECT_TRUE(inBag(104, 1));
}

// The second piece is there to show that a take-off clears one part: after the weapon goes, slot 2
// is 0 and slot 0 keeps 101, in the panel as well as at the peer.
TEST_F(ChangeEquipTest, TheWeaponComesOffAndTheOtherSlotsStay) {
    ChangeEquip* panel = open();
    panel->selectGeneral(positionOf(panel, 11));
    panel->toClickEquip(entryOf(101)); // a helmet on as well
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kPutOnType, 1));
    panel->toChangeEquip(panel->getSlot(2));
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kTakeOffType, 1));
    EXPECT_EQ(game.messagesOfType(ChangeEquip::kTakeOffType).back().paraNumber("EquipId"), 103);
    EXPECT_TRUE(panel->getSlot(2)->isEmpty());
    EXPECT_EQ(panel->getCurrentGeneral()->getWeaponId(), 0);
    EXPECT_EQ(panel->getSlot(0)->getEquipIndex(), 101);
    EXPECT_TRUE(inBag(103, 1));
    EXPECT_EQ(equips()->getEquipModelById(103)->getGeneralId(), 0u);
    EXPECT_EQ(game.equip().general(11)->slots[2], 0);
    EXPECT_EQ(game.equip().general(11)->slots[0], 101);
}

// The slot is not cleared ahead of the answer, so after a refusal the slot, the general's weapon
// id, the bag and the record still tell the same story.
TEST_F(ChangeEquipTest, ARefusedTakeOffKeepsThePieceOn) {
    ChangeEquip* panel = open();
    panel->selectGeneral(positionOf(panel, 11));
    game.equip().setPieces({}); // the peer refuses
    panel->toChangeEquip(panel->getSlot(2));
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kTakeOffType, 1));
    EXPECT_EQ(panel->getSlot(2)->getEquipIndex(), 103);
    EXPECT_EQ(panel->getCurrentGeneral()->getWeaponId(), 103);
    EXPECT_FALSE(inBag(103, 1));
    EXPECT_EQ(equips()->getEquipModelById(103)->getGeneralId(), 11u);
}

TEST_F(ChangeEquipTest, TouchingAWornSlotOpensItsTipWhoseButtonTakesItOff) {
    ChangeEquip* panel = open();
    panel->selectGeneral(positionOf(panel, 11));
    stepSeconds(0.1);
    // An empty slot: no tip.
    testsupport::tap(1, testsupport::centreOf(panel->getequipcell(0)));
    EXPECT_EQ(panel->getOpenTip(), nullptr);
    // The tip opens when the touch begins, so it is looked for before the touch ends.
    testsupport::touchBegan(1, testsupport::centreOf(panel->getequipcell(2)));
    auto* tip = dynamic_cast<ShopTip*>(panel->getOpenTip());
    ASSERT_NE(tip, nullptr);
    // Slot 2 is part 3, as parts count from 1.
    EXPECT_EQ(panel->getFocusPart(), 3);
    testsupport::touchEnded(1, testsupport::centreOf(panel->getequipcell(2)));
    // Called in place of a tap on the tip's button. For a piece that is worn, this same method
    // asks for the take-off.
    tip->putonGeneral();
    EXPECT_FALSE(tip->getActionButton()->getEnabled()); // off while the request is under way
    // Meanwhile slot touches are refused.
    testsupport::tap(2, testsupport::centreOf(panel->getequipcell(2)));
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kTakeOffType, 1));
    EXPECT_TRUE(panel->getSlot(2)->isEmpty());
    // Still one: the tap made while the request was out led to no second take-off.
    EXPECT_EQ(game.countOf(ChangeEquip::kTakeOffType), 1u);
}

// With the connection gone nothing leaves: the tip's button stays on and the slot keeps its piece.
TEST_F(ChangeEquipTest, ATakeOffThatCannotLeaveLeavesTheTipsButtonOn) {
    ChangeEquip* panel = open();
    ShopTip* tip = weaponTip(panel);
    ASSERT_NE(tip, nullptr);
    // The connection is dropped after the panel has loaded and the tip is open, because filling
    // the panel needs the peer.
    ASSERT_TRUE(dropGameConnection());
    tip->putonGeneral();
    settle();
    // The button goes off for a request that really left; with none sent no answer would come to
    // turn it back on.
    EXPECT_TRUE(tip->getActionButton()->getEnabled());
    EXPECT_FALSE(panel->isRequestPending());
    EXPECT_EQ(game.countOf(ChangeEquip::kTakeOffType), 0u);
    EXPECT_EQ(panel->getSlot(2)->getEquipIndex(), 103);
}

// Unanswered, the take-off gives the tip's button back at the time-out; the late answer still takes the
// piece off.
TEST_F(ChangeEquipTest, AnUnansweredTakeOffGivesTheTipsButtonBack) {
    ChangeEquip* panel = open();
    ShopTip* tip = weaponTip(panel);
    ASSERT_NE(tip, nullptr);
    // The peer still receives requests but keeps its answers back, which from the panel's side
    // looks like a server that does not reply.
    game.holdReplies(true);
    tip->putonGeneral();
    // The request must have arrived before time is moved on, or the time-out would be tested on
    // nothing.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ChangeEquip::kTakeOffType) == 1; }));
    EXPECT_FALSE(tip->getActionButton()->getEnabled());
    // One second past the time-out. The button returns, but the slot keeps 103, because no answer
    // has confirmed the move.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_TRUE(tip->getActionButton()->getEnabled());
    EXPECT_EQ(panel->getSlot(2)->getEquipIndex(), 103);
    game.holdReplies(false);
    // Exactly one reply was kept, so the time-out did not send the request again.
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return panel->getSlot(2)->isEmpty(); }));
}

// With nobody chosen the panel still has to build itself, show an empty name, and drop both moves
// without sending.
TEST_F(ChangeEquipTest, AnEmptyRosterShowsTheEmptyState) {
    game.equip().setGenerals({});
    // Drops the client's roster as well as the peer's, so no general from the set-up is left in
    // the model.
    Singleton<GeneralListModel>::releaseInstance();
    ChangeEquip* panel = ChangeEquip::create(0);
    popup->addChild(panel);
    // A null answer makes the panel fill itself from the models at hand, with no request to wait
    // for.
    panel->toGetOwnUserGeneralOrbagMess(nullptr);
    EXPECT_EQ(panel->getCurrentGeneral(), nullptr);
    EXPECT_EQ(panel->getNameAndLevel()->getString(), std::string(""));
    panel->toClickEquip(entryOf(101));
    panel->toChangeEquip(panel->getSlot(0));
    settle();
    EXPECT_EQ(game.countOf(ChangeEquip::kPutOnType), 0u);
    EXPECT_EQ(game.countOf(ChangeEquip::kTakeOffType), 0u);
}

TEST_F(ChangeEquipTest, TheBagAnswerOpensThePanelWhateverItsFlag) {
    // A refused answer keeps the models as they are and still opens the panel.
    openEquipmentChange(CJsonReader::CJsonToObjectHaveInt(R"({"flag":2,"message":{"-13061001":"Busy"}})"), 7);
    // The manager holds the frame, and the panel is reached through it as the frame's view.
    StyleCommon* frame = panels()->getViewById(ViewIds::kArtTreasures);
    ASSERT_NE(frame, nullptr);
    auto* panel = dynamic_cast<ChangeEquip*>(frame->getView());
    ASSERT_NE(panel, nullptr);
    // Its refresh asks for the bag and the generals, and the answer fills it.
    ASSERT_TRUE(pumpUntil([&] { return panel->getGenerals()->count() == 2 && !panel->isRequestPending(); }));
    // One request in all: the refused answer passed in was made by the test, and the panel's own
    // refresh sent this one.
    EXPECT_EQ(game.countOf(ChangeEquip::kBagType), 1u);
    // Five pieces less the worn weapon 103.
    EXPECT_EQ(panel->getBagList()->count(), 4u);
}

// The city hub of the running city, and a stand-in row for the strengthening window that records how
// it was asked for.
class ChangeEquipHubTest : public ChangeEquipTest {
protected:
    void SetUp() override {
        ChangeEquipTest::SetUp();
        installGameHooks();
        hub = BuildLayerController::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(hub.get());
        // The hub has to be registered with the city before a panel's button leads to it.
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    }
    void TearDown() override {
        // Taken down in the reverse of the set-up: the open views first, then the hub they may
        // still use, then the base.
        panels()->removeAllView();
        hub = nullptr;
        ChangeEquipTest::TearDown();
    }
    // Unlike open(), this goes through the pop-up manager under an id, so that a test can see the
    // panel being closed.
    ChangeEquip* shown(long buildingId) {
        ChangeEquip* panel = ChangeEquip::create(buildingId);
        panels()->PopUpView(panel, ViewIds::kArtTreasures, PopUpOptions{});
        panel->refresh();
        EXPECT_TRUE(
            pumpUntil([&] { return panel->getGenerals()->count() == 2 && !panel->isRequestPending(); }));
        return panel;
    }
    // Numbers are stored as strings in the dictionary from which the building model is made.
    static void addBuilding(int id, int type) {
        engine::Dictionary* d = engine::Dictionary::create();
        d->setObject(engine::String::create(std::to_string(id)), "BuildingId");
        d->setObject(engine::String::create(std::to_string(type)), "BuildingType");
        d->setObject(engine::String::create("0"), "BuildingState");
        Singleton<BuildListModel>::instance()->insertBuildInfo(BuildingModel::create(d));
    }
    // True while the manager holds a panel under the id that shown() uses.
    static bool open152() { return panels()->getPanelById(ViewIds::kArtTreasures); }
    engine::RefPtr<BuildLayerController> hub;
};

// The building the panel was created with decides the value left for the guide: building 1 gives
// 1, while 0 and 7 give 0.
TEST_F(ChangeEquipHubTest, TheStrengthenButtonClosesThePanelAndOpensTheStrengtheningWindow) {
    struct Case {
        long building;
        int tempValue;
    };
    for (const Case c : {Case{0, 0}, Case{7, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.building);
        std::vector<PanelArgs> opened;
        // While this object lives, opening the strengthening window records its arguments and
        // shows nothing.
        PanelCatalog::Scoped strengthen(ViewIds::kStrengthen,
                                        [&](const PanelArgs& args) { opened.push_back(args); });
        // Starts from 5, which no case expects, so both 0 and 1 prove that the button wrote the
        // value.
        tasks()->setTempValue(5);
        ChangeEquip* panel = shown(c.building);
        XButton* button = panel->getStrengthButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getButtonText()->getString(), panel->text("strengthenLable"));
        // The button takes its horizontal place from the node tagged 6 in the same layout.
        EXPECT_EQ(button->getPosition().x, panel->getChildByTag(101)->getChildByTag(6)->getPosition().x);
        EXPECT_EQ(button->getParent(), panel->getChildByTag(101));
        stepSeconds(0.1);
        testsupport::tap(3, testsupport::centreOf(button));
        EXPECT_FALSE(open152());
        EXPECT_EQ(opened.size(), 1u);
        EXPECT_EQ(tasks()->getTempValue(), c.tempValue);
    }
}

TEST_F(ChangeEquipHubTest, TheStrengthenButtonEndsTheGuidesEquipmentStep) {
    PanelCatalog::Scoped strengthen(ViewIds::kStrengthen, [](const PanelArgs&) {});
    TaskIndexController* guide = tasks();
    guide->updateTaskData(1, 18, 1, 0, 0, 0, 0);
    ChangeEquip* panel = shown(0);
    // Called directly, since the tap is covered by the test above. The guide's build type falls
    // from 18 to 0 when the step ends.
    panel->gotoStrength();
    EXPECT_EQ(guide->getbuildType(), 0);
}

// The same call is made twice, without and with a smithy in the building list. The first must
// leave the panel open, as closing it with no window to go to would strand the player.
TEST_F(ChangeEquipHubTest, TheRoadBackToTheSmithyNeedsASmithy) {
    std::vector<PanelArgs> opened;
    PanelCatalog::Scoped strengthen(ViewIds::kStrengthen,
                                    [&](const PanelArgs& args) { opened.push_back(args); });
    ChangeEquip* panel = shown(0);
    panel->returnTiejiangpu();
    EXPECT_TRUE(open152()); // no smithy: nothing happens
    EXPECT_TRUE(opened.empty());
    addBuilding(31, ChangeEquip::kSmithyType);
    panel->selectGeneral(positionOf(panel, 12));
    panel->returnTiejiangpu();
    EXPECT_FALSE(open152());
    ASSERT_EQ(opened.size(), 1u);
    // The window is opened for the smithy that was found, building 31, although the panel itself
    // was created with 0.
    EXPECT_EQ(opened[0].first, 31);
    auto* request = dynamic_cast<engine::Dictionary*>(opened[0].obj);
    ASSERT_NE(request, nullptr);
    // The two 12s are unrelated: this one is the chosen general, the next is the operation asked
    // for.
    EXPECT_EQ(request->valueForKey("generalId")->intValue(), 12);
    EXPECT_EQ(request->valueForKey("operateType")->intValue(), 12);
}

// The panel must be gone and the formation window opened exactly once; a count shows a double
// opening that a flag would hide.
TEST_F(ChangeEquipHubTest, BackToTheFormationClosesThePanelAndOpensTheHubsFormationWindow) {
    int formations = 0;
    PanelCatalog::Scoped formation(ViewIds::kEmbattle, [&](const PanelArgs&) { ++formations; });
    ChangeEquip* panel = shown(0);
    panel->BacktoEmbattle();
    EXPECT_FALSE(open152());
    EXPECT_EQ(formations, 1);
}

TEST_F(ChangeEquipTest, TheGuidesHandPointsAtTheFirstPieceOnlyOnTheEquipmentStep) {
    engine::Layer* guideLayer = engine::Layer::create();
    engine::Director::sharedDirector()->getRunningScene()->addChild(guideLayer);
    // The guide's hand is put on this layer, so it has to be in place before a panel opens.
    global()->setGuideLayer(guideLayer);
    TaskIndexController* guide = tasks();
    struct Case {
        int buildType, tag, tabTag;
        bool hand;
    };
    // The hand needs all three values together: build type 18, tag 3 and tab tag 0. Each later
    // case changes one of them and expects no hand.
    for (const Case c :
         {Case{18, 3, 0, true}, Case{18, 2, 0, false}, Case{18, 3, 1, false}, Case{11, 3, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.buildType << "/" << c.tag << "/" << c.tabTag);
        // Clears the hand of the case before, which would otherwise be found again.
        guideLayer->removeAllChildrenWithCleanup(true);
        // Set before open(), because the panel consults the guide while it fills itself.
        guide->updateTaskData(1, c.buildType, c.tag, c.tabTag, 0, 0, 0);
        ChangeEquip* panel = open();
        engine::Node* hand = guideLayer->getChildByTag(TaskIndexController::kTaskHandTag);
        ASSERT_EQ(hand != nullptr, c.hand);
        if (hand) {
            // The hand stands on the first slot of the grid's first row.
            engine::TableViewCell* first = panel->getBagTable()->cellAtIndex(0);
            ASSERT_NE(first, nullptr);
            auto* row = dynamic_cast<BagPackGridCell*>(first->getChildByTag(1));
            ASSERT_NE(row, nullptr);
            BagPackGrid* slot = row->getwarGrid(0);
            // Hand and slot have different parents, so both are turned into world points before
            // they are compared. The slot's position counts as its lower left corner, and the hand
            // must lie within its width and height from there.
            const engine::Point at = hand->getParent()->convertToWorldSpace(hand->getPosition());
            const engine::Point corner = slot->getParent()->convertToWorldSpace(slot->getPosition());
            EXPECT_GE(at.x, corner.x);
            EXPECT_LE(at.x, corner.x + slot->getContentSize().width);
            EXPECT_GE(at.y, corner.y);
            EXPECT_LE(at.y, corner.y + slot->getContentSize().height);
        }
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(ChangeEquipTest, TheShieldSwallowsTouchesWhileAPutOnIsUnderWayAndComesOffAtTheTimeOut) {
    // A short time-out of 5 lets the 6 seconds below pass it. The value is shared by the views, so
    // it is set back at the end.
    BaseView::setRequestTimeout(5);
    ChangeEquip* panel = open();
    panel->selectGeneral(positionOf(panel, 12));
    ASSERT_NE(panel->getShield(), nullptr);
    EXPECT_FALSE(panel->getShield()->isTouchEnabled());
    game.holdReplies(true);
    panel->toClickEquip(entryOf(101));
    // Lets the put-on go out, which is what turns the shield on.
    settle();
    EXPECT_TRUE(panel->getShield()->isTouchEnabled());
    stepSeconds(6); // no answer within the time-out
    EXPECT_FALSE(panel->getShield()->isTouchEnabled());
    game.holdReplies(false);
    game.releaseHeld();
    // The time-out frees the screen but does not cancel the move: the late answer still takes 101
    // out of the bag.
    ASSERT_TRUE(pumpUntil([&] { return inBag(101, 1) == false; }));
    BaseView::setRequestTimeout(0);
}

// The slots are held by the request and not by its answer. Once the request has timed out, a touch
// opens the tip again even though the peer still keeps the reply.
TEST_F(ChangeEquipTest, ATakeOffThatTimedOutNoLongerHoldsTheSlots) {
    BaseView::setRequestTimeout(5);
    ChangeEquip* panel = open();
    panel->selectGeneral(positionOf(panel, 11));
    stepSeconds(0.1);
    game.holdReplies(true);
    panel->toChangeEquip(panel->getSlot(2));
    settle();
    testsupport::tap(2, testsupport::centreOf(panel->getequipcell(2)));
    EXPECT_EQ(panel->getOpenTip(), nullptr); // refused while under way
    stepSeconds(6);
    testsupport::touchBegan(4, testsupport::centreOf(panel->getequipcell(2)));
    EXPECT_NE(panel->getOpenTip(), nullptr);
    testsupport::touchEnded(4, testsupport::centreOf(panel->getequipcell(2)));
    game.holdReplies(false);
    // Lets the kept reply arrive while the panel still exists, so nothing is left over when the
    // test ends.
    game.releaseHeld();
    settle();
    BaseView::setRequestTimeout(0);
}

TEST_F(ChangeEquipTest, AWornSuitPieceOpensTheSuitTipWhoseButtonTakesItOff) {
    // Piece 106 is worn by 11, matching slots[0] below; 101 stays in the bag.
    own({piece(101, 1001), piece(106, 1007, 11)});
    EquipPeerState::General lord;
    lord.id = 11;
    lord.type = 101;
    lord.level = 40;
    lord.slots[0] = 106;
    game.equip().setGenerals({lord});
    // Built by hand because open() waits for two generals and this roster has one. He is chosen
    // without a call to selectGeneral().
    ChangeEquip* panel = ChangeEquip::create(0);
    popup->addChild(panel);
    panel->refresh();
    ASSERT_TRUE(pumpUntil([&] { return panel->getGenerals()->count() == 1 && !panel->isRequestPending(); }));
    stepSeconds(0.1);
    testsupport::touchBegan(1, testsupport::centreOf(panel->getequipcell(0)));
    // This tip is found on the top layer by its tag, and its type tells the suit tip from the
    // plain one.
    auto* tip = dynamic_cast<EquipForgeTip*>(top->getChildByTag(ChangeEquip::kTipTag));
    ASSERT_NE(tip, nullptr);
    testsupport::touchEnded(1, testsupport::centreOf(panel->getequipcell(0)));
    EXPECT_EQ(tip->getEquipId(), 106);
    // Of the suit only 106 is worn, so the count is 1.
    EXPECT_EQ(tip->getWornCount(), 1);
    ASSERT_NE(tip->getActionButton(), nullptr);
    tip->putonGeneral();
    ASSERT_TRUE(waitRequest(panel, ChangeEquip::kTakeOffType, 1));
    EXPECT_EQ(game.messagesOfType(ChangeEquip::kTakeOffType).back().paraNumber("EquipId"), 106);
    EXPECT_TRUE(panel->getSlot(0)->isEmpty());
    EXPECT_TRUE(inBag(106, 1));
}

} // namespace

// The totals no view reads: each stat of the chosen general with the matching bonus of every piece he
// wears; a slot without a piece, or whose piece has no record, adds nothing.
TEST_F(ChangeEquipTest, TheProgressTotalsAddTheWornPiecesBonusesToEachStat) {
    ChangeEquip* panel = open();
    const int lordAt = positionOf(panel, 11);
    ASSERT_GE(lordAt, 0);
    auto* lord =
        static_cast<GeneralModel*>(panel->getGenerals()->objectAtIndex(static_cast<unsigned>(lordAt)));
    // These changes go straight into the client's models: the totals are worked out from them
    // without asking the peer.
    lord->setForceValue(100);
    lord->setWitvalue(80);
    lord->setLeaderValue(60);
    lord->setSpeedValue(40);
    lord->setHelmetId(101);                                 // the weapon 103 and this helmet worn
    lord->setBootsId(999);                                  // no such record
    // The columns are force, wit, leader and speed, the order in which the totals are returned.
    const int bonuses[2][4] = {{7, 1, 0, 2}, {3, 0, 5, 0}}; // 103, 101
    const int ids[2] = {103, 101};
    for (int p = 0; p < 2; ++p) {
        EquipModel* piece = equips()->getEquipModelById(ids[p]);
        ASSERT_NE(piece, nullptr);
        piece->setForce(bonuses[p][0]);
        piece->setWit(bonuses[p][1]);
        piece->setLeader(bonuses[p][2]);
        piece->setSpeed(bonuses[p][3]);
    }
    panel->updateProgeress(lordAt);
    // Per stat: 100 + 7 + 3 = 110, 80 + 1 + 0 = 81, 60 + 0 + 5 = 65, 40 + 2 + 0 = 42. The boots
    // with id 999 add nothing.
    EXPECT_EQ(panel->getProgressTotals(), (std::array<int, 4>{110, 81, 65, 42}));
    // Off the strip: the totals stay.
    panel->updateProgeress(-1);
    // The count is one past the last place, the nearest position above the range, as -1 is the
    // nearest below it.
    panel->updateProgeress(static_cast<int>(panel->getGenerals()->count()));
    EXPECT_EQ(panel->getProgressTotals(), (std::array<int, 4>{110, 81, 65, 42}));
    // The page wears nothing: his own stats.
    const int pageAt = positionOf(panel, 12);
    auto* page =
        static_cast<GeneralModel*>(panel->getGenerals()->objectAtIndex(static_cast<unsigned>(pageAt)));
    page->setForceValue(9);
    page->setWitvalue(8);
    page->setLeaderValue(7);
    page->setSpeedValue(6);
    // The totals start over from the new general; anything kept from the lord would show in these
    // small numbers.
    panel->updateProgeress(pageAt);
    EXPECT_EQ(panel->getProgressTotals(), (std::array<int, 4>{9, 8, 7, 6}));
}
