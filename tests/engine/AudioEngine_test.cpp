// The recording audio engine: requests with their resolved paths, loop flags and volumes, the state of
// music and effects, and the look-up of downloaded sounds in storage.
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace engine;
using Op = AudioEngine::Op;

namespace {
// Sends music and effect calls to the shared audio engine and reads back the requests it recorded,
// along with its playing state and volumes. The fixture puts two sound files in a packaged search
// path and points the store path at a folder that starts without any, so a sound resolves to its
// packaged file until a test writes a stored copy. Stored copies are looked for under the package
// name, which the tests that need them set first.
class AudioEngineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Keeps the full path, which is what a request must carry after the relative name has been
        // resolved.
        packaged = writeTempFile("pkg/music/M_001.Ogg", "OggS");
        writeTempFile("pkg/music/S_022.Ogg", "OggS");
        FileUtils::sharedFileUtils()->addSearchPath(tempPath("pkg/"), true);
        FileUtils::sharedFileUtils()->setStorePath(tempPath("store"));
    }
    // Asks for the shared engine on each call instead of keeping a pointer, since end() replaces
    // it in some tests.
    AudioEngine* audio() { return AudioEngine::sharedEngine(); }
    std::string packaged;
};
} // namespace

TEST_F(AudioEngineTest, MusicRequestsAreRecordedWithThePathLoopAndVolume) {
    audio()->setBackgroundMusicVolume(0.4f);
    audio()->preloadBackgroundMusic("music/M_001.Ogg");
    audio()->playBackgroundMusic("music/M_001.Ogg", true);
    // Three calls but two requests: setting a volume is not recorded itself, it shows up in the
    // volume of the play that follows.
    ASSERT_EQ(audio()->getRequests().size(), 2u);
    const AudioEngine::Request& play = audio()->getRequests()[1];
    EXPECT_EQ(audio()->getRequests()[0].op, Op::PreloadMusic);
    EXPECT_EQ(play.op, Op::PlayMusic);
    EXPECT_EQ(play.path, packaged);
    EXPECT_TRUE(play.loop);
    EXPECT_FLOAT_EQ(play.volume, 0.4f);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
    EXPECT_EQ(audio()->getBackgroundMusicPath(), packaged);
}

TEST_F(AudioEngineTest, PauseResumeRewindAndStop) {
    audio()->playBackgroundMusic("music/M_001.Ogg");
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->rewindBackgroundMusic();
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // Stopping forgets the path as well, while a pause only clears the playing state and can be
    // resumed.
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "");
    std::vector<Op> ops;
    for (const auto& r : audio()->getRequests())
        ops.push_back(r.op);
    EXPECT_EQ(ops, (std::vector<Op>{Op::PlayMusic, Op::PauseMusic, Op::ResumeMusic, Op::RewindMusic,
                                    Op::StopMusic}));
    // Resuming when nothing plays starts nothing.
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, EffectsGetIdsAndStop) {
    audio()->setEffectsVolume(0.25f);
    unsigned int a = audio()->playEffect("music/S_022.Ogg");
    unsigned int b = audio()->playEffect("music/S_022.Ogg", true);
    EXPECT_NE(a, 0u);
    // Ids are never 0 here and grow with each play, so the same file played twice gives two
    // effects that can be stopped separately.
    EXPECT_GT(b, a);
    EXPECT_EQ(audio()->playingEffectCount(), 2u);
    const AudioEngine::Request& second = audio()->getRequests()[1];
    EXPECT_EQ(second.op, Op::PlayEffect);
    EXPECT_EQ(second.id, b);
    EXPECT_TRUE(second.loop);
    EXPECT_FLOAT_EQ(second.volume, 0.25f);
    // Only the effect with this id stops; the looping one from the same file goes on until
    // stopAllEffects.
    audio()->stopEffect(a);
    EXPECT_FALSE(audio()->isEffectPlaying(a));
    EXPECT_TRUE(audio()->isEffectPlaying(b));
    audio()->stopAllEffects();
    EXPECT_EQ(audio()->playingEffectCount(), 0u);
    audio()->preloadEffect("music/S_022.Ogg");
    audio()->unloadEffect("music/S_022.Ogg");
    EXPECT_EQ(audio()->getRequests().back().op, Op::UnloadEffect);
}

// A long session's record stays bounded and keeps the newest requests in order.
TEST_F(AudioEngineTest, TheRecordKeepsTheNewestRequestsWithinItsBound) {
    constexpr std::size_t kept = AudioEngine::kMaxRequests;
    unsigned int last = 0;
    // Goes well past twice the bound, so the record must have dropped old requests by the end.
    for (std::size_t i = 0; i < 3 * kept + 7; ++i)
        last = audio()->playEffect("music/S_022.Ogg");
    const auto& requests = audio()->getRequests();
    // The size may lie anywhere from the bound to twice the bound, so old requests can be dropped
    // in batches and not one at a time.
    ASSERT_GE(requests.size(), kept);
    EXPECT_LE(requests.size(), 2 * kept);
    EXPECT_EQ(requests.back().id, last);
    // Only plays were made, so their ids rise by one. A gap would mean that a request was lost
    // from the middle and not from the old end.
    for (std::size_t i = 1; i < requests.size(); ++i)
        ASSERT_EQ(requests[i].id, requests[i - 1].id + 1) << "at " << i;
}

