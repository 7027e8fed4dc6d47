// The server records kept in tables and item records read each number in its range, clamped at the
// nearer end, never as its low 32 bits: 2^31, 2^32 + 5 and 2^63, sent as JSON numbers and as texts.
#include "config/ConfigTest.h"
#include "config/GoodsConfig.h"
#include "config/LegionStoreConfig.h"
#include "config/SellPropEquipcfg.h"
#include "config/TreasureConfig.h"
#include "config/TreasureData.h"
#include "config/base/TableRow.h"
#include "core/model/EquipModel.h"
#include "core/model/NewTreasureModel.h"
#include "core/model/RepoGoodsModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "net/base/CJsonReader.h"
#include "net/base/ReplyNumber.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// Parses a reply. The result is null when the root is not a dictionary, so the table-driven tests
// check it before a reader uses it.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text.c_str()));
}

// The three values, as they stand in a reply.
const char* const kValues[] = {"2147483648", "4294967301", "9223372036854775808"};

// One row of the table below: a reply with a gap for the number, a function that feeds the reply
// to a reader and reads the field back, and the results wanted. The entries of expected follow the
// order of kValues, so both must be changed together.
struct RecordCase {
    const char* reader;
    // The reply's text with VALUE where the number stands.
    const char* reply;
    // What the reader keeps, read back through the record's own getter.
    std::function<long long(engine::Dictionary* reply)> read;
    // For 2^31, 2^32 + 5 and 2^63.
    long long expected[3];
};

GoodsConfig* goodsTable() {
    return goods();
}

// Loads the reply's ShopItems into the goods table and reads one field of the single slot, chosen
// by the member pointer. It returns -1 when the slots do not have the expected shape. No case
// expects -1, so that shows up as a failed comparison instead of a crash.
long long mysteryShop(engine::Dictionary* reply, int (SellPropEquipcfg::*getter)() const) {
    goodsTable()->setMysterious(TableRow::child(reply, "ShopItems"));
    engine::Dictionary* shop = goodsTable()->getmysterious();
    // The cases share one goods table, so this also fails if slots of an earlier reply stayed
    // behind. It must come before begin() is dereferenced.
    if (shop->count() != 1) return -1;
    auto* slot = dynamic_cast<SellPropEquipcfg*>((*shop->begin())->getObject());
    return slot ? (slot->*getter)() : -1;
}

// Works like mysteryShop, for gems sent as an array. The count must be 1 after every call, so each
// reply has to replace the gems of the one before.
long long ownedGem(engine::Dictionary* reply, int (TreasureData::*getter)() const) {
    goodsTable()->InsertTreasureData(dynamic_cast<engine::Array*>(reply->objectForKey("EquipGemments")));
    engine::Array* gems = goodsTable()->getAllTreasureData();
    return gems->count() == 1 ? (static_cast<TreasureData*>(gems->objectAtIndex(0))->*getter)() : -1;
}

// Fills a fresh record from the reply, so nothing carries over between cases. Here retainData is
// the call that reads the fields.
long long gemRecord(engine::Dictionary* reply, int (NewTreasureModel::*getter)() const) {
    auto* gem = engine::create<NewTreasureModel>();
    gem->retainData(reply);
    return (gem->*getter)();
}

// Takes the setter as well as the getter, because the same record type is filled in two ways. The
// setter's bool is dropped; a reply it did not take shows only in the value read back.
long long procurement(engine::Dictionary* reply, bool (LegionStoreConfig::*set)(const engine::Dictionary*),
                      int (LegionStoreConfig::*getter)() const) {
    auto* row = engine::create<LegionStoreConfig>();
    (row->*set)(reply);
    return (row->*getter)();
}

// Held as long long, like the results, so that signed and unsigned limits compare without
// narrowing.
constexpr long long kTop = INT_MAX;
// 4294967295. Of the three values only 2^31 lies below it, so an unsigned field keeps that one as
// it is and clamps the other two.
constexpr long long kUnsignedTop = UINT_MAX;

