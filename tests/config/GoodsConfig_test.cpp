/*
 * Checks the read-only side of GoodsConfig: equipment, props, war books, gems, buffs, patches and
 * shops, looked up by key in the fixture tables. A look-up generally turns a table row into a
 * typed record whose getters are compared with literals from that row. Missing rows are tested as
 * carefully as present ones, since the answer differs by method: null, 0, an empty container or a
 * zero-filled object. The last test replaces the goods file with unreadable text before
 * GoodsConfig is first used.
 */
#include "config/BuffConfig.h"
#include "config/ConfigTest.h"
#include "config/EquipConfig.h"
#include "config/EvolutionCostInfo.h"
#include "config/GoodsConfig.h"
#include "config/LegionStoreConfig.h"
#include "config/PatchConfig.h"
#include "config/PropConfig.h"
#include "config/SellGold.h"
#include "config/SellPropEquipcfg.h"
#include "config/SellResourcecfg.h"
#include "config/TreasureConfig.h"
#include "config/TreasureData.h"
#include "config/TreasureUpConfig.h"
#include "config/WarBookConfig.h"
#include "config/WarBookUpConfig.h"
#include "config/base/TableRow.h"
#include "core/model/EquipModel.h"
#include "core/model/NewTreasureModel.h"
#include "engine/String.h"

namespace {
// The cast is unchecked: the entry must be an engine String and the index must lie within the
// array.
std::string textAt(engine::Array* a, unsigned int i) {
    return static_cast<engine::String*>(a->objectAtIndex(i))->getString();
}
} // namespace

class GoodsConfigTest : public ConfigTest {
protected:
};

TEST_F(GoodsConfigTest, SectionsOfTheGoodsFileAreReadyFromConstruction) {
    GoodsConfig* g = goods();
    ASSERT_NE(g->getPossibleEquip(), nullptr);
    // No look-up comes before these getters, so the sections must have been loaded when the object
    // was built.
    EXPECT_EQ(g->getPossibleEquip()->count(), 5u);
    EXPECT_EQ(g->getbackpackGoods()->count(), 3u);
    EXPECT_NE(g->getEquipDexterous(), nullptr);
    EXPECT_NE(g->getEquipSuit(), nullptr);
    EXPECT_NE(g->getSuitEffect(), nullptr);
    EXPECT_EQ(g->getSuitStrengthenGoodsType(), 1716);
}

TEST_F(GoodsConfigTest, EquipmentReportsTheRequestedTypeAndReadsEveryField) {
    EquipConfig* e = goods()->getEquipCfgByType(101);
    ASSERT_NE(e, nullptr);
    // The record carries the key it was asked for, 101, although the row's own EquipType field
    // says 999.
    EXPECT_EQ(e->getEquipType(), 101);
    // The row itself is untouched: the next record reads it again.
    EXPECT_EQ(TableRow(goods()->getEquipCfgDicByType(101)).integer("EquipType"), 999);
    EXPECT_EQ(e->getEquipPart(), 2);
    EXPECT_EQ(e->getQuality(), 3);
    EXPECT_EQ(e->getAddLift(), 7);
    EXPECT_EQ(e->getGrowLift(), 3);
    EXPECT_EQ(e->getStrengthenLimit(), 12);
    EXPECT_TRUE(e->isSuit());
    EXPECT_EQ(e->getSuitType(), 3);
    EXPECT_EQ(e->getEvolutionId(), 5);
    EXPECT_EQ(e->getCanResolve(), 0);
    EXPECT_EQ(e->getEquipName(), "Other");
    engine::Array* costs = e->getStrengthenCostInfo();
    ASSERT_EQ(costs->count(), 2u);
    // The first cost has three different numbers, 11, 12 and 13, so mixing up id, sum and type
    // would fail. The second has no values in the row and still exists, filled with zeros, which
    // lets callers read both entries.
    auto* first = static_cast<EvolutionCostInfo*>(costs->objectAtIndex(0));
    EXPECT_EQ(first->getCostId(), 11);
    EXPECT_EQ(first->getCostSum(), 12);
    EXPECT_EQ(first->getCostType(), 13);
    auto* second = static_cast<EvolutionCostInfo*>(costs->objectAtIndex(1));
    EXPECT_EQ(second->getCostId() + second->getCostSum() + second->getCostType(), 0);
}

