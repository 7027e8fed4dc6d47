// The gem replies as the game peer gives them over loopback, read by the gem panels' readers: the slots
// and cost tables (16012), merging, one-key merging and refining (16013), putting on and taking off
// (16014), the bag (16015), selling (16016) and the refining candidates (16017), accepted and refused.
#include "gems/TreasureReplies.h"

#include "config/GoodsConfig.h"
#include "core/model/NewTreasureModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Value.h"
#include "gems/TreasureRules.h"
#include "net/CitySocket.h"
#include "net/base/NetReply.h"
#include "support/PanelNetTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

// Each test reads the peer's reply and then checks the peer's own gems too, so a wrong reading and
// a wrong change show up apart.
class TreasureRepliesTest : public PanelNetTest {
protected:
    // Gem 1 starts on general 11 and the other three lie in the bag. Gems 2 and 3 agree in type,
    // grade and sort, which makes them the one pair that merges; gem 4 differs in all three. The
    // tests below count on these ids.
    void SetUp() override {
        PanelNetTest::SetUp();
        game.gems().setGenerals(
            {{.id = 11, .type = 101, .level = 20, .advance = 1}, {.id = 12, .type = 102}});
        game.gems().setGems({
            {.id = 1, .type = 3, .grade = 3, .sort = 1, .stars = 2, .general = 11, .props = {101, 205}},
            {.id = 2, .type = 3, .grade = 3, .sort = 1, .stars = 4, .props = {103, 210}},
            {.id = 3, .type = 3, .grade = 3, .sort = 1, .stars = 1, .props = {102}},
            {.id = 4, .type = 6, .grade = 5, .sort = 2, .stars = 7, .advance = 2, .props = {301}},
        });
    }
    // Sends one request and pumps until its reply is in. Without params the request goes out with
    // a null dictionary, not an empty one.
    engine::Dictionary* ask(int type, std::initializer_list<std::pair<const char*, int>> params = {}) {
        engine::Dictionary* para = nullptr;
        if (params.size() > 0) {
            para = engine::Dictionary::create();
            for (const auto& [key, value] : params)
                para->setObject(engine::Integer::create(value), key);
        }
        // The probe keeps the replies of the whole test, so the count from before the send tells
        // the new reply from the earlier ones.
        const std::size_t before = probe.replies.size();
        Singleton<CitySocket>::instance()->sendWithType(type, &probe, callfuncO_selector(ReplyProbe::onReply),
                                                        para, nullptr);
        EXPECT_TRUE(pumpUntil([&] { return probe.replies.size() > before; }));
        return probe.last();
    }
    // Keeps the array's order, which the tests compare too. The cast is unchecked, so the array
    // must hold gem models only.
    static std::vector<int> idsOf(engine::Array* gems) {
        std::vector<int> out;
        for (engine::Object* o : *gems)
            out.push_back(static_cast<NewTreasureModel*>(o)->getGemId());
        return out;
    }
};

TEST_F(TreasureRepliesTest, TheSlotsReplyGivesEveryGeneralsSlotAndStoresTheCostTables) {
    // Reading the slots also stores the cost tables, so the two price checks at the end hold only
    // after this call.
    engine::Array* slots = TreasureReplies::readSlots(ask(TreasureReplies::kSlotsType));
    ASSERT_EQ(slots->count(), 2u);
    auto* first = static_cast<NewTreasureModel*>(slots->objectAtIndex(0));
    auto* second = static_cast<NewTreasureModel*>(slots->objectAtIndex(1));
    EXPECT_EQ(first->getGeneralType(), 101);
    EXPECT_EQ(first->getGeneralLevel(), 20);
    EXPECT_EQ(first->getGemId(), 1);
    EXPECT_EQ(first->propertyIds(), (std::vector<int>{101, 205}));
    // General 12 wears nothing and still gets a slot, with gem type 0.
    EXPECT_EQ(second->getGeneralId(), 12);
    EXPECT_EQ(second->getGemType(), 0);
    // The peer's tables: Scoin 100 a grade, copper 50 a grade.
    EXPECT_EQ(TreasureRules::refineCost(3), 300);
    EXPECT_EQ(TreasureRules::salePrice(5), 250);
}

