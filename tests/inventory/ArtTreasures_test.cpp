// The treasure panel over loopback: its bag and generals (13061), a treasure put on (15015, into an
// empty slot and as a swap) and taken off (15016), accepted and refused, with the bag and the owned
// treasure records after.
#include "config/GoodsConfig.h"
#include "config/TreasureData.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "gems/views/TreasurePropCell.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/ArtTreasures.h"
#include "inventory/BagPackGrid.h"
#include "inventory/BagPackGridCell.h"
#include "inventory/views/NewTreasureTip.h"
#include "support/TouchTap.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include "EquipNetTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Drives the treasure panel against a loopback peer and compares the client's treasure records and
// bag with the peer's roster and bag after each action. SetUp seeds the peer, then open() attaches
// a panel, refreshes it and waits for the two generals to arrive. From there a test picks a
// general by id through positionOf, takes bag entries from listed and records from owned, sends a
// request and waits for its reply before checking. Records in goods() outlast a panel, so tests
// that loop over several panels remove them between cases.
class ArtTreasuresTest : public EquipNetTest {
protected:
    void SetUp() override {
        EquipNetTest::SetUp();
        // Roster and bag are seeded before a panel exists, because open() refreshes at once and
        // expects both generals in the answer. In the entries below, 10 is the goods kind that
        // inBag is later asked about, the number after it the treasure id, and the last one its
        // gem type.
        game.equip().setGenerals({veteran(), recruit()});
        // Treasure 61 is gem type 5 (advance 1 needed), 62 type 1 (none).
        own({}, {}, {{0, 0, 10, 61, 1, 5}, {0, 0, 10, 62, 1, 1}});
    }
    // Returns a panel whose first reply has been taken in. The wait is for exactly two generals,
    // so a test with another roster size has to build its panel by hand. A timeout records a
    // failure but still returns the panel.
    ArtTreasures* open() {
        ArtTreasures* panel = ArtTreasures::create();
        popup->addChild(panel);
        panel->refresh();
        EXPECT_TRUE(pumpUntil([&] { return panel->getGenerals()->count() == 2; }));
        return panel;
    }
    // selectGeneral takes a place in the panel's list, not an id, and that order is the panel's
    // own, so tests look the place up each time instead of assuming it. The result is -1 if the
    // general is not listed.
    static int positionOf(ArtTreasures* panel, int generalId) {
        for (unsigned i = 0; i < panel->getGenerals()->count(); ++i)
            if (static_cast<GeneralModel*>(panel->getGenerals()->objectAtIndex(i))->getGeneralId() ==
                generalId)
                return static_cast<int>(i);
        return -1;
    }
    // Finds the treasure's entry in the panel's bag list. Null means that the panel does not list
    // it, which is what the tests expect while a general wears it.
    static BackPackModel* listed(ArtTreasures* panel, int id) {
        for (engine::Object* o : *panel->getTreasureList())
            if (static_cast<BackPackModel*>(o)->getGoodsId() == id) return static_cast<BackPackModel*>(o);
        return nullptr;
    }
    // The client's record of a treasure, expected both while it is bagged and while it is worn;
    // its general id is 0 when nobody wears it.
    static TreasureData* owned(int id) { return goods()->getNewTreasureDataByGemId(id); }
    // General 11 with advance 1, general 12 with none.
    static EquipPeerState::General veteran() {
        EquipPeerState::General g;
        g.id = 11;
        g.type = 101;
        g.advance = 1;
        return g;
    }
    // The advance is left at its default, which the tests count on being 0, below what treasure 61
    // asks for.
    static EquipPeerState::General recruit() {
        EquipPeerState::General g;
        g.id = 12;
        g.type = 102;
        return g;
    }
};

