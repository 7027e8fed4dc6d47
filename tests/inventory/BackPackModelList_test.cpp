// The inventory from bag replies: the sorted bag's group order and tie rules, the props-first view,
// the look-ups that must tell "index 0" from "none", the merge of gained entries and the owned records.
#include "core/model/BackPackModelList.h"

#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "inventory/InventoryTest.h"
#include "net/base/CJsonReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

class BackPackModelListTest : public InventoryTest {};

// Bag order deliberately unlike the sorted order: props, equipment of all six slots, gems, war books
// and a treasure mixed.
std::string mixedBag() {
    return "{\"Full\":0,\"Size\":24,\"GS\":{" + gsEntry(1, 2, 1712, 0, 3) + "," + gsEntry(2, 1, 502, 1001) +
           "," + gsEntry(3, 10, 0, 9) + "," + gsEntry(4, 1, 504, 1003) + "," + gsEntry(5, 4, 71, 3001) + "," +
           gsEntry(6, 1, 506, 1006) + "," + gsEntry(7, 1, 507, 1002) + "," + gsEntry(8, 1, 508, 1004) + "," +
           gsEntry(9, 1, 509, 1005) + "," + gsEntry(10, 10, 0, 1) + "," + gsEntry(11, 2, 1710, 0, 12) + "," +
           gsEntry(12, 5, 88, 4) + "," + gsEntry(13, 4, 72, 3002) + "}," +
           "\"WBS\":[{\"EquipId\":71,\"EquipType\":3001,\"StrengthenLevel\":2},"
           "{\"EquipId\":72,\"EquipType\":3002,\"StrengthenLevel\":5}],"
           "\"TRS\":[{\"EquipId\":88,\"EquipType\":4,\"GeneralId\":3}]}";
}

TEST_F(BackPackModelListTest, SortedBagRunsSlot3125_6ThenGemsWarBooksProps) {
    bag()->setBackPackListInfo(json(mixedBag()));
    EXPECT_EQ(bag()->getBackPackListInfo()->count(), 13u);
    EXPECT_EQ(bag()->getSize(), 24);
    EXPECT_EQ(bag()->getFull(), 0);
    // Slots 3, 1, 2, 4, 5, 6; gems by quality (1 before 3); war books by level (5 before 2); props in
    // bag order. The treasure (kind 5) is in the bag but in no view.
    EXPECT_EQ(sortedIds(), (std::vector<int>{4, 2, 7, 8, 9, 6, 10, 3, 13, 5, 1, 11}));
    EXPECT_EQ(bagIds(bag()->getEquipList()), (std::vector<int>{4, 2, 7, 8, 9, 6}));
    EXPECT_EQ(bagIds(bag()->getPropsListInfo()), (std::vector<int>{1, 11, 4, 2, 7, 8, 9, 6, 10, 3, 13, 5}));
    EXPECT_EQ(bagIds(bag()->getPropsList()), (std::vector<int>{1, 11}));
    EXPECT_EQ(bag()->getPropsInfo("11")->getBagId(), 5);
    EXPECT_EQ(bag()->getPropsInfo("12"), nullptr);
    EXPECT_EQ(bag()->getPropsInfo("-1"), nullptr);
    EXPECT_EQ(bag()->getPropsInfo("x"), nullptr);
    EXPECT_EQ(bag()->getEquipSequenceInfo("12"), nullptr);
}

TEST_F(BackPackModelListTest, TheInheritanceOrderTakesQualityThreeTwoOneEquipmentOnly) {
    // Qualities of the sample equipment rows: 1001 1, 1003 2, 1005 3, 1007 4; kind 2 is a prop.
    engine::RefPtr<engine::Dictionary> entries(dynamic_cast<engine::Dictionary*>(
        CJsonReader::CJsonToObject(("{" + gsEntry(1, 1, 501, 1001) + "," + gsEntry(2, 1, 502, 1005) + "," +
                                    gsEntry(3, 2, 1712, 0) + "," + gsEntry(4, 1, 504, 1007) + "," +
                                    gsEntry(5, 1, 505, 1003) + "," + gsEntry(6, 1, 506, 1006) + "}")
                                       .c_str())));
    ASSERT_NE(entries, nullptr);
    BackPackModelList* bag = ::bag();
    engine::Array* ordered = bag->ChuanChengSort(entries.get());
    std::vector<int> ids;
    for (engine::Object* o : *ordered)
        ids.push_back(static_cast<BackPackModel*>(o)->getGoodsId());
    // 502 and 506 (quality 3) in any order of the dictionary, then 505 (2), then 501 (1).
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.begin() + 2), (std::set<int>{502, 506}));
    EXPECT_EQ(ids[2], 505);
    EXPECT_EQ(ids[3], 501);
    // The work list is emptied first; nothing in, nothing out.
    EXPECT_EQ(bag->ChuanChengSort(nullptr)->count(), 0u);
}

