// The leaderboards' paging store: pages appended in place order, the next page armed for a moment,
// the counters, and bad pages (a gap, no "RankInfo", a board without rows) read without harm.
#include "arena/model/RankingDataList.h"

#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace engine;

namespace {
// Feeds JSON replies to the paging store and reads back its rows, its counters and the state of
// its next page. Each test makes its own store for one board type, hands parsed bodies to
// setListInfo, then asks getInfo, HaveNext and the counter getters. The text goes through the real
// JSON reader, so number parsing is covered together with paging, and no peer is needed. Time
// matters to the delayed load alone, which is tested by stepping frames between arming the store
// and asking it.
class RankingDataListTest : public EngineTest {
protected:
    // Text whose root is not a JSON object fails the cast and gives a null pointer. The callers
    // use get() within the same expression, so the temporary keeps the dictionary alive until
    // setListInfo returns.
    RefPtr<Dictionary> body(const char* json) {
        return RefPtr<Dictionary>(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json)));
    }
};
} // namespace

TEST_F(RankingDataListTest, PagesAppendInPlaceOrderAndEachBoardReadsItsValue) {
    const struct {
        int type;
        const char* key;
    } boards[] = {{1, "UserLevel"}, {2, "UserHonour"}, {3, "TotalNum"}, {4, "Power"}};
    // The value key differs by board, so the row is built anew with the key swapped in. For type 1
    // the row carries "UserLevel" twice, "9" and then "77", and the later one must count.
    for (const auto& board : boards) {
        RefPtr<RankingDataList> store(RankingDataList::create(board.type));
        EXPECT_TRUE(store->HaveNext()) << "no page yet";
        const std::string row2 = std::string(R"({"NickName":"B","UserLevel":"9","UserIcon":"2",")") +
                                 board.key + R"(":"77","RankChanged":"-3"})";
        // Place 2 is written before place 1: rows taken in the order of the text would put B at
        // index 0 and fail the check on A.
        const std::string json =
            std::string(R"({"PageNum":"1","MaxPage":"2","MyRank":"0","RankInfo":{"2":)") + row2 +
            R"(,"1":{"NickName":"A","UserLevel":"9"}}})";
        ASSERT_TRUE(store->setListInfo(body(json.c_str()).get()));
        ASSERT_EQ(store->getRowCount(), 2u) << board.type;
        EXPECT_EQ(store->getInfo(0)->getName(), "A");
        // Indices count from 0 and ranks from 1, so index 1 holds rank 2.
        EXPECT_EQ(store->getInfo(1)->getRank(), 2);
        EXPECT_EQ(store->getInfo(1)->getValue(), 77) << board.type;
        EXPECT_EQ(store->getInfo(1)->getRankChanged(), -3);
        EXPECT_TRUE(store->HaveNext());
        // Places run on over the pages: the second page's only row is under "3", not under "1"
        // again. With page 2 of 2 read, no next page is left.
        store->setListInfo(body(R"({"PageNum":"2","MaxPage":"2","RankInfo":{"3":{"NickName":"C"}}})").get());
        EXPECT_EQ(store->getInfo(2)->getName(), "C");
        EXPECT_EQ(store->getInfo(2)->getRank(), 3);
        EXPECT_FALSE(store->HaveNext());
        // Three rows give the indices 0 to 2; one step outside either end must return null.
        EXPECT_EQ(store->getInfo(3), nullptr);
        EXPECT_EQ(store->getInfo(-1), nullptr);
    }
}

TEST_F(RankingDataListTest, TheLegionBoardReadsTheClubAndItsBadge) {
    RefPtr<RankingDataList> store(RankingDataList::create(5));
    // The numbers differ from field to field, so a swapped key shows: the value must be the 6 of
    // "ClubLevel", not the 3 of "UserLevel". The own place, 12, comes from the reply and need not
    // be among the rows sent.
    store->setListInfo(
        body(R"({"PageNum":"1","MaxPage":"1","MyRank":"12","RankInfo":{"1":{"ClubId":"4",)"
             R"("ClubName":"Wei","ClubCamp":"2","UserLevel":"3","ClubLogoId":"7","ClubLevel":"6"}}})")
            .get());
    ASSERT_EQ(store->getRowCount(), 1u);
    const RankingModelBase* row = store->getInfo(0);
    EXPECT_EQ(row->getId(), 4);
    EXPECT_EQ(row->getName(), "Wei");
    EXPECT_EQ(row->getCamp(), 2);
    EXPECT_EQ(row->getBadge(), 7);
    EXPECT_EQ(row->getValue(), 6);
    EXPECT_EQ(store->getMyRank(), 12);
}