// For an int field all three results are INT_MAX, since even 2^31 is one past it. Keeping the low
// 32 bits would instead give -2147483648, 5 and 0, so each value exposes wrapping in a different
// way. A new reader is covered by adding a row here; both table-driven tests pick it up.
const RecordCase kCases[] = {
    {"mystery shop price",
     R"({"ShopItems":{"1":{"Position":1,"Price":VALUE}}})",
     [](engine::Dictionary* r) { return mysteryShop(r, &SellPropEquipcfg::getPrice); },
     {kTop, kTop, kTop}},
    {"mystery shop original price",
     R"({"ShopItems":{"1":{"Position":1,"OriPrice":VALUE}}})",
     [](engine::Dictionary* r) { return mysteryShop(r, &SellPropEquipcfg::getOriPrice); },
     {kTop, kTop, kTop}},
    {"mystery shop goods id",
     R"({"ShopItems":{"1":{"Position":1,"GoodsId":VALUE}}})",
     [](engine::Dictionary* r) { return mysteryShop(r, &SellPropEquipcfg::getGoodsId); },
     {kTop, kTop, kTop}},
    {"mystery shop position",
     R"({"ShopItems":{"1":{"Position":VALUE}}})",
     [](engine::Dictionary* r) { return mysteryShop(r, &SellPropEquipcfg::getPosition); },
     {kTop, kTop, kTop}},
    {"owned gem id",
     R"({"EquipGemments":[{"EquipId":VALUE,"EquipType":5}]})",
     [](engine::Dictionary* r) { return ownedGem(r, &TreasureData::getEquipId); },
     {kTop, kTop, kTop}},
    {"owned gem wearer",
     R"({"EquipGemments":[{"EquipId":7,"GeneralId":VALUE}]})",
     [](engine::Dictionary* r) { return ownedGem(r, &TreasureData::getGeneralId); },
     {kTop, kTop, kTop}},
    {"gem sale cost",
     R"({"Config":{"GemSaleCost":{"3":["2",VALUE]}}})",
     [](engine::Dictionary* r) -> long long {
         // The cost is the second item of the pair under grade "3". It is set through the sale
         // cost table but read back as the price of a gem's own config row.
         goodsTable()->setTreasureGemSaleCost(TableRow::child(r, "Config"));
         TreasureConfig* gem = goodsTable()->getTreasureConfigByType(5); // a grade 3 gem
         return gem ? gem->getPrice() : -1;
     },
     {kTop, kTop, kTop}},
    {"new gem sale cost",
     R"({"SaleCost":{"3":["2",VALUE]}})",
     [](engine::Dictionary* r) -> long long {
         // The name given when storing must be the one asked for when reading. The 3 and the 2 in
         // the query are the row's key and the first item of its pair.
         goodsTable()->setNewTreasureSaleDic(TableRow::child(r, "SaleCost"), "SaleCost");
         return goodsTable()->getNewTreasureCost("SaleCost", 3, 2);
     },
     {kTop, kTop, kTop}},
    {"item count",
     R"({"1716":VALUE})",
     [](engine::Dictionary* r) -> long long {
         // The item id is the key of the reply, as text, and is asked for as the number 1716.
         goodsTable()->setPropItemNumbody(r);
         return goodsTable()->getPropNumByitemId(1716);
     },
     {kTop, kTop, kTop}},
    // The piece's and the wearer's ids are unsigned 32-bit numbers.
    {"equipment id",
     R"({"EquipId":VALUE})",
     [](engine::Dictionary* r) -> long long { return EquipModel::create(r)->getEquipId(); },
     {2147483648ll, kUnsignedTop, kUnsignedTop}},
    {"equipment wearer",
     R"({"GeneralId":VALUE})",
     [](engine::Dictionary* r) -> long long { return EquipModel::create(r)->getGeneralId(); },
     {2147483648ll, kUnsignedTop, kUnsignedTop}},
    {"equipment force",
     R"({"EnhanceForce":VALUE})",
     [](engine::Dictionary* r) -> long long { return EquipModel::create(r)->getAddForce(); },
     {kTop, kTop, kTop}},
    {"equipment level",
     R"({"StrengthenLevel":VALUE})",
     [](engine::Dictionary* r) -> long long { return EquipModel::create(r)->getStrengthenLevel(); },
     {kTop, kTop, kTop}},
    {"equipment property",
     R"({"Property2":VALUE})",
     [](engine::Dictionary* r) -> long long { return EquipModel::create(r)->getPropertyId(2); },
     {kTop, kTop, kTop}},
    {"sale id",
     R"({"SaleId":VALUE})",
     [](engine::Dictionary* r) -> long long { return RepoGoodsModel::create(r)->getSaleId(); },
     {kTop, kTop, kTop}},
    {"sale count",
     R"({"GoodsNum":VALUE})",
     [](engine::Dictionary* r) -> long long { return RepoGoodsModel::create(r)->getGoodsNum(); },
     {kTop, kTop, kTop}},
    {"gem id",
     R"({"GemId":VALUE})",
     [](engine::Dictionary* r) { return gemRecord(r, &NewTreasureModel::getGemId); },
     {kTop, kTop, kTop}},
    {"gem property",
     R"({"ProId9":VALUE})",
     [](engine::Dictionary* r) { return gemRecord(r, &NewTreasureModel::getProId9); },
     {kTop, kTop, kTop}},
    {"gem slot's general",
     R"({"GeneralId":VALUE})",
     [](engine::Dictionary* r) -> long long { return NewTreasureModel::create(r)->getGeneralId(); },
     {kTop, kTop, kTop}},
    {"procurement need",
     R"({"GoodsNum":VALUE})",
     [](engine::Dictionary* r) {
         return procurement(r, &LegionStoreConfig::setLegionCai, &LegionStoreConfig::getGoodsNum);
     },
     {kTop, kTop, kTop}},
    {"procurement reward",
     R"({"GoodsId":VALUE})",
     [](engine::Dictionary* r) {
         return procurement(r, &LegionStoreConfig::setLegionCaiRewards, &LegionStoreConfig::getGoodsId);
     },
     {kTop, kTop, kTop}},
};

