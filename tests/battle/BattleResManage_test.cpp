/*
 * Checks which sprite sheets a battle queues, how the queue is worked off and what a release
 * leaves behind. The first fixture builds set-up replies in memory, passes them to
 * preloadBattleResource() and reads the resulting queue, which loadBattleResource() then takes one
 * sheet at a time. The second writes small sheets to a temporary folder, loads them into the
 * shared frame cache and looks at which of them survive a release. There the search paths must be
 * set and the files written before anything is loaded.
 */
#include "battle/view/BattleResManage.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"

#include "support/CoreTest.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class BattleResManageTest : public CoreTest {
protected:
    // Values are strings, numbers included. With SkillId "0" an army adds two sheets to the queue,
    // its soldier's and its general's, and the counts below rest on that.
    engine::Dictionary* army(const char* soldierType, const char* modelId) {
        engine::Dictionary* a = engine::Dictionary::create();
        a->setObject(engine::String::create(soldierType), "soldierType");
        a->setObject(engine::String::create(modelId), "ModelId");
        a->setObject(engine::String::create("0"), "SkillId");
        return a;
    }
    // Nests the armies as body, then armyInfo, then the keys "0", "1" and so on, in the order
    // given.
    engine::Dictionary* setup(const std::vector<engine::Dictionary*>& armies) {
        engine::Dictionary* info = engine::Dictionary::create();
        for (std::size_t i = 0; i < armies.size(); ++i)
            info->setObject(armies[i], std::to_string(i));
        engine::Dictionary* body = engine::Dictionary::create();
        body->setObject(info, "armyInfo");
        engine::Dictionary* reply = engine::Dictionary::create();
        reply->setObject(body, "body");
        return reply;
    }
    BattleResManage resources;
};

TEST_F(BattleResManageTest, QueuesTheFixedSheetsThenEachArmysSheetsInOrder) {
    resources.preloadBattleResource(setup({army("7", "G_Guanyu"), army("12", "zhangfei")}));
    const auto& queue = resources.getResQueue();
    // Fatal, because the checks below index up to 26.
    ASSERT_EQ(queue.size(), 23u + 4u);
    EXPECT_EQ(queue.front(), "1024_768/battle/attackEffect/addBloodEff.plist");
    EXPECT_EQ(queue[22], "1024_768/battle/jueji/caoChuan.plist");
    // The soldier type is padded to three digits, 7 to B_007 and 12 to B_012, while the model id
    // goes into the path as it stands.
    EXPECT_EQ(queue[23], "1024_768/battle/army/soldier/B_007_ALL.plist");
    EXPECT_EQ(queue[24], "1024_768/battle/army/general/G_Guanyu_ALL.plist");
    EXPECT_EQ(queue[25], "1024_768/battle/army/soldier/B_012_ALL.plist");
    EXPECT_EQ(queue[26], "1024_768/battle/army/general/zhangfei_ALL.plist");
}

TEST_F(BattleResManageTest, AModelIdThatIsNoPlainNameMakesNoPath) {
    // The model id becomes part of a file path, so four bad forms are tried: steps to a parent
    // folder, nothing, a space, and 33 letters. The temporary string behind c_str() lives until
    // the whole statement ends, so army() reads valid text.
    resources.preloadBattleResource(setup({army("1", "../../etc/passwd"), army("2", ""), army("3", "a b"),
                                           army("4", std::string(33, 'x').c_str())}));
    const auto& queue = resources.getResQueue();
    // A refused general does not cost the army its soldier sheet: four armies still add four
    // entries.
    ASSERT_EQ(queue.size(), 23u + 4u) << "the soldier sheets only";
    for (std::size_t i = 23; i < queue.size(); ++i)
        EXPECT_EQ(queue[i].find("/general/"), std::string::npos) << queue[i];
}

TEST_F(BattleResManageTest, TheQueueIsBoundedAndEachCallLoadsOneSheet) {
    std::vector<engine::Dictionary*> many;
    // All 100 armies are alike, and the count below shows that repeats are not merged: each army
    // up to kMaxArmies adds its two sheets.
    for (int i = 0; i < 100; ++i)
        many.push_back(army("1", "g"));
    resources.preloadBattleResource(setup(many));
    ASSERT_EQ(resources.getResQueue().size(), 23u + 2 * BattleResManage::kMaxArmies);
    std::size_t calls = 0;
    // The limit of 1000 stops a loader that never reports its end. Even with all 100 armies
    // queued, 23 + 200 calls would be enough.
    while (!resources.loadBattleResource() && calls < 1000)
        ++calls;
    EXPECT_EQ(calls, 23u + 2 * BattleResManage::kMaxArmies) << "false once per sheet, then true";
    EXPECT_TRUE(resources.loadBattleResource()) << "and true on every later call";
}

