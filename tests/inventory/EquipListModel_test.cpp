// The equipment records: the server and table forms, in-place changes and the list's look-ups.
#include "GameHooks.h"
#include "core/base/PlayerPort.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "inventory/model/EquipPosModel.h"

#include "InventoryTest.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Builds equipment records from server JSON, from table rows and by copying, then stores them in
// the shared EquipListModel and reads them back through its look-ups, its count and storedIds(),
// which shows the storage order. Records hang together by their equip id: storing an id again
// changes or replaces what is there, and ids of zero or below are turned away. Where the price
// factor or the owner matters, a test installs a port of its own as the player before it builds
// the record. TearDown then installs the game hooks again, ahead of the base fixture's teardown.
class SaleOffPort : public PlayerPort::Default {
public:
    // The id that a granted piece must carry as its owner.
    int getID() const override { return 812; }
    // This multiplies the price and is not taken off it: 100 becomes 30, not 70.
    float getEquipSaleOff() const override { return 0.3f; }
};

class EquipListModelTest : public InventoryTest {
protected:
    // By now the test body has ended and a SaleOffPort declared in it is destroyed, so the hooks
    // are installed again before anything else is torn down.
    void TearDown() override {
        installGameHooks();
        InventoryTest::TearDown();
    }
    static EquipListModel* list() { return Singleton<EquipListModel>::instance(); }
    // Reads the ids from the records themselves, in the order the dictionary hands out its
    // elements, so a test can check order as well as content.
    static std::vector<unsigned> storedIds() {
        std::vector<unsigned> ids;
        for (const engine::DictElement* e : *list()->getAllEquipInfo())
            ids.push_back(static_cast<EquipModel*>(e->getObject())->getEquipId());
        return ids;
    }
};

