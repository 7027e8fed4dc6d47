// The gem record's three fill forms (a slot entry, a gem dictionary, a gem table row) and the gem
// selection registry the gem panels share.
#include "config/GoodsConfig.h"
#include "core/model/NewTreasureModel.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/String.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The reader's result is narrowed with dynamic_cast, so text whose top level is not a dictionary
// comes back as null instead of a wrongly typed pointer. A typo in a test's JSON can therefore
// look like the "no entry" case.
engine::Dictionary* json(const char* text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text, std::strlen(text)));
}

// Builds a gem as a panel would hand it over. The RefPtr takes its own reference first, and
// release() then gives up the one from new, so the returned pointer is the sole owner. Swapping
// those two steps would destroy the record before it is held.
engine::RefPtr<NewTreasureModel> chosen(int id, int grade = 3) {
    engine::RefPtr<NewTreasureModel> m(new NewTreasureModel());
    m->release();
    m->setGemId(id);
    m->setGemType(2);
    m->setGemGrade(grade);
    return m;
}

class GemRecordTest : public CoreTest {};

TEST_F(GemRecordTest, ASlotEntryWithAGemReadsTheGemAndTheGemsGeneral) {
    // The numbers arrive as quoted strings and are read back as ints. ProNum is 5 while only
    // ProId1 and ProId5 are given, so ProNum is not the length of propertyIds(), which is 2 here.
    NewTreasureModel* slot = NewTreasureModel::create(
        json(R"({"GeneralType":"101","GeneralLevel":"12","GeneralId":"5","Gem":{"GemId":"77","GemType":"4",)"
             R"("GemGrade":"3","GemSort":"1","ProNum":"5","ProId1":"101","ProId5":"205","AddForce":"9",)"
             R"("AddSpeed":"4","AdvanceNum":"2","RefineGrade":"1","GemQuality":"3","GeneralId":"6"}})"));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getGeneralType(), 101);
    EXPECT_EQ(slot->getGeneralLevel(), 12);
    // The gem's own "GeneralId" replaces the entry's.
    EXPECT_EQ(slot->getGeneralId(), 6);
    EXPECT_EQ(slot->getGemId(), 77);
    EXPECT_EQ(slot->getGemType(), 4);
    EXPECT_EQ(slot->getGemGrade(), 3);
    EXPECT_EQ(slot->getGemSort(), 1);
    EXPECT_EQ(slot->getProNum(), 5);
    EXPECT_EQ(slot->getAddForce(), 9);
    EXPECT_EQ(slot->getAddSpeed(), 4);
    EXPECT_EQ(slot->getAdvanceNum(), 2);
    EXPECT_EQ(slot->getRefineGrade(), 1);
    EXPECT_EQ(slot->getQuality(), 3);
    // ProId5 is held though ProId4 is 0; the list skips the empty places.
    EXPECT_EQ(slot->getProId(4), 0);
    EXPECT_EQ(slot->getProId(5), 205);
    EXPECT_EQ(slot->propertyIds(), (std::vector<int>{101, 205}));
}

TEST_F(GemRecordTest, ASlotWithoutAGemKeepsItsGeneralAndNoGem) {
    // Three shapes that all mean "no gem": the key is missing, its dictionary is empty, or its
    // value is not a dictionary. Each must leave the general's fields as read and every gem field
    // at 0.
    const char* entries[] = {R"({"GeneralType":"102","GeneralLevel":"7","GeneralId":"9"})",
                             R"({"GeneralType":"102","GeneralLevel":"7","GeneralId":"9","Gem":{}})",
                             R"({"GeneralType":"102","GeneralLevel":"7","GeneralId":"9","Gem":"none"})"};
    for (const char* entry : entries) {
        NewTreasureModel* slot = NewTreasureModel::create(json(entry));
        EXPECT_EQ(slot->getGeneralType(), 102) << entry;
        EXPECT_EQ(slot->getGeneralLevel(), 7) << entry;
        EXPECT_EQ(slot->getGeneralId(), 9) << entry;
        EXPECT_EQ(slot->getGemType(), 0) << entry;
        EXPECT_EQ(slot->getGemSort(), 0) << entry;
        EXPECT_EQ(slot->getGemGrade(), 0) << entry;
        EXPECT_EQ(slot->getGemId(), 0) << entry;
        EXPECT_TRUE(slot->propertyIds().empty()) << entry;
    }
    // No entry at all: every field 0.
    NewTreasureModel* none = NewTreasureModel::create(nullptr);
    EXPECT_EQ(none->getGeneralId(), 0);
    EXPECT_EQ(none->getGeneralType(), 0);
}