TEST_F(GoodsConfigTest, MisspelledLifeKeysAndNonPositiveSuitsReadZero) {
    EquipConfig* e = goods()->getEquipCfgByType(102);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getAddLift(), 0);
    EXPECT_EQ(e->getGrowLift(), 0);
    EXPECT_FALSE(e->isSuit());
    EquipConfig* negative = goods()->getEquipCfgByType(104);
    // Being a suit needs a positive suit type, not just a nonzero one: -2 is kept and returned as
    // it is, but isSuit() says false.
    EXPECT_FALSE(negative->isSuit());
    EXPECT_EQ(negative->getSuitType(), -2);
}

TEST_F(GoodsConfigTest, TwoLookUpsGiveDistinctEqualRecords) {
    EquipConfig* a = goods()->getEquipCfgByType(101);
    EquipConfig* b = goods()->getEquipCfgByType(101);
    // Each look-up builds a new record from the row, so pointers can't be used to tell whether two
    // results describe the same equipment.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getQuality(), b->getQuality());
    EXPECT_EQ(a->getAddForce(), b->getAddForce());
}

TEST_F(GoodsConfigTest, MissingRowsGiveNullOrZero) {
    GoodsConfig* g = goods();
    // The three ids cover zero, a negative number and a plain gap. The equipment look-up takes an
    // unsigned int, so there -3 becomes a very large key (4294967293 with 32 bits), which must
    // also miss cleanly.
    for (int id : {0, -3, 777}) {
        EXPECT_EQ(g->getEquipCfgByType(static_cast<unsigned int>(id)), nullptr) << id;
        EXPECT_EQ(g->getPropConfigByType(id), nullptr) << id;
        EXPECT_EQ(g->getWarBookConfigByType(id), nullptr) << id;
        EXPECT_EQ(g->getTreasureConfigByType(id), nullptr) << id;
        EXPECT_EQ(g->getEquipGemCfgBytype(id), nullptr) << id;
        EXPECT_EQ(g->getPatchCfgByType(id), nullptr) << id;
        EXPECT_EQ(g->getGoldByType(id), nullptr) << id;
        EXPECT_EQ(g->getBuffCfgByBuffId(id), nullptr) << id;
        EXPECT_EQ(g->getEquipStrengthenQ(id), nullptr) << id;
        // The cost and upgrade look-ups return plain numbers, so a missing row shows as 0 and
        // looks the same as a stored 0.
        EXPECT_EQ(g->getStrengthenCostByEquipType(id, 1), 0) << id;
        EXPECT_EQ(g->getTreasureUpConfigBylevelAndQuality(id, 3, 1), 0) << id;
    }
}

TEST_F(GoodsConfigTest, SplitRewardsAlwaysHoldTwoEntries) {
    engine::Array* full = goods()->getEquipReward(101);
    ASSERT_EQ(full->count(), 2u);
    EXPECT_EQ(textAt(full, 0), "501");
    EXPECT_EQ(textAt(full, 1), "502");
    // Equipment 102 has only one part in its reward, and the gap is filled with the text "0". The
    // array therefore has entries 0 and 1 even for the unknown type 555, and callers may index
    // both without a check.
    engine::Array* half = goods()->getEquipReward(102);
    EXPECT_EQ(textAt(half, 0), "7");
    EXPECT_EQ(textAt(half, 1), "0");
    engine::Array* none = goods()->getEquipReward(555);
    ASSERT_EQ(none->count(), 2u);
    EXPECT_EQ(textAt(none, 0), "0");
    engine::Array* gem = goods()->getTreasureReward(5);
    EXPECT_EQ(textAt(gem, 0), "9");
    EXPECT_EQ(textAt(gem, 1), "0");
}

