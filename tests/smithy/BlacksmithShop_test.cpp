// The blacksmith shop over loopback: its list (16005), a catalogue purchase (16002) and a buy-back
// (16003), accepted and refused, with the records, the bag and the copper after.
#include "engine/LabelTTF.h"
#include "smithy/BlacksmithShopPanel.h"
#include "smithy/model/RepoGoodsModel.h"
#include "smithy/model/RepoGoodsModelList.h"
#include "ui/PopUpViewManager.h"

#include "inventory/EquipNetTest.h"

#include <gtest/gtest.h>

namespace {

class BlacksmithShopTest : public EquipNetTest {
protected:
    BlacksmithShopPanel* openShop() {
        const std::size_t lists = game.countOf(BlacksmithShopPanel::kListType);
        BlacksmithShopPanel* shop = BlacksmithShopPanel::create();
        popup->addChild(shop);
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(BlacksmithShopPanel::kListType) > lists &&
                   Singleton<RepoGoodsModelList>::instance()->getShopCount() > 0;
        }));
        return shop;
    }
    void sellOnePiece() {
        Piece sold = piece(71, 1003);
        sold.price = 150;
        game.equip().setSales({{9, 1, 71, 1, 1003}}, {sold});
    }
};

TEST_F(BlacksmithShopTest, TheListIsTheCatalogueThenTheSoldGoods) {
    sellOnePiece();
    BlacksmithShopPanel* shop = openShop();
    RepoGoodsModelList* list = Singleton<RepoGoodsModelList>::instance();
    ASSERT_TRUE(pumpUntil([&] { return list->getShopCount() == 3; }));
    EXPECT_EQ(list->getShopInfo(2)->getSaleId(), 9);
    EXPECT_EQ(BlacksmithShopPanel::priceOf(0), 200);
    EXPECT_EQ(BlacksmithShopPanel::priceOf(2), 150);
    EXPECT_EQ(BlacksmithShopPanel::priceOf(3), 0);
    EXPECT_EQ(std::string(shop->getPriceLabel()->getString()), "200");
    EXPECT_EQ(BlacksmithShopPanel::rowsFor(3), 4);
    EXPECT_EQ(BlacksmithShopPanel::rowsFor(17), 5);
}

TEST_F(BlacksmithShopTest, ACataloguePurchaseStoresTheNewPieceAndTakesTheCopper) {
    BlacksmithShopPanel* shop = openShop();
    shop->showGoodsInfo(1); // 1002, 200 copper
    shop->toClickBuyButton();
    ASSERT_TRUE(waitRequest(shop, BlacksmithShopPanel::kBuyType, 1));
    EXPECT_EQ(game.messagesOfType(BlacksmithShopPanel::kBuyType).back().paraNumber("EquipType"), 1002);
    ASSERT_TRUE(equips()->hasEquip(90001));
    EquipModel* bought = equips()->getEquipModelById(90001);
    EXPECT_EQ(bought->getEquipType(), 1002);
    EXPECT_FLOAT_EQ(bought->getPrice(), 100.0f);
    EXPECT_TRUE(inBag(90001, 1));
    EXPECT_EQ(player()->getCopper(), 4800);
    EXPECT_EQ(game.equip().copper(), 4800);
    EXPECT_NE(shop->getLastToast().find("200"), std::string::npos);
}

TEST_F(BlacksmithShopTest, ABuyBackReturnsThePieceAndAsksTheListAgain) {
    sellOnePiece();
    BlacksmithShopPanel* shop = openShop();
    ASSERT_TRUE(pumpUntil([&] { return Singleton<RepoGoodsModelList>::instance()->getShopCount() == 3; }));
    shop->showGoodsInfo(2);
    const std::size_t lists = game.countOf(BlacksmithShopPanel::kListType);
    shop->toClickBuyButton();
    ASSERT_TRUE(waitRequest(shop, BlacksmithShopPanel::kBuyBackType, 1));
    EXPECT_EQ(game.messagesOfType(BlacksmithShopPanel::kBuyBackType).back().paraNumber("SID"), 9);
    ASSERT_TRUE(equips()->hasEquip(71));
    EXPECT_EQ(equips()->getEquipTypeById(71), 1003);
    EXPECT_TRUE(inBag(71, 1));
    EXPECT_EQ(player()->getCopper(), 4850);
    EXPECT_EQ(game.equip().copper(), 4850);
    EXPECT_EQ(shop->getSelectedIndex(), 1);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BlacksmithShopPanel::kListType) > lists; }));
    ASSERT_TRUE(pumpUntil([&] { return Singleton<RepoGoodsModelList>::instance()->getShopCount() == 2; }));
}

TEST_F(BlacksmithShopTest, ARefusedPurchaseChangesNothing) {
    BlacksmithShopPanel* shop = openShop();
    game.refuse(BlacksmithShopPanel::kBuyType, R"({"-16002009":"Closed"})");
    shop->toClickBuyButton();
    ASSERT_TRUE(waitRequest(shop, BlacksmithShopPanel::kBuyType, 1));
    EXPECT_EQ(equips()->getEquipCount(), 0);
    EXPECT_EQ(player()->getCopper(), 5000);
}

TEST_F(BlacksmithShopTest, TooLittleCopperOpensThePromptAndSendsNothing) {
    player()->setCopper(100);
    BlacksmithShopPanel* shop = openShop();
    shop->toClickBuyButton();
    EXPECT_EQ(game.countOf(BlacksmithShopPanel::kBuyType), 0u);
    EXPECT_NE(Singleton<PopUpViewManager>::instance()->getPanelById(2), nullptr);
}

TEST_F(BlacksmithShopTest, AnEmptyListMakesTheBuyButtonDoNothing) {
    BlacksmithShopPanel* shop = BlacksmithShopPanel::create();
    popup->addChild(shop);
    shop->close(); // the list never comes
    Singleton<RepoGoodsModelList>::instance()->setShopListInfo(nullptr);
    Singleton<RepoGoodsModelList>::instance()->getShopListInfo()->removeAllObjects();
    shop->toClickBuyButton();
    EXPECT_EQ(game.countOf(BlacksmithShopPanel::kBuyType), 0u);
    EXPECT_EQ(game.countOf(BlacksmithShopPanel::kBuyBackType), 0u);
}

} // namespace
