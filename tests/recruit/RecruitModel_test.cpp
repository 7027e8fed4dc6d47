/*
 * Checks how RecruitModel::readOffers turns a parsed reply body into a fixed array of offers, one
 * per position. The offers come from the Generals list and each takes its state from GeneralInfo,
 * looked up by its type as text. Bodies without a usable list must be refused, and a state set
 * later on one offer must stay with it.
 */
#include "engine/Dictionary.h"
#include "generals/model/RecruitModel.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

using namespace engine;

class RecruitModelTest : public CoreTest {};

TEST_F(RecruitModelTest, OffersTakeTheirStatesByTypeText) {
    struct Case {
        const char* body;
        int types[3]; // 0: no offer at that position
        int states[3];
    };
    // An unreadable entry keeps its place: in the last case the object at position 0 gives no
    // offer, yet type 3 still lands at position 1 with state 1.
    const Case cases[] = {
        {R"({"Generals":["21","5","33"],"GeneralInfo":{"21":0,"5":1,"33":0}})", {21, 5, 33}, {0, 1, 0}},
        // Two offers of one type share one state.
        {R"({"Generals":["8","8","9"],"GeneralInfo":{"8":1,"9":0}})", {8, 8, 9}, {1, 1, 0}},
        // Fewer than three leave the rest empty; a missing state reads 0.
        {R"({"Generals":["12"],"GeneralInfo":{}})", {12, 0, 0}, {0, 0, 0}},
        // Numbers as the reader boxes them, and a fourth offer ignored.
        {R"({"Generals":[4,"6",7,9],"GeneralInfo":{"4":1,"6":1,"7":"1"}})", {4, 6, 7}, {1, 1, 1}},
        {R"({"Generals":[{"x":1},"3"],"GeneralInfo":{"3":1}})", {0, 3, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Left uninitialised, so the null checks below hold only if readOffers writes the empty
        // positions too.
        RecruitModel* offers[RecruitModel::kPositions];
        ASSERT_TRUE(RecruitModel::readOffers(
            dynamic_cast<Dictionary*>(CJsonReader::CJsonToObjectHaveInt(c.body)), offers));
        for (int i = 0; i < 3; ++i) {
            if (!c.types[i]) {
                EXPECT_EQ(offers[i], nullptr) << i;
                continue;
            }
            ASSERT_NE(offers[i], nullptr) << i;
            EXPECT_EQ(offers[i]->getGeneralType(), c.types[i]) << i;
            EXPECT_EQ(offers[i]->getGeneralState(), c.states[i]) << i;
        }
    }
}

TEST_F(RecruitModelTest, ABodyWithoutGeneralsIsRefused) {
    // Nulled here because the last check reads offers[0] after both calls were refused.
    RecruitModel* offers[RecruitModel::kPositions] = {};
    EXPECT_FALSE(RecruitModel::readOffers(nullptr, offers));
    EXPECT_FALSE(RecruitModel::readOffers(
        dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"Generals":"21"})")), offers));
    EXPECT_EQ(offers[0], nullptr);
}

TEST_F(RecruitModelTest, RecruitingOneOfferLeavesTheOthers) {
    RecruitModel* offers[RecruitModel::kPositions];
    ASSERT_TRUE(RecruitModel::readOffers(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(
                                             R"({"Generals":["1","2","3"],"GeneralInfo":{}})")),
                                         offers));
    // Three different types, so no state is shared through GeneralInfo.
    offers[1]->setGeneralState(1);
    EXPECT_EQ(offers[0]->getGeneralState(), 0);
    EXPECT_EQ(offers[1]->getGeneralState(), 1);
    EXPECT_EQ(offers[2]->getGeneralState(), 0);
}
