// Level bands and computed paths, the pictures found through a configuration row, and the check of names
// from data before they go into a path.
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "resources/TextsTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A sheet with one frame, its texture beside it (the list's name with ".png").
std::string sheet(const std::string& frame) {
    // The frame name goes into the XML as it stands, without escaping, so it must hold no markup
    // characters. The frame covers the whole 4x4 area from the origin, unrotated and without
    // offset, which matches the picture that writeSheet puts beside the list.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>" +
           frame +
           "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>"
           "<key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string></dict></dict>"
           "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>\n";
}
} // namespace

// Fixture for the path tests that need files on disk. It adds a sheet writer to the text fixture
// and clears the shared frame cache after each test, so a test that expects a frame in the cache
// has to load it itself.
class PathBandsTest : public TextsTest {
protected:
    // The shared instance, not a fresh one per test: whatever it keeps between calls is also there
    // for the next test.
    PathManager& pm = *Singleton<PathManager>::instance();

    // A loadable sheet under "1024_768/": relative is the list's path without ".plist".
    void writeSheet(const std::string& relative, const std::string& frame) {
        // The list and its picture must share the same stem, because the sheet has no texture name
        // in its metadata and the picture is looked for beside the list.
        writeResource(relative + ".plist", sheet(frame));
        // The 4x4 size has to agree with the frame rectangle written by sheet().
        const testsupport::Bytes png = testsupport::encodePng(testsupport::patternRgba(4, 4), 4, 4);
        // Built from both iterators, so that zero bytes within the encoded picture are kept; a C
        // string would stop at the first one.
        writeResource(relative + ".png", std::string(png.begin(), png.end()));
    }
    void TearDown() override {
        // The frame cache outlives a test. Without the purge, a frame such as "button.png" could
        // be found by a later test although its sheet was never loaded there.
        engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
        TextsTest::TearDown();
    }
};

namespace {
// One row gives the two arguments in the order calculateBuildLv takes them, level first, then the
// band it must return.
struct BandCase {
    int level;
    int type;
    int band;
};
} // namespace

// Levels up to 10 give band 1, 11 to 20 band 2 and 21 upwards band 3; zero and negative levels
// fall into band 1 too. At level 30 the types 501, 505 and 516 stay in band 1, while their
// neighbours 500 and 517 give 3, which pins both ends of the single-band range.
TEST_F(PathBandsTest, BuildingBandBoundaries) {
    const BandCase cases[] = {
        {10, 1, 1},   {11, 1, 2},   {20, 1, 2},   {21, 1, 3},   {0, 1, 1},    {-5, 1, 1},
        {30, 505, 1}, {30, 501, 1}, {30, 516, 1}, {30, 500, 3}, {30, 517, 3}, {15, 19, 2},
    };
    for (const BandCase& c : cases)
        EXPECT_EQ(pm.calculateBuildLv(c.level, c.type), c.band) << c.level << " type " << c.type;
}

// From 2 to 10 the band is half the level, rounded down: 5 gives 2 is wrong by that rule, so the
// table pairs must be read as listed.
TEST_F(PathBandsTest, SoldierBandBoundaries) {
    // The two arrays are matched by index and the loop takes its length from this one, so a level
    // added here needs its band at the same place below.
    const int levels[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, -4};
    const int bands[] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 1, 1, 1, 1};
    for (std::size_t i = 0; i < std::size(levels); ++i)
        EXPECT_EQ(pm.getFtResourcesLevel(levels[i]), bands[i]) << levels[i];
}

namespace {
// Both strings are owned copies. The getters run while the table is being built, so a row keeps
// its result whatever the calls in later rows do.
struct PathCase {
    const char* name;
    std::string got;
    std::string want;
};
} // namespace