// A non-empty gem always writes the general id, even when it has none: the entry's 5 becomes 0. An
// empty "Gem":{} differs, since it counts as no gem and the entry's id stays.
TEST_F(GemRecordTest, AGemWithoutAGeneralIdLeavesTheSlotsGeneralOut) {
    NewTreasureModel* slot =
        NewTreasureModel::create(json(R"({"GeneralId":"5","Gem":{"GemId":"3","GemType":"1"}})"));
    EXPECT_EQ(slot->getGeneralId(), 0);
    EXPECT_EQ(slot->getGemId(), 3);
}

TEST_F(GemRecordTest, RetainDataClearsTheTickAndKeepsTheTouchedCell) {
    engine::RefPtr<NewTreasureModel> gem(new NewTreasureModel());
    gem->release();
    // All three fields start non-zero, so a field that was reset can be told from one that was
    // kept.
    gem->setIsGow(1);
    gem->setclickCellIndex(6);
    gem->setGeneralType(101);
    // The dictionary has no "GeneralType", yet 101 survives: refilling from a gem alone does not
    // touch the general's type.
    gem->retainData(json(R"({"GemId":"4","GemType":"2"})"));
    EXPECT_EQ(gem->getIsGow(), 0);
    EXPECT_EQ(gem->getclickCellIndex(), 6);
    EXPECT_EQ(gem->getGeneralType(), 101);
    EXPECT_EQ(gem->getGemId(), 4);
}

TEST_F(GemRecordTest, AGemTypeWithoutATableRowGivesAnAllZeroRecord) {
    // The table holds a single row, for gem type 1. The file and the search path must both be in
    // place before the first lookup, because the table is found by its path relative to the search
    // path.
    writeTempFile("1024_768/config/city/tb_cfg_gem.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>1</key><dict><key>GemType</key><integer>1</integer>
<key>GemGrade</key><integer>1</integer><key>GemSort</key><integer>2</integer></dict></dict></plist>)");
    engine::FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    NewTreasureModel* row = goods()->getNewTreasureProp(1);
    EXPECT_EQ(row->getGemType(), 1);
    EXPECT_EQ(row->getGemSort(), 2);
    // A miss yields a record, not null, so callers can read it without a null check and must
    // recognise a miss by gem type 0.
    NewTreasureModel* none = goods()->getNewTreasureProp(99);
    EXPECT_EQ(none->getGemType(), 0);
    EXPECT_EQ(none->getGemSort(), 0);
    EXPECT_EQ(none->getGemGrade(), 0);
}

class GemRegistryTest : public CoreTest {
protected:
    TaskIndexController* registry() { return tasks(); }
};

