// The blacksmith shop's list: catalogue first, sold goods after, the three record maps.
#include "core/model/EquipModel.h"
#include "core/model/RepoGoodsModel.h"
#include "core/model/RepoGoodsModelList.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Log.h"

#include "inventory/InventoryTest.h"

#include <gtest/gtest.h>

namespace {

// The shop list is one shared instance, so what an earlier fill left is still in it. Each test
// therefore starts with setShopListInfo or setShopReply before it reads anything.
class RepoGoodsModelListTest : public InventoryTest {
protected:
    static RepoGoodsModelList* shop() { return Singleton<RepoGoodsModelList>::instance(); }
    // Every key is a position without gaps; the catalogue entries are type 1 with sale id 0.
    static void expectDense() {
        // Runs one past the end on purpose: with a count of 4 the keys "0" to "3" must give an
        // entry and "4" must give null, so a gap or a stray extra key fails.
        const int n = shop()->getShopCount();
        for (int i = 0; i < n; ++i) {
            RepoGoodsModel* e = shop()->getShopInfo(std::to_string(i));
            // A failed ASSERT here leaves this helper alone; the calling test goes on with its own
            // checks.
            ASSERT_NE(e, nullptr) << i;
            if (i < shop()->getBaseEquipSum()) {
                EXPECT_EQ(e->getSaleId(), 0) << i;
                EXPECT_EQ(e->getGoodsType(), 1) << i;
            }
        }
        EXPECT_EQ(shop()->getShopInfo(std::to_string(n)), nullptr);
    }
};

TEST_F(RepoGoodsModelListTest, NullOrEmptySaleLeavesTheCatalogue) {
    shop()->setShopListInfo(nullptr);
    // The sample table has 1001 and 1002 at required level 1.
    ASSERT_EQ(shop()->getBaseEquipSum(), 2);
    EXPECT_EQ(shop()->getShopCount(), 2);
    EXPECT_EQ(shop()->getShopInfo(0)->getGoodsId(), 1001);
    EXPECT_EQ(shop()->getShopInfo(1)->getGoodsId(), 1002);
    expectDense();
    // An empty object counts like null. The list is filled a second time here, so a count of 2
    // also shows that the catalogue is replaced and not appended again, which would give 4.
    shop()->setShopListInfo(json("{}"));
    EXPECT_EQ(shop()->getShopCount(), 2);
}

TEST_F(RepoGoodsModelListTest, SoldGoodsFollowInReplyOrder) {
    // "z" stands before "a" so that reply order differs from key order. "n" holds text instead of
    // a record and must take no position: 2 catalogue entries and 2 sold goods make 4.
    shop()->setShopListInfo(
        json(R"({"z":{"SaleId":9,"GoodsType":2,"GoodsId":1712,"GoodsNum":3},)"
             R"("a":{"SaleId":4,"GoodsType":10,"GoodsId":55,"EquipType":5},"n":"text"})"));
    ASSERT_EQ(shop()->getShopCount(), 4);
    expectDense();
    // Positions 0 and 1 are the catalogue, so the first sold goods stand at 2.
    RepoGoodsModel* first = shop()->getShopInfo(2);
    EXPECT_EQ(first->getSaleId(), 9);
    EXPECT_EQ(first->getGoodsNum(), 3);
    EXPECT_EQ(shop()->getShopInfo(3)->getEquipType(), 5);
    // Text that is no position, negative or not a number, finds nothing instead of falling back to
    // entry 0.
    EXPECT_EQ(shop()->getShopInfo("-1"), nullptr);
    EXPECT_EQ(shop()->getShopInfo("x"), nullptr);
}

TEST_F(RepoGoodsModelListTest, TreasureSearchTakesTheLowerPosition) {
    // Both entries carry goods id 55 and differ in sale id, so the sale id tells which position
    // the search took.
    shop()->setShopListInfo(json(R"({"a":{"SaleId":1,"GoodsType":10,"GoodsId":55,"EquipType":5},)"
                                 R"("b":{"SaleId":2,"GoodsType":10,"GoodsId":55,"EquipType":6}})"));
    ASSERT_NE(shop()->getTreasureInfo(55), nullptr);
    EXPECT_EQ(shop()->getTreasureInfo(55)->getSaleId(), 1);
    EXPECT_EQ(shop()->getTreasureInfo(56), nullptr);
}

TEST_F(RepoGoodsModelListTest, RefillLeavesNoTraceAndLaterIdWins) {
    shop()->setShopReply(json(R"({"Equip":[{"EquipId":7,"EquipType":1001},{"EquipId":8,"EquipType":1002}],)"
                              R"("WarBook":[{"EquipId":71,"EquipType":3001}],"Treasure":[],"Sale":{}})"));
    ASSERT_NE(shop()->getEquipsInfo(7), nullptr);
    ASSERT_NE(shop()->getWarBookInfo(71), nullptr);
    // The refill drops 7, which it does not name, takes id 8 twice and skips id 0. One entry
    // remains, with the type 1004 of the later record.
    shop()->setEquipsList(dynamic_cast<engine::Array*>(
        json(R"({"a":[{"EquipId":8,"EquipType":1003},{"EquipId":8,"EquipType":1004},{"EquipId":0}]})")
            ->objectForKey("a")));
    EXPECT_EQ(shop()->getEquipsInfo(7), nullptr);
    ASSERT_NE(shop()->getEquipsInfo(8), nullptr);
    EXPECT_EQ(shop()->getEquipsInfo(8)->getEquipType(), 1004);
    EXPECT_EQ(shop()->getEquipMap()->count(), 1u);
}

TEST_F(RepoGoodsModelListTest, ReplyWithoutTheArraysGivesEmptyMapsLogged) {
    shop()->setShopReply(json(R"({"Equip":[{"EquipId":7,"EquipType":1001}],"WarBook":[{"EquipId":71}]})"));
    // The capture starts after the first reply, which lacks "Treasure" itself, so the messages
    // checked below come from the second reply.
    engine::LogCapture logs;
    // "Equip" is present but is text, which is treated like a missing array. The sale part is
    // still read: one entry more than the catalogue.
    shop()->setShopReply(json(R"({"Equip":"none","Sale":{"a":{"SaleId":3,"GoodsType":1,"GoodsId":7}}})"));
    EXPECT_EQ(shop()->getEquipMap()->count(), 0u);
    EXPECT_EQ(shop()->getWarBookMap()->count(), 0u);
    EXPECT_EQ(shop()->getTreasureMap()->count(), 0u);
    EXPECT_TRUE(logs.contains("without \"Equip\""));
    EXPECT_TRUE(logs.contains("without \"WarBook\""));
    EXPECT_TRUE(logs.contains("without \"Treasure\""));
    EXPECT_EQ(shop()->getShopCount(), shop()->getBaseEquipSum() + 1);
}

TEST_F(RepoGoodsModelListTest, CatalogueRecordIsTheTables) {
    shop()->setShopListInfo(nullptr);
    // This look-up ends with the catalogue: the catalogue's size and -1 are both outside it and
    // give null.
    EquipModel* base = shop()->getBaseEquipInfo(0);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getEquipType(), 1001);
    EXPECT_FLOAT_EQ(base->getPrice(), 200.0f);
    EXPECT_EQ(shop()->getBaseEquipInfo(shop()->getBaseEquipSum()), nullptr);
    EXPECT_EQ(shop()->getBaseEquipInfo(-1), nullptr);
}

} // namespace