// One look-up serves the preload and the play: the same requests as the two calls, storage asked once.
TEST_F(AudioEngineTest, APreloadedPlayLooksThePathUpOnce) {
    audio()->setResPkgName("velmo");
    audio()->setEffectsVolume(0.5f);
    LogCapture log;
    audio()->preloadEffect("music/S_022.Ogg");
    const unsigned int first = audio()->playEffect("music/S_022.Ogg");
    // The engine logs this line for each look-up in storage that finds nothing, which makes the
    // look-ups countable: one for the preload and one for the play.
    EXPECT_EQ(log.count("no downloaded copy of music/S_022.Ogg"), 2);
    const unsigned int second = audio()->preloadAndPlayEffect("music/S_022.Ogg", true);
    // The combined call adds one look-up, not two, yet still records a preload and a play.
    EXPECT_EQ(log.count("no downloaded copy of music/S_022.Ogg"), 3);
    const auto& r = audio()->getRequests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2].op, Op::PreloadEffect);
    EXPECT_EQ(r[3].op, Op::PlayEffect);
    EXPECT_EQ(r[2].path, r[0].path);
    EXPECT_EQ(r[3].path, r[1].path);
    EXPECT_TRUE(r[3].loop);
    EXPECT_FLOAT_EQ(r[3].volume, 0.5f);
    EXPECT_EQ(r[3].id, second);
    EXPECT_GT(second, first);
    EXPECT_TRUE(audio()->isEffectPlaying(second));
    // A downloaded copy is played as soon as it is there.
    const std::string stored = writeTempFile("store/velmo/Resources/music/S_022.Ogg", "OggS");
    audio()->preloadAndPlayEffect("music/S_022.Ogg");
    // Requests 4 and 5 are the new pair. Both use the stored file, so the earlier failed look-ups
    // of the same name were not remembered.
    EXPECT_EQ(audio()->getRequests()[4].path, stored);
    EXPECT_EQ(audio()->getRequests()[5].path, stored);
}

TEST_F(AudioEngineTest, VolumesStayBetweenZeroAndOne) {
    struct Case {
        float given, kept;
    };
    // Values out of range go to the nearer end, -0.5 to 0 and 1.5 to 1. NaN has its own case
    // because every ordered comparison with it is false, so a plain range check could let it
    // through; it must become 0.
    for (Case c : {Case{0.3f, 0.3f}, Case{0, 0}, Case{1, 1}, Case{-0.5f, 0}, Case{1.5f, 1}, Case{NAN, 0}}) {
        audio()->setBackgroundMusicVolume(c.given);
        audio()->setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), c.kept) << c.given;
    }
}

TEST_F(AudioEngineTest, AMissingFileIsOnlyLogged) {
    LogCapture log;
    unsigned int id = audio()->playEffect("music/S_999.Ogg");
    audio()->playBackgroundMusic("music/M_999.Ogg", false);
    EXPECT_TRUE(log.contains("music/S_999.Ogg not found"));
    EXPECT_TRUE(log.contains("music/M_999.Ogg not found"));
    // The request is recorded and the effect counts as playing even without a file, so callers get
    // the same ids and state whether or not the sound exists.
    EXPECT_TRUE(audio()->isEffectPlaying(id));
    EXPECT_EQ(audio()->getRequests().size(), 2u);
}

TEST_F(AudioEngineTest, ADownloadedCopyInStorageIsPlayedFirst) {
    audio()->setResPkgName("velmo");
    // The fixture set the path without a slash at the end; the engine adds it.
    EXPECT_EQ(audio()->getStorePath(), tempPath("store/"));
    // A stored copy lies in the store path under the package name, then Resources/, then the same
    // relative name that the caller uses.
    const std::string stored = writeTempFile("store/velmo/Resources/music/M_001.Ogg", "OggS");
    EXPECT_EQ(audio()->getFilePathInSDcard("music/M_001.Ogg"), stored);
    audio()->playBackgroundMusic("music/M_001.Ogg", true);
    EXPECT_EQ(audio()->getRequests().back().path, stored);
    // The music file is played as an effect to show that both kinds of sound use the same look-up.
    audio()->playEffect("music/M_001.Ogg");
    EXPECT_EQ(audio()->getRequests().back().path, stored);

    // With the stored copy gone, the next play falls back to the packaged file: storage is asked
    // again on each play.
    std::filesystem::remove(stored);
    EXPECT_EQ(audio()->getFilePathInSDcard("music/M_001.Ogg"), "");
    audio()->playBackgroundMusic("music/M_001.Ogg", true);
    EXPECT_EQ(audio()->getRequests().back().path, packaged);
}

TEST_F(AudioEngineTest, WithoutAStorePathNothingIsFoundThere) {
    FileUtils::sharedFileUtils()->setStorePath("");
    // The engine is ended after the store path is cleared, so the checks below run on a new one
    // that has taken nothing from the old path.
    AudioEngine::end();
    EXPECT_EQ(audio()->initStorePath(), "");
    EXPECT_EQ(audio()->getStorePath(), "/");
    EXPECT_EQ(audio()->getFilePathInSDcard("music/M_001.Ogg"), "");
}

TEST_F(AudioEngineTest, EndStartsAFreshEngine) {
    audio()->setEffectsVolume(0.2f);
    audio()->playEffect("music/S_022.Ogg");
    AudioEngine::end();
    // The call to audio() makes the new engine, whose record is empty and whose volume is back at
    // 1 instead of 0.2.
    EXPECT_TRUE(audio()->getRequests().empty());
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
}
