// The rules the gem panels share: grade words, the two stable orders, the merge and refining previews,
// the cost tables and the gem bag's choice rules, on small tables of our own.
#include "gems/TreasureRules.h"

#include "config/GoodsConfig.h"
#include "core/model/NewTreasureModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/String.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct GemSpec {
    int id = 0;
    int type = 1;
    int grade = 1;
    int sort = 1;
    int stars = 1;
    std::vector<int> props;
};

engine::RefPtr<NewTreasureModel> gem(const GemSpec& g) {
    engine::RefPtr<NewTreasureModel> m(new NewTreasureModel());
    m->release();
    m->setGemId(g.id);
    m->setGemType(g.type);
    m->setGemGrade(g.grade);
    m->setGemSort(g.sort);
    m->setProNum(g.stars);
    for (std::size_t i = 0; i < g.props.size(); ++i)
        m->setProId(static_cast<int>(i) + 1, g.props[i]);
    return m;
}

std::vector<int> idsOf(engine::Array* sorted) {
    std::vector<int> out;
    for (engine::Object* o : *sorted)
        out.push_back(static_cast<NewTreasureModel*>(o)->getGemId());
    return out;
}

engine::Dictionary* costTable(const std::vector<std::tuple<std::string, std::string, std::string>>& rows) {
    engine::Dictionary* table = engine::Dictionary::create();
    for (const auto& [grade, kind, amount] : rows) {
        engine::Array* pair = engine::Array::create();
        pair->addObject(engine::String::create(kind));
        pair->addObject(engine::String::create(amount));
        table->setObject(pair, grade);
    }
    return table;
}

class TreasureRulesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Gem type 8's row: the next type of a type-7 base.
        writeTempFile("1024_768/config/city/tb_cfg_gem.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>8</key><dict><key>GemType</key><integer>8</integer>
<key>GemGrade</key><integer>4</integer><key>GemSort</key><integer>2</integer>
<key>AdvanceNum</key><integer>3</integer><key>AddForce</key><integer>11</integer>
<key>AddWit</key><integer>12</integer><key>AddLeader</key><integer>13</integer>
<key>AddSpeed</key><integer>14</integer><key>ProNum</key><integer>6</integer>
<key>ProId1</key><integer>101</integer></dict></dict></plist>)");
        writeTempFile("1024_768/config/city/tb_cfg_general.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>101</key><dict><key>GeneralType</key><integer>101</integer><key>Quality</key><integer>2</integer></dict>
<key>102</key><dict><key>GeneralType</key><integer>102</integer><key>Quality</key><integer>4</integer></dict>
</dict></plist>)");
        engine::FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    }
};

TEST_F(TreasureRulesTest, StarsGiveTheirGradeWordAndColour) {
    struct Case {
        int stars;
        const char* key;
        int colour;
    };
    const Case cases[] = {{0, nullptr, 2},   {1, "normal1", 2}, {2, "normal1", 2}, {3, "normal2", 3},
                          {4, "normal2", 3}, {5, "normal3", 4}, {6, "normal3", 4}, {7, "normal4", 5},
                          {9, "normal4", 5}, {10, nullptr, 2},  {-1, nullptr, 2}};
    for (const Case& c : cases) {
        const GradeWord word = TreasureRules::gradeWordOf(c.stars);
        if (c.key)
            EXPECT_STREQ(word.key, c.key) << c.stars;
        else
            EXPECT_EQ(word.key, nullptr) << c.stars;
        EXPECT_EQ(word.colour, c.colour) << c.stars;
    }
}

