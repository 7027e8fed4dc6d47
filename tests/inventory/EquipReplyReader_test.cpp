// What accepted equipment replies change in the records and the bag.
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "inventory/model/EquipReplyReader.h"

#include "InventoryTest.h"

#include <gtest/gtest.h>

namespace {

// Hands reply bodies to EquipReplyReader and checks their effect on two shared stores, the
// equipment records and the bag. SetUp puts the same three pieces in both, so a piece used up must
// leave both and an unnamed one must stay in both. The return values tell the caller what
// happened: forged or fetch again, the ids removed, the number of records added, or whether the
// reply could be applied. The grid order tests at the end reuse the fixture, because the sorting
// joins bag entries with the records of the same ids.
class EquipReplyReaderTest : public InventoryTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, as the lines below already fill the bag and the list.
        InventoryTest::SetUp();
        // Three unworn pieces in the bag and one treasure.
        bag()->setBackPackListInfo(json("{\"Size\":20,\"GS\":{" + gsEntry(1, 1, 21, 1001) + "," +
                                        gsEntry(2, 1, 22, 1002) + "," + gsEntry(3, 1, 23, 1007) + "," +
                                        gsEntry(4, 10, 61, 5) + "}}"));
        // Filling the bag creates no records, so each piece is granted separately; treasure 61
        // gets none.
        for (auto [id, type] : {std::pair{21, 1001}, {22, 1002}, {23, 1007}})
            equips()->insertEquipModelByIdAndType(id, type);
    }
    static EquipListModel* equips() { return Singleton<EquipListModel>::instance(); }
    // Asks by id and kind together: kind 1 is a piece and kind 10 a treasure, and both may carry
    // the same number.
    static bool inBag(int id, int kind) { return bag()->getModelByGoodsId(id, kind) != nullptr; }
};

TEST_F(EquipReplyReaderTest, ForgeUsesThePiecesAndStoresTheLastForgedOne) {
    int forged = 0;
    // "DelEquips" mixes a number and a text id, and both must be understood.
    const auto result = EquipReplyReader::readForge(
        json(R"({"DelEquips":[21,"22"],"SuitPro":[{"EquipId":90,"StrengthenLevel":1},)"
             R"({"EquipId":91,"StrengthenLevel":4,"Property1":3,"Property2":0,"Property3":8}]})"),
        1007, &forged);
    EXPECT_EQ(result, EquipReplyReader::Forge::Forged);
    // Two forged pieces are listed; the last one is reported and stored, and 90 leaves no record.
    EXPECT_EQ(forged, 91);
    EXPECT_FALSE(equips()->hasEquip(21));
    EXPECT_FALSE(equips()->hasEquip(22));
    EXPECT_FALSE(inBag(21, 1));
    EXPECT_FALSE(equips()->hasEquip(90));
    EquipModel* m = equips()->getEquipModelById(91);
    ASSERT_NE(m, nullptr);
    // The reply's entry has no type, so this is the 1007 passed in by the caller.
    EXPECT_EQ(m->getEquipType(), 1007);
    EXPECT_EQ(m->getStrengthenLv(), 4);
    EXPECT_EQ(m->getPropertyId(1), 3);
    // A property sent as 0 leaves no key in the new record.
    EXPECT_EQ(m->getSkills()->objectForKey("Property2"), nullptr);
    EXPECT_EQ(m->getPropertyId(3), 8);
    EXPECT_TRUE(inBag(91, 1));
}

TEST_F(EquipReplyReaderTest, ForgeWithoutItsForgedPieceStillTakesTheUsedOnes) {
    // The body, and whether piece 21 is still held after it: the pieces "DelEquips" names were used up
    // on the server, whether or not the forged one came with them.
    const std::pair<const char*, bool> cases[] = {{R"({"SuitPro":[{"EquipId":91}]})", true},
                                                  {R"({"DelEquips":[],"SuitPro":[{"EquipId":91}]})", true},
                                                  {R"({"DelEquips":[21]})", false},
                                                  {R"({"DelEquips":[21],"SuitPro":[{"EquipId":0}]})", false},
                                                  {R"({"DelEquips":[21],"SuitPro":"x"})", false},
                                                  {"{}", true}};
    // The cases share one fixture, and a body that names 21 uses it up for the cases after it.
    for (auto [body, held] : cases) {
        // Puts the piece back into both stores, so that each body starts with 21 held.
        if (!equips()->hasEquip(21)) {
            equips()->insertEquipModelByIdAndType(21, 1001);
            bag()->insertEquip(21);
        }
        // Refetch is the answer to every body here, even where pieces were removed: the caller
        // still lacks the forged piece.
        EXPECT_EQ(EquipReplyReader::readForge(json(body), 1007), EquipReplyReader::Forge::Refetch) << body;
        EXPECT_EQ(equips()->hasEquip(21), held) << body;
        EXPECT_EQ(inBag(21, 1), held) << body;
        EXPECT_TRUE(equips()->hasEquip(22)) << body;
        EXPECT_FALSE(equips()->hasEquip(91)) << body;
        EXPECT_FALSE(inBag(91, 1)) << body;
    }
    // A missing body is answered like an unusable one.
    EXPECT_EQ(EquipReplyReader::readForge(nullptr, 1007), EquipReplyReader::Forge::Refetch);
}