// Puts the value in place of the first VALUE, on a copy, so the template can be used again. The 5
// is the length of that word. A template without it makes find return npos, and replace then
// throws std::out_of_range.
std::string withValue(const std::string& reply, const std::string& value) {
    std::string out = reply;
    out.replace(out.find("VALUE"), 5, value);
    return out;
}

} // namespace

class ServerRecordNumbersTest : public ConfigTest {};

TEST_F(ServerRecordNumbersTest, EveryReaderClampsPastTheRangeInsteadOfWrapping) {
    for (const RecordCase& c : kCases) {
        for (int v = 0; v < 3; ++v) {
            // Each number is tried bare and in quotes, six replies per case. The bare 2^63 is one
            // past the largest signed 64-bit integer, so the JSON reading itself must cope with it
            // before any reader clamps.
            for (const std::string& value :
                 {std::string(kValues[v]), "\"" + std::string(kValues[v]) + "\""}) {
                engine::Dictionary* reply = json(withValue(c.reply, value));
                // Ends the whole test, as the readers would go on to use the null reply.
                ASSERT_NE(reply, nullptr) << c.reader;
                EXPECT_EQ(c.read(reply), c.expected[v]) << c.reader << " of " << value;
            }
        }
    }
}

// An ordinary value still reads as it stands, so the table above is not met by a reader that gives the
// top for everything.
TEST_F(ServerRecordNumbersTest, ValuesInsideTheRangeReadAsTheyStand) {
    for (const RecordCase& c : kCases) {
        // 1 lies inside every range and differs from the -1 that the helpers return on a wrong
        // shape.
        engine::Dictionary* reply = json(withValue(c.reply, "\"1\""));
        ASSERT_NE(reply, nullptr) << c.reader;
        EXPECT_EQ(c.read(reply), 1) << c.reader;
    }
}

// Sealed books: a quality of 2^31 ranks first (wrapped it would rank last), and selling book 1 leaves
// the book of id 2^32 + 1 (wrapped it would be book 1 too).
TEST_F(ServerRecordNumbersTest, SealedBooksRankAndSellByTheClampedNumbers) {
    // The books arrive as 10, 11, 12, 4294967297 and 1, which is not the ranked order, so the list
    // below cannot come from arrival alone.
    goodsTable()->setSealedBook(json(R"({"Quality":5,"CurLv":1,"BookSkillId":10})"));
    goodsTable()->setSealedBook(json(R"({"Quality":"2147483648","CurLv":1,"BookSkillId":11})"));
    goodsTable()->setSealedBook(json(R"({"Quality":5,"CurLv":4294967301,"BookSkillId":12})"));
    goodsTable()->setSealedBook(json(R"({"Quality":1,"CurLv":1,"BookSkillId":"4294967297"})"));
    goodsTable()->setSealedBook(json(R"({"Quality":1,"CurLv":1,"BookSkillId":1})"));
    auto ids = [] {
        std::vector<long long> out;
        for (engine::Object* o : *goodsTable()->getAllSealedBook())
            out.push_back(ReplyNumber::int64Of(TableRow::asDictionary(o), "BookSkillId"));
        return out;
    };
    // Quality decides first: 11 leads with its clamped 2^31. Books 12 and 10 share quality 5, and
    // the higher CurLv puts 12 ahead. The two books of quality 1 close the list.
    EXPECT_EQ(ids(), (std::vector<long long>{11, 12, 10, 4294967297ll, 1}));
    // Only the book whose full id is 1 may go; the other four keep their order.
    goodsTable()->sellSealedBool(json(R"({"BookSkillId":1})"));
    EXPECT_EQ(ids(), (std::vector<long long>{11, 12, 10, 4294967297ll}));
}
