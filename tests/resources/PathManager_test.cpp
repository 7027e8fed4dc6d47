/*
 * Compares the strings built by the path getters with literal values, without writing any resource
 * file. The tables call the getters while they are being built and copy the results, and a loop
 * then checks the rows by name. Item frame names are checked through two classes that must agree.
 * Results handed out as C strings stay valid only until the autorelease pool is drained, which the
 * fixture does after each test.
 */
#include "engine/Object.h"
#include "inventory/BackPackController.h"
#include "resources/PathManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Needs no resource fixture, since the getters tested here only build names.
struct PathManagerTest : ::testing::Test {
    PathManager& pm = *Singleton<PathManager>::instance();
    // Releases what the getters left in the autorelease pool, so nothing piles up from test to
    // test. No C string result may be used after this point.
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

// The result is copied into a std::string, so a row does not depend on how long the getter's own
// buffer lives.
struct PathCase {
    const char* name;
    std::string got;
    const char* want;
};

// Getters with a fixed name or a simple number pattern. Numbers are not range-checked here: -1 and
// -2 go into the name with their sign.
TEST_F(PathManagerTest, FixedAndPatternPaths) {
    // Some arguments do not appear as given. Sealed book 3 with a second value of 0 gives the same
    // picture as with 4. The 99 of the science path and the 7 of the decoration leave no trace in
    // the result. Skill book 5 becomes 1005, and soldier 7 is padded to "007" while 1234 stays
    // whole. An empty list name gives the bare directory.
    const PathCase cases[] = {
        {"common cfg", pm.getCommonCfgFile(), "1024_768/config/city/commonCfg.plist"},
        {"common train cfg", pm.getCommonTrainCfgFile(), "1024_768/config/city/commonCfg.plist"},
        {"language", pm.getLanguageFile(), "1024_768/language/language.plist"},
        {"config dir", pm.getConfigFilePath(), "1024_768/config/city/"},
        {"layout dir", pm.getCCBIFilePath(), "1024_768/CCB960_640/"},
        {"icons", pm.getIconsFile(), "1024_768/skin1024_768/icon.plist"},
        {"plist icon", pm.getPListFilePath("icon.plist"), "1024_768/skin1024_768/icon.plist"},
        {"plist empty", pm.getPListFilePath(""), "1024_768/skin1024_768/"},
        {"sealed 0", pm.getSealedBookFilePath(3, 0), "1024_768/logo/goods/sealedBook3_4.jpg"},
        {"sealed 4", pm.getSealedBookFilePath(3, 4), "1024_768/logo/goods/sealedBook3_4.jpg"},
        {"science", pm.getBarrcksSciencePath(12, 99), "1024_768/BarracksScience/BarracksNewScience_12.jpg"},
        {"decoration", pm.getBuildingDecoration(7), "1024_768/skin1024_768/build_Movie.plist"},
        {"goods -1", pm.getGoodsFilePath(-1), "1024_768/logo/goods/props_-1.jpg"},
        {"soldier 7", pm.getSoldiersPlist(7), "1024_768/battle/army/soldier/B_007_ALL.plist"},
        {"soldier 1234", pm.getSoldiersPlist(1234), "1024_768/battle/army/soldier/B_1234_ALL.plist"},
        {"sealed skill", pm.getSealedBookSkillFilePath(5), "1024_768/skill/s-1005.jpg"},
        {"achievement", pm.getAchievementFile("3"), "1024_768/logo/achievement/achievement_3.jpg"},
        {"creating", pm.getCreatingFile(-2), "1024_768/build/createBuilding/creating-2.png"},
        {"block", pm.getBlockFile(true), "block1.png"},
        {"advance", pm.getAdvanceIcon(3), "advance3.png"},
        {"legion logo", pm.getLegionLogoByLegionId(12), "legionTech_12.png"},
        {"big quality", pm.getGeneralBigQualityLogo(5), "star_5.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

// Catalogue entries no screen reads yet: still the documented paths, with the resource prefix on files
// and none on sprite-frame names.
TEST_F(PathManagerTest, CatalogueEntriesWithoutReaders) {
    // Several getters return something other than their names suggest: getCostSkillPoint gives the
    // path of a configuration list and getGoodLuck that of a picture. The coin, forage, ingot and
    // small quality entries are frame names, to be looked up in a loaded sheet and not opened as
    // files.
    const PathCase cases[] = {
        {"skill cost", pm.getCostSkillPoint(), "1024_768/config/battle/tb_cfg_skill_opt.plist"},
        {"vip privilege", pm.getVipPrivilegeConfig(), "1024_768/config/city/vipPrivilege.plist"},
        {"decoration arrange", pm.getBuildingDecorationArrange(),
         "1024_768/config/city/BuildingDecorationArrange.plist"},
        {"player exp", pm.getPlayerExpFile(), "1024_768/config/city/tb_cfg_exp_level.plist"},
        {"wall", pm.getWallPositionCfg(), "1024_768/config/city/wallPos.plist"},
        {"create build dir", pm.getCreateBuildImgPath(), "1024_768/build/createBuilding/"},
        {"famous square", pm.getFamousGeneralSquareFragment(),
         "1024_768/skin1024_768/FamousGeneralSquare.plist"},
        {"lottery icons", pm.getOLIconFile(), "1024_768/skin1024_768/LotteryOL.plist"},
        {"other effect", pm.getAnimationFile(), "1024_768/skin1024_768/OtherEffect.plist"},
        {"roll numbers", pm.getGoodLuck(), "1024_768/common/RollNum.png"},
        {"new index", pm.getNewIndexFilePath("guide.plist"), "1024_768/skin1024_768/guide.plist"},
        {"barracks", pm.getBarracksFilePath("b.png"), "1024_768/build/barracks/b.png"},
        {"academy", pm.getAcademyFilePath("a.png"), "1024_768/build/academy/a.png"},
        {"upgrading 3", pm.getUpgradingFile(3), "1024_768/build/building/upgrading3.png"},
        {"instrument 12", pm.getInstrumentFile(12), "1024_768/build/wario/instrument12.png"},
        {"instrument -1", pm.getInstrumentFile(-1), "1024_768/build/wario/instrument-1.png"},
        {"circle icon", pm.getPlayerCircleIconFile(4), "1024_768/logo/player/playerLogo_4.png"},
        {"embattle soldier", pm.getEmbattleSoldierPng(21), "1024_768/logo/embattlesoldier/B_21.png"},
        {"coin frame", pm.getCoinSpriteFrameName(), "Reward_Coins.png"},
        {"forage frame", pm.getJunZiSpriteFrameName(), "Reward_Forage.png"},
        {"ingot frame", pm.getGoldSpriteFrameName(), "Reward_Ingot.png"},
        {"small quality", pm.getGeneralSmallQualityLogo(3), "fiveLvSmall3.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

// Qualities 1 to 6 have frames. Anything outside, such as 0, 7 or -1, gives an empty name instead
// of a default frame, so a caller has to expect one.
TEST_F(PathManagerTest, ItemFramesByQuality) {
    // The names are compared letter by letter, so the spelling and capitals here must stay the
    // same as those the getters return.
    const struct {
        int quality;
        const char* unselected;
        const char* selected;
    } cases[] = {
        {0, "", ""},
        {1, "e_LightUnselected.png", "e_LightSelected.png"},
        {2, "e_GreenUnselected.png", "e_GreeenSelected.png"},
        {3, "e_BlueUnselected.png", "e_BlueSelected.png"},
        {4, "e_PurpleUnselected.png", "e_PurpleSelected.png"},
        {5, "e_OrangeUnselected.png", "e_OrangeSelected.png"},
        {6, "e_RedUnSelected.png", "e_RedSelected.png"},
        {7, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        // PathManager and BackPackController both offer these lookups. Each row runs through both,
        // so a change to one alone fails here.
        EXPECT_EQ(PathManager::getPropQualityUnselected(c.quality), c.unselected) << c.quality;
        EXPECT_EQ(PathManager::getPropQualityselected(c.quality), c.selected) << c.quality;
        EXPECT_EQ(BackPackController::getPropQualityUnselected(c.quality), c.unselected) << c.quality;
        EXPECT_EQ(BackPackController::getPropQualityselected(c.quality), c.selected) << c.quality;
    }
}

// Two results are held at the same time, as a caller does when it passes both to one function. A
// getter that reused a single static buffer would make the first string read like the second.
TEST_F(PathManagerTest, CStringResultsLiveUntilTheFrameEnds) {
    const char* a = pm.getGoodsFilePath(10);
    const char* b = pm.getGoodsFilePath(11);
    EXPECT_STREQ(a, "1024_768/logo/goods/props_10.jpg");
    EXPECT_STREQ(b, "1024_768/logo/goods/props_11.jpg");
    // Compares the addresses, not the text: the two results must lie in separate storage.
    EXPECT_NE(a, b);
}

} // namespace
