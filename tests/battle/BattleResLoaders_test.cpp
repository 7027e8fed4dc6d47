// The battle resources' loaders outside the battle road: the sheets they load, the frames they keep,
// and the pending asynchronous loads that hold back the end of loading.
#include "battle/BattleTest.h"
#include "battle/view/BattleFrames.h"
#include "battle/view/BattleResManage.h"
#include "engine/AssetMisses.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/StepUntil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Each test gets its own manager, while sheets and frames live in the shared frame cache. The
// tests therefore compare two views: what the cache has loaded and what the manager's keep array
// holds on to.
class BattleResLoadersTest : public BattleTest {
protected:
    engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::sharedSpriteFrameCache(); }
    // A null keep array and an empty one both give an empty list, so tests that care about the
    // difference ask getKeepArray() itself. An entry that is no sprite frame becomes a null, which
    // keeps sizes and positions true to the array.
    std::vector<engine::SpriteFrame*> kept() {
        std::vector<engine::SpriteFrame*> out;
        if (engine::Array* keep = resources->getKeepArray())
            for (engine::Object* o : *keep)
                out.push_back(dynamic_cast<engine::SpriteFrame*>(o));
        return out;
    }
    engine::RefPtr<BattleResManage> resources = engine::RefPtr<BattleResManage>::adopt(new BattleResManage());
};
} // namespace

TEST_F(BattleResLoadersTest, ASkillsSheetComesFromItsSpecialEffectsCartoonWithItsFirstFrameKept) {
    // Skill 1001's special effect 1 draws cartoon 1; no skill below id 1.
    resources->loadSkillEff(0);
    resources->loadSkillEff(-3);
    EXPECT_TRUE(kept().empty());
    EXPECT_FALSE(frames()->isSheetLoaded("1024_768/battle/attackEffect/J_001_T.plist"));
    // The cartoon number is padded to three digits in the sheet's name: 1001 leads to effect 1,
    // then cartoon 1, then J_001_T.plist, whose first frame is J_001_T_01.png.
    resources->loadSkillEff(1001);
    EXPECT_TRUE(frames()->isSheetLoaded("1024_768/battle/attackEffect/J_001_T.plist"));
    ASSERT_EQ(kept().size(), 1u);
    // Compares pointers: the kept frame is the cache's own object, not a copy.
    EXPECT_EQ(kept()[0], frames()->spriteFrameByName("J_001_T_01.png"));
    // The cache letting the frame go leaves the kept one alive.
    frames()->removeSpriteFramesFromFile("1024_768/battle/attackEffect/J_001_T.plist");
    EXPECT_EQ(frames()->spriteFrameByName("J_001_T_01.png"), nullptr);
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_GT(kept()[0]->retainCount(), 0u);
}

TEST_F(BattleResLoadersTest, ASheetLoadsAgainOnceItsFramesAreDroppedOrItsPathNoLongerLeadsToIt) {
    const std::string sheet = "1024_768/battle/deathEffect.plist";
    ASSERT_TRUE(BattleFrames::loadSheet(sheet));
    ASSERT_NE(frames()->spriteFrameByName("death_1.png"), nullptr);
    // True means that the sheet is available, not that this call read it.
    EXPECT_TRUE(BattleFrames::loadSheet(sheet)) << "asked again while loaded";
    // Drops the frames behind the loader's back. A loader that trusted its own memory of having
    // loaded the sheet would answer true below and leave death_1.png missing.
    frames()->removeSpriteFramesFromFile(sheet);
    ASSERT_EQ(frames()->spriteFrameByName("death_1.png"), nullptr);
    EXPECT_TRUE(BattleFrames::loadSheet(sheet));
    EXPECT_NE(frames()->spriteFrameByName("death_1.png"), nullptr) << "its frames are back";
    EXPECT_TRUE(frames()->isSheetLoaded(sheet));
    // Where the name no longer leads to a file, there is no sheet to load.
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    const std::vector<std::string> paths = files->getSearchPaths();
    // With the temporary folder as the one search path, the name finds no file. The answer is
    // false although the sheet was loaded a moment ago under the same name.
    files->setSearchPaths({tempDir()});
    EXPECT_FALSE(BattleFrames::loadSheet(sheet));
    // The failure just seen must not stick: once the paths are put back, the same name loads
    // again.
    files->setSearchPaths(paths);
    EXPECT_TRUE(BattleFrames::loadSheet(sheet));
}