TEST_F(GoodsConfigTest, BaseEquipmentIsLevelOneSortedStablyByType) {
    engine::Array* models = goods()->getBaseEquipModel();
    // The section has five rows but only four models come back, because rows that are not level
    // one are left out.
    ASSERT_EQ(models->count(), 4u);
    // Pairs of type and force are collected so that the two rows of type 50 can be told apart;
    // only a stable sort keeps force 1 ahead of force 2. The type 999 comes from the row's field,
    // not from its key, unlike in getEquipCfgByType.
    std::vector<std::pair<int, int>> got;
    for (engine::Object* o : *models) {
        auto* m = static_cast<EquipModel*>(o);
        got.emplace_back(m->getEquipType(), m->getAddForce());
    }
    // Types 40, 50 (row 105 before row 103, as in the file), 999.
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{40, 3}, {50, 1}, {50, 2}, {999, 10}}));
    EXPECT_FLOAT_EQ(static_cast<EquipModel*>(models->objectAtIndex(3))->getPrice(), 100.0f);
}

TEST_F(GoodsConfigTest, GoodsRecordsKeepQualityInSixteenBitsAndReadFlags) {
    PropConfig* wrapped = goods()->getPropConfigByType(201);
    ASSERT_NE(wrapped, nullptr);
    // The row holds 70000, which doesn't fit in a 16-bit short: 70000 - 65536 leaves 4464, and
    // that is the quality callers see.
    EXPECT_EQ(wrapped->getQuality(), static_cast<short>(70000 - 65536));
    EXPECT_FALSE(wrapped->getCanSell());
    EXPECT_EQ(wrapped->getUseLevel(), 5);
    PropConfig* herb = goods()->getPropConfigByType(202);
    EXPECT_TRUE(herb->getCanSell());
    EXPECT_TRUE(herb->getBindingFlag());
    EXPECT_EQ(herb->getResultValue(), 9);
    EXPECT_EQ(herb->getSellingPrice(), 15);
    EXPECT_EQ(herb->getOverlyingSum(), 99);
    EXPECT_FALSE(goods()->getPropConfigByType(203)->getCanSell());
}

TEST_F(GoodsConfigTest, WarBooksAndUpgradeLevels) {
    WarBookConfig* book = goods()->getWarBookConfigByType(301);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->getWarBookSort(), 2);
    EXPECT_FLOAT_EQ(book->getBaseLife(), 12.5f);
    EXPECT_EQ(book->getSoldierType(), 3);
    EXPECT_EQ(book->getQuality(), 4);
    ASSERT_NE(goods()->getTreasureUpConfigBylevel(1), nullptr);
    EXPECT_EQ(goods()->getTreasureUpConfigBylevel(1)->getOffer5(), 6);
    // In each case the first number is the quality, the third the value expected when the last
    // argument is 1, and the fourth the value expected when it is 0. Quality 4, for example, gives
    // 2 and 5. Quality 6 has no column and gives 0 both ways.
    const int cases[][4] = {{3, 1, 1, 4}, {4, 1, 2, 5}, {5, 1, 3, 6}, {5, 2, 3, 6}, {6, 1, 0, 0}};
    for (const auto& c : cases) {
        const int quality = c[0];
        EXPECT_EQ(goods()->getTreasureUpConfigBylevelAndQuality(1, quality, 1), c[2]) << quality;
        EXPECT_EQ(goods()->getTreasureUpConfigBylevelAndQuality(1, quality, 0), c[3]) << quality;
    }
    EXPECT_EQ(goods()->getWarBookUpConfigBylevelAndQuality(1, 4, 1), 12);
    // The last argument works as a switch, not a column number: 1 picks the first figure, and 7
    // falls through to the other one.
    EXPECT_EQ(goods()->getWarBookUpConfigBylevelAndQuality(1, 4, 7), 15);
}