TEST_F(TreasureRulesTest, GemsGoByGradeThenStarsAndEqualOnesKeepTheirOrder) {
    engine::Array* list = engine::Array::create();
    // (grade, stars): 1 (3,1), 2 (5,2), 3 (5,4), 4 (5,2) equal to 2, 5 (3,1) equal to 1.
    const int grades[] = {3, 5, 5, 5, 3};
    const int stars[] = {1, 2, 4, 2, 1};
    std::vector<engine::RefPtr<NewTreasureModel>> held;
    for (int i = 0; i < 5; ++i) {
        held.push_back(gem({.id = i + 1, .grade = grades[i], .stars = stars[i]}));
        list->addObject(held.back().get());
    }
    EXPECT_EQ(idsOf(TreasureRules::sortByJieAndQuality(list, 5)), (std::vector<int>{3, 2, 4, 1, 5}));
    // A count above the list's is cut to it; below 1 gives nothing.
    EXPECT_EQ(idsOf(TreasureRules::sortByJieAndQuality(list, 99)), (std::vector<int>{3, 2, 4, 1, 5}));
    EXPECT_EQ(idsOf(TreasureRules::sortByJieAndQuality(list, 2)), (std::vector<int>{2, 1}));
    EXPECT_EQ(TreasureRules::sortByJieAndQuality(list, 0)->count(), 0u);
    EXPECT_EQ(TreasureRules::sortByJieAndQuality(nullptr, 3)->count(), 0u);
    // The input keeps its order.
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(TreasureRulesTest, GeneralsGoByQualityThenLevel) {
    engine::Array* list = engine::Array::create();
    struct Row {
        int id, type, level;
    };
    // Type 102 has quality 4, 101 quality 2; 7 and 8 are equal.
    const Row rows[] = {{5, 101, 30}, {6, 102, 10}, {7, 101, 40}, {8, 101, 40}, {9, 102, 20}};
    std::vector<engine::RefPtr<NewTreasureModel>> held;
    for (const Row& r : rows) {
        held.push_back(gem({.id = r.id}));
        held.back()->setGeneralType(r.type);
        held.back()->setGeneralLevel(r.level);
        list->addObject(held.back().get());
    }
    EXPECT_EQ(idsOf(TreasureRules::sortByQualityAndLevel(list, 5)), (std::vector<int>{9, 6, 7, 8, 5}));
}

TEST_F(TreasureRulesTest, MergePreviewPairsPropertiesByHundreds) {
    struct Case {
        std::vector<int> first;
        int firstStars;
        std::vector<int> second;
        int secondStars;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // The first has more stars: its three ids, two matched, padded with 0.
        {{101, 205, 310}, 3, {103, 312}, 2, {103, 312, 0}},
        // The second has more: its two ids, each matched with the first's.
        {{101, 205, 310}, 3, {103, 312}, 4, {103, 312}},
        // Equal stars: the first is the base.
        {{150}, 2, {120, 130}, 2, {150}},
        // Only the first partner of the same hundreds counts.
        {{102}, 1, {101, 109}, 1, {102}},
        // No partner at all.
        {{102, 205}, 1, {301}, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        auto a = gem({.id = 1, .type = 7, .stars = c.firstStars, .props = c.first});
        auto b = gem({.id = 2, .type = 7, .stars = c.secondStars, .props = c.second});
        const NewTreasureModel* base = TreasureRules::mergeBase(a.get(), b.get());
        const NewTreasureModel* other = base == a.get() ? b.get() : a.get();
        EXPECT_EQ(TreasureRules::matchedIds(base->propertyIds(), other->propertyIds()), c.expected);
    }
}

TEST_F(TreasureRulesTest, AMergePreviewTakesTheNextTypesRowAndIsMarked) {
    auto a = gem({.id = 40, .type = 7, .grade = 3, .stars = 2});
    auto b = gem({.id = 41, .type = 7, .grade = 3, .stars = 2});
    NewTreasureModel* preview = TreasureRules::mergePreview(a.get(), b.get());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isPreview());
    EXPECT_EQ(preview->getGemType(), 8);
    EXPECT_EQ(preview->getGemGrade(), 4);
    EXPECT_EQ(preview->getGemSort(), 2);
    EXPECT_EQ(preview->getAdvanceNum(), 3);
    EXPECT_EQ(preview->getAddForce(), 11);
    EXPECT_EQ(preview->getAddWit(), 12);
    EXPECT_EQ(preview->getAddLeader(), 13);
    EXPECT_EQ(preview->getAddSpeed(), 14);
    EXPECT_EQ(preview->getGemId(), 42);
    // Everything else stays 0: no stars, no properties from the row.
    EXPECT_EQ(preview->getProNum(), 0);
    EXPECT_EQ(preview->getProId(1), 0);
    // A type without a row: an all-zero preview, which shows nothing.
    auto c = gem({.id = 1, .type = 30});
    NewTreasureModel* none = TreasureRules::mergePreview(c.get(), c.get());
    EXPECT_EQ(none->getGemSort(), 0);
    EXPECT_EQ(none->getGemType(), 0);
    EXPECT_EQ(TreasureRules::mergePreview(a.get(), nullptr), nullptr);
}

TEST_F(TreasureRulesTest, ARefiningPreviewKeepsTheMainGemsValues) {
    auto main = gem({.id = 70, .type = 5, .grade = 4, .sort = 2, .stars = 1, .props = {102, 205}});
    main->setAddWit(9);
    main->setAdvanceNum(2);
    auto material = gem({.id = 90, .type = 9, .grade = 6, .stars = 8, .props = {108, 301}});
    NewTreasureModel* preview = TreasureRules::refinePreview(main.get(), material.get());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isPreview());
    EXPECT_EQ(preview->getGemType(), 5);
    EXPECT_EQ(preview->getGemGrade(), 4);
    EXPECT_EQ(preview->getGemSort(), 2);
    EXPECT_EQ(preview->getAddWit(), 9);
    EXPECT_EQ(preview->getAdvanceNum(), 2);
    EXPECT_EQ(preview->getGemId(), 91);
    // The main gem stays the base though the material has more stars.
    EXPECT_EQ(TreasureRules::matchedIds(main->propertyIds(), material->propertyIds()),
              (std::vector<int>{108, 0}));
}