TEST_F(EquipListModelTest, ServerRecordReadsEveryField) {
    // Level and price come as text and the other fields as numbers; both forms must be read.
    EquipModel* m = EquipModel::create(
        json(R"({"EquipId":7001,"EquipType":1003,"StrengthenLevel":"12","Price":"12.5","EnhanceForce":5,)"
             R"("EnhanceWit":6,"EnhanceLeader":7,"EnhanceSpeed":8,"EnhanceAttack":9,"EnhanceDefense":10,)"
             R"("EnhanceLife":11,"GeneralId":9001,"Property1":4,"Property2":0,"Property3":7})"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getEquipId(), 7001u);
    EXPECT_EQ(m->getEquipType(), 1003);
    EXPECT_EQ(m->getStrengthenLv(), 12);
    EXPECT_FLOAT_EQ(m->getPrice(), 12.5f);
    EXPECT_EQ(m->getAddForce(), 5);
    EXPECT_EQ(m->getAddWit(), 6);
    EXPECT_EQ(m->getAddLeader(), 7);
    EXPECT_EQ(m->getAddSpeed(), 8);
    EXPECT_EQ(m->getAddAttack(), 9);
    EXPECT_EQ(m->getAddDefense(), 10);
    EXPECT_EQ(m->getAddLife(), 11);
    EXPECT_EQ(m->getGeneralId(), 9001u);
    // The body names no owner, which leaves zero.
    EXPECT_EQ(m->getOwnerId(), 0u);
    // Only the non-zero properties are keys.
    ASSERT_NE(m->getSkills(), nullptr);
    EXPECT_EQ(m->getSkills()->count(), 2u);
    EXPECT_EQ(m->getPropertyId(1), 4);
    EXPECT_EQ(m->getSkills()->objectForKey("Property2"), nullptr);
    EXPECT_EQ(m->getPropertyId(3), 7);
}

// 65536 would become 0 in sixteen bits and 70000 would become 4464, so either value shows a field
// that is too narrow.
TEST_F(EquipListModelTest, LevelsAndBonusesAreThirtyTwoBits) {
    EquipModel* m = EquipModel::create(
        json(R"({"EquipId":1,"EquipType":1001,"StrengthenLevel":65536,"EnhanceForce":70000})"));
    EXPECT_EQ(m->getStrengthenLv(), 65536);
    EXPECT_EQ(m->getAddForce(), 70000);
    // The setter adds to the 70000 already there, hence 140000.
    m->setAddForce(70000);
    EXPECT_EQ(m->getAddForce(), 140000);
}

TEST_F(EquipListModelTest, AddersAddAndReplacersSet) {
    EquipModel* m = EquipModel::createZeroModel();
    m->setAddWit(10);
    m->setAddWit(5);
    EXPECT_EQ(m->getAddWit(), 15);
    m->setWit(5);
    EXPECT_EQ(m->getAddWit(), 5);
    // SetSkills takes the property's value first and its slot second; slot 4 lies outside 1 to 3
    // and leaves no key behind.
    m->SetSkills(7, 4);
    EXPECT_EQ(m->getSkills()->count(), 0u);
    m->SetSkills(7, 2);
    EXPECT_EQ(m->getPropertyId(2), 7);
    // A second value for a slot replaces the first, unlike the bonus adders above.
    m->SetSkills(9, 2);
    EXPECT_EQ(m->getPropertyId(2), 9);
}

// Sums are held at the nearer end of the int range instead of wrapping. INT_MAX - 1 plus 5 stays
// at INT_MAX, while INT_MAX plus INT_MIN fits and must give exactly -1.
TEST_F(EquipListModelTest, AddersStopAtTheEndsOfThirtyTwoBits) {
    const struct {
        int start, added, after;
    } cases[] = {{INT_MAX - 1, 5, INT_MAX},
                 {INT_MIN + 1, -5, INT_MIN},
                 {INT_MAX, INT_MIN, -1},
                 {INT_MIN, INT_MIN, INT_MIN},
                 {10, -3, 7}};
    for (const auto& c : cases) {
        // A fresh record for each case matters for the defense half, which has to start from zero.
        EquipModel* m = EquipModel::createZeroModel();
        m->setForce(c.start);
        m->setAddForce(c.added);
        EXPECT_EQ(m->getAddForce(), c.after) << c.start << " + " << c.added;
        // Adding the start value to zero puts it in place, so this bonus goes through the adder
        // twice.
        m->setAddDefense(c.start);
        m->setAddDefense(c.added);
        EXPECT_EQ(m->getAddDefense(), c.after) << c.start << " + " << c.added;
    }
}

TEST_F(EquipListModelTest, TableRecordAppliesTheSaleFactorOnlyWhenAsked) {
    SaleOffPort port;
    installPlayerPort(&port);
    // Table rows name their bonuses "AddForce" and "AddLife", where the server form has
    // "EnhanceForce" and "EnhanceLife".
    engine::Dictionary* row = json(R"({"EquipType":1001,"Price":100,"AddForce":5,"AddLife":50})");
    // 100 times 0.3, compared with a tolerance because 0.3 has no exact float.
    EXPECT_NEAR(EquipModel::createByConfig(row, true)->getPrice(), 30.0f, 0.001f);
    EquipModel* plain = EquipModel::createByConfig(row, false);
    EXPECT_FLOAT_EQ(plain->getPrice(), 100.0f);
    EXPECT_EQ(plain->getAddForce(), 5);
    EXPECT_EQ(plain->getAddLife(), 50);
    EXPECT_EQ(plain->getEquipType(), 1001);
    EXPECT_EQ(plain->getEquipId(), 0u);
    // The property dictionary exists even when the row gives no properties.
    EXPECT_NE(plain->getSkills(), nullptr);
}

TEST_F(EquipListModelTest, CopyHasItsOwnPropertiesAndNoWearer) {
    EquipModel* source = EquipModel::create(
        json(R"({"EquipId":5,"EquipType":1002,"StrengthenLevel":3,"GeneralId":9,"Property1":2})"));
    EquipModel* copy = EquipModel::createZeroModel();
    copy->initWithOthorModel(source);
    EXPECT_EQ(copy->getEquipId(), 5u);
    EXPECT_EQ(copy->getStrengthenLv(), 3);
    // The source is worn by general 9; the copy takes over id and level but starts unworn.
    EXPECT_EQ(copy->getGeneralId(), 0u);
    // If both records shared one dictionary, this write would also turn the source's 2 into 8.
    copy->SetSkills(8, 1);
    EXPECT_EQ(source->getPropertyId(1), 2);
    EXPECT_EQ(copy->getPropertyId(1), 8);
}

TEST_F(EquipListModelTest, LoginArrayKeepsTheLaterOfTwoEqualIdsAndPassesOverIdless) {
    engine::LogCapture logs;
    // Of the five elements, one has id 0 and one is plain text; neither may stop the ones after it
    // from being read.
    list()->initByBackgroundData(dynamic_cast<engine::Array*>(
        json(R"({"a":[{"EquipId":3,"EquipType":1001,"StrengthenLevel":1},{"EquipId":0,"EquipType":1001},)"
             R"("text",{"EquipId":4,"EquipType":1002},{"EquipId":3,"EquipType":1003,"StrengthenLevel":9}]})")
            ->objectForKey("a")));
    // Id 3 came first, but its second record replaced it and went to the end, behind 4.
    EXPECT_EQ(storedIds(), (std::vector<unsigned>{4, 3}));
    EXPECT_EQ(list()->getEquipModelById(3)->getEquipType(), 1003);
    EXPECT_EQ(list()->getEquipModelById(3)->getStrengthenLv(), 9);
    EXPECT_EQ(list()->getEquipModelById(0), nullptr);
    EXPECT_TRUE(logs.contains("without an id"));
}

TEST_F(EquipListModelTest, GrantOfAStoredIdChangesOnlyItsType) {
    list()->insertEquipModel(EquipModel::create(
        json(R"({"EquipId":11,"EquipType":1001,"StrengthenLevel":7,"GeneralId":9001,"Property1":3})")));
    // The id is already stored, so level, wearer and properties survive and no second record
    // appears.
    list()->insertEquipModelByIdAndType(11, 1002);
    EquipModel* m = list()->getEquipModelById(11);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getEquipType(), 1002);
    EXPECT_EQ(m->getStrengthenLv(), 7);
    EXPECT_EQ(m->getGeneralId(), 9001u);
    EXPECT_EQ(m->getPropertyId(1), 3);
    EXPECT_EQ(list()->getEquipCount(), 1);
}

