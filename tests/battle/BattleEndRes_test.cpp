// The result panel's pictures loaded ahead: one request at a time, each completion asking the next, all
// ten cached at the end; a second start while the chain runs adds no second chain.
#include "battle/BattleTest.h"
#include "battle/scenes/BattleGlobal.h"
#include "engine/TextureCache.h"
#include "support/StepUntil.h"

#include <gtest/gtest.h>

namespace {
class BattleEndResTest : public BattleTest {
protected:
    engine::TextureCache* cache() { return engine::TextureCache::sharedTextureCache(); }
    BattleGlobal* global() { return Singleton<BattleGlobal>::instance(); }
    // One frame once the loader has decoded what was asked.
    void frame() {
        cache()->waitForLoader();
        stepFrames(1, 1.0f / 60);
    }
};
} // namespace

TEST_F(BattleEndResTest, LoadsTheTenPicturesOneAfterAnother) {
    global()->loadBattleEndRes();
    const std::vector<std::string> pictures = global()->getEndPictures();
    ASSERT_EQ(pictures.size(), 10u);
    EXPECT_NE(pictures.front().find("battle/attackEffect/skillNameEff.png"), std::string::npos);
    EXPECT_NE(pictures.back().find("skin1024_768/generalBattleReward.png"), std::string::npos);
    EXPECT_TRUE(global()->isLoadingEndRes());
    // One in flight at a time, and a start while it runs changes nothing.
    EXPECT_EQ(cache()->pendingAsyncCount(), 1u);
    global()->loadBattleEndRes();
    EXPECT_EQ(cache()->pendingAsyncCount(), 1u);
    size_t loaded = 0;
    while (global()->isLoadingEndRes() && loaded <= pictures.size()) {
        EXPECT_LE(cache()->pendingAsyncCount(), 1u);
        frame();
        ++loaded;
    }
    EXPECT_FALSE(global()->isLoadingEndRes());
    // Ten completions ask for the next; the tenth finds none left.
    EXPECT_EQ(loaded, pictures.size());
    for (const std::string& picture : pictures)
        EXPECT_NE(cache()->textureForKey(picture), nullptr) << picture;
    EXPECT_EQ(cache()->pendingAsyncCount(), 0u);
    // Once done it may load again, from the first picture.
    global()->loadBattleEndRes();
    EXPECT_TRUE(global()->isLoadingEndRes());
    EXPECT_EQ(global()->getEndPictures().size(), 10u);
    EXPECT_TRUE(testsupport::stepUntil([&] { frame(); }, [&] { return !global()->isLoadingEndRes(); }, 30));
}
