// The team instances' keeper on the peer's 91012 and 91013 bodies: instances by difficulty in ascending
// id order (an equal id before the earlier one), the reset prices, the partner list in its three kinds
// replaced by every reply, rows whose user id is no 32-bit number skipped, and the remembered
// difficulty starting at 1 with every controller.
#include "tower/MushoudenController.h"

#include "config/RewardInfo.h"
#include "net/base/CJsonReader.h"
#include "support/BattleDriver.h"
#include "tower/model/PartnerInfo.h"
#include "tower/model/TeamWardInfo.h"

#include <gtest/gtest.h>

namespace {

// Puts the body in an accepted envelope and parses it. The callers pass .get() of the temporary,
// which is released at the end of that statement, so the keeper can rely only on what it has taken
// from it by then.
engine::RefPtr<engine::Object> reply(const std::string& body) {
    const std::string text = R"({"flag":1,"body":)" + body + "}";
    return engine::RefPtr<engine::Object>(CJsonReader::CJsonToObject(text.c_str()));
}

std::string bodyFile(const char* name) {
    return testsupport::BattleDriver::readFile(std::string(VELMO_TEST_DATA) + "/tower/" + name);
}

TEST(MushoudenControllerTest, InstancesStandByDifficultyInAscendingIdsWithTheirPrices) {
    // A keeper of the test's own, not the singleton, so nothing held by another test shows up in
    // the counts.
    auto owner = engine::RefPtr<MushoudenController>::adopt(new MushoudenController());
    MushoudenController& keeper = *owner;
    keeper.setMushoudenViewInfo(reply(bodyFile("91012.json")).get());
    // Three instances of difficulty 1 and one of difficulty 2; the third difficulty has none.
    EXPECT_EQ(keeper.getAllInstances()->count(), 4u);
    engine::Array* first = keeper.getMushoudenViewInfo(1);
    ASSERT_EQ(first->count(), 3u);
    // The two entries with id 5 can be told apart only by their general, which is why both arrays
    // are checked: 104 before 102 shows that an equal id is put in front.
    const int ids[] = {5, 5, 7};
    const int generals[] = {104, 102, 101}; // the later 5 stands before the earlier
    for (unsigned i = 0; i < 3; ++i) {
        auto* ward = static_cast<TeamWardInfo*>(first->objectAtIndex(i));
        EXPECT_EQ(ward->m_teamWardId, ids[i]) << i;
        EXPECT_EQ(ward->m_generalType, generals[i]) << i;
    }
    auto* seven = static_cast<TeamWardInfo*>(first->objectAtIndex(2));
    ASSERT_EQ(seven->m_rewards->count(), 1u);
    EXPECT_EQ(static_cast<RewardInfo*>(seven->m_rewards->objectAtIndex(0))->m_goodsNum, 500);
    EXPECT_EQ(seven->m_count, 2);
    EXPECT_EQ(seven->m_defOpen, 3);
    EXPECT_EQ(seven->m_actPointNeed, 6);
    ASSERT_EQ(keeper.getMushoudenViewInfo(2)->count(), 1u);
    EXPECT_EQ(
        static_cast<TeamWardInfo*>(keeper.getMushoudenViewInfo(2)->objectAtIndex(0))->m_rewards->count(), 0u);
    // A difficulty without instances gives an empty array and not null, so its count can be read
    // without a check.
    ASSERT_NE(keeper.getMushoudenViewInfo(3), nullptr);
    EXPECT_EQ(keeper.getMushoudenViewInfo(3)->count(), 0u);
    EXPECT_EQ(keeper.getCostByDifficult(1), 20);
    EXPECT_EQ(keeper.getCostByDifficult(2), 40);
    EXPECT_EQ(keeper.getCostByDifficult(3), 80);
    // A later reply replaces everything; a missing price is 0.
    keeper.setMushoudenViewInfo(reply(R"({"TeamWards":[{"TeamWardId":"9","Difficult":"3"}]})").get());
    EXPECT_EQ(keeper.getAllInstances()->count(), 1u);
    EXPECT_EQ(keeper.getMushoudenViewInfo(1)->count(), 0u);
    EXPECT_EQ(keeper.getMushoudenViewInfo(3)->count(), 1u);
    // The 20 of the first reply is not kept: prices are replaced together with the instances, even
    // by a reply that carries no prices.
    EXPECT_EQ(keeper.getCostByDifficult(1), 0);
}

// The second reply names only a page and one player, which shows that nothing of the first is
// merged into it.
TEST(MushoudenControllerTest, ThePartnerListKeepsItsKindsInOrderAndIsReplacedWhole) {
    auto owner = engine::RefPtr<MushoudenController>::adopt(new MushoudenController());
    MushoudenController& keeper = *owner;
    keeper.setSelectPartnerViewInfo(reply(bodyFile("91013.json")).get());
    SelectPartnerInfo* info = keeper.getSelectPartnerViewInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_pageNum, 1);
    EXPECT_EQ(info->m_maxPage, 3);
    EXPECT_EQ(info->m_fighting, 9000);
    EXPECT_EQ(info->m_canSweep, 1);
    EXPECT_EQ(info->m_friendInviteCount, 2);
    ASSERT_EQ(info->m_partners->count(), 3u) << "the row with a 64-bit id is skipped";
    const struct {
        int id, kind, icon;
        // The rows come grouped by kind 0, 1, 2 and not by id, since 9201 stands before 9102. The
        // name keeps its markup as sent; the keeper does not strip it.
        const char* name;
    } rows[] = {{9101, 0, 2, "<i>Guan</i>"}, {9201, 1, 1, "Zhao"}, {9102, 2, 0, "Zhang"}};
    for (unsigned i = 0; i < 3; ++i) {
        auto* p = static_cast<PartnerInfo*>(info->m_partners->objectAtIndex(i));
        EXPECT_EQ(p->m_userId, rows[i].id) << i;
        EXPECT_EQ(p->m_kind, rows[i].kind) << i;
        EXPECT_EQ(p->m_userIcon, rows[i].icon) << i;
        EXPECT_EQ(p->m_nickName, rows[i].name) << i;
    }
    keeper.setSelectPartnerViewInfo(reply(R"({"PageNum":"2","Players":[{"UserId":"9301"}]})").get());
    // Fetched again after the reply, because the pointer taken earlier belongs to the info that
    // has been replaced.
    info = keeper.getSelectPartnerViewInfo();
    EXPECT_EQ(info->m_pageNum, 2);
    ASSERT_EQ(info->m_partners->count(), 1u);
    EXPECT_EQ(static_cast<PartnerInfo*>(info->m_partners->objectAtIndex(0))->m_userId, 9301);
}

TEST(MushoudenControllerTest, TheRememberedDifficultyStartsAtOneWithEveryController) {
    // The index is static, so it is set to another value first: finding 1 afterwards shows that
    // the constructor wrote it. Creating a second controller therefore resets the index for the
    // existing one too.
    MushoudenController::m_nBackupIndex = 3;
    auto owner = engine::RefPtr<MushoudenController>::adopt(new MushoudenController());
    EXPECT_EQ(MushoudenController::m_nBackupIndex, 1);
}

} // namespace