TEST_F(EquipListModelTest, GrantOfANewIdTakesTheRowAndThePlayer) {
    SaleOffPort port;
    installPlayerPort(&port);
    list()->insertEquipModelByIdAndType(12, 1001);
    EquipModel* m = list()->getEquipModelById(12);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getOwnerId(), 812u);
    EXPECT_EQ(m->getAddForce(), 5); // the sample row of 1001
    // The row's price times the port's 0.3, which puts the row's own price at 200.
    EXPECT_NEAR(m->getPrice(), 60.0f, 0.001f);
}

TEST_F(EquipListModelTest, GrantOfATypeWithoutARowStoresAZeroRecordLogged) {
    engine::LogCapture logs;
    // The type has no row to read from. The piece is still stored under its id with its type, so
    // later look-ups find it, and the gap is logged.
    list()->insertEquipModelByIdAndType(13, 987654);
    EquipModel* m = list()->getEquipModelById(13);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getEquipType(), 987654);
    EXPECT_EQ(m->getAddForce(), 0);
    EXPECT_FLOAT_EQ(m->getPrice(), 0.0f);
    EXPECT_TRUE(logs.contains("no table row"));
    // Ids of zero and below are not stored, so the count stays at the one piece above.
    list()->insertEquipModelByIdAndType(0, 1001);
    list()->insertEquipModelByIdAndType(-4, 1001);
    EXPECT_EQ(list()->getEquipCount(), 1);
}

