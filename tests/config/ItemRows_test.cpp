/*
 * Tests the row classes directly, mostly by handing them small rows built in memory instead of
 * going through GoodsConfig's look-ups. The focus is on missing rows and fields, flag and range
 * limits, and the defaults of fresh objects. Buff texts and gem details still come from the
 * fixture tables, so those two tests depend on the files as well.
 */
#include "config/BuffConfig.h"
#include "config/ConfigTest.h"
#include "config/EquipConfig.h"
#include "config/EvolutionCostInfo.h"
#include "config/PropConfig.h"
#include "config/SoldCfg.h"
#include "config/TreasureConfig.h"
#include "config/TreasureData.h"
#include "config/TreasureUpConfig.h"
#include "config/WarBookConfig.h"
#include "config/WarBookUpConfig.h"
#include "engine/String.h"

#include <climits>

namespace {
// Values are stored as text, so flags and numbers pass through the same conversion as fields read
// from a table.
engine::Dictionary* row(std::initializer_list<std::pair<const char*, const char*>> fields) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [k, v] : fields)
        d->setObject(engine::String::create(v), k);
    return d;
}
} // namespace

class ItemRowsTest : public ConfigTest {};

TEST_F(ItemRowsTest, NullRowsGiveNoRecord) {
    EXPECT_EQ(EquipConfig::createByCfg(nullptr), nullptr);
    EXPECT_EQ(TreasureConfig::createByCfg(nullptr), nullptr);
    EXPECT_EQ(WarBookConfig::createByCfg(nullptr), nullptr);
    EXPECT_EQ(TreasureUpConfig::createByCfg(nullptr), nullptr);
    EXPECT_EQ(WarBookUpConfig::createByCfg(nullptr), nullptr);
}

TEST_F(ItemRowsTest, EquipmentWithoutEvolutionKeysStillHasTwoCosts) {
    // The row has a quality and no cost fields, so both cost entries come from defaults: their
    // count doesn't depend on what the row contains.
    EquipConfig* e = EquipConfig::createByCfg(row({{"Quality", "2"}}));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->getStrengthenCostInfo()->count(), 2u);
    for (engine::Object* o : *e->getStrengthenCostInfo()) {
        auto* cost = static_cast<EvolutionCostInfo*>(o);
        EXPECT_EQ(cost->getCostType() + cost->getCostSum() + cost->getCostId(), 0);
    }
    EvolutionCostInfo* fresh = EvolutionCostInfo::create();
    EXPECT_EQ(fresh->getCostType() + fresh->getCostSum() + fresh->getCostId(), 0);
}

TEST_F(ItemRowsTest, BuffFromANullRowStillTakesItsIdAndTexts) {
    auto* buff = new BuffConfig();
    // A null row is accepted with true here, unlike the createByCfg methods, which return null.
    // Name and description follow from the id set afterwards, while the numbers stay 0.
    EXPECT_TRUE(buff->setdata(nullptr));
    buff->setBuffId(11);
    EXPECT_EQ(buff->getBuffId(), 11);
    EXPECT_EQ(buff->getSaleIcon(), 0);
    EXPECT_EQ(buff->getBuffName(), "Harvest");
    // The object was made with new and never handed to an owner, so this release balances it.
    buff->release();
}

TEST_F(ItemRowsTest, SaleFlagsOfGoods) {
    // The flag means greater than zero, not nonzero: "2" counts as true but "-1" as false.
    const std::pair<const char*, bool> cases[] = {
        {"0", false}, {"-1", false}, {"", false}, {"1", true}, {"2", true}};
    for (const auto& [text, flag] : cases) {
        PropConfig* p = PropConfig::create(row({{"SaleOrNot", text}, {"BindOrNot", text}}));
        EXPECT_EQ(p->getCanSell(), flag) << text;
        EXPECT_EQ(p->getBindingFlag(), flag) << text;
    }
}

TEST_F(ItemRowsTest, SoldShareOfTheStorageLimit) {
    SoldCfg* copper = SoldCfg::create(row({{"CoinType", "3"}, {"AddCoin", "0.5"}}));
    EXPECT_EQ(copper->getCurrencyType(), 3);
    // INT_MAX becomes 2147483648 in single precision, one more than the integer itself, so a share
    // of 0.5 yields exactly 1073741824 and 0.25 yields 536870912.
    EXPECT_EQ(copper->getSoldSum(), static_cast<int>(0.5f * static_cast<float>(INT_MAX)));
    EXPECT_EQ(copper->getGoldCost(), 0);
    EXPECT_EQ(SoldCfg::create(row({{"CoinType", "2"}, {"AddCoin", "0.25"}}))->getSoldSum(),
              static_cast<int>(0.25f * static_cast<float>(INT_MAX)));
    // Coin type 1 gets no share of the limit: the same 0.5 that gives type 3 over a billion gives
    // 0 here.
    EXPECT_EQ(SoldCfg::create(row({{"CoinType", "1"}, {"AddCoin", "0.5"}}))->getSoldSum(), 0);
    // The whole limit in single precision exceeds the 32-bit range: saturated, not wrapped.
    EXPECT_EQ(SoldCfg::create(row({{"CoinType", "3"}, {"AddCoin", "1"}}))->getSoldSum(), INT_MAX);
    EXPECT_EQ(SoldCfg::create(row({}))->getSoldSum(), 0);
}

TEST_F(ItemRowsTest, FreshTreasureDataDefaults) {
    auto* gem = new TreasureData();
    // Quality and icon start at 1 while the other numbers start at 0, so a gem without a row still
    // has a valid-looking grade and picture number.
    EXPECT_EQ(gem->getGemQuality(), 1);
    EXPECT_EQ(gem->getIcon(), 1);
    EXPECT_EQ(gem->getPrice() + gem->getEquipId() + gem->getEquipType() + gem->getSaleType() +
                  gem->getSaleId() + gem->getGeneralId() + gem->getAdvanceNum() + gem->getGemEffectId1(),
              0);
    gem->setGemCfg(nullptr);
    // Null input leaves the defaults as they were instead of clearing them to 0.
    gem->setData(nullptr);
    EXPECT_EQ(gem->getGemQuality(), 1);
    // setData fills in name and picture by itself from the goods row of type 6; the gem doesn't
    // have to be in the owned list first.
    gem->setData(row({{"EquipId", "4"}, {"EquipType", "6"}, {"GeneralId", "2"}}));
    EXPECT_EQ(gem->getEquipId(), 4);
    EXPECT_EQ(gem->getGemName(), "Jade");
    EXPECT_EQ(gem->getGemlogoPath(), "1024_768/logo/goods/treasure_13.jpg");
    gem->release();
}