// Three treasures (61 of gem type 5, needing advance 1; 62 and 63 of type 1) and two generals (11 with
// advance 1, 12 with none). A put-on, a swap or a take-off is sent for general 11 and its reply held;
// meanwhile the player picks general 12 (and asks for him, or refreshes), then the server answers.
TEST_F(ArtTreasuresTest, AReplyActsOnTheTreasureAndGeneralItsRequestWasFor) {
    enum class Ask { PutOn, Swap, TakeOff };
    const std::map<int, int> types = {{61, 5}, {62, 1}, {63, 1}};
    // Each ask is combined with what the player does while the reply is held (step) and with
    // whether the first request is refused.
    for (const HeldCase<Ask>& c : heldCases({Ask::PutOn, Ask::Swap, Ask::TakeOff})) {
        SCOPED_TRACE(c.name(c.ask == Ask::PutOn ? "put on" : c.ask == Ask::Swap ? "swap" : "take off"));
        // Who wears what at the start (treasure -> general; 0 in the bag).
        std::map<int, int> wearer = {{61, 0}, {62, 0}, {63, 0}};
        // For a swap the slot must be occupied: 61 starts on general 11, so that putting 62 on him
        // has to send 61 back to the bag.
        if (c.ask == Ask::Swap) wearer[61] = 11;
        // Both requests need something to take off, so 61 starts on general 11 and 63 on general
        // 12.
        if (c.ask == Ask::TakeOff) {
            wearer[61] = 11;
            wearer[63] = 12;
        }
        EquipPeerState::General eleven = veteran();
        EquipPeerState::General twelve = recruit();
        std::vector<Entry> inBagAtStart;
        for (auto [id, general] : wearer) {
            // Records from the case before are dropped first; otherwise a treasure could start
            // with the general who wore it at the end of that case.
            goods()->removeTreasureByGemId(id);
            EquipPeerState::General* on = general == 11 ? &eleven : general == 12 ? &twelve : nullptr;
            // A worn treasure is not among the bag entries, so it is entered by hand on both
            // sides: on the peer's general and in the client's record. The bagged ones need only
            // their bag entry, from which the panel records them.
            if (on) {
                on->treasure = id;
                on->treasureType = types.at(id);
                goods()->setTreasureGemIdAndType(id, types.at(id));
                owned(id)->setGeneralId(general);
            } else {
                inBagAtStart.push_back({0, 0, 10, id, 1, types.at(id)});
            }
        }
        game.equip().setGenerals({eleven, twelve});
        own({}, {}, inBagAtStart);
        ArtTreasures* panel = open();
        panel->selectGeneral(positionOf(panel, 11));
        // A swap is sent as a put-on; only the occupied slot makes it a swap.
        const long long type = c.ask == Ask::TakeOff ? ArtTreasures::kTakeOffType : ArtTreasures::kPutOnType;
        // First: 62 on general 11 (swapping 61 out), or 61 off him; second: 63 on or off general 12.
        const auto ask = [&](int mine, int other, bool first) {
            // A take-off starts from the record, a put-on from the bag entry. The look-up happens
            // when the lambda runs, so the second ask uses the panel's list as it is by then.
            if (c.ask == Ask::TakeOff)
                panel->toChangeEquip(owned(first ? mine : other));
            else
                panel->toClickEquip(listed(panel, first ? mine : other));
        };
        const int mine = c.ask == Ask::TakeOff ? 61 : 62;
        // General 11 is selected when this goes out, so its reply must act on him whoever is
        // selected by the time it comes.
        ASSERT_TRUE(sendHeld(type, c.firstRefused, [&] { ask(mine, 63, true); }));
        // The three lambdas are the player's possible moves while the reply is out: pick general
        // 12, ask for 63 on his behalf, or switch back and forth and refresh. The result says
        // whether the second request also took effect, and the expected state below depends on it.
        const bool secondAccepted = whileOut(
            c.step, type, c.firstRefused, [&] { panel->selectGeneral(positionOf(panel, 12)); },
            [&] { ask(mine, 63, false); },
            [&] {
                panel->selectGeneral(positionOf(panel, 11));
                panel->selectGeneral(positionOf(panel, 12));
                panel->refresh();
            });
        ASSERT_TRUE(answerHeld(panel));
        // A general wears one treasure.
        const auto oneSlot = [](int, int) { return true; };
        // The expected wearers are worked out in the order of the requests. As oneSlot makes all
        // treasures rivals for one place, an accepted swap turns 61 on 11 and 62 on 0 into 61 on 0
        // and 62 on 11. A refused first request leaves 61 and 62 as they started.
        if (!c.firstRefused) dress(wearer, mine, 11, c.ask == Ask::TakeOff, oneSlot);
        if (secondAccepted) dress(wearer, 63, 12, c.ask == Ask::TakeOff, oneSlot);
        // Each treasure must be in exactly one place: with a general, or both in the bag and in
        // the panel's list.
        for (auto [id, general] : wearer) {
            SCOPED_TRACE(id);
            ASSERT_NE(owned(id), nullptr);
            EXPECT_EQ(owned(id)->getGeneralId(), general);
            EXPECT_EQ(inBag(id, 10), general == 0);
            EXPECT_EQ(listed(panel, id) != nullptr, general == 0);
        }
        for (int general : {11, 12}) {
            // Stays 0 if nobody in the expected map points at this general, which is also the
            // peer's value for an empty slot.
            int worn = 0;
            for (auto [id, on] : wearer)
                if (on == general) worn = id;
            EXPECT_EQ(game.equip().general(general)->treasure, worn) << general;
            // The slot shows the general now chosen, 12.
            if (general == 12) {
                EXPECT_EQ(panel->getWornTreasure(), worn ? owned(worn) : nullptr);
            }
        }
        // With the answers in, the panel must take input again: the shield no longer catches
        // touches and no request counts as pending.
        EXPECT_FALSE(panel->getShield()->isTouchEnabled());
        EXPECT_FALSE(panel->isRequestPending());
        // The panel goes before the next case reseeds the bag and roster, so the cases do not
        // share one.
        panel->removeFromParentAndCleanup(true);
    }
}

