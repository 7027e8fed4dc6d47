// The player and log record from its three lists' rows: every key to its field, the legion id truncated
// toward zero (and held to 32 bits), missing keys as 0 or empty, the rank never from the row.
#include "legion/model/RevengeModel.h"

#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Builds the record from JSON text and compares its getters with the values written in the row.
// The helper parses the text and hands the dictionary to create, so full, partial and odd rows
// take the same path; a null row is given to create directly. Neither a panel nor a peer takes
// part.
class RevengeModelTest : public EngineTest {
protected:
    static engine::RefPtr<RevengeModel> from(const char* json) {
        // The row is held until create has read it and let go on return, so the getters are called
        // when this helper no longer holds it.
        engine::RefPtr<engine::Object> row(CJsonReader::CJsonToObject(json));
        return engine::RefPtr<RevengeModel>(
            RevengeModel::create(dynamic_cast<engine::Dictionary*>(row.get())));
    }
};

TEST_F(RevengeModelTest, EveryKeyToItsField) {
    auto r = from(R"({"Power":"9100","UserId":"77","UserLevel":"31","VipLevel":"4","NickName":"<b>Ma</b>",)"
                  R"("UserIcon":"3","winRatio":"0.625","grade":"6","IsLocal":"1","score":"1450","Rank":"9",)"
                  R"("ClubId":"12","MemberType":"2","CreateTime":"1700000000","LogId":"55","Param1":"a",)"
                  R"("Param2":"b","LogType1":"3","LogType2":"8"})");
    EXPECT_EQ(r->getPower(), 9100);
    EXPECT_EQ(r->getUserId(), 77);
    EXPECT_EQ(r->getUserLevel(), 31);
    EXPECT_EQ(r->getVipLevel(), 4);
    // The name keeps its tags: the record stores the raw text, so code that puts it into markup
    // has to escape it.
    EXPECT_EQ(r->getNickName(), "<b>Ma</b>");
    EXPECT_EQ(r->getUserIcon(), 3);
    EXPECT_DOUBLE_EQ(r->getWinRatio(), 0.625);
    EXPECT_EQ(r->getPvpGrade(), 6);
    EXPECT_EQ(r->getLocal(), 1);
    EXPECT_EQ(r->getApoint(), 1450);
    EXPECT_EQ(r->getRank(), 0) << "the ranking assigns it";
    EXPECT_EQ(r->getClubId(), 12);
    EXPECT_EQ(r->getMemberType(), 2);
    EXPECT_EQ(r->getCreateTime(), 1700000000);
    EXPECT_EQ(r->getLogId(), 55);
    EXPECT_EQ(r->getParam1(), "a");
    EXPECT_EQ(r->getParam2(), "b");
    EXPECT_EQ(r->getLogType1(), 3);
    EXPECT_EQ(r->getLogType2(), 8);
}

TEST_F(RevengeModelTest, TheLegionIdIsTruncatedTowardZero) {
    // Truncation and rounding down part below zero: "-3.5" must give -3, not -4. "1e20" does not
    // fit an int, and a plain cast of it is undefined in C++, so it must end at the limit. A bare
    // number is read like a quoted one.
    const struct {
        const char* json;
        int clubId;
    } cases[] = {
        {R"({"ClubId":"12.9"})", 12},
        {R"({"ClubId":"-3.5"})", -3},
        {R"({"ClubId":7})", 7},
        {R"({"ClubId":"1e20"})", std::numeric_limits<int>::max()},
        {R"({"ClubId":"-1e20"})", std::numeric_limits<int>::min()},
        {R"({"ClubId":"x"})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(from(c.json)->getClubId(), c.clubId);
    }
}

TEST_F(RevengeModelTest, AFoeRowAndANullRowReadZeroAndEmpty) {
    // The row lacks the ratio, grade, score and name keys, and these must not disturb the ones
    // present, such as the power of 500.
    auto foe = from(R"({"Power":"500","UserId":"3","UserLevel":"9","VipLevel":"1","UserIcon":"2"})");
    EXPECT_DOUBLE_EQ(foe->getWinRatio(), 0.0);
    EXPECT_EQ(foe->getPvpGrade(), 0);
    EXPECT_EQ(foe->getApoint(), 0);
    EXPECT_EQ(foe->getNickName(), "");
    EXPECT_EQ(foe->getPower(), 500);
    // create must accept null and still return a record, with its numbers 0 and its strings empty.
    engine::RefPtr<RevengeModel> empty(RevengeModel::create(nullptr));
    EXPECT_EQ(empty->getPower(), 0);
    EXPECT_EQ(empty->getUserId(), 0);
    EXPECT_EQ(empty->getClubId(), 0);
    EXPECT_EQ(empty->getLogId(), 0);
    EXPECT_EQ(empty->getNickName(), "");
    EXPECT_EQ(empty->getParam1(), "");
    EXPECT_EQ(empty->getParam2(), "");
}

} // namespace