// Equipment grouped by the quality of its type's row, lowest first, each group in the order given.
TEST_F(BackPackModelListTest, EquipmentByQualityKeepsTheGivenOrderInsideAQuality) {
    // Qualities of the sample equipment rows: 1001 1, 1003 2, 1005 and 1006 3, 1007 4.
    const struct {
        int bagId, type;
    } given[] = {{1, 1007}, {2, 1005}, {3, 1001}, {4, 1006}, {5, 1003}, {6, 1001}, {7, 1005}};
    engine::Array* entries = engine::Array::create();
    for (const auto& g : given) {
        BackPackModel* e = BackPackModel::create();
        e->setBagId(g.bagId);
        e->setGoodsType(1);
        e->setEquipType(g.type);
        entries->addObject(e);
    }
    engine::RefPtr<engine::Array> ordered(BackPackModelList::equipQualitySort(entries));
    EXPECT_EQ(bagIds(ordered.get()), (std::vector<int>{3, 6, 5, 2, 4, 7, 1}));
    EXPECT_EQ(entries->count(), 7u); // the list given stays as it was
    EXPECT_EQ(bagIds(entries), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(BackPackModelList::equipQualitySort(engine::Array::create())->count(), 0u);
}

TEST_F(BackPackModelListTest, OneSlotSortsByStrengthenLevelThenAscendingQuality) {
    struct Case {
        int levelOfQuality4, levelOfQuality1;
        std::vector<int> order;
    } cases[] = {
        {9, 5, {1, 2}}, // the higher level first whatever the quality
        {5, 9, {2, 1}},
        {7, 7, {2, 1}}, // equal levels: quality 1 before quality 4, though the bag lists 4 first
        {0, 0, {2, 1}},
    };
    for (const Case& c : cases) {
        own(601, 1007, c.levelOfQuality4); // slot 1, quality 4
        own(602, 1001, c.levelOfQuality1); // slot 1, quality 1
        bag()->setBackPackListInfo(
            json("{\"GS\":{" + gsEntry(1, 1, 601, 1007) + "," + gsEntry(2, 1, 602, 1001) + "}}"));
        EXPECT_EQ(sortedIds(), c.order) << c.levelOfQuality4 << " vs " << c.levelOfQuality1;
        EXPECT_EQ(bag()->getBackPackInfo(0)->getStrengthening(), c.levelOfQuality4);
    }
}

TEST_F(BackPackModelListTest, ViewsFollowEveryChangeOfTheirKeysWithoutANewBagReply) {
    own(601, 1007, 3); // slot 1, quality 4
    own(602, 1001, 5); // slot 1, quality 1
    bag()->setBackPackListInfo(json("{\"GS\":{" + gsEntry(1, 1, 601, 1007) + "," + gsEntry(2, 1, 602, 1001) +
                                    "," + gsEntry(3, 4, 71, 3001) + "," + gsEntry(4, 4, 72, 3002) + "," +
                                    gsEntry(5, 2, 1710, 0, 2) + "}," +
                                    "\"WBS\":[{\"EquipId\":71,\"EquipType\":3001,\"StrengthenLevel\":2},"
                                    "{\"EquipId\":72,\"EquipType\":3002,\"StrengthenLevel\":5}]}"));
    ASSERT_EQ(sortedIds(), (std::vector<int>{2, 1, 4, 3, 5}));
    // The same keys again: the same views, the same objects.
    engine::Dictionary* sorted = bag()->getEquipSequenceListInfo();
    EXPECT_EQ(sortedIds(), (std::vector<int>{2, 1, 4, 3, 5}));
    EXPECT_EQ(bag()->getEquipSequenceListInfo(), sorted);

    // A record strengthened elsewhere, a war book levelled, an entry's Strengthening written over by
    // another panel: the next rebuild reads them all again.
    Singleton<EquipListModel>::instance()->getEquipModelById(601)->setStrengthenLevel(9);
    EXPECT_EQ(sortedIds(), (std::vector<int>{1, 2, 4, 3, 5}));
    bag()->getWarBooKModelByGoodsId(71)->setStrengthenLevel(8);
    EXPECT_EQ(sortedIds(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(bagIds(bag()->getPropsListInfo()), (std::vector<int>{5, 1, 2, 3, 4}));
    bag()->getBackPackInfo(0)->setStrengthening(0);
    bag()->getEquipSequenceListInfo();
    EXPECT_EQ(bag()->getBackPackInfo(0)->getStrengthening(), 9);

    // Entries moved, taken out or added by code: the views follow at their next rebuild.
    bag()->byKeyRemoveBackPackInfo(1);
    EXPECT_EQ(sortedIds(), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(bagIds(bag()->getPropsListInfo()), (std::vector<int>{5, 1, 3, 4}));
    bag()->insertWarBookOrTreasure(1711, 2, 0);
    EXPECT_EQ(bagIds(bag()->getPropsList()).size(), 1u); // as last rebuilt
    bag()->getPropsListInfo();
    EXPECT_EQ(bagIds(bag()->getPropsList()).size(), 2u);
    // A war book that changes hands under the same entry: its id now names another owned book.
    bag()->getWarBooKModelByGoodsId(72)->setEquipId(73);
    EXPECT_EQ(sortedIds(), (std::vector<int>{1, 3, 5, 0}));
}

// One read of the keys serves both views until something they come from is written: each kind of write
// is read once by the next view, and the other view stands on that read.
TEST_F(BackPackModelListTest, OneReadOfTheKeysServesBothViewsUntilWhatTheyComeFromIsWritten) {
    using Change = std::function<void()>;
    auto entry = [](int index) { return bag()->getBackPackInfo(index); };
    auto record = [](int id) { return Singleton<EquipListModel>::instance()->getEquipModelById(id); };
    const struct Case {
        const char* what;
        Change change;
        std::vector<int> sorted;
        std::vector<int> propsFirst;
    } cases[] = {
        {"a record's level", [&] { record(601)->setStrengthenLevel(9); }, {1, 2, 4, 3, 5}, {5, 1, 2, 4, 3}},
        {"a record's level, short form",
         [&] { record(602)->setStrengthenLv(1); },
         {1, 2, 4, 3, 5},
         {5, 1, 2, 4, 3}},
        {"a war book's level",
         [] { bag()->getWarBooKModelByGoodsId(71)->setStrengthenLevel(8); },
         {2, 1, 3, 4, 5},
         {5, 2, 1, 3, 4}},
        {"a war book's type",
         [] { bag()->getWarBooKModelByGoodsId(72)->setEquipType(9999); },
         {2, 1, 3, 5},
         {5, 2, 1, 3}},
        {"an entry's type (slot 3 leads)",
         [&] { entry(0)->setEquipType(1003); },
         {1, 2, 4, 3, 5},
         {5, 1, 2, 4, 3}},
        {"an entry's kind", [&] { entry(1)->setGoodsType(2); }, {1, 4, 3, 2, 5}, {2, 5, 1, 4, 3}},
        {"an entry's goods id", [&] { entry(2)->setGoodsId(72); }, {2, 1, 3, 4, 5}, {5, 2, 1, 3, 4}},
        {"a record taken away",
         [] { Singleton<EquipListModel>::instance()->removeEquipModelById(602); },
         {1, 2, 4, 3, 5},
         {5, 1, 2, 4, 3}},
        {"a record put in its place",
         [] {
             Singleton<EquipListModel>::instance()->insertEquipModel(
                 EquipModel::create(json(R"({"EquipId":601,"EquipType":1007,"StrengthenLevel":9})")));
         },
         {1, 2, 4, 3, 5},
         {5, 1, 2, 4, 3}},
        {"a record copied over",
         [&] {
             own(603, 1001, 9);
             record(601)->initWithOthorModel(record(603));
         },
         {1, 2, 4, 3, 5},
         {5, 1, 2, 4, 3}},
        {"the bag's list itself",
         [] { bag()->getBackPackListInfo()->removeObjectAtIndex(1); },
         {1, 4, 3, 5},
         {5, 1, 4, 3}},
        {"the war books' list itself",
         [] { bag()->getWarBookList()->removeObjectAtIndex(0); },
         {2, 1, 4, 5},
         {5, 2, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        own(601, 1007, 3); // slot 1, quality 4
        own(602, 1001, 5); // slot 1, quality 1
        bag()->setBackPackListInfo(json("{\"GS\":{" + gsEntry(1, 1, 601, 1007) + "," +
                                        gsEntry(2, 1, 602, 1001) + "," + gsEntry(3, 4, 71, 3001) + "," +
                                        gsEntry(4, 4, 72, 3002) + "," + gsEntry(5, 2, 1710, 0, 2) + "}," +
                                        "\"WBS\":[{\"EquipId\":71,\"EquipType\":3001,\"StrengthenLevel\":2},"
                                        "{\"EquipId\":72,\"EquipType\":3002,\"StrengthenLevel\":5}]}"));
        const unsigned long long reads = bag()->keyReads();
        ASSERT_EQ(sortedIds(), (std::vector<int>{2, 1, 4, 3, 5}));
        bag()->getPropsListInfo();
        EXPECT_EQ(bag()->keyReads(), reads) << "nothing written since the bag reply";
        c.change();
        EXPECT_EQ(sortedIds(), c.sorted);
        EXPECT_EQ(bagIds(bag()->getPropsListInfo()), c.propsFirst);
        EXPECT_EQ(bag()->keyReads(), reads + 1);
    }
    // Strengthening written over by another ordering is written back without a read.
    ASSERT_EQ(bag()->getBackPackInfo(0)->getStrengthening(), 3);
    bag()->getBackPackInfo(0)->setStrengthening(-4);
    const unsigned long long reads = bag()->keyReads();
    bag()->getPropsListInfo();
    EXPECT_EQ(bag()->getBackPackInfo(0)->getStrengthening(), 3);
    EXPECT_EQ(bag()->keyReads(), reads);
}

// Forty pieces of one slot and quality after two props: a few changed levels are merged into the
// order standing, many re-sort the whole bag; both give the order of one stable sort, ties in bag order.
TEST_F(BackPackModelListTest, ChangedLevelsReorderAsOneStableSortOfTheBagWould) {
    std::string gs = gsEntry(1, 2, 1710, 0, 2) + "," + gsEntry(2, 2, 1711, 0, 2);
    for (int id = 3; id <= 42; ++id) {
        own(600 + id, 1001, 0);
        gs += "," + gsEntry(id, 1, 600 + id, 1001);
    }
    bag()->setBackPackListInfo(json("{\"GS\":{" + gs + "}}"));
    std::vector<int> pieces;
    for (int id = 3; id <= 42; ++id)
        pieces.push_back(id);
    ASSERT_EQ(sortedIds().size(), 42u);
    auto level = [](int id, int l) {
        Singleton<EquipListModel>::instance()->getEquipModelById(600 + id)->setStrengthenLevel(l);
    };
    auto withProps = [](std::vector<int> front) {
        front.push_back(1);
        front.push_back(2);
        return front;
    };
    auto propsFirst = [](const std::vector<int>& rest) {
        std::vector<int> out{1, 2};
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    };
    // One piece up: it leads, the rest keep their bag order.
    level(9, 5);
    std::vector<int> one{9};
    for (int id : pieces)
        if (id != 9) one.push_back(id);
    EXPECT_EQ(sortedIds(), withProps(one));
    EXPECT_EQ(bagIds(bag()->getEquipList()), one);
    EXPECT_EQ(bagIds(bag()->getPropsListInfo()), propsFirst(one));
    // Two more to the same level: the three tie and stand in bag order.
    level(4, 5);
    level(30, 5);
    std::vector<int> three{4, 9, 30};
    for (int id : pieces)
        if (id != 4 && id != 9 && id != 30) three.push_back(id);
    EXPECT_EQ(sortedIds(), withProps(three));
    EXPECT_EQ(bagIds(bag()->getPropsListInfo()), propsFirst(three));
    // The first back down to 0: behind the two still up, among the rest by bag order.
    level(9, 0);
    std::vector<int> down{4, 30};
    for (int id : pieces)
        if (id != 4 && id != 30) down.push_back(id);
    EXPECT_EQ(sortedIds(), withProps(down));
    EXPECT_EQ(bagIds(bag()->getEquipList()), down);
    // Every piece a level of its own, the higher the later in the bag: the bag reversed.
    for (int id : pieces)
        level(id, id);
    const std::vector<int> reversed(pieces.rbegin(), pieces.rend());
    EXPECT_EQ(sortedIds(), withProps(reversed));
    EXPECT_EQ(bagIds(bag()->getEquipList()), reversed);
    EXPECT_EQ(bagIds(bag()->getPropsListInfo()), propsFirst(reversed));
    EXPECT_EQ(bagIds(bag()->getPropsList()), (std::vector<int>{1, 2}));
}

TEST_F(BackPackModelListTest, EntriesWithoutSlotQualityOrRecordStayInTheBagButOutOfTheViews) {
    // Equipment of a type with no row, a gem with no row, a war book nobody owns, a treasure, kind 7.
    bag()->setBackPackListInfo(json("{\"GS\":{" + gsEntry(1, 1, 700, 99999) + "," + gsEntry(2, 10, 0, 999) +
                                    "," + gsEntry(3, 4, 404, 3001) + "," + gsEntry(4, 5, 88, 4) + "," +
                                    gsEntry(5, 7, 1, 1) + "," + gsEntry(6, 2, 1713, 0) + "}}"));
    EXPECT_EQ(bag()->getBackPackListInfo()->count(), 6u);
    EXPECT_EQ(sortedIds(), (std::vector<int>{6}));
    EXPECT_EQ(bagIds(bag()->getPropsListInfo()), (std::vector<int>{6}));
}

TEST_F(BackPackModelListTest, ASizeBeyondAnyBagIsCappedSoTheGridStaysSmall) {
    struct Case {
        const char* body;
        int size;
    };
    for (const Case& c : std::initializer_list<Case>{{"{\"Full\":1,\"Size\":4096}", 4096},
                                                     {"{\"Full\":1,\"Size\":4097}", 4096},
                                                     {"{\"Full\":1,\"Size\":2147483647}", 4096},
                                                     {"{\"Full\":1,\"Size\":12666666666666}", 4096}}) {
        bag()->setBackPackListInfo(json(c.body));
        EXPECT_EQ(bag()->getSize(), c.size) << c.body;
    }
}

TEST_F(BackPackModelListTest, AnEmptyOrMalformedBodyLeavesEverythingEmpty) {
    bag()->setBackPackListInfo(json(mixedBag()));
    for (const char* body :
         {"{}", "{\"GS\":[1,2],\"TRS\":{\"a\":1},\"WBS\":\"x\",\"Size\":\"big\"}", "{\"GS\":{\"a\":7}}",
          // An entry without its bag id is left out; a negative size reads as 0.
          "{\"GS\":{\"a\":{\"GoodsId\":1710,\"GoodsNum\":3}},\"Size\":-4}"}) {
        bag()->setBackPackListInfo(json(body));
        EXPECT_EQ(bag()->getBackPackListInfo()->count(), 0u) << body;
        EXPECT_EQ(bag()->getWarBookList()->count(), 0u);
        EXPECT_EQ(bag()->getTreasureList()->count(), 0u);
        EXPECT_EQ(bag()->getSize(), 0);
        EXPECT_EQ(bag()->getFull(), 0);
        EXPECT_EQ(bag()->getEquipSequenceListInfo()->count(), 0u);
        EXPECT_EQ(bag()->getPropsListInfo()->count(), 0u);
    }
    bag()->setBackPackListInfo(nullptr);
    EXPECT_EQ(bag()->getBackPackListInfo()->count(), 0u);
}

TEST_F(BackPackModelListTest, LookUpsByBagIdAndPositionTellTheFirstEntryFromNone) {
    bag()->setBackPackListInfo(
        json("{\"GS\":{" + gsEntry(40, 2, 1710, 0, 1, 7) + "," + gsEntry(41, 2, 1711, 0, 1, 8) + "}}"));
    EXPECT_EQ(bag()->byBagIdGetKey(40), 0);
    EXPECT_EQ(bag()->byBagIdGetKey(41), 1);
    EXPECT_EQ(bag()->byBagIdGetKey(99), BackPackModelList::kNone);
    EXPECT_EQ(bag()->byPositionGetKey(7), 0);
    EXPECT_EQ(bag()->byPositionGetKey(9), BackPackModelList::kNone);
    EXPECT_EQ(bag()->byPositionGetBackPackInfo(8)->getBagId(), 41);
    EXPECT_EQ(bag()->byPositionGetBackPackInfo(9), nullptr);
    // Removing by a "none" index or one past the end leaves the first entry where it is.
    bag()->byKeyRemoveBackPackInfo(bag()->byBagIdGetKey(99));
    bag()->byKeyRemoveBackPackInfo(2);
    EXPECT_EQ(bagIds(bag()->getBackPackListInfo()), (std::vector<int>{40, 41}));
    bag()->byKeyRemoveBackPackInfo(bag()->byBagIdGetKey(40));
    EXPECT_EQ(bagIds(bag()->getBackPackListInfo()), (std::vector<int>{41}));
    EXPECT_EQ(bag()->getBackPackInfo(1), nullptr);
    EXPECT_EQ(bag()->getBackPackInfo(-1), nullptr);
}

TEST_F(BackPackModelListTest, GuidePositionIsOneBasedAndMinusOneWithoutAGuideItem) {
    EXPECT_EQ(bag()->getTaskposByGoodsId(), -1); // empty bag
    bag()->setBackPackListInfo(json("{\"GS\":{" + gsEntry(1, 2, 1710, 0) + "," + gsEntry(2, 2, 1100, 0) +
                                    "," + gsEntry(3, 2, 1105, 0) + "," + gsEntry(4, 2, 1120, 0) + "}}"));
    EXPECT_EQ(bag()->getTaskposByGoodsId(), 3);
    EXPECT_EQ(bag()->getposByGoodsId()->getBagId(), 3);
    bag()->setBackPackListInfo(
        json("{\"GS\":{" + gsEntry(1, 2, 1100, 0) + "," + gsEntry(2, 2, 1121, 0) + "}}"));
    EXPECT_EQ(bag()->getTaskposByGoodsId(), -1);
    EXPECT_EQ(bag()->getposByGoodsId(), nullptr);
}

TEST_F(BackPackModelListTest, InsertsRemovesAndMergesByGoodsIdAndKind) {
    bag()->setBackPackListInfo(
        json("{\"GS\":{" + gsEntry(1, 2, 1710, 0, 5) + "," + gsEntry(2, 2, 1710, 0, 7) + "}}"));
    EXPECT_EQ(bag()->getPropQuantity(1710), 12);
    bag()->insertEquip(900);
    bag()->insertWarBookOrTreasure(71, 4, 3001);
    bag()->insertWarBookOrTreasure(72, 5, 0);
    EXPECT_EQ(bag()->getModelByGoodsId(900, 1)->getQuality(), 1);
    EXPECT_EQ(bag()->getModelByGoodsId(71, 4)->getEquipType(), 3001);
    EXPECT_EQ(bag()->getModelByGoodsId(72, 5)->getEquipType(), 0);
    EXPECT_EQ(bag()->getModelByGoodsId(900, 2), nullptr);
    EXPECT_EQ(bag()->getGoodsInfobyGoodType(2)->count(), 2u);
    // A merge adds only what the bag has not got by goods id and kind.
    bag()->setNewEquipOrTreasureData(
        json("{\"GS\":{" + gsEntry(8, 1, 900, 1001) + "," + gsEntry(9, 1, 901, 1001) + "}}"));
    bag()->setNewEquipOrTreasureData(json("{\"X\":1}"));
    bag()->setNewEquipOrTreasureData(nullptr);
    EXPECT_EQ(bag()->getBackPackListInfo()->count(), 6u);
    EXPECT_EQ(bag()->getModelByGoodsId(901, 1)->getBagId(), 9);
    bag()->removeEquip(900);
    bag()->removeWarBookOrTreasure(71, 5); // wrong kind: stays
    bag()->removeEquip(12345);
    EXPECT_EQ(bag()->getModelByGoodsId(900, 1), nullptr);
    EXPECT_NE(bag()->getModelByGoodsId(71, 4), nullptr);
    EXPECT_EQ(bag()->getBackPackListInfo()->count(), 5u);
}

TEST_F(BackPackModelListTest, GainedEquipmentIsRecordedOnlyForAnIdAboveZero) {
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    const int before = equips->getEquipCount();
    EXPECT_TRUE(bag()->insertEquipModelByIdAndType(0, 1001));
    EXPECT_TRUE(bag()->insertEquipModelByIdAndType(-4, 1001));
    EXPECT_EQ(equips->getEquipCount(), before);
    EXPECT_TRUE(bag()->insertEquipModelByIdAndType(77, 1003));
    EXPECT_EQ(equips->getEquipTypeById(77), 1003);
    EXPECT_EQ(bag()->getBackPackListInfo()->count(), 0u); // the bag itself is not changed
}

TEST_F(BackPackModelListTest, DecomposableIndexHoldsEquipmentWhoseRowAllowsIt) {
    own(801, 1010, 0); // the row allows decomposition
    own(802, 1001, 0);
    bag()->setBackPackListInfo(json("{\"GS\":{" + gsEntry(1, 1, 802, 1001) + "," + gsEntry(2, 1, 801, 1010) +
                                    "," + gsEntry(3, 1, 803, 1010) + "}}"));
    engine::Dictionary* resolvable = bag()->setEquipPurpleForegoing();
    ASSERT_EQ(resolvable->count(), 1u);
    EXPECT_EQ(bag()->getEquipPurpleInfo("0")->getBagId(), 2);
    EXPECT_EQ(bag()->getEquipPurpleInfo("1"), nullptr);
}

TEST_F(BackPackModelListTest, OwnedRecordsReadEveryFieldAndSurviveOutOfRangeNumbers) {
    bag()->setBackPackListInfo(json(
        R"({"WBS":[{"ObtainTime":5,"UserId":812,"EquipStatus":1,"CurrentExp":30,"StrengthenLevel":4,)"
        R"("EquipId":71,"EnhanceDefense":"0.25","EnhanceLife":"0.05","EnhanceAttack":1.5,"EquipType":3001,)"
        R"("GeneralId":12.9},{"EquipId":72,"GeneralId":1e300},7,null],)"
        R"("TRS":[{"EquipId":88,"EnhanceSpeed":"2.5","EnhanceForce":"x","GeneralId":-1e300,"EquipType":4}]})"));
    ASSERT_EQ(bag()->getWarBookList()->count(), 2u);
    WarbookModel* book = bag()->getWarBooKModelByGoodsId(71);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->getObtainTime(), 5);
    EXPECT_EQ(book->getEquipStatus(), 1);
    EXPECT_EQ(book->getCurrentExp(), 30);
    EXPECT_EQ(book->getStrengthenLevel(), 4);
    EXPECT_FLOAT_EQ(book->getEnhanceDefense(), 0.25f);
    EXPECT_FLOAT_EQ(book->getEnhanceLife(), 0.05f);
    EXPECT_FLOAT_EQ(book->getEnhanceAttack(), 1.5f);
    EXPECT_EQ(book->getGeneralId(), 12);
    EXPECT_EQ(bag()->getWarBooKModelByGoodsId(72)->getGeneralId(), INT32_MAX);
    EXPECT_EQ(bag()->getWarBooKModelByGeneralId(12), book);
    EXPECT_EQ(bag()->getWarBooKModelByGeneralId(), book);
    TreasureModel* treasure = bag()->getTreasuremodelByGoodsId(88);
    ASSERT_NE(treasure, nullptr);
    EXPECT_FLOAT_EQ(treasure->getEnhanceSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(treasure->getEnhanceForce(), 0.0f);
    EXPECT_EQ(treasure->getGeneralId(), INT32_MIN);
    EXPECT_EQ(bag()->getTreasuremodelByGeneralId(), nullptr);
    EXPECT_EQ(WarbookModel::create(nullptr), nullptr);
    EXPECT_EQ(TreasureModel::create(nullptr), nullptr);
}

TEST_F(BackPackModelListTest, EntriesReadTheSevenKeysAndCodeMadeOnesStartAtGoodsIdOne) {
    BackPackModel* made = BackPackModel::create();
    EXPECT_EQ(made->getGoodsId(), 1);
    EXPECT_EQ(made->getQuality(), 1);
    EXPECT_EQ(made->getBagId(), 0);
    BackPackModel* read = BackPackModel::create(json(
        R"({"BagId":"9","UserId":812,"Position":3,"GoodsType":2,"GoodsId":1710,"GoodsNum":"12","EquipType":0})"));
    EXPECT_EQ(read->getBagId(), 9);
    EXPECT_EQ(read->getUserId(), 812);
    EXPECT_EQ(read->getPosition(), 3);
    EXPECT_EQ(read->getGoodsType(), 2);
    EXPECT_EQ(read->getGoodsId(), 1710);
    EXPECT_EQ(read->getGoodsNum(), 12);
    EXPECT_EQ(read->getQuality(), 0);
    EXPECT_FALSE(read->getIsShowIcon());
    EXPECT_EQ(BackPackModel::create(json(R"({"BagId":1,"GoodsNum":-3})"))->getGoodsNum(), 0);
    BackPackModel* empty = BackPackModel::create(nullptr);
    EXPECT_EQ(empty->getGoodsId(), 0);
}

} // namespace

namespace {
// War books of qualities 2 to 5 (3001..3004) and one without an owned record; bag order unlike either
// ordering.
std::string warBookBag() {
    return "{\"GS\":{" + gsEntry(1, 4, 74, 3004) + "," + gsEntry(2, 4, 72, 3002) + "," +
           gsEntry(3, 4, 71, 3001) + "," + gsEntry(4, 4, 73, 3003) + "," + gsEntry(5, 4, 75, 3001) + "," +
           gsEntry(6, 2, 1712, 0) + "}," +
           "\"WBS\":[{\"EquipId\":71,\"EquipType\":3001,\"StrengthenLevel\":4},"
           "{\"EquipId\":72,\"EquipType\":3002,\"StrengthenLevel\":4},"
           "{\"EquipId\":73,\"EquipType\":3003,\"StrengthenLevel\":9},"
           "{\"EquipId\":74,\"EquipType\":3004,\"StrengthenLevel\":1}]}";
}
} // namespace

// The per-kind orderings: qualities 1 to 5 only, then the kind's strengthening key highest first, ties
// keeping the ascending quality; each call empties the one work list first.
TEST_F(BackPackModelListTest, PerKindOrderingsTakeQualityThenStrengtheningHighestFirst) {
    bag()->setBackPackListInfo(json(warBookBag()));
    // Levels 9 (quality 4), 4 (2) and 4 (3), 1 (5); the book without its record is left out.
    EXPECT_EQ(bagIds(bag()->getWarAndTreasureInfoBytype(4)), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(bagIds(bag()->getWarOrTreasureBytype(4)), (std::vector<int>{4, 3, 2, 1}));
    // Props have a quality but no strengthening key: none is listed.
    EXPECT_EQ(bag()->getWarAndTreasureInfoBytype(2)->count(), 0u);
    EXPECT_EQ(bag()->getWarOrTreasureBytype(10)->count(), 0u);

    // Equipment: 601 quality 4 level 3 (bonuses 50), 602 quality 1 level 3 (10), 603 quality 3 level 8
    // (10), 604 quality 6 (outside 1..5), 605 without a record.
    own(601, 1007, 3);
    own(602, 1001, 3);
    own(603, 1005, 8);
    own(604, 1009, 9);
    EquipListModel* records = Singleton<EquipListModel>::instance();
    const int bonuses[][4] = {{20, 0, 0, 30}, {0, 10, 0, 0}, {0, 0, 10, 0}};
    for (int i = 0; i < 3; ++i) {
        EquipModel* record = records->getEquipModelById(601 + i);
        record->setForce(bonuses[i][0]);
        record->setWit(bonuses[i][1]);
        record->setLeader(bonuses[i][2]);
        record->setSpeed(bonuses[i][3]);
    }
    bag()->setBackPackListInfo(json("{\"GS\":{" + gsEntry(1, 1, 601, 1007) + "," + gsEntry(2, 1, 602, 1001) +
                                    "," + gsEntry(3, 1, 603, 1005) + "," + gsEntry(4, 1, 604, 1009) + "," +
                                    gsEntry(5, 1, 605, 1003) + "}}"));
    engine::Array* work = bag()->getWarOrTreasureBytype(1);
    // By strengthen level: 8, then the two 3s in ascending quality.
    EXPECT_EQ(bagIds(work), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(static_cast<BackPackModel*>(work->objectAtIndex(0))->getStrengthening(), 8);
    // By the sum of the bonuses: 50, then the two 10s in ascending quality; the same list, refilled.
    engine::Array* again = bag()->getWarAndTreasureInfoBytype(1);
    EXPECT_EQ(again, work);
    EXPECT_EQ(bagIds(again), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(static_cast<BackPackModel*>(again->objectAtIndex(0))->getStrengthening(), 50);
    EXPECT_EQ(bag()->getWarAndTreasureInfoBytype(4)->count(), 0u);
    EXPECT_EQ(work->count(), 0u);
}