// Two generals tied in the roster's order (type and level alike): after a put-on or a take-off for the
// first, the panel still shows him, his slot, and asks the next put-on for him.
TEST_F(ArtTreasuresTest, AfterAPutOnOrTakeOffTheFirstOfTwoTiedGeneralsStaysShown) {
    const struct {
        const char* name;
        bool takeOff;
    } cases[] = {{"put on", false}, {"take off", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipPeerState::General first = veteran();
        // A second veteran differs from the first by id alone, which is what makes the two tie.
        EquipPeerState::General second = veteran();
        second.id = 12;
        std::vector<Entry> bagged = {{0, 0, 10, 61, 1, 5}};
        // SetUp put 62 in the bag. Its record is dropped so that each case can place 62 afresh,
        // worn or bagged.
        goods()->removeTreasureByGemId(62);
        if (c.takeOff) {
            first.treasure = 62;
            first.treasureType = 1;
            goods()->setTreasureGemIdAndType(62, 1);
            owned(62)->setGeneralId(11);
        } else {
            bagged.push_back({0, 0, 10, 62, 1, 1});
        }
        game.equip().setGenerals({first, second});
        own({}, {}, bagged);
        ArtTreasures* panel = open();
        // The rest of the test relies on this starting order: 11 at place 0, and 12 still at place
        // 1 after the reply.
        ASSERT_EQ(positionOf(panel, 11), 0);
        panel->selectGeneral(0);
        if (c.takeOff)
            panel->toChangeEquip(owned(62));
        else
            panel->toClickEquip(listed(panel, 62));
        ASSERT_TRUE(waitRequest(panel, c.takeOff ? ArtTreasures::kTakeOffType : ArtTreasures::kPutOnType, 1));
        ASSERT_NE(panel->getCurrentGeneral(), nullptr);
        // Compared by id, since the reply may reorder or rebuild the list and the selection must
        // follow the general, not the object.
        EXPECT_EQ(panel->getCurrentGeneral()->getGeneralId(), 11);
        EXPECT_EQ(panel->getGenerals()->count(), 2u);
        EXPECT_EQ(positionOf(panel, 12), 1);
        EXPECT_EQ(panel->getWornTreasure(), c.takeOff ? nullptr : owned(62));
        // The next put-on (a swap after the put-on) goes to him too.
        const std::size_t sent = game.countOf(ArtTreasures::kPutOnType);
        panel->toClickEquip(listed(panel, 61));
        ASSERT_TRUE(waitRequest(panel, ArtTreasures::kPutOnType, sent + 1));
        EXPECT_EQ(game.messagesOfType(ArtTreasures::kPutOnType).back().paraNumber("GeneralId"), 11);
        // The peer's side shows who was really served: 61 is on general 11 and his twin 12 has
        // nothing.
        EXPECT_EQ(game.equip().general(11)->treasure, 61);
        EXPECT_EQ(game.equip().general(12)->treasure, 0);
        EXPECT_EQ(panel->getCurrentGeneral()->getGeneralId(), 11);
        EXPECT_EQ(panel->getWornTreasure(), owned(61));
        panel->removeFromParentAndCleanup(true);
        goods()->removeTreasureByGemId(61);
        goods()->removeTreasureByGemId(62);
    }
}

// A plain node stands for leftover content in the grid's area, added once before the first refresh
// and once before the second.
TEST_F(ArtTreasuresTest, TheGridsAreaIsEmptiedOnLoadAndOnRefresh) {
    ArtTreasures* panel = ArtTreasures::create();
    popup->addChild(panel);
    ASSERT_NE(panel->getGridArea(), nullptr);
    panel->getGridArea()->addChild(engine::Node::create());
    panel->refresh();
    ASSERT_TRUE(pumpUntil([&] { return panel->getGenerals()->count() == 2; }));
    EXPECT_EQ(panel->getGridArea()->getChildrenCount(), 0u);
    panel->getGridArea()->addChild(engine::Node::create());
    panel->refresh();
    // Nothing is pumped between the refresh and this check, so the area has to be emptied within
    // refresh itself, not when the reply arrives.
    EXPECT_EQ(panel->getGridArea()->getChildrenCount(), 0u);
    ASSERT_NE(panel->getGrid(), nullptr);
    EXPECT_EQ(panel->getGrid()->getRowNumber(), 2);
}

TEST_F(ArtTreasuresTest, TheFirstRefreshAsksForTreasuresAndGeneralsAndRecordsEveryTreasure) {
    ArtTreasures* panel = open();
    const WirePeer::Message ask = game.messagesOfType(ArtTreasures::kBagType).back();
    EXPECT_EQ(ask.paraNumber("GoodsType"), 10);
    EXPECT_EQ(ask.paraNumber("GetGenerals"), 1);
    ASSERT_EQ(panel->getTreasureList()->count(), 2u);
    // Quality 2 (type 5) before quality 1 (type 1).
    EXPECT_EQ(static_cast<BackPackModel*>(panel->getTreasureList()->objectAtIndex(0))->getGoodsId(), 61);
    ASSERT_NE(owned(61), nullptr);
    ASSERT_NE(owned(62), nullptr);
    // A treasure that came in the bag is recorded with general 0, as worn by nobody.
    EXPECT_EQ(owned(61)->getGeneralId(), 0);
}

// One panel goes through the whole cycle. The numbers given to waitRequest count messages per
// type, so the swap is put-on 2 while the take-off is the first of its own type.
TEST_F(ArtTreasuresTest, ATreasureIsPutOnSwappedAndTakenOff) {
    ArtTreasures* panel = open();
    panel->selectGeneral(positionOf(panel, 11));
    panel->toClickEquip(listed(panel, 61));
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kPutOnType, 1));
    EXPECT_EQ(owned(61)->getGeneralId(), 11);
    EXPECT_FALSE(inBag(61, 10));
    EXPECT_EQ(listed(panel, 61), nullptr);
    EXPECT_EQ(panel->getWornTreasure(), owned(61));
    EXPECT_EQ(game.equip().general(11)->treasure, 61);
    // Here the peer's bag is checked; the inBag check above covers only the client's copy.
    EXPECT_FALSE(peerBagHas(game, 61, 10));

    // A swap: 62 goes on, 61 back to the bag.
    panel->toClickEquip(listed(panel, 62));
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kPutOnType, 2));
    EXPECT_EQ(owned(62)->getGeneralId(), 11);
    EXPECT_EQ(owned(61)->getGeneralId(), 0);
    EXPECT_TRUE(inBag(61, 10));
    EXPECT_NE(listed(panel, 61), nullptr);
    EXPECT_EQ(game.equip().general(11)->treasure, 62);
    EXPECT_TRUE(peerBagHas(game, 61, 10));

    // Taken off: 62 back to the bag, nobody wears it.
    panel->toChangeEquip(owned(62));
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kTakeOffType, 1));
    // The call passes only the treasure, yet the message must also name the general who wears it.
    EXPECT_EQ(game.messagesOfType(ArtTreasures::kTakeOffType).back().paraNumber("GeneralId"), 11);
    EXPECT_EQ(owned(62)->getGeneralId(), 0);
    EXPECT_TRUE(inBag(62, 10));
    EXPECT_EQ(panel->getWornTreasure(), nullptr);
    EXPECT_EQ(game.equip().general(11)->treasure, 0);
}

