// The friend lists as the replies fill them: positions, the favourite, the look-ups by user id and name,
// the one-key visit price and a friend's generals.
#include "friends/model/FriendModelList.h"

#include "GameHooks.h"
#include "core/PlayerInfo.h"
#include "core/model/FriendModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>

using namespace engine;

namespace {

class FriendModelListTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        installGameHooks();
    }
    // Parses a reply body the way a test writes it. A text that is not a JSON object fails here
    // with the text in the message, yet the null is still returned, since EXPECT does not stop the
    // test.
    static Dictionary* body(const std::string& json) {
        auto* d = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json.c_str()));
        EXPECT_NE(d, nullptr) << json;
        return d;
    }
    static FriendModelList* list() { return Singleton<FriendModelList>::instance(); }
    // A friend list of (user id, favour) members keyed "1" to "n".
    static std::string friends(const std::vector<std::pair<int, int>>& members,
                               const std::string& extra = "") {
        // The keys run from \"1\" while the list is later read from position \"0\", so member i
        // has key i + 1. The extra text goes in ahead of FriendList and must bring its own
        // trailing comma; an empty one leaves the JSON well formed.
        std::string json = R"({"FriendNum":")" + std::to_string(members.size()) +
                           R"(","FriendMaxNum":"50",)" + extra + R"("FriendList":{)";
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i) json += ",";
            json += "\"" + std::to_string(i + 1) + R"(":{"UserId":")" + std::to_string(members[i].first) +
                    R"(","NickName":"p)" + std::to_string(members[i].first) + R"(","Favor":")" +
                    std::to_string(members[i].second) +
                    R"(","UserLevel":"7","IsOnline":"1","Power":"1234.9"})";
        }
        return json + "}}";
    }
};

// The result is a zero-based position. Favours 5, 9 and 2 give 1; with 3, 8 and 8 the later 8 does
// not displace the earlier one, so it is 1 again. With nobody above zero the answer is 0, the same
// number that stands for the first friend.
TEST_F(FriendModelListTest, TheFavouriteIsTheFirstHighestFavourAboveZero) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> members;
        int favourite;
    } cases[] = {
        {"empty", {}, 0},
        {"one ahead", {{11, 5}, {12, 9}, {13, 2}}, 1},
        {"a tie keeps the earlier", {{11, 3}, {12, 8}, {13, 8}}, 1},
        {"nobody above zero", {{11, 0}, {12, -4}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case fills the same singleton again without clearing it, so the test also shows
        // that a list replaces the one before: the empty case must leave no members and the last
        // case must drop back to 0.
        list()->setFriendListInfo(body(friends(c.members)));
        EXPECT_EQ(list()->getMaxFavorIndex(), c.favourite);
        EXPECT_EQ(list()->getFriendListInfo()->count(), c.members.size());
        EXPECT_EQ(list()->getFriendNum(), static_cast<int>(c.members.size()));
        EXPECT_EQ(list()->getFriendMaxNum(), 50);
    }
}

TEST_F(FriendModelListTest, FriendsAreReadByPositionUserIdAndName) {
    list()->setFriendListInfo(body(friends({{301, 1}, {302, 2}})));
    FriendModel* second = list()->getFriendInfo("1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getUserId(), 302);
    EXPECT_EQ(second->getNickName(), "p302");
    EXPECT_EQ(second->getUserLevel(), 7);
    EXPECT_EQ(second->getIsOnline(), 1);
    EXPECT_EQ(second->getPower(), 1234); // a real number cut toward zero
    EXPECT_EQ(list()->getFriendInfo("2"), nullptr);
    EXPECT_EQ(list()->getNickName(301), "p301");
    EXPECT_EQ(list()->getNickName(999), "");
    // The index look-up answers -1 for a user it has not met, while the name look-up answers with
    // an empty string.
    EXPECT_EQ(list()->getFriendListIndex(302), 1);
    EXPECT_EQ(list()->getFriendListIndex(999), -1);
    // A later list without 301 still knows where he stood; the name look-up does not find him.
    list()->setFriendListInfo(body(friends({{302, 2}})));
    // Both users now answer 0: 301 from the first list and 302 from the second. An index other
    // than -1 therefore does not prove that the user is still in the list.
    EXPECT_EQ(list()->getFriendListIndex(301), 0);
    EXPECT_EQ(list()->getFriendListIndex(302), 0);
    EXPECT_EQ(list()->getNickName(301), "");
}

TEST_F(FriendModelListTest, AFriendsPowerIsItsWholePartHeldToTheIntegerRange) {
    const struct {
        const char* sent;
        int stored;
    } cases[] = {{"1234.9", 1234}, {"-7.8", -7},     {"1e20", INT_MAX}, {"-1e20", INT_MIN},
                 {"nan", 0},       {"inf", INT_MAX}, {"x", 0}};
    // The power comes as text for a real number. 1e20 lies beyond int and stops at INT_MAX, -1e20
    // stops at INT_MIN, and text that gives no number counts as 0, the same as nan. The fraction
    // is cut toward zero, so -7.8 gives -7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        list()->setFriendListInfo(
            body(std::string(R"({"FriendNum":"1","FriendList":{"1":{"UserId":"4","Power":")") + c.sent +
                 R"("}}})"));
        ASSERT_NE(list()->getFriendInfo("0"), nullptr);
        EXPECT_EQ(list()->getFriendInfo("0")->getPower(), c.stored);
    }
}