// A refusal gives an empty array, not null, so count() can be called on the result at once.
TEST_F(TreasureRepliesTest, ARefusedReplyReadsAsNothing) {
    game.refuseWith(TreasureReplies::kSlotsType, 2, R"({"-16012001":"No"})");
    EXPECT_EQ(TreasureReplies::readSlots(ask(TreasureReplies::kSlotsType))->count(), 0u);
    EXPECT_EQ(goods()->getNewTreasureSaleDic("RefinedCost"), nullptr);
    game.refuseWith(TreasureReplies::kBagType, 0, R"({"-16015001":"No"})");
    EXPECT_EQ(TreasureReplies::readGemBag(ask(TreasureReplies::kBagType))->count(), 0u);
}

TEST_F(TreasureRepliesTest, TheBagListsTheUnwornGemsAndTwoOfAKindMerge) {
    EXPECT_EQ(idsOf(TreasureReplies::readGemBag(ask(TreasureReplies::kBagType))),
              (std::vector<int>{2, 3, 4}));
    // One request type serves three actions: IsRefine 0 with two ids merges them, IsRefine 1
    // refines the first with the second, and MerageGrade without ids merges by grade in one go.
    NewTreasureModel* merged = TreasureReplies::readNewGem(ask(
        TreasureReplies::kMergeType, {{"GemId1", 2}, {"GemId2", 3}, {"MerageGrade", 0}, {"IsRefine", 0}}));
    ASSERT_NE(merged, nullptr);
    // Two gems of type 3 and grade 3 become one of type 4 and grade 4.
    EXPECT_EQ(merged->getGemType(), 4);
    EXPECT_EQ(merged->getGemGrade(), 4);
    EXPECT_FALSE(game.gems().gem(2).has_value());
    EXPECT_FALSE(game.gems().gem(3).has_value());
    // A pair of two kinds is refused and changes nothing.
    EXPECT_EQ(
        TreasureReplies::readNewGem(ask(TreasureReplies::kMergeType,
                                        {{"GemId1", merged->getGemId()}, {"GemId2", 4}, {"IsRefine", 0}})),
        nullptr);
    EXPECT_TRUE(game.gems().gem(4).has_value());
}

TEST_F(TreasureRepliesTest, OneKeyMergingCountsItsMerges) {
    // Gems 2 and 3 are the one pair of grade 3 in the bag.
    EXPECT_EQ(TreasureReplies::readAffectNum(ask(TreasureReplies::kMergeType, {{"MerageGrade", 4}})), 1);
    // The first call used up the pair, so an accepted reply counts 0 merges. A refusal reads as
    // -1, which keeps the two apart.
    EXPECT_EQ(TreasureReplies::readAffectNum(ask(TreasureReplies::kMergeType, {{"MerageGrade", 4}})), 0);
    game.refuseWith(TreasureReplies::kMergeType, 2, R"({"-16013009":"No"})");
    EXPECT_EQ(TreasureReplies::readAffectNum(ask(TreasureReplies::kMergeType, {{"MerageGrade", 4}})), -1);
}

// A plain narrowing to int would turn 2^32 + 5 into 5 and -4294967295 into 1; the reader must stop
// at INT_MAX and at 0 instead. 7 passes unchanged.
TEST_F(TreasureRepliesTest, AMergeCountPastTheIntRangeReadsAsTheTopNeverWrapped) {
    // 2^31, 2^32 + 5 (low 32 bits: 5) and 2^63 (low 32 bits: 0), as numbers and as texts.
    const std::pair<const char*, int> cases[] = {
        {"2147483648", INT_MAX},     {"4294967301", INT_MAX}, {"9223372036854775808", INT_MAX},
        {"\"4294967296\"", INT_MAX}, {"-4294967295", 0},      {"7", 7}};
    for (auto [count, expected] : cases) {
        game.accept(TreasureReplies::kMergeType, std::string(R"({"AffectNum":)") + count + "}");
        EXPECT_EQ(TreasureReplies::readAffectNum(ask(TreasureReplies::kMergeType, {{"MerageGrade", 4}})),
                  expected)
            << count;
    }
}