// General 12 meets both sides of the limit: 61 is held back on the client, while 62 goes through
// with the same selection.
TEST_F(ArtTreasuresTest, TooFewAdvancesGiveATipAndNoRequest) {
    ArtTreasures* panel = open();
    panel->selectGeneral(positionOf(panel, 12)); // advance 0, treasure 61 needs 1
    panel->toClickEquip(listed(panel, 61));
    EXPECT_EQ(game.countOf(ArtTreasures::kPutOnType), 0u);
    EXPECT_EQ(owned(61)->getGeneralId(), 0);
    panel->toClickEquip(listed(panel, 62)); // none needed
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kPutOnType, 1));
    EXPECT_EQ(owned(62)->getGeneralId(), 12);
}

TEST_F(ArtTreasuresTest, ARefusedPutOnChangesNothing) {
    ArtTreasures* panel = open();
    panel->selectGeneral(positionOf(panel, 11));
    // The refusal is set up before the click, so that it is the answer this put-on gets.
    // waitRequest counts the refused request like an accepted one.
    game.refuse(ArtTreasures::kPutOnType, R"({"-15015009":"No"})");
    panel->toClickEquip(listed(panel, 61));
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kPutOnType, 1));
    EXPECT_EQ(owned(61)->getGeneralId(), 0);
    EXPECT_TRUE(inBag(61, 10));
    EXPECT_NE(listed(panel, 61), nullptr);
}