// The building getters take the type first and the level second, whatever their names suggest: (3,
// 15) is type 3 at level 15, which lies in band 2 and ends in "building3_2". Type 505 at level 30
// ends in "_1", by the single-band range checked above.
TEST_F(PathBandsTest, BandedPictures) {
    // Soldiers carry a band from 201 on: level 5 gives "_3", level 12 falls back to "_1", and 200
    // has none. Traps carry one below 300 as well, and from 300 a fixed "_1" even at level 9.
    // Creation frames have the "C" prefix for 2 and 8 but not for 3. Emoticon numbers are padded
    // to two digits and skill effects to three, so 7 becomes "007" while 499999 stays whole.
    const PathCase cases[] = {
        {"building sheet", pm.getBuildPlistByLvAndType(3, 15), "1024_768/build/building/building3_2.plist"},
        {"building frame", pm.getBuildingFile(3, 15), "building3_2.png"},
        {"building frame, single-band type", pm.getBuildingFile(505, 30), "building505_1.png"},
        {"building logo", pm.getBuildingLogoFile(4, 21), "1024_768/buildLogo/buildLogo4_3.jpg"},
        {"creation frame 2", pm.getCreateBuildFile(2), "Cbuilding2_1.png"},
        {"creation frame 8", pm.getCreateBuildFile(8), "Cbuilding8_1.png"},
        {"creation frame 3", pm.getCreateBuildFile(3), "building3_1.png"},
        {"creation sheet 2", pm.getCreateBuildPlistByLvAndType(2),
         "1024_768/build/building/Cbuilding2_1.plist"},
        {"creation sheet 3", pm.getCreateBuildPlistByLvAndType(3),
         "1024_768/build/building/building3_1.plist"},
        {"wall", pm.getWallFile(15), "1024_768/skin1024_768/wall2.plist"},
        {"wall low", pm.getWallFile(1), "1024_768/skin1024_768/wall1.plist"},
        {"wall 1", pm.getWallFile1(3), "1024_768/skin1024_768/wall3_1.plist"},
        {"wall 2", pm.getWallFile2(3), "1024_768/skin1024_768/wall3_2.plist"},
        {"soldier below 201", pm.getSoldierIconPath(200, 5, false), "1024_768/soldier/soldier200.jpg"},
        {"soldier 201", pm.getSoldierIconPath(201, 5, false), "1024_768/soldier/soldier201_3.jpg"},
        {"soldier grey", pm.getSoldierIconPath(201, 12, true), "1024_768/soldier/soldier201_1_gray.jpg"},
        {"soldier grey below 201", pm.getSoldierIconPath(150, 9, true),
         "1024_768/soldier/soldier150_gray.jpg"},
        {"soldier logo", pm.getSoldierLogoPath(201, 5, false), "1024_768/soldier/soldier201_3.jpg"},
        {"defence grey", pm.getInterIconPath(150, 9, true), "1024_768/soldier/inter150_gray.png"},
        {"defence banded", pm.getInterIconPath(210, 9, false), "1024_768/soldier/inter210_5.png"},
        {"trap below 300 has a band", pm.getTrapIconPath(150, 4, false), "1024_768/soldier/soldier150_2.jpg"},
        {"trap 299", pm.getTrapIconPath(299, 10, true), "1024_768/soldier/soldier299_5_gray.jpg"},
        {"trap 300", pm.getTrapIconPath(300, 9, true), "1024_768/soldier/trap300_1_gray.jpg"},
        {"trap one argument", pm.getTrapIconPath(3), "1024_768/soldier/trap_icon_3.png"},
        {"emoticon 0", pm.getExpressionsFile(0), "chatExp00.png"},
        {"emoticon 9", pm.getExpressionsFile(9), "chatExp09.png"},
        {"emoticon 10", pm.getExpressionsFile(10), "chatExp10.png"},
        {"skill effect 7", pm.getBattleSkillNameEff(7),
         "1024_768/battle/skill_trigger_effect/Tskill_007.png"},
        {"skill effect 499999", pm.getBattleSkillNameEff(499999),
         "1024_768/battle/skill_trigger_effect/Tskill_499999.png"},
        {"skill effect 500000", pm.getBattleSkillNameEff(500000),
         "1024_768/battle/skill_trigger_effect/Tskill_500000.png"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run names each wrong row.
    for (const PathCase& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

// Pictures whose names come from a general's row. In the row for 101 the second value, 5, goes
// into the logo, head and recruit names, the model id "J_001" into the whole image and the sheets,
// and the fourth value, 4, into the quality star.
TEST_F(PathBandsTest, PicturesThroughTheGeneralRow) {
    // The second row has a four-digit number, to show that padding to three digits lengthens 5 to
    // "005" but never shortens 1234.
    writeGenerals({{101, 5, "J_001", 4, 1, 1, 1}, {102, 1234, "J_002", 2, 1, 1, 1}});
    // Action 1 gives the "_S" sheet and leaves the direction out; 2 and 3 give "_W_" and "_A_"
    // followed by the direction. For another action the general is known but no file is, so the
    // bare resource prefix "1024_768/" comes back, not an empty string.
    const PathCase cases[] = {
        {"talk logo pads", pm.getGeneralTalkLogo(101), "1024_768/logo/generalTalkLogo/J_005.png"},
        {"talk logo four digits", pm.getGeneralTalkLogo(102), "1024_768/logo/generalTalkLogo/J_1234.png"},
        {"embattle body", pm.getGeneralEmbattlebodyName(101), "1024_768/logo/embattlegeneral/N_5.png"},
        {"npc head", pm.getNPCHeadURL(101), "1024_768/npcHead/npc_5_icon.png"},
        {"recruit", pm.getGeneralRecruitFile(101), "1024_768/generalrecruit/recruit_5.jpg"},
        {"whole image", pm.getGeneralWholeImageName(101), "1024_768/generalwhole/J_001.png"},
        {"quality star", pm.getGeneralBigQualityLogoByType(101), "star_4.png"},
        {"square head", pm.getGeneralLogoFile(101, false), "1024_768/generalhead/ghead_5.jpg"},
        {"square head grey", pm.getGeneralLogoFile(101, true), "1024_768/generalhead/ghead_5_gray.jpg"},
        {"round head", pm.getGeneralCicleLogoFile(101, 0), "1024_768/generalhead/rhead_5.png"},
        {"round head grey", pm.getGeneralCicleLogoFile(101, 2), "1024_768/generalhead/rhead_5_gray.png"},
        {"stand sheet", pm.getGeneralResPlist(101, 1, 4), "1024_768/army/J_/J_001/J_001_S.plist"},
        {"walk sheet", pm.getGeneralResPlist(101, 2, 4), "1024_768/army/J_/J_001/J_001_W_4.plist"},
        {"attack sheet", pm.getGeneralResPlist(101, 3, 6), "1024_768/army/J_/J_001/J_001_A_6.plist"},
        {"unknown action", pm.getGeneralResPlist(101, 0, 4), "1024_768/"},
        {"walk texture stem", pm.getGeneralResPng(101, 2, 1), "1024_768/army/J_/J_001/J_001_W_1"},
        {"attack texture", pm.getGeneralResCcz(101, 3, 2), "1024_768/army/J_/J_001/J_001_A_2.pvr.ccz"},
        {"texture of an unknown action", pm.getGeneralResCcz(101, 4, 2), "1024_768/"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

// With no row for the type the result is empty, without even the resource prefix. This differs
// from an unknown action of a known general.
TEST_F(PathBandsTest, GeneralMissingFromTheTableGivesNoPath) {
    writeGenerals({{101, 5, "J_001", 4, 1, 1, 1}});
    // The capture has to exist before the first call, as the count below covers all six getters.
    engine::LogCapture capture;
    EXPECT_EQ(pm.getGeneralTalkLogo(7), "");
    EXPECT_EQ(pm.getGeneralWholeImageName(7), "");
    EXPECT_EQ(pm.getGeneralLogoFile(7, true), "");
    EXPECT_EQ(pm.getGeneralResPlist(7, 1, 1), "");
    EXPECT_EQ(pm.getGeneralStandPlist(7), "");
    EXPECT_EQ(pm.getGeneralBigQualityLogoByType(7), "");
    // Six calls, six messages: a getter that logged twice or kept silent would change the count.
    EXPECT_EQ(capture.count("no general of type 7"), 6);
}

// A model id becomes both a directory and a file name, so one with separators, dots or spaces
// could lead the path elsewhere. Such ids are refused where the path is built, even though the row
// itself was found.
TEST_F(PathBandsTest, ModelIdsFromDataMustBeSafeNames) {
    const std::string longName(33, 'a');
    // The first four ids each break one rule: path separators and dots, a space, 33 characters,
    // and no characters. The last has 32, the longest that is accepted.
    writeGenerals({{101, 5, "../../etc/passwd", 1, 1, 1, 1},
                   {102, 6, "J 001", 1, 1, 1, 1},
                   {103, 7, longName, 1, 1, 1, 1},
                   {104, 8, "", 1, 1, 1, 1},
                   {105, 9, std::string(32, 'b'), 1, 1, 1, 1}});
    engine::LogCapture capture;
    for (int type : {101, 102, 103, 104}) {
        EXPECT_EQ(pm.getGeneralWholeImageName(type), "") << type;
        EXPECT_EQ(pm.getGeneralResPlist(type, 2, 1), "") << type;
        EXPECT_EQ(pm.getGeneralStandPlist(static_cast<unsigned int>(type)), "") << type;
    }
    // Four bad ids through three getters make 12 refusals, one message for each call.
    EXPECT_EQ(capture.count("refused a name"), 12);
    // The accepted id proves that the table was read, so the empty results above come from the
    // name check and not from missing rows.
    EXPECT_EQ(pm.getGeneralWholeImageName(105), "1024_768/generalwhole/" + std::string(32, 'b') + ".png");
}

// The icon text of the row is placed between "skill_" and ".jpg", so it passes the same name check
// as a model id.
TEST_F(PathBandsTest, SkillIconFromTheSkillRow) {
    // Row 1 is usable, row 2 tries to climb out of the directory, and row 3 exists with an empty
    // icon, which is refused like a bad one.
    writeResource("config/battle/tb_cfg_skill.plist",
                  plist(dict("1", text("SkillIcon", "fire_01")) + dict("2", text("SkillIcon", "a/../b")) +
                        dict("3", text("SkillIcon", ""))));
    EXPECT_EQ(pm.getSkillIconUrl(1), "1024_768/skill/skill_fire_01.jpg");
    engine::LogCapture capture;
    EXPECT_EQ(pm.getSkillIconUrl(2), "");
    EXPECT_EQ(pm.getSkillIconUrl(3), "");
    EXPECT_EQ(capture.count("refused a name"), 2);
}

namespace {
// The name is a std::string and not a C string, because one case holds a zero byte in its middle.
struct NameCase {
    std::string name;
    bool safe;
};
} // namespace

// A name passes either as 1 to 32 letters, digits and underscores, or as an integer with at most
// one leading minus. So "-12" passes, while "-", "--1" and "a-b" do not.
TEST_F(PathBandsTest, SafePathNames) {
    // Nineteen nines exceed the largest signed 64-bit value, 9223372036854775807, and still pass.
    // The explicit length 3 for the zero-byte case matters: without it the string would end after
    // "a", which is a good name.
    const std::vector<NameCase> cases = {
        {"12", true},
        {"-12", true},
        {"0", true},
        {"abc_XYZ_019", true},
        {std::string(32, 'z'), true},
        {std::string(33, 'z'), false},
        // An integer may be longer than a name.
        {std::string(19, '9'), true},
        {std::string(33, '9'), false},
        {"", false},
        {"-", false},
        {"--1", false},
        {"a-b", false},
        {"a.b", false},
        {"../x", false},
        {"a/b", false},
        {"a b", false},
        {"\xE4\xB8\xAD", false},
        {std::string("a\0b", 3), false},
        {"%s", false},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(PathManager::isSafePathName(c.name), c.safe) << c.name;
}

// Here the caller passes the name itself. The getter adds the extension, so "x.jpg" is refused for
// its dot, and an empty name is refused too instead of giving "property/.jpg".
TEST_F(PathBandsTest, NamedLogosTakeOnlySafeNames) {
    EXPECT_EQ(pm.getAchievementFile("3"), "1024_768/logo/achievement/achievement_3.jpg");
    EXPECT_EQ(pm.getInternalAffairsFile("farm_2"),
              "1024_768/logo/internalAffairs/internalAffairs_farm_2.jpg");
    EXPECT_EQ(pm.getPropertyLogo("7"), "1024_768/logo/property/7.jpg");
    engine::LogCapture capture;
    EXPECT_EQ(pm.getAchievementFile("../3"), "");
    EXPECT_EQ(pm.getInternalAffairsFile("x.jpg"), "");
    EXPECT_EQ(pm.getPropertyLogo(""), "");
    EXPECT_EQ(capture.count("refused a name"), 3);
}

// The getter returns a frame name, not a path, and loads the sheet that holds the frame as a side
// effect.
TEST_F(PathBandsTest, StandingSheetIsLoadedAndItsFrameNamed) {
    // Both generals have rows, but a sheet is written only for the first.
    writeGenerals({{101, 5, "J_001", 4, 1, 1, 1}, {102, 6, "J_002", 4, 1, 1, 1}});
    writeSheet("army/J_/J_001/J_001_S", "J_001_S_8.png");
    EXPECT_EQ(pm.getGeneralStandPlist(101), "J_001_S_8.png");
    // The cache lookup proves the load; the returned name alone would not, as the second general
    // shows.
    EXPECT_NE(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("J_001_S_8.png"),
              nullptr);
    // The frame name comes back whether or not the sheet loads.
    EXPECT_EQ(pm.getGeneralStandPlist(102), "J_002_S_8.png");
}

// Unlike the standing sheet of a general, a missing sheet here gives an empty name, so a caller
// can tell that there is nothing to show.
TEST_F(PathBandsTest, SoldierBodyFrameOnlyWhenItsSheetLoads) {
    // The number 7 is padded to "007" in the directory, the sheet and the frame name.
    writeSheet("army/B_/B_007/B_007_S", "B_007_S_2.png");
    EXPECT_EQ(pm.getEngineerAllBody(7), "B_007_S_2.png");
    EXPECT_NE(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("B_007_S_2.png"),
              nullptr);
    // The second call finds the frame already in the cache and must give the same answer as the
    // first.
    EXPECT_EQ(pm.getEngineerAllBody(7), "B_007_S_2.png") << "already loaded";
    EXPECT_EQ(pm.getEngineerAllBody(8), "");
}

// These getters also load the sheet. The first returns the path of the list, the second the name
// of a frame inside the icon sheet, so their results are not interchangeable.
TEST_F(PathBandsTest, SheetGettersLoadTheirSheets) {
    writeSheet("skin1024_768/component", "button.png");
    writeSheet("skin1024_768/icon", "Level3_4.png");
    EXPECT_EQ(pm.getComponentSkinFile(), "1024_768/skin1024_768/component.plist");
    EXPECT_NE(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("button.png"), nullptr);
    EXPECT_EQ(pm.getSoldierLevelImageName(4), "Level3_4.png");
    EXPECT_NE(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("Level3_4.png"), nullptr);
}

namespace {
struct HeightCase {
    float height;
    const char* set;
};
} // namespace

// Only a height of exactly 640 selects "skin960_640/", and 1280 or more selects "skin/". All other
// heights in the table, including 639 and 641 on either side, use "skin1024_768/".
TEST_F(PathBandsTest, SheetSetByWindowHeight) {
    const HeightCase cases[] = {
        {640, "skin960_640/"},   {639, "skin1024_768/"}, {641, "skin1024_768/"},
        {720, "skin1024_768/"},  {800, "skin1024_768/"}, {1000, "skin1024_768/"},
        {1279, "skin1024_768/"}, {1280, "skin/"},        {1536, "skin/"},
    };
    for (const HeightCase& c : cases) {
        engine::Director::sharedDirector()->setDesignResolutionSize(960, c.height);
        // Stops the test if the director does not report the height just set, since the path
        // checks below would then be made for another height.
        ASSERT_EQ(engine::Director::sharedDirector()->getWinSize().height, c.height);
        EXPECT_EQ(pm.getBuildLogoFile(), std::string("1024_768/") + c.set + "buildLogo.plist") << c.height;
        EXPECT_EQ(pm.getSoldierLogoFile(), std::string("1024_768/") + c.set + "soldier.plist") << c.height;
    }
}

// A picture number is the item's FeatureValue followed by a two-digit piece number from 01 to 04:
// 12 gives 1201 to 1204, and 7 gives 704 for the last piece.
TEST_F(PathBandsTest, FragmentPicturesOfAGoodsItem) {
    writeResource("config/city/goods.plist", plist(dict("Goods", dict("501", field("FeatureValue", 12)) +
                                                                     dict("502", field("FeatureValue", 7)))));
    engine::Array* files = pm.getFragmentFilesByPropType(501);
    // A fatal check, because the loop below reads four elements and must not run past a shorter
    // array.
    ASSERT_EQ(files->count(), 4u);
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<engine::String*>(files->objectAtIndex(i))->getString(),
                  "1024_768/logo/fragment/fragment120" + std::to_string(i + 1) + ".jpg");
    EXPECT_EQ(static_cast<engine::String*>(pm.getFragmentFilesByPropType(502)->objectAtIndex(3))->getString(),
              "1024_768/logo/fragment/fragment704.jpg");
    // An item without a row gives an empty array, not a null pointer, so the count can be read
    // directly.
    EXPECT_EQ(pm.getFragmentFilesByPropType(503)->count(), 0u);
}
