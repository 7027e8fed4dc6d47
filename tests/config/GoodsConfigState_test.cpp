/*
 * Covers the part of GoodsConfig that changes during play: sale costs, owned gems, item counts,
 * altar fees, sealed books and the mystery shop. The tests pass in dictionaries and arrays shaped
 * like the data the setters expect, then read the result back through the getters. Gem tests also
 * depend on the fixture's goods rows, since owned gems and gem prices combine the stored state
 * with those rows. Several tests replace or clear the state partway, so the order of their calls
 * matters.
 */
#include "config/ConfigTest.h"
#include "config/GoodsConfig.h"
#include "config/SellPropEquipcfg.h"
#include "config/TreasureConfig.h"
#include "config/TreasureData.h"
#include "config/base/TableRow.h"
#include "engine/String.h"
#include "engine/Value.h"

namespace {
// Stores each value as text, numbers included, so reading a field back goes through text
// conversion. The book() helper stores real integers instead, and TableRow reads both forms.
engine::Dictionary* dict(std::initializer_list<std::pair<const char*, const char*>> fields) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [k, v] : fields)
        d->setObject(engine::String::create(v), k);
    return d;
}

// Fills the three fields that decide a book's place in the list; BookSkillId is also the book's
// identity when it is replaced or sold.
engine::Dictionary* book(int quality, int level, int id) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::Integer::create(quality), "Quality");
    d->setObject(engine::Integer::create(level), "CurLv");
    d->setObject(engine::Integer::create(id), "BookSkillId");
    return d;
}

// Forms the cost entry of one grade: the cost type first, the amount second, both as text.
engine::Array* pair(const char* a, const char* b) {
    engine::Array* p = engine::Array::create();
    p->addObject(engine::String::create(a));
    p->addObject(engine::String::create(b));
    return p;
}

// Nests the grades under "GemSaleCost", the level at which setTreasureGemSaleCost looks for them;
// keys are grade numbers as text.
engine::Dictionary* saleConfig(std::initializer_list<std::pair<const char*, engine::Array*>> grades) {
    engine::Dictionary* costs = engine::Dictionary::create();
    for (const auto& [grade, value] : grades)
        costs->setObject(value, grade);
    engine::Dictionary* config = engine::Dictionary::create();
    config->setObject(costs, "GemSaleCost");
    return config;
}
} // namespace

class GoodsStateTest : public ConfigTest {
protected:
    // Lists the ids in stored order without sorting them, so a comparison checks the ranking
    // itself.
    std::vector<int> bookIds() {
        std::vector<int> ids;
        for (engine::Object* o : *goods()->getAllSealedBook())
            ids.push_back(TableRow(o).integer("BookSkillId"));
        return ids;
    }
};

TEST_F(GoodsStateTest, GemSaleCostOfAGrade) {
    EXPECT_EQ(goods()->getTreasureGemSaleCost(3), nullptr);
    // Grade 3 maps to the pair ("2", "250"), which the getter returns as a dictionary with
    // CostType 2 and CostNum 250.
    goods()->setTreasureGemSaleCost(saleConfig({{"2", pair("1", "100")}, {"3", pair("2", "250")}}));
    engine::Dictionary* cost = goods()->getTreasureGemSaleCost(3);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(TableRow(cost).integer("CostType"), 2);
    EXPECT_EQ(TableRow(cost).integer("CostNum"), 250);
    EXPECT_EQ(goods()->getTreasureGemSaleCost(4), nullptr);
    // A gem row of grade 3 is priced by it.
    EXPECT_EQ(goods()->getTreasureConfigByType(5)->getPrice(), 250);
    // Setting a new table replaces the old one and doesn't merge with it: grade 3 is gone, and the
    // gem that cost 250 a moment ago now costs 0.
    goods()->setTreasureGemSaleCost(saleConfig({{"4", pair("1", "9")}}));
    EXPECT_EQ(goods()->getTreasureGemSaleCost(3), nullptr);
    EXPECT_EQ(goods()->getTreasureConfigByType(5)->getPrice(), 0);
}

