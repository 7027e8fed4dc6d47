// The legion list row: the shop, procurement and reward readers, the numbers as the tables write them,
// and the sample common shop's rows offered by legion level.
#include "config/LegionStoreConfig.h"

#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A root that is not a dictionary comes back as null. The readers accept null, so a mistyped
// literal shows up as zero fields and not as a false result.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()));
}

class LegionStoreConfigTest : public CoreTest {};

TEST_F(LegionStoreConfigTest, AShopRowReadsItsTenKeysAsTheTablesWriteThem) {
    engine::RefPtr<LegionStoreConfig> row(engine::create<LegionStoreConfig>());
    // TreasureId is a bare number among quoted ones, so one row proves that both spellings reach
    // the integer fields.
    EXPECT_TRUE(
        row->setdata(json(R"({"SaleId":"7","NeedClubLevel":" 3","NeedClubLevelMax":"5x","GoodsType":"2",
        "GoodsId":"x12","GoodsNum":"-4","Price":"300","TreasureId":9,"LimitNum":"2","Disabled":"1"})")));
    EXPECT_EQ(row->getSaleId(), 7);
    EXPECT_EQ(row->getNeedClubLevel(), 3) << "leading white space skipped";
    EXPECT_EQ(row->getNeedClubLevelMax(), 5) << "the leading digits count";
    EXPECT_EQ(row->getGoodsId(), 0) << "no leading digits";
    EXPECT_EQ(row->getGoodsNum(), -4);
    EXPECT_EQ(row->getTreasureId(), 9);
    // With IsOnly 0 the level range is not consulted: 99 is above this row's maximum of 5 and is
    // still offered.
    EXPECT_EQ(row->getIsOnly(), 0) << "no \"IsOnly\": always offered";
    EXPECT_TRUE(row->isOfferedAt(99));
    // The JSON carries "1" for Disabled, so the 0 shows the key is passed over and not merely
    // absent.
    EXPECT_EQ(row->getDisabled(), 0) << "the shop reader leaves it";
    EXPECT_EQ(row->getPosition(), 0);
}

TEST_F(LegionStoreConfigTest, ANullDictionaryLeavesAFreshRowEmpty) {
    engine::RefPtr<LegionStoreConfig> row(engine::create<LegionStoreConfig>());
    EXPECT_TRUE(row->setdata(nullptr));
    EXPECT_TRUE(row->setLegionCai(nullptr));
    EXPECT_TRUE(row->setLegionCaiRewards(nullptr));
    EXPECT_EQ(row->getGoodsType(), 0);
    EXPECT_EQ(row->getSaleId() + row->getPrice() + row->getLimitNum() + row->getHaveNum(), 0);
    EXPECT_EQ(row->getCurObject(), nullptr);
    EXPECT_EQ(row->getAwardName(), "");
}

TEST_F(LegionStoreConfigTest, AProcurementNeedTakesItsTypeFromGoodTypeAndARewardFromRewardType) {
    engine::RefPtr<LegionStoreConfig> need(engine::create<LegionStoreConfig>());
    need->setLegionCai(json(R"({"GoodType":"2","GoodsId":"1711","GoodsNum":"5","HaveNum":"3"})"));
    EXPECT_EQ(need->getGoodsType(), 2);
    EXPECT_EQ(need->getGoodsNum(), 5);
    EXPECT_EQ(need->getHaveNum(), 3);
    engine::RefPtr<LegionStoreConfig> only(engine::create<LegionStoreConfig>());
    // The two keys differ by one letter, "GoodType" against "GoodsType". Feeding the shop's
    // spelling to the procurement reader must leave the type at 0, which proves there is no
    // fallback between them.
    only->setLegionCai(json(R"({"GoodsType":"2","GoodsId":"1"})"));
    EXPECT_EQ(only->getGoodsType(), 0) << "\"GoodsType\" is not the need's key";
    engine::RefPtr<LegionStoreConfig> reward(engine::create<LegionStoreConfig>());
    reward->setLegionCaiRewards(json(R"({"RewardType":"3","GoodsId":"2","GoodsNum":"50"})"));
    EXPECT_EQ(reward->getGoodsType(), 3);
    EXPECT_EQ(reward->getGoodsNum(), 50);
}

TEST_F(LegionStoreConfigTest, TheSampleCommonShopOffersItsRowsByLegionLevel) {
    // The path is set before goods() is asked for the table, so that the sample assets are the
    // ones searched.
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    engine::Dictionary* shop = goods()->getClubCommonCfg();
    // These two stop the test on failure because the loop below walks the table through this
    // pointer.
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->count(), 7u);
    // The levels sit on both sides of each edge. Sale 5 appears at 3 and is gone at 6, sale 6
    // appears at 6 and is gone at 11, so both ends of a range are inclusive.
    const struct {
        int level;
        std::set<int> offered;
    } cases[] = {
        {1, {1, 2, 3, 4}},    {2, {1, 2, 3, 4}},     {3, {1, 2, 3, 4, 5}}, {5, {1, 2, 3, 4, 5}},
        {6, {1, 2, 3, 4, 6}}, {10, {1, 2, 3, 4, 6}}, {11, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        // A set compares membership only; the order in which the table is walked does not matter
        // here.
        std::set<int> offered;
        for (engine::DictElement* e : *shop) {
            auto* row = static_cast<LegionStoreConfig*>(e->getObject());
            // The key a row is filed under must equal the sale id it read.
            EXPECT_EQ(row->getSaleId(), e->getIntKey());
            if (row->isOfferedAt(c.level)) offered.insert(row->getSaleId());
        }
        EXPECT_EQ(offered, c.offered) << "legion level " << c.level << " (sale 7 is never offered)";
    }
    LegionStoreConfig* treasure = goods()->getStoreConfigByClubId(2, 1);
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->getTreasureId(), 2);
    EXPECT_EQ(treasure->getPrice(), 500);
}

} // namespace