// A gem holds at most one key. The registry goes {3:a, 4:b}, then {1:a, 4:b}, then {1:a, 2:again},
// then {1:a}, and ends empty.
TEST_F(GemRegistryTest, StoringAGemUnderOneKeyTakesItFromAnother) {
    auto a = chosen(10);
    auto b = chosen(11);
    registry()->updateTreasureDic(a.get(), 3);
    registry()->updateTreasureDic(b.get(), 4);
    registry()->updateTreasureDic(a.get(), 1);
    EXPECT_EQ(registry()->getTreasureModel(1), a.get());
    EXPECT_EQ(registry()->getTreasureModel(3), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(4), b.get());
    // A new record of the same gem moves it too.
    auto again = chosen(11);
    registry()->updateTreasureDic(again.get(), 2);
    EXPECT_EQ(registry()->getTreasureModel(2), again.get());
    EXPECT_EQ(registry()->getTreasureModel(4), nullptr);
    // No record: the key goes; key 0: all go.
    registry()->updateTreasureDic(nullptr, 2);
    EXPECT_EQ(registry()->getTreasureModel(2), nullptr);
    EXPECT_EQ(registry()->getTreasureCount(), 1u);
    registry()->updateTreasureDic(nullptr, 0);
    EXPECT_EQ(registry()->getTreasureCount(), 0u);
}

// The inner scope drops the test's reference and the drain drops any left in the autorelease pool.
// The record can then survive only through a reference the registry holds itself.
TEST_F(GemRegistryTest, ChosenGemsOutliveTheirRecordsOwners) {
    {
        auto a = chosen(20);
        registry()->updateTreasureDic(a.get(), 1);
    }
    engine::AutoreleasePool::current().drain();
    ASSERT_NE(registry()->getTreasureModel(1), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(1)->getGemId(), 20);
}

TEST_F(GemRegistryTest, APreviewWithAChosenGemsIdEvictsNothing) {
    auto a = chosen(5);
    auto b = chosen(6);
    registry()->updateTreasureDic(a.get(), 1);
    registry()->updateTreasureDic(b.get(), 3);
    // A preview's id (the greater + 1) may be a real gem's: it must not take that gem's place.
    auto preview = chosen(6);
    // The flag has to be set before the record is stored, because storing is when records with the
    // same id are evicted.
    preview->setPreview(true);
    registry()->updateTreasureDic(preview.get(), 5);
    EXPECT_EQ(registry()->getTreasureModel(3), b.get());
    EXPECT_EQ(registry()->getTreasureModel(5), preview.get());
    // And a chosen gem of the preview's id leaves the preview alone.
    auto c = chosen(6);
    // Three records now share id 6. Storing c moves the real gem from key 3 to key 4, while the
    // preview stays, giving {1:a, 4:c, 5:preview}.
    registry()->updateTreasureDic(c.get(), 4);
    EXPECT_EQ(registry()->getTreasureModel(5), preview.get());
    EXPECT_EQ(registry()->getTreasureModel(3), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(4), c.get());
}

TEST_F(GemRegistryTest, RemovalsByIdAndGradeTouchOnlyTheChosenKeys) {
    auto a = chosen(1, 4);
    auto b = chosen(2, 4);
    auto c = chosen(3, 5);
    // The preview copies a's id and grade, so it matches both removals below and would vanish if
    // they looked at those values alone.
    auto preview = chosen(1, 4);
    preview->setPreview(true);
    registry()->updateTreasureDic(a.get(), 1);
    registry()->updateTreasureDic(b.get(), 2);
    registry()->updateTreasureDic(c.get(), 3);
    registry()->updateTreasureDic(preview.get(), 5);
    // Every chosen gem of grade 4 goes, not just the first found: keys 1 and 2 empty, while c with
    // grade 5 stays.
    registry()->removeModelByGemGrade(4);
    EXPECT_EQ(registry()->getTreasureModel(1), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(2), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(3), c.get());
    EXPECT_EQ(registry()->getTreasureModel(5), preview.get());
    // The local pointer still owns a after its removal, so it can be stored again. Key 4 is used
    // this time to show that removal by id reaches it too.
    registry()->updateTreasureDic(a.get(), 4);
    registry()->removeModelByGemId(1);
    EXPECT_EQ(registry()->getTreasureModel(4), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(5), preview.get());
    // With nothing clicked the value is -1, and the stores and removals above leave it so.
    EXPECT_EQ(registry()->getTreasureClick(), -1);
    registry()->setTreasureClick(2);
    EXPECT_EQ(registry()->getTreasureClick(), 2);
}

} // namespace