TEST_F(GoodsStateTest, ShortOrMissingSaleCostPiecesReadZero) {
    engine::Array* shortPair = engine::Array::create();
    shortPair->addObject(engine::String::create("1"));
    // The pair has a type but no amount, so the price reads 0 and the missing second entry is
    // never fetched out of range.
    goods()->setTreasureGemSaleCost(saleConfig({{"3", shortPair}}));
    EXPECT_EQ(goods()->getTreasureConfigByType(5)->getPrice(), 0);
    goods()->setTreasureGemSaleCost(engine::Dictionary::create());
    EXPECT_EQ(goods()->getTreasureGemSaleCost(3), nullptr);
    goods()->setTreasureGemSaleCost(nullptr);
    EXPECT_EQ(goods()->getTreasureGemSaleCost(3), nullptr);
}

TEST_F(GoodsStateTest, OwnedGemsAreCompletedFromTheirRows) {
    engine::Array* gems = engine::Array::create();
    // Only ids, type and wearer are given. Effects, quality, price, name and picture are filled in
    // from the goods row of type 5, whose icon 12 ends up in the picture path.
    gems->addObject(dict({{"EquipId", "70"}, {"EquipType", "5"}, {"GeneralId", "3"}}));
    gems->addObject(dict({{"EquipId", "71"}, {"EquipType", "88"}}));
    goods()->InsertTreasureData(gems);
    TreasureData* worn = goods()->getNewTreasureDataByGemId(70);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getGemEffectId1(), 5);
    EXPECT_EQ(worn->getGemEffectId3(), 7);
    EXPECT_EQ(worn->getGemQuality(), 4);
    EXPECT_EQ(worn->getPrice(), 40);
    EXPECT_EQ(worn->getGemName(), "Ruby");
    EXPECT_EQ(worn->getGemlogoPath(), "1024_768/logo/goods/treasure_12.jpg");
    EXPECT_EQ(goods()->getNewTreasureDataByGeneralId(3), worn);
    // A type without a row keeps the defaults.
    TreasureData* unknown = goods()->getNewTreasureDataByGemId(71);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getGemQuality(), 1);
    EXPECT_EQ(unknown->getGemlogoPath(), "");
    goods()->removeTreasureByGemId(70);
    EXPECT_EQ(goods()->getNewTreasureDataByGemId(70), nullptr);
    // Gem 71 was still in the list, so the count of 0 shows that inserting null empties it.
    goods()->InsertTreasureData(nullptr);
    EXPECT_EQ(goods()->getAllTreasureData()->count(), 0u);
}

TEST_F(GoodsStateTest, NewGemsNeedPositiveIdsAndAreKeptOnce) {
    goods()->setTreasureGemIdAndType(0, 5);
    goods()->setTreasureGemIdAndType(7, 0);
    EXPECT_EQ(goods()->getAllTreasureData()->count(), 0u);
    goods()->setTreasureGemIdAndType(7, 5);
    // The second call with the same gem id is ignored, leaving one entry instead of two.
    goods()->setTreasureGemIdAndType(7, 5);
    ASSERT_EQ(goods()->getAllTreasureData()->count(), 1u);
    TreasureData* gem = goods()->getNewTreasureDataByGemId(7);
    EXPECT_EQ(gem->getEquipType(), 5);
    EXPECT_EQ(gem->getGeneralId(), 0);
    EXPECT_EQ(gem->getIcon(), 12);
    EXPECT_EQ(gem->getGemName(), "Ruby");
}

TEST_F(GoodsStateTest, ItemCounts) {
    EXPECT_EQ(goods()->getPropNumByitemId(1716), 0);
    goods()->setPropNumByitemId(1716, 3);
    EXPECT_EQ(goods()->getPropNumByitemId(1716), 3);
    // The count is overwritten, not added to: 3 followed by 1 gives 1.
    goods()->setPropNumByitemId(1716, 1);
    EXPECT_EQ(goods()->getPropNumByitemId(1716), 1);
    engine::Dictionary* body = dict({{"12", "4"}, {"1716", "9"}});
    // The dictionary maps item ids to counts and takes over from single counts set earlier, so
    // 1716 goes from 1 to 9. Passing null brings counts back to 0.
    goods()->setPropItemNumbody(body);
    EXPECT_EQ(goods()->getPropNumByitemId(12), 4);
    EXPECT_EQ(goods()->getPropNumByitemId(1716), 9);
    goods()->setPropItemNumbody(nullptr);
    EXPECT_EQ(goods()->getPropNumByitemId(12), 0);
}

