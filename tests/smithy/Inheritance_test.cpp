// The inheritance panel over loopback: the generals (15013) and the inheritance (16006) accepted and
// refused, with both records and the gold after; the level arithmetic it sends.
#include "buildings/model/BuildListModel.h"
#include "core/Global.h"
#include "engine/LabelTTF.h"
#include "smithy/Inheritance.h"
#include "smithy/UniversalBackpackModel.h"
#include "widgets/XCustomButton.h"

#include "inventory/EquipNetTest.h"

#include <gtest/gtest.h>

namespace {

class InheritanceTest : public EquipNetTest {
protected:
    void SetUp() override {
        EquipNetTest::SetUp();
        Singleton<Global>::instance()->setDivertCost(100);
        Singleton<Global>::instance()->setDivertCostType(1);
        game.equip().setDivertCost(90);
        // 51: quality 1 at level 3 (100 + 200 + 300 passed on); 52: quality 1 at level 0.
        own({piece(51, 1001, 0, {0, 0, 0}, 3), piece(52, 1002)});
    }
    Inheritance* open() {
        Inheritance* panel = Inheritance::create();
        popup->addChild(panel);
        return panel;
    }
};

TEST_F(InheritanceTest, TheValueBuysLevelsInTurnAndAnExactRemainderStillBuysOne) {
    UniversalBackpackModel* model = Singleton<UniversalBackpackModel>::instance();
    model->setcost(equips()->getEquipModelById(51));
    EXPECT_EQ(model->getcost(), 600);
    model->setStrengtheningLV(equips()->getEquipModelById(52));
    EXPECT_EQ(model->getStrengtheningLV(), 3); // 100 + 200 + 300 leaves 0
    // A value far past the table stops at its highest level.
    equips()->getEquipModelById(51)->setStrengthenLv(10);
    model->setcost(equips()->getEquipModelById(51));
    EXPECT_EQ(model->getcost(), 5500);
    model->setStrengtheningLV(equips()->getEquipModelById(52));
    EXPECT_EQ(model->getStrengtheningLV(), 10);
    model->setcost(nullptr);
    EXPECT_EQ(model->getcost(), 0);
}

TEST_F(InheritanceTest, TheFeeShownIsTheDiscountedOneAndColoursAShortPurse) {
    Inheritance* panel = open();
    EXPECT_EQ(std::string(panel->getFeeLabel()->getString()), "90");
    player()->setGold(80);
    Singleton<Global>::instance()->setDivertCostType(2);
    Inheritance* other = open();
    EXPECT_EQ(std::string(other->getFeeLabel()->getString()), "error");
}

TEST_F(InheritanceTest, LevelsAreInheritedOverLoopback) {
    Inheritance* panel = open();
    EXPECT_FALSE(panel->chooseReceiving(999, false));
    ASSERT_TRUE(panel->choosePassOn(51));
    EXPECT_FALSE(panel->chooseReceiving(51, false)); // not both sides
    ASSERT_TRUE(panel->chooseReceiving(52, false));
    ASSERT_TRUE(panel->canInherit());
    EXPECT_TRUE(panel->getInheritButton()->getEnabled());
    panel->onInherit();
    ASSERT_TRUE(waitRequest(panel, Inheritance::kInheritType, 1));
    const WirePeer::Message sent = game.messagesOfType(Inheritance::kInheritType).back();
    EXPECT_EQ(sent.paraNumber("AfterLevel"), 3);
    EXPECT_EQ(sent.paraNumber("FromCost"), 600);
    EXPECT_EQ(sent.paraNumber("From"), 51);
    EXPECT_EQ(sent.paraNumber("To"), 52);
    EXPECT_EQ(equips()->getEquipModelById(51)->getStrengthenLv(), 0);
    EXPECT_EQ(equips()->getEquipModelById(52)->getStrengthenLv(), 3);
    EXPECT_EQ(game.equip().piece(52)->level, 3);
    // The charge is the reply's.
    EXPECT_EQ(player()->getGold(), 1000 - 90);
    EXPECT_EQ(game.equip().gold(), 1000 - 90);
    EXPECT_FALSE(Singleton<BuildListModel>::instance()->getChuan());
    EXPECT_FALSE(panel->canInherit());
}

TEST_F(InheritanceTest, AMismatchIsRefusedAndChangesNothing) {
    // The server knows piece 51 at level 2: the value sent does not add up.
    EquipPeerState::Piece stale = piece(51, 1001, 0, {0, 0, 0}, 2);
    game.equip().setPieces({stale, piece(52, 1002)});
    Inheritance* panel = open();
    panel->choosePassOn(51);
    panel->chooseReceiving(52, false);
    panel->onInherit();
    ASSERT_TRUE(waitRequest(panel, Inheritance::kInheritType, 1));
    EXPECT_EQ(equips()->getEquipModelById(51)->getStrengthenLv(), 3);
    EXPECT_EQ(equips()->getEquipModelById(52)->getStrengthenLv(), 0);
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(game.equip().piece(52)->level, 0);
    // The button came back with the reply.
    EXPECT_TRUE(panel->getInheritButton()->getEnabled());
}

TEST_F(InheritanceTest, TooLittleGoldSendsNothing) {
    player()->setGold(50);
    Inheritance* panel = open();
    panel->choosePassOn(51);
    panel->chooseReceiving(52, false);
    panel->onInherit();
    EXPECT_EQ(game.countOf(Inheritance::kInheritType), 0u);
}

} // namespace