TEST_F(FriendModelListTest, TheOneKeyVisitPriceIsKeptUntilAReplyNamesANewOne) {
    PlayerInfo* player = ::player();
    // The price comes with the friend list but is kept on the player, which is why the second
    // reply, with no OneKeyVisit in it, can leave type 2 and cost 40 as they were.
    list()->setFriendListInfo(body(friends({{1, 1}}, R"("OneKeyVisit":{"CostType":"2","CostValue":"40"},)")));
    EXPECT_EQ(player->getOneKeyVisitCoinType(), 2);
    EXPECT_EQ(player->getOneKeyVisitCost(), 40);
    list()->setFriendListInfo(body(friends({{1, 1}})));
    EXPECT_EQ(player->getOneKeyVisitCoinType(), 2);
    EXPECT_EQ(player->getOneKeyVisitCost(), 40);
}

TEST_F(FriendModelListTest, ApplicationsAndCandidatesReplaceTheirListsInReplyOrder) {
    list()->setFriendApplyListInfo(body(
        R"({"ApplyList":{"1":{"UserId":"5","NickName":"a","LastChangeTime":"77","VipLevel":"3","Power":"9"},"2":{"UserId":"6","NickName":"b"}}})"));
    ASSERT_NE(list()->getFriendApplyInfo("0"), nullptr);
    EXPECT_EQ(list()->getFriendApplyInfo("0")->getLastChangeTime(), 77);
    EXPECT_EQ(list()->getFriendApplyInfo("0")->getVipLevel(), 3);
    EXPECT_EQ(list()->getFriendApplyInfo("1")->getUserId(), 6);
    // An empty object replaces the two applications, where leaving the old ones in place would
    // show applications already dealt with.
    list()->setFriendApplyListInfo(body(R"({"ApplyList":{}})"));
    EXPECT_EQ(list()->getFriendApplyListInfo()->count(), 0u);

    // The candidates come as a JSON array and the applications as an object with keys; both are
    // read by position from \"0\". The names are chosen so that one begins the other: the look-up
    // must match the whole name, and in the same case.
    list()->setUserByRankListInfo(
        body(R"({"RankList":[{"UserId":"8","NickName":"Liu"},{"UserId":"9","NickName":"Liu Bei"}]})"));
    ASSERT_NE(list()->getByNmeInfo("Liu Bei"), nullptr);
    EXPECT_EQ(list()->getByNmeInfo("Liu Bei")->getUserId(), 9);
    EXPECT_EQ(list()->getByNmeInfo("Liu")->getUserId(), 8);
    EXPECT_EQ(list()->getByNmeInfo("liu"), nullptr);
    EXPECT_EQ(list()->getUserByRankInfo("1")->getNickName(), "Liu Bei");
}

TEST_F(FriendModelListTest, AFriendsGeneralsRestartTheHighestLevel) {
    list()->setFriendGeneralListInfo(body(
        R"({"GeneralList":[{"GeneralId":"1","GeneralType":"101","GeneralLevel":"30","ForceValue":"5","WitValue":"6","SpeedValue":"7","LeaderValue":"8"},{"GeneralId":"2","GeneralLevel":"12"}]})"));
    EXPECT_EQ(list()->getMaxGeneralLevel(), 30);
    GeneralModel* first = list()->getFriendGeneralInfo("0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getGeneralType(), 101);
    EXPECT_EQ(first->getForceValue(), 5);
    EXPECT_EQ(first->getWitvalue(), 6);
    EXPECT_EQ(first->getSpeedValue(), 7);
    EXPECT_EQ(first->getLeaderValue(), 8);
    // The second list has a lower highest level on purpose. If the maximum carried over from the
    // first list it would stay at 30; it has to start afresh and give 4. The former second general
    // must be gone too.
    list()->setFriendGeneralListInfo(body(R"({"GeneralList":[{"GeneralId":"3","GeneralLevel":"4"}]})"));
    EXPECT_EQ(list()->getMaxGeneralLevel(), 4);
    EXPECT_EQ(list()->getFriendGeneralInfo("1"), nullptr);
}

} // namespace