TEST_F(GoodsConfigTest, SkillQualityOfEffectZeroIsZeroWithoutTheTable) {
    EXPECT_EQ(goods()->getEquipSkillQuality(0), 0);
    EXPECT_EQ(goods()->getEquipSkillQuality(7), 5);
    // An effect the table doesn't know gives 0 as well, so the result can't separate it from
    // effect 0.
    EXPECT_EQ(goods()->getEquipSkillQuality(8), 0);
}

TEST_F(GoodsConfigTest, ShopLookUps) {
    GoodsConfig* g = goods();
    SellGold* gold = g->getGoldByType(1);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getUserMoney(), "6.00");
    EXPECT_EQ(gold->getGold(), 60);
    SellPropEquipcfg* slot = g->getPropEquipcfgByType(1);
    SellPropEquipcfg* lottery = g->getLotteryByType(1);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(lottery, nullptr);
    EXPECT_EQ(slot->getTimesMax(), 3);
    EXPECT_EQ(slot->getTimesRest(), 2);
    // A shop slot and a lottery entry share one record type, and these two rows hold the same
    // goods, so one set of checks serves both.
    for (auto* s : {slot, lottery}) {
        EXPECT_EQ(s->getIeSaleId(), 1);
        EXPECT_EQ(s->getGoodsId(), 202);
        EXPECT_EQ(s->getPrice(), 30);
        EXPECT_EQ(s->getOriPrice(), 40);
    }
    // The first Goods row of the goods id wins.
    EXPECT_EQ(g->getPropEquipcfgByGoodId(202)->getIeSaleId(), 1);
    EXPECT_EQ(g->getPropEquipcfgByGoodId(999), nullptr);
    // The argument is the row's key, not its ResSaleId: key 2 leads to the offer with sale id 3.
    EXPECT_EQ(g->getResourcecfgByType(2)->getResSaleId(), 3);
    EXPECT_EQ(g->getResourcecfgByType(9), nullptr);
    // The share has to match the stored one; 0.7 finds nothing and isn't moved to the nearby 0.75.
    // The value 0.75 is exact in binary, so comparing it as a float is reliable.
    EXPECT_EQ(g->getSellResourcecfgByTypePer(3, 0.75f)->getResSaleId(), 4);
    EXPECT_EQ(g->getSellResourcecfgByTypePer(3, 0.7f), nullptr);
}

TEST_F(GoodsConfigTest, ResourceOfferKeepsThePercentTextAsStored) {
    SellResourcecfg* odd = goods()->getResourcecfgByType(0);
    ASSERT_NE(odd, nullptr);
    // The number is read from the leading part of the text and stops at "abc", while the text
    // getter returns the whole string unchanged. Key 0 is an ordinary row here, although it misses
    // in the equipment and prop tables.
    EXPECT_FLOAT_EQ(odd->getAddPercent(), 0.25f);
    EXPECT_EQ(odd->getaddPercentStr(), "0.25abc");
    EXPECT_FLOAT_EQ(odd->getkPrice1(), 1.0f);
}

TEST_F(GoodsConfigTest, NextPercentMatchesTenthsAndGivesNoRowOtherwise) {
    engine::Dictionary* row = goods()->getNexPercenceByType(2, 15);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TableRow(row).integer("ResSaleId"), 1);
    EXPECT_EQ(TableRow(goods()->getNexPercenceByType(3, 5)).integer("ResSaleId"), 3);
    // Type 2 has a row for 15 but none for 16, and the look-up returns null instead of the nearest
    // row.
    EXPECT_EQ(goods()->getNexPercenceByType(2, 16), nullptr);
    EXPECT_EQ(goods()->getNexPercenceByType(9, 15), nullptr);
}