TEST_F(TreasureRulesTest, CostsComeFromTheEntryOfTheGradeAndCurrency) {
    engine::Dictionary* table =
        costTable({{"2", "3", "40"}, {"3", "8", "500"}, {"4", "3", "70"}, {"04", "8", "90"}});
    EXPECT_EQ(TreasureRules::costOf(table, 3, TreasureRules::kScoinKind), 500);
    // Grade 2 has a copper entry only: no Scoin cost.
    EXPECT_EQ(TreasureRules::costOf(table, 2, TreasureRules::kScoinKind), 0);
    EXPECT_EQ(TreasureRules::costOf(table, 2, TreasureRules::kCopperKind), 40);
    EXPECT_EQ(TreasureRules::costOf(table, 9, TreasureRules::kCopperKind), 0);
    // Two keys of one grade: the first of the currency wanted.
    EXPECT_EQ(TreasureRules::costOf(table, 4, TreasureRules::kCopperKind), 70);
    EXPECT_EQ(TreasureRules::costOf(table, 4, TreasureRules::kScoinKind), 90);
    EXPECT_EQ(TreasureRules::costOf(nullptr, 3, TreasureRules::kScoinKind), 0);
    // Entries that are not pairs of numbers are skipped.
    engine::Dictionary* odd = engine::Dictionary::create();
    odd->setObject(engine::String::create("8"), "3");
    engine::Array* one = engine::Array::create();
    one->addObject(engine::String::create("8"));
    odd->setObject(one, "3");
    EXPECT_EQ(TreasureRules::costOf(odd, 3, TreasureRules::kScoinKind), 0);

    goods()->setNewTreasureSaleDic(table, "RefinedCost");
    goods()->setNewTreasureSaleDic(table, "SaleCost");
    EXPECT_EQ(TreasureRules::refineCost(4), 90);
    EXPECT_EQ(TreasureRules::salePrice(4), 70);
}

TEST_F(TreasureRulesTest, TheBagsChoiceRules) {
    using R = TreasureRules;
    struct Case {
        int mode;
        GemSpec record;
        bool hasOther;
        GemSpec other;
        const char* refusal; // null: accepted
    };
    const Case cases[] = {
        // Synthesis: the other material empty accepts any gem of grade 9 or less.
        {R::kModeSecond, {.type = 3, .grade = 9}, false, {}, nullptr},
        {R::kModeFirst, {.type = 3, .grade = 10}, false, {}, "TresureMaxGrade"},
        {R::kModeSecond, {.type = 3, .grade = 10}, false, {}, "TresureMaxGrade"},
        {R::kModeFirst,
         {.type = 3, .grade = 4, .sort = 1},
         true,
         {.type = 3, .grade = 4, .sort = 1},
         nullptr},
        {R::kModeFirst,
         {.type = 3, .grade = 4, .sort = 1},
         true,
         {.type = 4, .grade = 4, .sort = 1},
         "MaterialNoMeet"},
        {R::kModeFirst,
         {.type = 3, .grade = 4, .sort = 1},
         true,
         {.type = 3, .grade = 5, .sort = 1},
         "MaterialNoMeet"},
        {R::kModeSecond,
         {.type = 3, .grade = 4, .sort = 1},
         true,
         {.type = 3, .grade = 4, .sort = 2},
         "MaterialNoMeet"},
        // Refining main gem: grade 10 is fine, grade 1 is not.
        {R::kModeMain, {.type = 3, .grade = 10}, false, {}, nullptr},
        {R::kModeMain, {.type = 3, .grade = 1}, false, {}, "twoRefined"},
        // Refining material against the main gem's grade band.
        {R::kModeMaterial, {.type = 3, .grade = 1}, true, {.type = 6, .grade = 5}, "noMeetRefined"},
        {R::kModeMaterial, {.type = 3, .grade = 2}, true, {.type = 6, .grade = 5}, nullptr},
        {R::kModeMaterial, {.type = 3, .grade = 1}, true, {.type = 6, .grade = 3}, nullptr},
        {R::kModeMaterial, {.type = 3, .grade = 2}, true, {.type = 6, .grade = 7}, "noMeetRefined"},
        {R::kModeMaterial, {.type = 3, .grade = 3}, true, {.type = 6, .grade = 7}, nullptr},
        {R::kModeMaterial, {.type = 3, .grade = 9}, true, {.type = 6, .grade = 1}, "noMeetRefined"},
        // No main gem yet: the material is taken (the bag then makes it the main gem).
        {R::kModeMaterial, {.type = 3, .grade = 1}, false, {}, nullptr},
        // A placeholder or no gem is never taken.
        {R::kModeFirst, {.type = -1, .grade = 2}, false, {}, ""},
    };
    int row = 0;
    for (const Case& c : cases) {
        auto record = gem(c.record);
        auto other = gem(c.other);
        const char* why = "unset";
        const bool ok = R::materialMeets(record.get(), c.mode, c.hasOther ? other.get() : nullptr, &why);
        EXPECT_EQ(ok, c.refusal == nullptr) << "row " << row;
        if (c.refusal)
            EXPECT_STREQ(why, c.refusal) << "row " << row;
        else
            EXPECT_EQ(why, nullptr) << "row " << row;
        ++row;
    }
}

} // namespace