TEST_F(EquipReplyReaderTest, DecomposeRemovesWhatTheReplyNamesElseWhatWasSent) {
    // Each pair is the kind, then the id: two pieces and one treasure.
    const std::vector<EquipReplyReader::Sent> sent = {{1, 21}, {1, 22}, {10, 61}};
    // The reply names only 22: 21 stays.
    EXPECT_EQ(EquipReplyReader::readDecompose(json(R"({"DelEquips":[22],"GS":[]})"), sent),
              (std::vector<int>{22}));
    // Sent but not named by the reply, so it was not used up.
    EXPECT_TRUE(equips()->hasEquip(21));
    EXPECT_FALSE(equips()->hasEquip(22));
    EXPECT_FALSE(inBag(22, 1));
    // The treasure goes although "DelEquips" does not list it, and the returned ids leave it out;
    // they hold pieces only.
    EXPECT_FALSE(inBag(61, 10));
    // No "DelEquips": the sent pieces go.
    EXPECT_EQ(EquipReplyReader::readDecompose(json(R"({"GS":[]})"), {{1, 21}}), (std::vector<int>{21}));
    EXPECT_FALSE(equips()->hasEquip(21));
    EXPECT_FALSE(inBag(21, 1));
    // Piece 23 was neither sent nor named.
    EXPECT_TRUE(equips()->hasEquip(23));
}

// Ids and levels past the 32-bit range read as its nearer end: 4294967317 and 2^32 + 22 would wrap to
// pieces 21 and 22 of the bag, and levels of 2^32 + 5 and 2^32 + 6 to 5 and 6.
TEST_F(EquipReplyReaderTest, NumbersPastTheIntRangeNameNoPieceOfTheBag) {
    // The third id is -2^32 + 21, which would also wrap to 21; the second comes as text, so both
    // ways of reading a number are covered.
    for (const char* ids : {R"([4294967317])", R"(["4294967318"])", R"([-4294967275])"}) {
        // With nothing in the sent list, a removal could come only from the ids in the body.
        EquipReplyReader::readDecompose(json(std::string("{\"DelEquips\":") + ids + "}"), {});
        EXPECT_TRUE(equips()->hasEquip(21)) << ids;
        EXPECT_TRUE(equips()->hasEquip(22)) << ids;
    }
    EXPECT_TRUE(EquipReplyReader::readInheritance(
        json(R"({"FromInfo":{"StrengthenLevel":"4294967301"},"ToInfo":{"StrengthenLevel":4294967302}})"), 21,
        22));
    // The level that came as text and the one that came as a number both end at the top of the int
    // range.
    EXPECT_EQ(equips()->getEquipModelById(21)->getStrengthenLv(), 2147483647);
    EXPECT_EQ(equips()->getEquipModelById(22)->getStrengthenLv(), 2147483647);
}

TEST_F(EquipReplyReaderTest, RerollReplacesOnlyTheNamedProperties) {
    EquipModel* m = equips()->getEquipModelById(23);
    // Slots 1 and 2 get the values 1 and 2; slot 3 stays unset, so the reply has one value to
    // keep, one to replace and one to add.
    m->SetSkills(1, 1);
    m->SetSkills(2, 2);
    EXPECT_TRUE(EquipReplyReader::readReroll(
        json(R"({"ChangePro":{"Property1":0,"Property2":9,"Property3":4}})"), 23));
    // A 0 in "ChangePro" means no change for that slot; it does not clear the property.
    EXPECT_EQ(m->getPropertyId(1), 1);
    EXPECT_EQ(m->getPropertyId(2), 9);
    EXPECT_EQ(m->getPropertyId(3), 4);
    // False when the piece has no record, and below when the body has no "ChangePro".
    EXPECT_FALSE(EquipReplyReader::readReroll(json(R"({"ChangePro":{"Property1":5}})"), 999));
    EXPECT_FALSE(EquipReplyReader::readReroll(json("{}"), 23));
}

TEST_F(EquipReplyReaderTest, InheritanceReplacesLevelsAndBonusesOfBoth) {
    EquipModel* from = equips()->getEquipModelById(21);
    EquipModel* to = equips()->getEquipModelById(22);
    // Starts the giver at 8, so that the reply's 0 is seen to be written. Here zero is a real
    // value, unlike in a re-roll.
    from->setStrengthenLv(8);
    EXPECT_TRUE(EquipReplyReader::readInheritance(
        json(R"({"FromInfo":{"StrengthenLevel":0,"EnhanceForce":5,"EnhanceWit":3,"EnhanceLeader":4,)"
             R"("EnhanceSpeed":2},"ToInfo":{"StrengthenLevel":"6","EnhanceForce":40,"EnhanceWit":30,)"
             R"("EnhanceLeader":20,"EnhanceSpeed":10},"Cost":50})"),
        21, 22));
    EXPECT_EQ(from->getStrengthenLv(), 0);
    EXPECT_EQ(from->getAddForce(), 5);
    EXPECT_EQ(to->getStrengthenLv(), 6);
    // The reply carries final values, not amounts to add.
    EXPECT_EQ(to->getAddForce(), 40);
    EXPECT_EQ(to->getAddWit(), 30);
    EXPECT_EQ(to->getAddLeader(), 20);
    EXPECT_EQ(to->getAddSpeed(), 10);
    // Both halves are required; a body without "ToInfo" is reported as not applied.
    EXPECT_FALSE(EquipReplyReader::readInheritance(json(R"({"FromInfo":{"StrengthenLevel":1}})"), 21, 22));
}

