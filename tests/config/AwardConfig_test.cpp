/*
 * Checks how GoodsConfig turns an award class and a type into one AwardConfig with its name,
 * quality, colour and picture paths. The expected results stand in two tables, one for items the
 * fixture knows and one for items without a row, and check() compares them field by field. The
 * remaining tests cover classes that ignore the type or share a rule, and the way from a quality
 * colour to a real colour through the style sheet.
 */
#include "config/AwardConfig.h"
#include "config/ConfigTest.h"
#include "config/GoodsConfig.h"

namespace {
// One expected award. `colour` is a style sheet key and not a colour: 1000 plus the quality for
// the known classes, so quality 3 gives 1003, and 28 for an award of no known class. `noFrame` is
// filled only for classes 3, 7 and 8.
struct AwardCase {
    int awardClass;
    int type;
    const char* name;
    int quality;
    int colour;
    const char* icon;
    const char* frame;
    const char* selected;
    const char* noFrame;
};

// The fixture: equipment 101 quality 3, goods 202 quality 2, war book 301 quality 4, gem 5 quality 4 with
// icon 12, general 25 quality 5, buff 12 with sale icon 8.
const AwardCase kCases[] = {
    {0, 42, "", 3, 1003, "1024_768/logo/goods/props_0.jpg", "e_BlueUnselected.png", "e_BlueSelected.png", ""},
    {1, 101, "Sword", 3, 1003, "1024_768/logo/equip/equip_101.jpg", "e_BlueUnselected.png",
     "e_BlueSelected.png", ""},
    {2, 202, "Herb", 2, 1002, "1024_768/logo/goods/props_202.jpg", "e_GreenUnselected.png",
     "e_GreeenSelected.png", ""},
    {3, 1, "Gold", 5, 1005, "1024_768/logo/coin/coin1.jpg", "e_OrangeUnselected.png", "e_OrangeSelected.png",
     "1024_768/logo/award/res_1.png"},
    {3, 3, "Copper", 2, 1002, "1024_768/logo/coin/coin3.jpg", "e_GreenUnselected.png", "e_GreeenSelected.png",
     "1024_768/logo/award/res_3.png"},
    {3, 9, "", 1, 1001, "1024_768/logo/coin/coin9.jpg", "e_LightUnselected.png", "e_LightSelected.png",
     "1024_768/logo/award/res_9.png"},
    {4, 301, "Art of War", 4, 1004, "1024_768/logo/goods/warbook_301.jpg", "e_PurpleUnselected.png",
     "e_PurpleSelected.png", ""},
    {5, 5, "Ruby", 4, 1004, "1024_768/logo/goods/treasure_12.jpg", "e_PurpleUnselected.png",
     "e_PurpleSelected.png", ""},
    {6, 2503, "Zhao Yun shard", 5, 1005, "1024_768/logo/fragment/fragment2503.jpg", "e_OrangeUnselected.png",
     "e_OrangeSelected.png", ""},
    {7, 1, "Bounty", 3, 1003, "1024_768/logo/awardIcon/award_7.png", "e_BlueUnselected.png",
     "e_BlueSelected.png", "1024_768/logo/award/award_7.png"},
    {8, 1, "Chest", 3, 1003, "1024_768/logo/awardIcon/award_8.png", "e_BlueUnselected.png",
     "e_BlueSelected.png", "1024_768/logo/award/award_8.png"},
    {9, 12, "Sealed book", 1, 1001, "1024_768/logo/goods/sealedBook12_4.jpg", "e_LightUnselected.png",
     "e_LightSelected.png", ""},
    {10, 5, "Ruby", 4, 1004, "1024_768/logo/goods/treasure_12.jpg", "e_PurpleUnselected.png",
     "e_PurpleSelected.png", ""},
    {11, 12, "Guard", 3, 1003, "legionTech_8.png", "e_BlueUnselected.png", "e_BlueSelected.png", ""},
    {12, 1, "", 1, 28, "", "", "", ""},
    {-1, 1, "", 1, 28, "", "", "", ""},
};

// Rows the item's table lacks: quality 1, light frames, no icon made from a row.
const AwardCase kMissingRows[] = {
    {1, 555, "", 1, 1001, "1024_768/logo/equip/equip_555.jpg", "e_LightUnselected.png", "e_LightSelected.png",
     ""},
    {2, 555, "goodsName555", 1, 1001, "1024_768/logo/goods/props_555.jpg", "e_LightUnselected.png",
     "e_LightSelected.png", ""},
    {4, 555, "WarBookName_555", 1, 1001, "1024_768/logo/goods/warbook_555.jpg", "e_LightUnselected.png",
     "e_LightSelected.png", ""},
    {5, 555, "GemName_555", 1, 1001, "", "e_LightUnselected.png", "e_LightSelected.png", ""},
    {6, 9901, "g_99", 1, 1001, "1024_768/logo/fragment/fragment9901.jpg", "e_LightUnselected.png",
     "e_LightSelected.png", ""},
    {10, 555, "GemName_555", 1, 1001, "", "e_LightUnselected.png", "e_LightSelected.png", ""},
    {11, 555, "", 3, 1003, "", "e_BlueUnselected.png", "e_BlueSelected.png", ""},
};
} // namespace