TEST_F(EquipListModelTest, ReplacedRecordCountsAsStoredLast) {
    for (int id : {1, 2, 3})
        list()->insertEquipModelByIdAndType(id, 1001);
    // Storing id 1 again moves it behind 2 and 3 rather than keeping its old place.
    list()->insertEquipModel(EquipModel::create(json(R"({"EquipId":1,"EquipType":1004})")));
    EXPECT_EQ(storedIds(), (std::vector<unsigned>{2, 3, 1}));
    list()->removeEquipModelById(3);
    // Removing an id that is not stored changes nothing.
    list()->removeEquipModelById(99);
    EXPECT_EQ(storedIds(), (std::vector<unsigned>{2, 1}));
}

TEST_F(EquipListModelTest, NotApparelKeepsStoredOrderAndWearersAreFound) {
    const char* rows[] = {R"({"EquipId":1,"EquipType":1001,"GeneralId":3})",
                          R"({"EquipId":2,"EquipType":1001})",
                          R"({"EquipId":5,"EquipType":1001,"GeneralId":0})"};
    for (const char* r : rows)
        list()->insertEquipModel(EquipModel::create(json(r)));
    engine::Array* out = engine::Array::create();
    // Fills the caller's array. A record without "GeneralId" and one with it at 0 both count as
    // unworn, so pieces 2 and 5 come out in stored order.
    list()->getAllNotApparelEquips(out);
    ASSERT_EQ(out->count(), 2u);
    EXPECT_EQ(static_cast<EquipModel*>(out->objectAtIndex(0))->getEquipId(), 2u);
    EXPECT_EQ(static_cast<EquipModel*>(out->objectAtIndex(1))->getEquipId(), 5u);
    EXPECT_EQ(list()->getEquipsOfGeneral(3)->count(), 1u);
    // Zero means no wearer, so asking for general 0 finds nothing although two records hold that
    // value.
    EXPECT_EQ(list()->getEquipsOfGeneral(0)->count(), 0u);
}

TEST_F(EquipListModelTest, ShopModelsStayOutOfTheRecords) {
    list()->insertEquipModelByIdAndType(4, 1001);
    list()->setBlacksmithShopInfo(
        dynamic_cast<engine::Array*>(json(R"({"a":[{"EquipId":77,"EquipType":1002}]})")->objectForKey("a")));
    ASSERT_NE(list()->getBlacksmithShopInfo(), nullptr);
    // The array names one piece, yet the shop list holds at least two, so the list is not filled
    // from the array alone.
    EXPECT_GE(list()->getBlacksmithShopInfo()->count(), 2u);
    // Piece 77 of the shop must not show up among the player's own records.
    EXPECT_EQ(storedIds(), (std::vector<unsigned>{4}));
}

TEST_F(EquipListModelTest, ReleaseGivesAnEmptyList) {
    list()->insertEquipModelByIdAndType(4, 1001);
    // The next line asks for the instance again instead of keeping a pointer across the release.
    list()->releaseSelf();
    EXPECT_EQ(list()->getEquipCount(), 0);
}

TEST_F(EquipListModelTest, SlotRecordStartsEmpty) {
    EquipPosModel* slot = EquipPosModel::create();
    // -1 marks an unset index or type, since 0 could be a real index.
    EXPECT_EQ(slot->getEquipIndex(), -1);
    EXPECT_EQ(slot->getEquipType(), -1);
    slot->setEquipIndex(3);
    slot->setEquipType(1001);
    EXPECT_FALSE(slot->isEmpty());
    // clear() has to undo both values set above for the slot to count as empty again.
    slot->clear();
    EXPECT_TRUE(slot->isEmpty());
}

} // namespace