// A battle asks for a missing sheet at every use: it is looked for once while the file paths resolve as
// they did, and again once they may resolve otherwise.
TEST_F(BattleResLoadersTest, ASheetThatCannotBeLoadedIsLookedForAgainOnlyOnceThePathsMayHaveChanged) {
    const std::string sheet = "1024_768/battle/attackEffect/J_777_T.plist";
    // Created before the first request, so that it counts that miss.
    engine::AssetMisses misses;
    EXPECT_FALSE(BattleFrames::loadSheet(sheet));
    EXPECT_FALSE(BattleFrames::loadSheet(sheet));
    EXPECT_EQ(misses.count(engine::AssetKind::Sheet, sheet), 1) << "looked for once";
    const std::string assets = std::string(VELMO_ASSETS) + "/1024_768/battle/";
    // The plist is copied unchanged under the missing name, so its picture goes beside it as
    // deathEffect.png and not as J_777_T.png.
    writeTempFile("1024_768/battle/attackEffect/J_777_T.plist",
                  testsupport::BattleDriver::readFile(assets + "deathEffect.plist"));
    writeTempFile("1024_768/battle/attackEffect/deathEffect.png",
                  testsupport::BattleDriver::readFile(assets + "deathEffect.png"));
    // The file exists by now, yet the remembered miss still answers.
    EXPECT_FALSE(BattleFrames::loadSheet(sheet)) << "the paths resolve as they did";
    // This call makes the loader look again. Code that adds asset files while the game runs
    // depends on it, or a sheet once missed stays missing.
    engine::FileUtils::sharedFileUtils()->purgeCachedEntries();
    EXPECT_TRUE(BattleFrames::loadSheet(sheet));
    EXPECT_TRUE(frames()->isSheetLoaded(sheet));
    // Neither the remembered answers nor the final success adds to the count.
    EXPECT_EQ(misses.count(engine::AssetKind::Sheet, sheet), 1);
}

TEST_F(BattleResLoadersTest, TheAdvanceSheetsLoadAndKeepOneFrameEach) {
    resources->loadAdvanceRes();
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(
            frames()->isSheetLoaded("1024_768/battle/attackEffect/handEff" + std::to_string(i) + ".plist"))
            << i;
    // The order is part of the check: entry i of the keep array must be the frame named here at i.
    // A frame kept in between shifts all that follow.
    const char* names[] = {"sLiziEff1.png",  "zuoshao_1.png", "andBloodEff1.png",
                           "jianxue_1.png",  "jizhong_1.png", "J_105_T_01.png",
                           "J_106_T_01.png", "giddy_01.png",  "Icon1.png"};
    const std::vector<engine::SpriteFrame*> held = kept();
    // Fatal, because the loop indexes both lists with one counter.
    ASSERT_EQ(held.size(), std::size(names));
    for (std::size_t i = 0; i < held.size(); ++i) {
        ASSERT_NE(held[i], nullptr) << names[i];
        EXPECT_EQ(held[i], frames()->spriteFrameByName(names[i])) << names[i];
    }
    EXPECT_TRUE(frames()->isSheetLoaded("1024_768/battle/jueji/TrapEffect_J_105.plist"));
    EXPECT_TRUE(frames()->isSheetLoaded("1024_768/battle/effectTextTip.plist"));
}

TEST_F(BattleResLoadersTest, AFrameTheSheetLacksIsNotKeptAndKeepingGoesOnAfterReleaseAll) {
    // The sheet is real and the frame name is not. Keeping the failed lookup would show up as one
    // null entry in kept().
    EXPECT_FALSE(resources->loadResByName("attackEffect/zuoShao.plist", "noSuchFrame.png"));
    EXPECT_TRUE(kept().empty());
    resources->releaseAll();
    // releaseAll() drops the array itself, not just its contents, so the next load has to make a
    // new one before it can keep a frame.
    ASSERT_EQ(resources->getKeepArray(), nullptr);
    EXPECT_TRUE(resources->loadResByName("attackEffect/zuoShao.plist", "zuoshao_1.png"));
    ASSERT_EQ(kept().size(), 1u);
    resources->releaseAll();
    EXPECT_TRUE(kept().empty());
}

TEST_F(BattleResLoadersTest, LoadingEndsOnlyOnceNoAsynchronousLoadIsPending) {
    resources->preloadBattleResource(nullptr);
    // A load counts as pending from the moment it is asked for, before any frame runs.
    resources->addImageAsync("1024_768/battle/effectTextTip.png");
    resources->addImageAsync("1024_768/battle/skillEffectEffect.png");
    EXPECT_EQ(resources->getAsyncCount(), 2);
    int polls = 0;
    // The limit of 100 ends the loop, since no frame is stepped here and the pending loads cannot
    // complete. Of the 100 counted polls, 23 take a sheet each and 77 find the queue empty but
    // still get false.
    while (!resources->loadBattleResource() && polls < 100)
        ++polls;
    // The 23 fixed sheets, then no end while two pictures are pending.
    EXPECT_EQ(polls, 100);
    EXPECT_TRUE(resources->getResQueue().empty());
    // Waiting lets the loader finish its work, but the count falls only when a frame is stepped.
    // One step brings it from 2 to 1, so one picture still holds back the end.
    engine::TextureCache::sharedTextureCache()->waitForLoader();
    stepFrames(1, 1.0f / 60);
    EXPECT_EQ(resources->getAsyncCount(), 1);
    EXPECT_FALSE(resources->loadBattleResource());
    // Repeats wait and step until the count is zero; fatal if it never gets there, as the checks
    // below need it.
    ASSERT_TRUE(testsupport::stepUntil(
        [&] {
            engine::TextureCache::sharedTextureCache()->waitForLoader();
            stepFrames(1, 1.0f / 60);
        },
        [&] { return resources->getAsyncCount() == 0; }, 10));
    EXPECT_TRUE(resources->loadBattleResource());
    // A completion with none pending leaves the count at zero.
    resources->onLoadImageFinish(nullptr);
    // A count of -1 would no longer equal zero, and would also swallow the next real load.
    EXPECT_EQ(resources->getAsyncCount(), 0);
    EXPECT_TRUE(resources->loadBattleResource());
}