TEST_F(RankingDataListTest, BadPagesAddWhatCanBeReadAndNoMore) {
    // A gap stops the page at the place before it; a portrait number that is not an integer reads as 0.
    RefPtr<RankingDataList> store(RankingDataList::create(1));
    // Three rows are sent, but place 2 is missing, so the count stays 1. "2x" starts with a digit:
    // reading just its leading part would give 2 instead of 0.
    store->setListInfo(
        body(R"({"PageNum":"1","MaxPage":"3","RankInfo":{"1":{"UserIcon":"2x"},"3":{},"4":{}}})").get());
    EXPECT_EQ(store->getRowCount(), 1u);
    EXPECT_EQ(store->getInfo(0)->getIcon(), 0);
    // No "RankInfo": the counters only.
    EXPECT_FALSE(store->setListInfo(body(R"({"PageNum":"2","MaxPage":"3","MyRank":"5"})").get()));
    // The call returned false and yet moved the counters, so a false result does not mean that
    // nothing changed.
    EXPECT_EQ(store->getCurPage(), 2);
    EXPECT_EQ(store->getMyRank(), 5);
    EXPECT_EQ(store->getRowCount(), 1u);
    EXPECT_FALSE(store->setListInfo(nullptr));
    // A board type without rows takes the counters only.
    RefPtr<RankingDataList> none(RankingDataList::create(6));
    // The reply does hold a row here, so the count of 0 comes from the board type and not from an
    // empty page.
    none->setListInfo(body(R"({"PageNum":"1","MaxPage":"1","RankInfo":{"1":{}}})").get());
    EXPECT_EQ(none->getRowCount(), 0u);
    EXPECT_EQ(none->getCurPage(), 1);
}

// Page numbers at the ends of what a reply carries: the last page never wraps into "one more".
TEST_F(RankingDataListTest, PageNumbersAtTheExtremesNeitherWrapNorGoNegative) {
    // Values too large are held to INT_MAX and negative ones to 0. The last case shows that
    // HaveNext is more than "current below last": 0 of 0 still answers true, as a store without a
    // page does.
    const struct {
        const char* page;
        const char* max;
        int curPage;
        int maxPage;
        bool next;
    } cases[] = {
        {"2147483647", "2147483647", INT_MAX, INT_MAX, false},
        {"1e300", "9223372036854775807", INT_MAX, INT_MAX, false},
        {"2147483646", "2147483647", INT_MAX - 1, INT_MAX, true},
        {"-2147483648", "3", 0, 3, true},
        {"5", "-1", 5, 0, false},
        {"nan", "nan", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        RefPtr<RankingDataList> store(RankingDataList::create(1));
        // The own place is one below the smallest 32-bit integer; a wrap would turn it into
        // 2147483647, while the store must give 0.
        const std::string json = std::string(R"({"PageNum":")") + c.page + R"(","MaxPage":")" + c.max +
                                 R"(","MyRank":"-2147483649","RankInfo":{}})";
        store->setListInfo(body(json.c_str()).get());
        EXPECT_EQ(store->getCurPage(), c.curPage);
        EXPECT_EQ(store->getMaxPage(), c.maxPage);
        EXPECT_EQ(store->getMyRank(), 0);
        EXPECT_EQ(store->HaveNext(), c.next);
    }
}

TEST_F(RankingDataListTest, TheNextPageIsDueOnlyAfterItsMoment) {
    RefPtr<RankingDataList> store(RankingDataList::create(1));
    EXPECT_FALSE(store->isDelayLoad());
    // The delay is in milliseconds and the frames are in seconds: after 0.4 s it is not yet due,
    // after 0.6 s in all it is.
    store->setDelayLoad(500);
    EXPECT_FALSE(store->isDelayLoad());
    stepFrames(1, 0.4f);
    EXPECT_FALSE(store->isDelayLoad());
    stepFrames(1, 0.2f);
    EXPECT_TRUE(store->isDelayLoad());
    // Taking the next page also disarms the store, so one arming gives one load.
    store->NextPage();
    EXPECT_FALSE(store->isDelayLoad());
    EXPECT_FALSE(store->isArmed());
}

TEST_F(RankingDataListTest, ClearingZeroesThePageCountersAndTheOwnPlace) {
    RefPtr<RankingDataList> store(RankingDataList::create(1));
    store->setListInfo(
        body(R"({"PageNum":"2","MaxPage":"5","MyRank":"14","RankInfo":{"1":{"NickName":"A"}}})").get());
    // The counters are checked to be non-zero first, so the zeroes below can only come from
    // ClearData. The board type must outlive the clearing.
    ASSERT_EQ(store->getCurPage(), 2);
    ASSERT_EQ(store->getMaxPage(), 5);
    ASSERT_EQ(store->getMyRank(), 14);
    store->ClearData();
    EXPECT_EQ(store->getCurPage(), 0);
    EXPECT_EQ(store->getMaxPage(), 0);
    EXPECT_EQ(store->getMyRank(), 0);
    EXPECT_EQ(store->getRankType(), 1);
}