TEST_F(ArtTreasuresTest, AnEmptyRosterShowsTheEmptyState) {
    game.equip().setGenerals({});
    // The client's general list is emptied along with the peer's roster, so no general already
    // known can fill the panel.
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(engine::Array::create());
    ArtTreasures* panel = ArtTreasures::create();
    popup->addChild(panel);
    panel->refresh();
    // Waits for the treasures instead of the generals, since an empty roster gives no change in
    // the general count to wait for.
    ASSERT_TRUE(pumpUntil([&] { return panel->getTreasureList()->count() == 2; }));
    EXPECT_EQ(panel->getCurrentGeneral(), nullptr);
    EXPECT_EQ(panel->getWornTreasure(), nullptr);
    EXPECT_EQ(std::string(panel->getNameLabel()->getString()), "");
    // 62 needs no advance, so only the missing general can stop this request.
    panel->toClickEquip(listed(panel, 62));
    EXPECT_EQ(game.countOf(ArtTreasures::kPutOnType), 0u);
}

TEST_F(ArtTreasuresTest, TheGridShowsTheTreasuresAndATapOpensThePutOnTipWhoseButtonWearsIt) {
    ArtTreasures* panel = open();
    panel->selectGeneral(positionOf(panel, 11));
    ASSERT_NE(panel->getGrid(), nullptr);
    EXPECT_EQ(panel->getGrid()->getRowNumber(), 2); // two treasures: 8 slots
    EXPECT_FALSE(panel->getGrid()->getIsScroll());
    engine::TableViewCell* first = panel->getGrid()->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    auto* row = dynamic_cast<BagPackGridCell*>(first->getChildByTag(ArtTreasures::kGridCellTag));
    ASSERT_NE(row, nullptr);
    BagPackGrid* slot = row->getwarGrid(0);
    // Compares pointers: the slot must hold the very entry of the panel's list, not an equal copy.
    ASSERT_EQ(slot->getEntry(), listed(panel, 61)); // quality 2 first
    EXPECT_EQ(slot->getShownKind(), 10);
    stepSeconds(0.1);
    // The slot reports the entry; the grid's selection opens the tip for it.
    testsupport::touchBegan(1, testsupport::centreOf(slot->getlogo()));
    testsupport::touchEnded(1, testsupport::centreOf(slot->getlogo()));
    panel->TableListCellWithSelected(panel->getGrid(), first, 0);
    auto* tip = dynamic_cast<NewTreasureTip*>(panel->getOpenTip());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getMode(), NewTreasureTip::kPutOnMode);
    // Stands in for a press on the tip's button; the general is the one selected in the panel.
    tip->putonGeneral();
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kPutOnType, 1));
    EXPECT_EQ(game.messagesOfType(ArtTreasures::kPutOnType).back().paraNumber("EquipId"), 61);
    EXPECT_EQ(owned(61)->getGeneralId(), 11);
    EXPECT_EQ(panel->getOpenTip(), nullptr); // the reply closed it
}