TEST_F(BattleResManageTest, ASetUpWithoutArmiesQueuesTheFixedSheetsOnly) {
    resources.preloadBattleResource(nullptr);
    EXPECT_EQ(resources.getResQueue().size(), 23u);
    engine::Dictionary* odd = engine::Dictionary::create();
    // The body has the wrong type, so it must be checked before it is read as a dictionary.
    odd->setObject(engine::String::create("not a dictionary"), "body");
    resources.preloadBattleResource(odd);
    // Still 23 and not 46: a second preload on the same manager starts the queue afresh.
    EXPECT_EQ(resources.getResQueue().size(), 23u);
}

} // namespace

namespace {

// Sheets written into the test's folder, in front of the sample assets: one frame each, the sample
// general's picture under the sheet's texture name.
class BattleResReleaseTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths(
            {tempDir() + "/", std::string(VELMO_ASSETS) + "/"});
    }
    // The picture is named after the sheet, so jianEff.plist gets jianEff.png beside it, and the
    // plist refers to it by that bare name. The single frame covers 8 by 8 pixels from the corner,
    // unrotated and untrimmed.
    void writeSheet(const std::string& sheet, const std::string& frame) {
        const std::filesystem::path plist = std::filesystem::path(tempDir()) / sheet;
        std::filesystem::create_directories(plist.parent_path());
        const std::string picture = plist.stem().string() + ".png";
        std::filesystem::copy_file(std::string(VELMO_ASSETS) + "/1024_768/battle/army/general/J_001_ALL.png",
                                   plist.parent_path() / picture,
                                   std::filesystem::copy_options::overwrite_existing);
        // The stream closes when the function returns, so the text is on disk before a test loads
        // the sheet.
        std::ofstream out(plist);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
               "version=\"1.0\"><dict><key>frames</key><dict>"
            << "<key>" << frame << "</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
            << "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
            << "<key>sourceColorRect</key><string>{{0,0},{8,8}}</string><key>sourceSize</key>"
            << "<string>{8,8}</string></dict></dict><key>metadata</key><dict><key>format</key><integer>2"
            << "</integer><key>textureFileName</key><string>" << picture
            << "</string></dict></dict></plist>\n";
    }
    bool load(const std::string& sheet) {
        return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    }
    bool loaded(const std::string& sheet) {
        return engine::SpriteFrameCache::sharedSpriteFrameCache()->isSheetLoaded(sheet);
    }
};

TEST_F(BattleResReleaseTest, TheEffectSheetsGoAndTheKeptOnesStay) {
    const std::string blood = "1024_768/battle/attackEffect/addBloodEff.plist";
    const std::string arrows = "1024_768/battle/attackEffect/jianEff.plist";
    const std::string result = "1024_768/battle/battleResultBg.plist";
    const std::string start = "1024_768/battle/battleStartEffect.plist";
    const std::string special = "1024_768/battle/jueji/caoChuan.plist";
    writeSheet(blood, "andBloodEff1.png");
    writeSheet(arrows, "jian_1.png");
    writeSheet(result, "resultBg.png");
    writeSheet(start, "start_1.png");
    writeSheet(special, "juejiEff_caoChuan_1.png");
    // Every sheet must be in the cache first; otherwise a later "not loaded" would prove nothing
    // about the release.
    for (const std::string& s : {blood, arrows, result, start, special})
        ASSERT_TRUE(load(s)) << s;
    BattleResManage resources;
    // This manager loaded none of the sheets itself. The release works on the shared cache,
    // whoever filled it.
    resources.releaseBattleResource(nullptr);
    EXPECT_FALSE(loaded(blood));
    EXPECT_FALSE(loaded(arrows));
    EXPECT_FALSE(loaded(start));
    EXPECT_TRUE(loaded(result));
    // caoChuan.plist is among the fixed sheets that a preload queues, yet it stays. The release
    // list is not simply the preload list, so a change to one must be weighed against the other.
    EXPECT_TRUE(loaded(special));
    // The frame itself must be gone too, not just the record that its sheet was loaded.
    EXPECT_EQ(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("andBloodEff1.png"),
              nullptr);
    EXPECT_NE(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("resultBg.png"), nullptr);
}

TEST_F(BattleResReleaseTest, TextureNamesAndTheKeptFramesGoOnce) {
    // The .plist ending is swapped for .pvr.ccz and the folder stays; a name without that ending
    // comes back unchanged.
    EXPECT_EQ(BattleResManage::textureOf("1024_768/battle/attackEffect/jianEff.plist"),
              "1024_768/battle/attackEffect/jianEff.pvr.ccz");
    EXPECT_EQ(BattleResManage::textureOf("plain"), "plain");
    BattleResManage resources;
    // A new manager starts with an array, so the null below is the work of releaseAll().
    ASSERT_NE(resources.getKeepArray(), nullptr);
    resources.releaseAll();
    EXPECT_EQ(resources.getKeepArray(), nullptr);
    // The second call meets the null left by the first, and so does the destructor at the end of
    // the test.
    resources.releaseAll();
    EXPECT_EQ(resources.getKeepArray(), nullptr);
}

} // namespace
