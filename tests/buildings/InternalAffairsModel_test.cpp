// The internal-affairs records of a 15110 body.
#include "buildings/model/InternalAffairsModelList.h"
#include "engine/Dictionary.h"
#include "generals/model/InternalAffairsModel.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

namespace {

class InternalAffairsModelTest : public CoreTest {
protected:
    InternalAffairsModelList* list() { return Singleton<InternalAffairsModelList>::instance(); }
    // The ASSERT here returns only from this helper, not from the calling test; a body that
    // doesn't parse to a dictionary is reported and the list is left as it was.
    void fill(const char* json) {
        auto* body = dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(json));
        ASSERT_NE(body, nullptr);
        list()->setInternalAffairsListInfo(body);
    }
};

TEST_F(InternalAffairsModelTest, RecordsInReplyOrderWithTheirKeys) {
    // Only entries that are themselves dictionaries become rows: "7" holds a number and "9" a
    // string, so four keys give two rows, with "4" still ahead of "2" because the reply's order is
    // kept, not sorted.
    fill(R"({"4":{"Vip":"0.05","Tech":"0.1","General":"0.005","Total":"0.155"},"2":{"Tech":"0.3"},)"
         R"("7":5,"9":"x"})");
    ASSERT_EQ(list()->getInternalAffairsListInfo()->count(), 2u);
    EXPECT_EQ(list()->getTypeByIndex(0), 4);
    EXPECT_EQ(list()->getTypeByIndex(1), 2);
    // An index past the end or below zero answers 0 instead of reading outside the rows.
    EXPECT_EQ(list()->getTypeByIndex(2), 0);
    EXPECT_EQ(list()->getTypeByIndex(-1), 0);
    InternalAffairsModel* four = list()->getInternalAffairsInfo("4");
    ASSERT_NE(four, nullptr);
    EXPECT_FLOAT_EQ(four->getVIP(), 0.05f);
    EXPECT_FLOAT_EQ(four->getInter(), 0.1f);
    EXPECT_FLOAT_EQ(four->getGeneral(), 0.005f);
    EXPECT_FLOAT_EQ(four->getTotal(), 0.155f);
    InternalAffairsModel* two = list()->getInternalAffairsInfo("2");
    ASSERT_NE(two, nullptr);
    // Entry "2" carries only "Tech"; the parts a record leaves out read as 0.
    EXPECT_FLOAT_EQ(two->getVIP(), 0);
    EXPECT_FLOAT_EQ(two->getTotal(), 0);
    EXPECT_EQ(list()->getInternalAffairsInfo("7"), nullptr);
}

TEST_F(InternalAffairsModelTest, SameDecimalValueGivesTwoRowsFindingTheFirst) {
    fill(R"({"3":{"Total":"0.2"},"03":{"Total":"0.9"}})");
    ASSERT_EQ(list()->getInternalAffairsListInfo()->count(), 2u);
    EXPECT_EQ(list()->getTypeByIndex(0), 3);
    EXPECT_EQ(list()->getTypeByIndex(1), 3);
    // The lookup compares numbers, not key text: "03" becomes 3 and stops at the first row of type
    // 3, so the answer is 0.2 and not the 0.9 stored under "03" itself.
    EXPECT_FLOAT_EQ(list()->getInternalAffairsInfo("03")->getTotal(), 0.2f);
}

TEST_F(InternalAffairsModelTest, NullBodyKeepsTheRowsAndEmptyOneClearsThem) {
    fill(R"({"1":{"Total":"0.5"}})");
    // Null and an empty dictionary differ: null leaves the one row in place, while "{}" below is a
    // valid reply with no records and clears it.
    list()->setInternalAffairsListInfo(nullptr);
    EXPECT_EQ(list()->getInternalAffairsListInfo()->count(), 1u);
    fill("{}");
    EXPECT_EQ(list()->getInternalAffairsListInfo()->count(), 0u);
    EXPECT_EQ(list()->getInternalAffairsInfo("1"), nullptr);
    // A key beyond 32 bits saturates instead of overflowing.
    fill(R"({"99999999999":{"Total":"0.5"}})");
    EXPECT_EQ(list()->getTypeByIndex(0), 2147483647);
}

} // namespace