TEST_F(ArtTreasuresTest, TouchingTheWornSlotOpensTheTakeOffTipAndOtherTouchesCloseIt) {
    ArtTreasures* panel = open();
    panel->selectGeneral(positionOf(panel, 11));
    stepSeconds(0.1);
    // Nothing worn: the slot shows the empty picture and a touch opens nothing.
    testsupport::tap(1, testsupport::centreOf(panel->getSlotIcon()));
    EXPECT_EQ(panel->getOpenTip(), nullptr);
    panel->toClickEquip(listed(panel, 62));
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kPutOnType, 1));
    // The tip is checked between the start and the end of the touch, so touching down alone must
    // open it.
    testsupport::touchBegan(1, testsupport::centreOf(panel->getSlotIcon()));
    auto* tip = dynamic_cast<NewTreasureTip*>(panel->getOpenTip());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getButton()->getNormalPic(), "buttop_putdown.png");
    testsupport::touchEnded(1, testsupport::centreOf(panel->getSlotIcon()));
    // The same method as in the put-on tip, but for a worn treasure it sends a take-off.
    tip->putonGeneral();
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kTakeOffType, 1));
    EXPECT_EQ(owned(62)->getGeneralId(), 0);
    EXPECT_TRUE(inBag(62, 10));
    // Without a tapped grid entry the grid's selection opens nothing.
    panel->clickCellShowTip();
    EXPECT_EQ(panel->getOpenTip(), nullptr);
    // A touch elsewhere closes an open tip.
    panel->toClickEquip(listed(panel, 62));
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kPutOnType, 2));
    testsupport::tap(1, testsupport::centreOf(panel->getSlotIcon()));
    ASSERT_NE(panel->getOpenTip(), nullptr);
    testsupport::tap(1, engine::Point(1000, 20));
    EXPECT_EQ(panel->getOpenTip(), nullptr);
}

TEST_F(ArtTreasuresTest, TheWornTreasuresPropertiesListUnderTheSlotAndGoWithIt) {
    ArtTreasures* panel = open();
    panel->selectGeneral(positionOf(panel, 11));
    ASSERT_NE(panel->getPropList(), nullptr);
    EXPECT_EQ(panel->getPropList()->getRowNumber(), 0); // nothing worn
    panel->toClickEquip(listed(panel, 61));
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kPutOnType, 1));
    ASSERT_EQ(owned(61)->getGeneralId(), 11);
    // The gem row's effect texts, in order, one row each.
    engine::Array* expected = goods()->getNewTreasureGemPropByType(5);
    ASSERT_NE(expected, nullptr);
    ASSERT_GT(expected->count(), 0u);
    ASSERT_EQ(panel->getPropTexts().size(), expected->count());
    ASSERT_NE(panel->getPropList(), nullptr);
    EXPECT_EQ(panel->getPropList()->getRowNumber(), static_cast<int>(expected->count()));
    // Up to three rows the list stands still; from four on it scrolls.
    EXPECT_EQ(panel->getPropList()->getIsScroll(), expected->count() > 3);
    // Each text is checked twice, in the panel's stored texts and on the label of the row drawn
    // for it.
    for (unsigned i = 0; i < expected->count(); ++i) {
        const std::string want = static_cast<engine::String*>(expected->objectAtIndex(i))->getCString();
        EXPECT_EQ(panel->getPropTexts()[i], want);
        engine::TableViewCell* cell = panel->getPropList()->cellAtIndex(i);
        ASSERT_NE(cell, nullptr) << i;
        auto* line = dynamic_cast<TreasurePropCell*>(cell->getChildByTag(ArtTreasures::kPropCellTag));
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line->getLabel()->getString(), want);
    }
    // The shield is off once the answer came.
    EXPECT_FALSE(panel->getShield()->isTouchEnabled());
    // Taking the treasure off must clear both the stored texts and the rows, or the empty slot
    // would still show its properties.
    panel->toChangeEquip(owned(61));
    ASSERT_TRUE(waitRequest(panel, ArtTreasures::kTakeOffType, 1));
    EXPECT_TRUE(panel->getPropTexts().empty());
    EXPECT_EQ(panel->getPropList()->getRowNumber(), 0);
}

} // namespace
