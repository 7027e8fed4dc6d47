// Music and sound by number: file names, the stored volumes (with the default on a fresh install), the
// audio engine's requests and the downloaded copy in storage.
#include "core/MusicController.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using engine::AudioEngine;
using Op = AudioEngine::Op;

namespace {
// Each helper asks for its singleton on every call instead of keeping a pointer, so a test may
// release or reset one and still reach the current object.
class MusicControllerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        // Points downloads at a temporary folder, so the storage test can write and remove a sound
        // there without touching the package.
        engine::FileUtils::sharedFileUtils()->setStorePath(tempPath("store"));
    }
    MusicController* music() { return Singleton<MusicController>::instance(); }
    AudioEngine* audio() { return AudioEngine::sharedEngine(); }
    engine::UserDefault* settings() { return engine::UserDefault::sharedUserDefault(); }
    // The last request of an operation.
    const AudioEngine::Request* last(Op op) {
        // Walks the list from its newest entry, so with repeated requests the latest one wins. The
        // result points into the engine's own list: read it before making another request, which
        // may move the entries.
        const auto& all = audio()->getRequests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->op == op) return &*it;
        return nullptr;
    }
    std::string packaged(const std::string& name) const {
        return std::string(VELMO_TEST_DATA) + "/package/1024_768/music/" + name;
    }
};
} // namespace

// Padding is a minimum width, not a cut: 7 becomes 007 and 12 becomes 012, while 1234 keeps its
// four digits.
TEST_F(MusicControllerTest, FileNamesHaveAtLeastThreeDigits) {
    EXPECT_EQ(MusicController::effectPath(7), "1024_768/music/S_007.Ogg");
    EXPECT_EQ(MusicController::musicPath(12), "1024_768/music/M_012.Ogg");
    EXPECT_EQ(MusicController::musicPath(2), "1024_768/music/M_002.Ogg");
    EXPECT_EQ(MusicController::effectPath(1234), "1024_768/music/S_1234.Ogg");
}

TEST_F(MusicControllerTest, MusicIsPreloadedThenPlayedAtTheStoredVolume) {
    settings()->setStringForKey("musicVolume", "0.8");
    music()->playBackgroundMusic(1, true);
    const auto& requests = audio()->getRequests();
    // Must be an ASSERT, since the lines below index both entries. The exact count also shows that
    // playing adds no request beyond the preload and the play.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].op, Op::PreloadMusic);
    EXPECT_EQ(requests[1].op, Op::PlayMusic);
    EXPECT_EQ(requests[1].path, packaged("M_001.Ogg"));
    EXPECT_TRUE(requests[1].loop);
    EXPECT_FLOAT_EQ(requests[1].volume, 0.8f);
}

TEST_F(MusicControllerTest, EffectsPlayOnceAtTheStoredVolume) {
    settings()->setStringForKey("volume", "0.25");
    music()->playEffect(22);
    const AudioEngine::Request* play = last(Op::PlayEffect);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->path, packaged("S_022.Ogg"));
    EXPECT_FALSE(play->loop);
    EXPECT_FLOAT_EQ(play->volume, 0.25f);
    EXPECT_NE(last(Op::PreloadEffect), nullptr);
}

TEST_F(MusicControllerTest, AFreshInstallPlaysAtTheDefaultVolumeAndStoresIt) {
    // Precondition for the default: an unset volume reads as empty text. A stored "0" would be a
    // real choice and play silently.
    ASSERT_EQ(settings()->getStringForKey("volume"), "");
    music()->playEffect(22);
    const AudioEngine::Request* first = last(Op::PlayEffect);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->volume, 0.5f);
    // Compares the parsed number and not the text, so the way 0.5 is written out doesn't matter.
    EXPECT_EQ(std::strtod(settings()->getStringForKey("volume").c_str(), nullptr), 0.5);
    music()->playEffect(22);
    EXPECT_FLOAT_EQ(last(Op::PlayEffect)->volume, 0.5f);
    // The second effect doesn't stop the first, so both count as playing.
    EXPECT_EQ(audio()->playingEffectCount(), 2u);

    music()->playBackgroundMusic(2, true);
    EXPECT_FLOAT_EQ(last(Op::PlayMusic)->volume, 0.5f);
    // Flushed: a fresh read of the settings file has both.
    engine::UserDefault::resetShared();
    // The reset drops the settings held in memory, so these values can only come from the file.
    // That fails if the controller sets a default without flushing it.
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("volume"), 0.5f);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("musicVolume"), 0.5f);
}

TEST_F(MusicControllerTest, StoredTextsAreParsedAndUnparsableMeansSilence) {
    struct Case {
        const char* stored;
        float volume;
    };
    // Parsing takes the leading number and ignores the rest, so "0.7abc" plays at 0.7, while
    // "loud" has no leading number and gives 0. That differs from empty text, which brings in the
    // default of 0.5.
    for (const Case& c :
         {Case{"0", 0}, Case{"0.3", 0.3f}, Case{"1", 1}, Case{"loud", 0}, Case{"0.7abc", 0.7f}}) {
        settings()->setStringForKey("musicVolume", c.stored);
        music()->playBackgroundMusic(3, true);
        EXPECT_FLOAT_EQ(last(Op::PlayMusic)->volume, c.volume) << c.stored;
        EXPECT_EQ(settings()->getStringForKey("musicVolume"), c.stored); // never rewritten
    }
}

TEST_F(MusicControllerTest, AVolumeChangedElsewhereCountsAtTheNextRequest) {
    settings()->setStringForKey("volume", "0.9");
    music()->playEffect(24);
    // Changes the engine's volume but not the stored text. The next playEffect reads the settings
    // again, so the request carries 0.9 and not 0.1.
    music()->setEffectsVolume(0.1f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.1f);
    music()->playEffect(24);
    EXPECT_FLOAT_EQ(last(Op::PlayEffect)->volume, 0.9f);
}

TEST_F(MusicControllerTest, ADownloadedSoundIsPlayedFromStorageUntilItGoes) {
    // The package name is part of the storage path, so it has to match the velmo folder in the
    // file written below.
    audio()->setResPkgName("velmo");
    settings()->setStringForKey("musicVolume", "0.5");
    const std::string stored = writeTempFile("store/velmo/Resources/1024_768/music/M_002.Ogg", "OggS");
    music()->playBackgroundMusic(2, true);
    EXPECT_EQ(last(Op::PlayMusic)->path, stored);
    // Removing the file between two equal calls shows that the path is looked up for each request.
    // A remembered path would still name the deleted file.
    std::filesystem::remove(stored);
    music()->playBackgroundMusic(2, true);
    EXPECT_EQ(last(Op::PlayMusic)->path, packaged("M_002.Ogg"));
}

TEST_F(MusicControllerTest, TheOtherOperationsForwardAndDestructionShutsTheEngineDown) {
    settings()->setStringForKey("musicVolume", "0.5");
    music()->playBackgroundMusic(1, true);
    music()->pauseBackgroundMusic();
    // A paused track counts as not playing, though it can still be resumed.
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    music()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    music()->rewindBackgroundMusic();
    EXPECT_NE(last(Op::RewindMusic), nullptr);
    music()->stopAllEffects();
    EXPECT_NE(last(Op::StopAllEffects), nullptr);
    music()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    music()->setBackgroundMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.2f);

    // Destroying the controller also ends the shared engine, so engine pointers taken earlier are
    // dead here. The next line therefore asks for the engine again and gets a new one with an
    // empty request list.
    Singleton<MusicController>::releaseInstance();
    EXPECT_TRUE(AudioEngine::sharedEngine()->getRequests().empty()); // a fresh engine
}