TEST_F(GoodsStateTest, AltarFeeAndGemCostDictionaries) {
    EXPECT_EQ(goods()->getAltarLandFee(), nullptr);
    engine::Dictionary* fee = dict({{"1", "100"}});
    goods()->setAltarLandFee(fee);
    // Comparing pointers shows that the dictionary handed in is returned itself, not a copy, so
    // later changes to it are visible to both sides.
    EXPECT_EQ(goods()->getAltarLandFee(), fee);
    EXPECT_EQ(goods()->getNewTreasureSaleDic("SaleCost"), nullptr);
    engine::Dictionary* sale = dict({{"3", "x"}});
    goods()->setNewTreasureSaleDic(sale, "SaleCost");
    EXPECT_EQ(goods()->getNewTreasureSaleDic("SaleCost"), sale);
    EXPECT_EQ(goods()->getNewTreasureSaleDic("RefinedCost"), nullptr);
}

TEST_F(GoodsStateTest, SealedBooksStayInRankOrder) {
    goods()->setSealedBook(book(5, 3, 10));
    goods()->setSealedBook(book(4, 9, 2));
    goods()->setSealedBook(book(5, 3, 12));
    // Books rank by quality, then level, then skill id, each from high to low. 12 and 10 tie at
    // quality 5 and level 3, so the larger id leads; book 2 comes last despite its level 9,
    // because quality 4 loses first.
    EXPECT_EQ(bookIds(), (std::vector<int>{12, 10, 2}));
    goods()->setSealedBook(book(5, 2, 1));
    EXPECT_EQ(bookIds(), (std::vector<int>{12, 10, 1, 2}));
    engine::Dictionary* again = book(4, 9, 2);
    // A book whose id is already held takes the old one's place. The list after the sale below has
    // no second 2 left, which confirms that nothing was duplicated.
    goods()->setSealedBook(again);
    EXPECT_EQ(goods()->getAllSealedBook()->lastObject(), again);
    // Selling matches on the skill id alone: quality 0 and level 0 don't match the stored 4 and 9,
    // yet book 2 goes.
    goods()->sellSealedBool(book(0, 0, 2));
    EXPECT_EQ(bookIds(), (std::vector<int>{12, 10, 1}));
    goods()->removeAllBook();
    EXPECT_EQ(goods()->getAllSealedBook()->count(), 0u);
}

TEST_F(GoodsStateTest, MysteryShopKeepsTheLaterEntryOfAPosition) {
    EXPECT_EQ(goods()->getmysteriousByPosid(2), nullptr);
    engine::Dictionary* items = engine::Dictionary::create();
    items->setObject(dict({{"Position", "2"}, {"GoodsId", "1"}, {"TimesMax", "2"}}), "a");
    items->setObject(dict({{"Position", "2"}, {"GoodsId", "5"}}), "b");
    items->setObject(dict({{"Position", "3"}, {"GoodsId", "6"}}), "c");
    goods()->setMysterious(items);
    // Three entries give two slots because "a" and "b" share position 2. The one walked later
    // stays, hence goods id 5.
    EXPECT_EQ(goods()->getmysterious()->count(), 2u);
    EXPECT_EQ(goods()->getmysteriousByPosid(2)->getGoodsId(), 5);
    SellPropEquipcfg* slot = goods()->getmysteriousByPosid(3);
    // The entry has no TimesRest, so it starts at 0 and drops to -1 with no lower clamp. The next
    // look-up sees the change, so the slot record is shared state and not a fresh copy.
    slot->setTimesRest(slot->getTimesRest() - 1);
    EXPECT_EQ(goods()->getmysteriousByPosid(3)->getTimesRest(), -1);
    goods()->removeMysterious();
    EXPECT_EQ(goods()->getmysteriousByPosid(3), nullptr);
    goods()->setMysterious(nullptr);
    // After null the list is an empty array, not a null pointer, so callers can still count it.
    EXPECT_EQ(goods()->getmysterious()->count(), 0u);
}