TEST_F(GoodsConfigTest, ShopSectionsByShopType) {
    GoodsConfig* g = goods();
    // The result maps shop positions to offers under integer keys, which is why the look-ups below
    // pass intptr_t values and not text.
    engine::Dictionary* res = g->getshopsaleCfgByType(2);
    ASSERT_NE(res, nullptr);
    // Positions 0 and -1 are left out; the later row of position 2 replaces the earlier.
    EXPECT_EQ(res->count(), 2u);
    EXPECT_EQ(static_cast<SellResourcecfg*>(res->objectForKey(intptr_t{2}))->getResSaleId(), 4);
    EXPECT_EQ(static_cast<SellResourcecfg*>(res->objectForKey(intptr_t{1}))->getResSaleId(), 1);
    EXPECT_EQ(g->getshopsaleCfgByType(1)->count(), 1u);
    EXPECT_EQ(g->getshopsaleCfgByType(3)->count(), 3u);
    EXPECT_EQ(g->getshopsaleCfgByType(4), g->getshopsaleCfgByType(5));
    // Two null results would also compare equal, so this check is needed for the line above to
    // prove that types 4 and 5 share one section.
    EXPECT_NE(g->getshopsaleCfgByType(4), nullptr);
    EXPECT_EQ(g->getshopsaleCfgByType(6), nullptr);
    EXPECT_EQ(g->getshopsaleCfgByType(0), nullptr);
}

TEST_F(GoodsConfigTest, GemRows) {
    TreasureConfig* gem = goods()->getTreasureConfigByType(5);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->getGemGrade(), 3);
    EXPECT_EQ(gem->getTreasureType(), 5);
    EXPECT_EQ(gem->getQuality(), 4);
    // The price of this record comes from the sale cost table by gem grade, and no table has been
    // set in this test, so it is 0. The row's own price, 40, shows up in the TreasureData below.
    EXPECT_EQ(gem->getPrice(), 0);
    TreasureData* row = goods()->getEquipGemCfgBytype(5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getEquipType(), 5);
    EXPECT_EQ(row->getIcon(), 12);
    EXPECT_EQ(row->getPrice(), 40);
    EXPECT_EQ(row->getSaleId(), 3);
    // This look-up copies the numbers of the row but leaves picture and name blank; those are
    // filled in for owned gems, as InsertTreasureData does.
    EXPECT_EQ(row->getGemlogoPath(), "");
    EXPECT_EQ(row->getGemName(), "");
    NewTreasureModel* model = goods()->getNewTreasureProp(5);
    EXPECT_EQ(model->getAddForce(), 8);
    EXPECT_EQ(model->getProId(1), 4);
    EXPECT_EQ(model->getQuality(), 4);
    NewTreasureModel* empty = goods()->getNewTreasureProp(77);
    // An unknown type gives a zero-filled model here, not null, so callers must test its fields to
    // notice a missing row.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getGemType() + empty->getAddForce() + empty->getGemGrade(), 0);
}

TEST_F(GoodsConfigTest, GemEffectTextsSkipEmptyEffects) {
    engine::Array* texts = goods()->getNewTreasureGemPropByType(5);
    // Gem 5 has effects in its first and third places. The gap is dropped, so an index in this
    // array is not the number of the effect's place.
    ASSERT_EQ(texts->count(), 2u);
    EXPECT_EQ(textAt(texts, 0), "Force +5");
    EXPECT_EQ(textAt(texts, 1), "Wit +7");
    EXPECT_EQ(goods()->getNewTreasureGemPropByType(77)->count(), 0u);
}

TEST_F(GoodsConfigTest, BuffsAreFoundByTheirKeyWithTheirTexts) {
    BuffConfig* buff = goods()->getBuffCfgByBuffId(11);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->getBuffId(), 11);
    EXPECT_EQ(buff->getPersistTime(), 2);
    EXPECT_EQ(buff->getSaleIcon(), -1);
    EXPECT_FLOAT_EQ(buff->getBuffValue(), 0.15f);
    EXPECT_EQ(buff->getBuffName(), "Harvest");
    EXPECT_EQ(buff->getBuffDesc(), "More copper");
    // The setter changes this record only through its own field; the float getter returns the
    // whole number 3 as 3.0.
    buff->setBuffValue(3);
    EXPECT_FLOAT_EQ(buff->getBuffValue(), 3.0f);
}