TEST_F(EquipReplyReaderTest, BagPiecesWithoutARecordGetOne) {
    // Takes away the record alone, which leaves a piece the list does not know.
    equips()->removeEquipModelById(23);
    EXPECT_EQ(
        EquipReplyReader::readBagPieces(json("{\"GS\":{" + gsEntry(3, 1, 23, 1007) + "," +
                                             gsEntry(4, 10, 61, 5) + "," + gsEntry(5, 1, 0, 1001) + "}}")),
        1);
    // Of the three entries, the treasure and the piece with id 0 are passed over, so the count
    // returned is 1.
    ASSERT_TRUE(equips()->hasEquip(23));
    EXPECT_EQ(equips()->getEquipTypeById(23), 1007);
}

} // namespace

#include "inventory/model/EquipGridOrder.h"

namespace {

TEST_F(EquipReplyReaderTest, GridOrderPutsTheFocusPartFirstThenQualityThenLevel) {
    // 1005 quality 3 part 5; 1008 quality 5 part 2.
    bag()->setBackPackListInfo(json("{\"Size\":20,\"GS\":{" + gsEntry(1, 1, 31, 1005) + "," +
                                    gsEntry(2, 1, 32, 1008) + "," + gsEntry(3, 1, 33, 1008) + "," +
                                    gsEntry(4, 1, 34, 1005) + "," + gsEntry(5, 1, 35, 1001) + "}}"));
    // The last argument is the level. 33 at level 7 must come before 32 at level 2, while 31 and
    // 34 tie at 0.
    own(31, 1005, 0);
    own(32, 1008, 2);
    own(33, 1008, 7);
    own(34, 1005, 0);
    // 35 has no record: left out.
    auto ids = [](engine::Array* a) {
        std::vector<int> out;
        for (engine::Object* o : *a)
            out.push_back(static_cast<BackPackModel*>(o)->getGoodsId());
        return out;
    };
    engine::Array* entries = bag()->getGoodsInfobyGoodType(1);
    // Focus part 0 matches none of the pieces, so quality decides first: the two of quality 5 by
    // level, then the two of quality 3 in bag order.
    EXPECT_EQ(ids(EquipGridOrder::sortByQualityAndLevel(entries, 0)), (std::vector<int>{33, 32, 31, 34}));
    // Part 5 moves the 1005 pieces to the front despite their lower quality; within each group the
    // order stays as before.
    EXPECT_EQ(ids(EquipGridOrder::sortByQualityAndLevel(entries, 5)), (std::vector<int>{31, 34, 33, 32}));
    // Without entries the result is an empty array, not null.
    EXPECT_EQ(EquipGridOrder::sortByQualityAndLevel(nullptr, 0)->count(), 0u);
}

// Comparing levels by subtraction would overflow between 2147483647 and -2147483647, and a
// sixteen-bit level would turn 65536 into 0 and drop piece 43 behind the threes.
TEST_F(EquipReplyReaderTest, GridOrderTakesWholeLevelsAndKeepsTheBagOrderOfEqualKeys) {
    // Every piece quality 5 (1008): levels decide, from the 32-bit extremes down; equal levels keep the
    // bag's order.
    const std::vector<std::pair<int, int>> pieces = {
        {41, 3}, {42, -5}, {43, 65536}, {44, 3}, {45, 2147483647}, {46, -2147483647}, {47, 3}, {48, 0}};
    std::string gs;
    int n = 0;
    for (auto [id, level] : pieces) {
        // Numbers the entries from 1 in list order, which gives the bag order that ties fall back
        // on.
        ++n;
        gs += (gs.empty() ? "" : ",") + gsEntry(n, 1, id, 1008);
    }
    bag()->setBackPackListInfo(json("{\"Size\":20,\"GS\":{" + gs + "}}"));
    for (auto [id, level] : pieces)
        own(id, 1008, level);
    std::vector<int> ids;
    for (engine::Object* o : *EquipGridOrder::sortByQualityAndLevel(bag()->getGoodsInfobyGoodType(1), 0))
        ids.push_back(static_cast<BackPackModel*>(o)->getGoodsId());
    // 41, 44 and 47 share level 3 and come out in the order they went in; 48 at 0 precedes the
    // negative levels of 42 and 46.
    EXPECT_EQ(ids, (std::vector<int>{45, 43, 41, 44, 47, 48, 42, 46}));
}

} // namespace