class AwardConfigTest : public ConfigTest {
protected:
    void check(const AwardCase& c) {
        // A failed ASSERT leaves only check(), so the loops that call it go on to the next row.
        AwardConfig* award = goods()->getAwardConfigByClassAndType(c.awardClass, c.type);
        ASSERT_NE(award, nullptr);
        const std::string where = std::to_string(c.awardClass) + "/" + std::to_string(c.type);
        // Compares only as many characters as the row's name has, so a row may give just the
        // beginning of a name, and an empty name accepts whatever comes back.
        EXPECT_EQ(award->getAwardName().substr(0, std::string(c.name).size()), c.name) << where;
        EXPECT_EQ(award->getAwardQuality(), c.quality) << where;
        EXPECT_EQ(award->getAwardQualityColor(), c.colour) << where;
        EXPECT_EQ(award->getAwardIconPath(), c.icon) << where;
        EXPECT_EQ(award->getAwardBgFrameName(), c.frame) << where;
        EXPECT_EQ(award->getAwardselectedBg(), c.selected) << where;
        EXPECT_EQ(award->getAwardNoKuanPath(), c.noFrame) << where;
    }
};

// The type leads to the picture in different ways. A shard's type divided by 100 is the general:
// 2503 gives general 25 and so quality 5. Gem 5 is drawn with its icon number, treasure_12, and
// buff 12 with its sale icon, legionTech_8. Classes 12 and -1 lie outside 0 to 11 and give the
// default award.
TEST_F(AwardConfigTest, EveryAwardClass) {
    engine::LogCapture log;
    for (const AwardCase& c : kCases)
        check(c);
    // A coin type the language table has no name for is named nothing, never by its key.
    EXPECT_EQ(goods()->getAwardConfigByClassAndType(3, 9)->getAwardName(), "");
}

// A path built from the type alone is still filled in, as in equip_555, while gems and buffs,
// whose icon number comes from the row, get an empty one. Shard 9901 falls back to the name of
// general 99. Class 11 keeps its quality of 3 even without a row.
TEST_F(AwardConfigTest, MissingRowsGiveASafeEmptyItem) {
    engine::LogCapture log;
    for (const AwardCase& c : kMissingRows)
        check(c);
}

TEST_F(AwardConfigTest, ClassesThatIgnoreTheTypeOrShareOneRule) {
    GoodsConfig* g = goods();
    // The objects are compared by value, because two calls give two separate objects; the last
    // line of this test checks just that.
    EXPECT_TRUE(*g->getAwardConfigByClassAndType(7, 1) == *g->getAwardConfigByClassAndType(7, 99));
    EXPECT_TRUE(*g->getAwardConfigByClassAndType(8, 2) == *g->getAwardConfigByClassAndType(8, 3));
    // Classes 5 and 10 both stand for gems and must describe the same type identically.
    EXPECT_TRUE(*g->getAwardConfigByClassAndType(5, 6) == *g->getAwardConfigByClassAndType(10, 6));
    EXPECT_TRUE(*g->getAwardConfigByClassAndType(0, 1) == *g->getAwardConfigByClassAndType(0, 77));
    EXPECT_NE(g->getAwardConfigByClassAndType(1, 101), g->getAwardConfigByClassAndType(1, 101));
}

TEST_F(AwardConfigTest, QualityColourReadsTheStyleSheet) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(3, 1);
    // Gold has quality 5, so its key is 1005, which the style sheet resolves to this colour.
    EXPECT_EQ(award->getAwardQualityCCColor3B(), engine::Color3B(255, 243, 140));
    AwardConfig* fresh = AwardConfig::create();
    EXPECT_EQ(fresh->getAwardQuality(), 1);
    // A new award has quality 1 but key 28, not 1001. Quality 1 alone therefore does not tell
    // which colour is used.
    EXPECT_EQ(fresh->getAwardQualityColor(), 28);
    EXPECT_EQ(fresh->getAwardQualityCCColor3B(), engine::Color3B(154, 240, 255));
}