TEST_F(GoodsConfigTest, PatchAndLegionShops) {
    PatchConfig* patch = goods()->getPatchCfgByType(1);
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->getPatchId4(), 5);
    EXPECT_EQ(patch->getPatchNum1(), 6);
    EXPECT_EQ(patch->getConvertMin(), 12);
    EXPECT_EQ(PatchConfig::createByCfg(nullptr), nullptr);
    EXPECT_EQ(goods()->getStoreConfigByClubId(10, 1)->getSaleId(), 7);
    EXPECT_EQ(goods()->getStoreConfigByClubId(2, 2)->getTreasureId(), 20);
    // The second argument chooses the kind of offer. 0 behaves like 2, finding the same treasure
    // for club level 2, and it finds nothing for 10, whose offer is listed under 1.
    EXPECT_EQ(goods()->getStoreConfigByClubId(2, 0)->getTreasureId(), 20);
    EXPECT_EQ(goods()->getStoreConfigByClubId(10, 0), nullptr);
    engine::Dictionary* a = goods()->getClubCommonCfg();
    engine::Dictionary* b = goods()->getClubCommonCfg();
    // A new dictionary is built per call. Both hold two entries, so the second call neither
    // extends the first result nor takes entries from it.
    EXPECT_NE(a, b);
    ASSERT_EQ(a->count(), 2u);
    EXPECT_EQ(b->count(), 2u);
    EXPECT_EQ(static_cast<LegionStoreConfig*>(a->objectForKey(intptr_t{1}))->getGoodsId(), 99);
}

TEST_F(GoodsConfigTest, StrengtheningCostsReadThePartRowOfTheLevel) {
    // Equipment 101: part 2, quality 3.
    EXPECT_EQ(goods()->getStrengthenCostByEquipType(101, 1), 30);
    EXPECT_EQ(goods()->getStrengthenCostByCoin(101, 1), 5);
    EXPECT_EQ(goods()->getStrengthenCostByGoodsNum(101, 1), 6);
    // Equipment 102: part 1, quality 4.
    EXPECT_EQ(goods()->getStrengthenCostByEquipType(102, 1), 44);
    // The cost tables have nothing for level 2, so the cost is 0; a caller can't tell that from a
    // free upgrade.
    EXPECT_EQ(goods()->getStrengthenCostByEquipType(101, 2), 0);
}

TEST_F(GoodsConfigTest, ResourceKeysOfGifts) {
    EXPECT_EQ(goods()->getResConfigById(1), "giftTypeGold");
    EXPECT_EQ(goods()->getResConfigById(2), "giftTypeJCoin");
    EXPECT_EQ(goods()->getResConfigById(3), "giftTypeCopper");
    // The capture starts after the three valid ids, so the single logged error belongs to id 4.
    engine::LogCapture log;
    EXPECT_EQ(goods()->getResConfigById(4), "");
    EXPECT_EQ(log.count("---------get---------error"), 1);
}

TEST_F(GoodsConfigTest, MissingGoodsFileGivesEmptySectionsAndNoCrash) {
    // The broken file has to be in place before the first goods() call, because the sections are
    // read at construction.
    writeFile("1024_768/config/city/goods.plist", "not a plist");
    engine::LogCapture log;
    GoodsConfig* g = goods();
    EXPECT_EQ(g->getPossibleEquip(), nullptr);
    EXPECT_EQ(g->getEquipCfgByType(101), nullptr);
    // The list of base models is an empty array even though its source section is null, so callers
    // can loop over it without a null check.
    EXPECT_EQ(g->getBaseEquipModel()->count(), 0u);
    EXPECT_EQ(g->getSuitStrengthenGoodsType(), 0);
}