TEST_F(TreasureRepliesTest, RefiningKeepsTheMainGemAndUsesTheMaterial) {
    engine::Array* candidates =
        TreasureReplies::readGemList(ask(TreasureReplies::kAutoSelectType, {{"GemId", 4}}));
    // A grade-5 main gem takes materials of grade 2 or more: 2 and 3 (1 is worn).
    EXPECT_EQ(idsOf(candidates), (std::vector<int>{2, 3}));
    // GemId1 is the main gem and keeps its id; GemId2 is the material and is used up.
    NewTreasureModel* refined = TreasureReplies::readNewGem(ask(
        TreasureReplies::kMergeType, {{"GemId1", 4}, {"GemId2", 2}, {"MerageGrade", 0}, {"IsRefine", 1}}));
    ASSERT_NE(refined, nullptr);
    EXPECT_EQ(refined->getGemId(), 4);
    EXPECT_EQ(refined->getRefineGrade(), 1);
    EXPECT_FALSE(game.gems().gem(2).has_value());
}

// The steps build on one another: gem 3 goes onto general 12 and gem 1 comes off general 11, which
// settles which of the two can be sold at the end.
TEST_F(TreasureRepliesTest, PuttingOnTakingOffAndSelling) {
    // Gem 4 needs advance 2; general 11 has 1.
    EXPECT_FALSE(NetReply::succeeded(ask(TreasureReplies::kWearType, {{"GeneralId", 11}, {"GemId", 4}})));
    EXPECT_EQ(game.gems().gem(4)->general, 0);
    EXPECT_TRUE(NetReply::succeeded(ask(TreasureReplies::kWearType, {{"GeneralId", 12}, {"GemId", 3}})));
    EXPECT_EQ(game.gems().gem(3)->general, 12);
    // GemId 0 takes off what the general wears, here gem 1.
    EXPECT_TRUE(NetReply::succeeded(ask(TreasureReplies::kWearType, {{"GeneralId", 11}, {"GemId", 0}})));
    EXPECT_EQ(game.gems().gem(1)->general, 0);
    EXPECT_TRUE(NetReply::succeeded(ask(TreasureReplies::kSellType, {{"GemId", 1}})));
    EXPECT_FALSE(game.gems().gem(1).has_value());
    // A worn gem is not sold.
    EXPECT_FALSE(NetReply::succeeded(ask(TreasureReplies::kSellType, {{"GemId", 3}})));
    EXPECT_TRUE(game.gems().gem(3).has_value());
}

TEST_F(TreasureRepliesTest, GradesAndStarsOutOfRangeAreBroughtIn) {
    // setGems replaces the set-up's gems, so the bag holds these two alone. Grade is held to 0 to
    // 10 and stars to 0 to 9: 40 and 12 read as 10 and 9, -3 and -1 both as 0.
    game.gems().setGems(
        {{.id = 5, .type = 1, .grade = 40, .stars = 12}, {.id = 6, .type = 1, .grade = -3, .stars = -1}});
    engine::Array* bag = TreasureReplies::readGemBag(ask(TreasureReplies::kBagType));
    ASSERT_EQ(bag->count(), 2u);
    EXPECT_EQ(static_cast<NewTreasureModel*>(bag->objectAtIndex(0))->getGemGrade(), 10);
    EXPECT_EQ(static_cast<NewTreasureModel*>(bag->objectAtIndex(0))->getProNum(), 9);
    EXPECT_EQ(static_cast<NewTreasureModel*>(bag->objectAtIndex(1))->getGemGrade(), 0);
    EXPECT_EQ(static_cast<NewTreasureModel*>(bag->objectAtIndex(1))->getProNum(), 0);
}

} // namespace
