/*
 * Checks the install that copies the assets of the app package into the resource directory. A
 * worker thread does the copying and queues its messages, and the main thread delivers them to a
 * screen as frames are stepped: a total, the progress and one outcome. So a test has to step
 * frames before it can see a result. The package path, the free space and the first-start answers
 * come from callbacks that the tests steer. Later tests use the two real screens, which show a
 * percentage, record the version and ask for a restart. The manager, the callbacks and VerifyMgr
 * are shared state, reset after each test.
 */
#include "bridge/UnZipResMgr.h"
#include "bridge/UnZipingLayer.h"
#include "bridge/UnZipingScene.h"
#include "bridge/UpdateHost.h"
#include "bridge/VerifyMgr.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "resources/LanguageManager.h"
#include "support/CoreTest.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"
#include "support/NoAssetMisses.h"
#include "support/Pump.h"
#include "support/RecordingLoginPort.h"
#include "support/TempDir.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace {

using testsupport::readAll;

// Keeps what a screen is told as text, the kind first and then the message, as in "success
// Success!". One list therefore shows which outcomes came, how many and in what order.
struct Screen : UnZipResProcessDelegate {
    int total = -1;
    std::vector<int> progress;
    std::vector<std::string> outcomes;
    void setTotalFilesCount(int c) override { total = c; }
    void updateUnzipProcessByStr(int i) override { progress.push_back(i); }
    void unZipError(const char* f, ...) override {
        // The message is formatted before returning, because the argument list is no longer valid
        // once the call has ended.
        va_list a;
        va_start(a, f);
        outcomes.push_back("error " + formatText(f, a));
        va_end(a);
    }
    void unZipFailed(const char* f, ...) override {
        va_list a;
        va_start(a, f);
        outcomes.push_back("failed " + formatText(f, a));
        va_end(a);
    }
    void unZipSuccess(const char* f, ...) override {
        va_list a;
        va_start(a, f);
        outcomes.push_back("success " + formatText(f, a));
        va_end(a);
    }
    void startMixRes(const char* f, ...) override {
        va_list a;
        va_start(a, f);
        outcomes.push_back("start " + formatText(f, a));
        va_end(a);
    }
    void endMixRes(const char* f, ...) override {
        va_list a;
        va_start(a, f);
        outcomes.push_back("end " + formatText(f, a));
        va_end(a);
    }
};

class UnZipResMgrTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setStorePath(tempPath("store"));
        engine::FileUtils::sharedFileUtils()->setResPkgName("com.dornavi.velmo");
        apk = tempPath("app.apk");
        host.appPackageName = [] { return std::string("com.dornavi.velmo"); };
        // The callbacks read the fixture's members at the time they are called, so a test may
        // still change the space or the package path after SetUp.
        host.availableSizeOnSDCard = [this] { return space; };
        host.packageFilePath = [this] { return apk; };
        host.isFirstStartGame = [](const std::string&) { return true; };
        host.endFirstStartGame = [this](const std::string&) {
            ++ended;
            return true;
        };
        installUpdateHost(host);
        resDir = tempPath("store/com.dornavi.velmo/Resources");
    }
    void TearDown() override {
        UnZipResMgr::releaseSelf();
        // The callbacks capture this fixture and would dangle after it, so an empty host replaces
        // them. The manager that uses them is released first.
        installUpdateHost(UpdateHost());
        VerifyMgr::resetForTests();
        EngineTest::TearDown();
    }
    void runWith(Screen& screen) {
        VerifyMgr::sharedVerifyMgr();
        // Makes the directories that the worker will copy into, so this must come before it
        // starts.
        VerifyMgr::createDirByPkgNameOnSDcard();
        UnZipResMgr* mgr = UnZipResMgr::sharedUnZipResMgr();
        mgr->setProcessDelegate(&screen);
        // A failed ASSERT leaves only this helper and not the test that called it. That is why the
        // tests check the number of outcomes before they read the first one.
        ASSERT_TRUE(mgr->startWorker());
        // Stepping frames is what delivers the worker's messages. The wait ends with the first
        // outcome, so a test that wants to rule out a second one must step further frames itself.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !screen.outcomes.empty(); }));
    }
    int framesAfterTheWork(Screen& screen, int limit);
    UpdateHost host;
    std::string apk;
    std::string resDir;
    // The free space the host reports. The install needs at least 150, so the default passes and a
    // test lowers it to be refused.
    int space = 1000;
    int ended = 0;
    testsupport::RecordingLoginPort login;
    int& restarts = login.restarts;
};

} // namespace

TEST_F(UnZipResMgrTest, CopiesTheAssetsEntriesWithATotalAndTheLastIndex) {
    // Only entries below assets/ are copied, and that prefix is dropped: assets/a/b/c.png becomes
    // a/b/c.png in the resources. The level a/b has no entry of its own, so it has to be made from
    // the file's path. The empty file has no data to write and must still appear.
    ASSERT_TRUE(testsupport::makeZip(apk, {{"AndroidManifest.xml", "m"},
                                           {"assets/", ""},
                                           {"assets/a/", ""},
                                           {"assets/a/b/c.png", "png"},
                                           {"assets/empty.txt", ""},
                                           {"lib/x.so", "so"}}));
    Screen screen;
    runWith(screen);
    // The total counts all six entries of the archive, the skipped ones too, and the index runs
    // over the same six. The last progress is therefore 5, one less than the total.
    EXPECT_EQ(screen.total, 6);
    ASSERT_FALSE(screen.progress.empty());
    // How many progress messages arrive depends on how the worker and the frames interleave, so
    // only their order and the last one are fixed.
    EXPECT_TRUE(std::is_sorted(screen.progress.begin(), screen.progress.end()));
    EXPECT_EQ(screen.progress.back(), 5);
    EXPECT_EQ(screen.outcomes, (std::vector<std::string>{"success Success!"}));
    EXPECT_EQ(readAll(resDir + "/a/b/c.png"), "png");
    EXPECT_TRUE(fs::exists(resDir + "/empty.txt"));
    EXPECT_FALSE(fs::exists(resDir + "/AndroidManifest.xml"));
    EXPECT_FALSE(fs::exists(resDir + "/lib"));
}

namespace {
// A package of many small files, as the sample package is: the install's queue must not trail the work
// by one frame an entry.
std::vector<testsupport::ZipEntry> manySmallFiles(int count) {
    // Entry i goes into directory d(i mod 7) and holds its own number as text. Entry 1499 is 7
    // times 214 plus 1, so it is d1/f1499.txt with the content 1499. There are no directory
    // entries, so the install makes the seven directories itself.
    std::vector<testsupport::ZipEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(
            {"assets/d" + std::to_string(i % 7) + "/f" + std::to_string(i) + ".txt", std::to_string(i)});
    return entries;
}
} // namespace

// The worker runs to its end with no frame stepped; then the total, the one progress message that waits
// and the outcome take a frame each. The count shown is the last entry's.
TEST_F(UnZipResMgrTest, ManySmallFilesReachTheOutcomeThreeFramesAfterTheWorkEnds) {
    constexpr int kEntries = 1500;
    ASSERT_TRUE(testsupport::makeZip(apk, manySmallFiles(kEntries)));
    Screen screen;
    // Progress that waits is replaced by the newer one. Queued singly, 1500 entries would need
    // about as many frames before the outcome, which the limit passed here would not even allow.
    EXPECT_EQ(framesAfterTheWork(screen, kEntries), 3);
    EXPECT_EQ(screen.total, kEntries);
    EXPECT_EQ(screen.progress, (std::vector<int>{kEntries - 1}));
    EXPECT_EQ(screen.outcomes, (std::vector<std::string>{"success Success!"}));
    EXPECT_EQ(readAll(resDir + "/d1/f1499.txt"), "1499");
    // Further frames would bring out anything still queued, so unchanged counts afterwards show
    // that the queue was empty.
    for (int i = 0; i < 30; ++i)
        engine::Director::sharedDirector()->step(0);
    EXPECT_EQ(screen.outcomes.size(), 1u);
    EXPECT_EQ(screen.progress.size(), 1u);
}

// The sample package the host installs on a first start (over a thousand entries) does the same.
TEST_F(UnZipResMgrTest, TheSamplePackageReachesItsOutcomeThreeFramesAfterTheWorkEnds) {
    apk = VELMO_PACKAGE;
    Screen screen;
    // The limit only keeps the loop from running for ever if no outcome comes; the expected number
    // is still 3.
    EXPECT_EQ(framesAfterTheWork(screen, 100000), 3);
    EXPECT_GT(screen.total, 1000);
    // Worked out from the total that was reported, because the number of entries in the sample
    // package is not fixed here.
    EXPECT_EQ(screen.progress, (std::vector<int>{screen.total - 1}));
    EXPECT_EQ(screen.outcomes, (std::vector<std::string>{"success Success!"}));
    EXPECT_TRUE(fs::exists(resDir + "/1024_768/language/language.plist"));
}

// Runs the install to the worker's end without a frame, then steps frames until the outcome (at most
// limit); the frames stepped.
int UnZipResMgrTest::framesAfterTheWork(Screen& screen, int limit) {
    VerifyMgr::sharedVerifyMgr();
    VerifyMgr::createDirByPkgNameOnSDcard();
    UnZipResMgr* mgr = UnZipResMgr::sharedUnZipResMgr();
    mgr->setProcessDelegate(&screen);
    EXPECT_TRUE(mgr->startWorker());
    const auto start = std::chrono::steady_clock::now();
    // No frame is stepped while waiting, so all the worker's messages are still queued when the
    // counting begins. The guard bounds the wait; if the worker is still running then, the
    // expectation after the loop fails.
    while (mgr->workerRunning() && !testsupport::hangGuardPassed(start))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(mgr->workerRunning());
    int frames = 0;
    // Stops at the frame that delivers the outcome and counts that frame too. When the limit is
    // reached first, the limit is returned, which a caller sees as a wrong number.
    while (screen.outcomes.empty() && frames < limit) {
        engine::Director::sharedDirector()->step(0);
        ++frames;
    }
    return frames;
}

// Frames stepped while the worker copies: the count shown never goes back, ends at the last entry, and
// the outcome comes once, after it.
TEST_F(UnZipResMgrTest, ManySmallFilesShowACountThatNeverGoesBackAndOneOutcome) {
    constexpr int kEntries = 1500;
    ASSERT_TRUE(testsupport::makeZip(apk, manySmallFiles(kEntries)));
    // Outcomes is no longer empty once the outcome has come, so progress delivered after it is
    // counted here. Such a message would overwrite the final text of a real screen.
    struct Ordered : Screen {
        int progressAfterOutcome = 0;
        void updateUnzipProcessByStr(int i) override {
            if (!outcomes.empty()) ++progressAfterOutcome;
            Screen::updateUnzipProcessByStr(i);
        }
    } screen;
    runWith(screen);
    // The run above returned at the first outcome, so late progress or a second outcome could only
    // show up in these extra frames.
    for (int i = 0; i < 30; ++i)
        engine::Director::sharedDirector()->step(0);
    EXPECT_EQ(screen.total, kEntries);
    ASSERT_FALSE(screen.progress.empty());
    EXPECT_TRUE(std::is_sorted(screen.progress.begin(), screen.progress.end()));
    EXPECT_GE(screen.progress.front(), 0);
    EXPECT_EQ(screen.progress.back(), kEntries - 1);
    EXPECT_EQ(screen.progressAfterOutcome, 0);
    EXPECT_EQ(screen.outcomes, (std::vector<std::string>{"success Success!"}));
    std::size_t files = 0;
    // Directories are left out of the count, since d0 to d6 stand there as well. Equality also
    // catches a stray file beside the expected 1500.
    for (const auto& e : fs::recursive_directory_iterator(resDir))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, static_cast<std::size_t>(kEntries));
}

struct CheckCase {
    const char* label;
    const char* installed;
    int space;
    bool passes;
};

class UnZipResMgrCheckTest : public UnZipResMgrTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(UnZipResMgrCheckTest, VersionAndSpaceChecksComeFirst) {
    ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/x.txt", "x"}}));
    space = GetParam().space;
    VerifyMgr::sharedVerifyMgr();
    // Set before the run, because the worker compares this number with the package's version
    // before it copies anything.
    VerifyMgr::setCurrentVerNum(GetParam().installed);
    Screen screen;
    runWith(screen);
    ASSERT_EQ(screen.outcomes.size(), 1u);
    // With position 0, rfind tests only the start of the text, so this is a prefix check;
    // "success" further along in an error would not count.
    EXPECT_EQ(screen.outcomes[0].rfind("success", 0) == 0, GetParam().passes) << screen.outcomes[0];
    // A refused install must not have copied anything, so the file exists exactly when the checks
    // pass.
    EXPECT_EQ(fs::exists(resDir + "/x.txt"), GetParam().passes);
}

// The package counts as version 102: an installed 103 is newer and is refused, while an equal 102
// is installed again. An empty number and one that is not a number pass just as 0 does. The space
// limit is inclusive, so 150 passes and 149 fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnZipResMgrCheckTest,
    ::testing::Values(CheckCase{"tooNew", "103", 1000, false}, CheckCase{"same", "102", 1000, true},
                      CheckCase{"zero", "0", 1000, true}, CheckCase{"empty", "", 1000, true},
                      CheckCase{"text", "abc", 1000, true}, CheckCase{"space149", "0", 149, false},
                      CheckCase{"space150", "0", 150, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(UnZipResMgrTest, MissingPackageAndRefusedEntriesAreErrors) {
    // No archive has been made yet, so the package path leads to nothing and opening it fails.
    Screen missing;
    runWith(missing);
    ASSERT_EQ(missing.outcomes.size(), 1u);
    EXPECT_EQ(missing.outcomes[0].rfind("error UnZipResMgr::unZipAssets can not open zip file=", 0), 0u);
    // The second run needs a manager of its own, since the first one has already finished its
    // work.
    UnZipResMgr::releaseSelf();
    // The second entry would climb out of the resource directory. The good entry ahead of it is
    // not there afterwards either, so one refused name means nothing is installed. A write that
    // fails midway is different: files finished before it stay.
    ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/ok.txt", "x"}, {"assets/../../evil", "e"}}));
    Screen refused;
    runWith(refused);
    ASSERT_EQ(refused.outcomes.size(), 1u);
    EXPECT_EQ(refused.outcomes[0].rfind("error", 0), 0u);
    EXPECT_FALSE(fs::exists(resDir + "/ok.txt"));
}

// Each step that fails is named in the error the screen is given (kind 1), with what it was working on.
TEST_F(UnZipResMgrTest, EachFailedStepIsNamedInTheError) {
    struct Case {
        const char* label;
        // Held as a function because it must run inside the loop, after the store has been
        // emptied, and not when the table is built.
        std::function<void()> arrange; // the package and what already stands in the resource directory
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a file where a level goes",
         [&] {
             writeTempFile("store/com.dornavi.velmo/Resources/a", "a file");
             ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/a/b.txt", "b"}}));
         },
         "can not create directory DirName=" + resDir + "/a"},
        {"a file where a directory entry goes",
         [&] {
             writeTempFile("store/com.dornavi.velmo/Resources/d", "a file");
             ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/d/", ""}}));
         },
         "UnZipResMgr::unZipAssets can not create directory FullPath=" + resDir + "/d/"},
        {"a directory where the file goes",
         [&] {
             fs::create_directories(resDir + "/f");
             ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/f", "x"}}));
         },
         "UnZipResMgr::unZipAssets can not open destination file" + resDir + "/f"},
        {"corrupt data",
         [&] {
             // The false keeps the data uncompressed in the archive, so the run of 3000 letters
             // can be found in its bytes and changed there.
             ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/bad", std::string(3000, 'q'), false}}));
             std::string bytes = readAll(apk);
             // Changes one byte in the middle of the data. Sizes and headers still fit, so the
             // archive opens as usual and the damage shows only when the entry's checksum is
             // compared after reading.
             bytes[bytes.find(std::string(3000, 'q')) + 1500] = 'Z';
             std::ofstream(apk, std::ios::binary | std::ios::trunc) << bytes;
         },
         "UnZipResMgr::unZipAssets can not read zip file Path=" + resDir + "/bad Error Code is -1"},
    };
    for (const Case& c : cases) {
        // Every case starts without store or archive. Otherwise a file left by the case before
        // could cause the error that this one is meant to cause itself.
        fs::remove_all(tempPath("store"));
        fs::remove(apk);
        c.arrange();
        Screen screen;
        runWith(screen);
        ASSERT_EQ(screen.outcomes.size(), 1u) << c.label;
        EXPECT_EQ(screen.outcomes[0], "error " + c.error) << c.label;
        UnZipResMgr::releaseSelf();
    }
}

// Out of room while copying (a file-size limit here, as a full disk would be): the error says why.
TEST_F(UnZipResMgrTest, AWriteThatDoesNotFitIsAnErrorWithTheSystemsReason) {
    // The archive is written before the limit applies. Under a limit of 4096 bytes the one-byte
    // file fits and the 60000 bytes do not, so the failure comes after one file is already
    // complete.
    ASSERT_TRUE(
        testsupport::makeZip(apk, {{"assets/small.txt", "s"}, {"assets/big.bin", std::string(60000, 'b')}}));
    // The install runs in a child process, so the size limit does not touch the other tests. The
    // child's Screen can't be read from here, which is why its outcomes come back joined into one
    // text.
    const testsupport::ChildRun run = testsupport::runUnderFileSizeLimit(4096, [this] {
        Screen screen;
        runWith(screen);
        std::string outcomes;
        for (const std::string& o : screen.outcomes)
            outcomes += o + "\n";
        return outcomes;
    });
    ASSERT_TRUE(run.exited) << "signal " << run.signal;
    EXPECT_EQ(run.report, "error UnZipResMgr::unZipAssets can not write destination file " + resDir +
                              "/big.bin: " + std::strerror(EFBIG) + "\n");
    // The file finished earlier stays. Of the one that failed, neither the final name nor the part
    // file remains, so half a file can't be mistaken for a whole one.
    EXPECT_EQ(readAll(resDir + "/small.txt"), "s");
    EXPECT_FALSE(fs::exists(resDir + "/big.bin"));
    EXPECT_FALSE(fs::exists(resDir + "/big.bin.velmo-part"));
}

TEST_F(UnZipResMgrTest, NoProgressInTheBackgroundButTotalAndOutcome) {
    ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/x.txt", "x"}, {"assets/y.txt", "y"}}));
    VerifyMgr::sharedVerifyMgr();
    // The run below asks for the same VerifyMgr again, which keeps this state. Only progress is
    // held back in the background; the screen still needs the total and the outcome to finish.
    VerifyMgr::enterBackGroundState();
    Screen screen;
    runWith(screen);
    EXPECT_EQ(screen.total, 2);
    EXPECT_TRUE(screen.progress.empty());
    EXPECT_EQ(screen.outcomes.size(), 1u);
}

TEST_F(UnZipResMgrTest, PhoneFolderGoesOnlyWhenEmpty) {
    ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/x.txt", "x"}}));
    // The install tries to remove the phone folder. A file inside it prevents that, and both must
    // survive; in the second half the folder is empty and goes.
    writeTempFile("store/com.dornavi.velmo/Resources/phone/keep.txt", "k");
    Screen screen;
    runWith(screen);
    EXPECT_TRUE(fs::exists(resDir + "/phone/keep.txt"));
    // Released so that the second install gets a new manager and runs from the start.
    UnZipResMgr::releaseSelf();
    fs::remove_all(resDir + "/phone");
    fs::create_directories(resDir + "/phone");
    Screen again;
    runWith(again);
    EXPECT_FALSE(fs::exists(resDir + "/phone"));
}

TEST_F(UnZipResMgrTest, AFirstInstallWithoutAPhoneFolderLogsTheFailedRemovalOnce) {
    ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/x.txt", "x"}}));
    ASSERT_FALSE(fs::exists(resDir + "/phone"));
    // Captures from before the run, since the line is logged by the worker during it.
    engine::LogCapture capture;
    Screen screen;
    runWith(screen);
    const std::string line = "UnZipResMgr::unZipAssets Delete the strTobeDeleted_DirPath=";
    EXPECT_EQ(capture.count(line), 1);
    // The count above takes the line at every level and this one only at Debug. Both being 1 means
    // the single line was a debug one.
    EXPECT_EQ(capture.count(line, engine::LogLevel::Debug), 1) << "a missing folder is no fault";
    EXPECT_EQ(capture.count("Resources/phone failed!"), 1);
}

TEST_F(UnZipResMgrTest, InstallScreenRecordsTheVersionAndRestarts) {
    ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/x.txt", "x"}}));
    VerifyMgr::sharedVerifyMgr();
    // With no settings file there yet, this call opens the install screen and starts the work
    // itself, so nothing here starts the worker.
    EXPECT_EQ(VerifyMgr::checkUserInfoFile(), VerifyMgr::Launch::Install);
    // The restart is the last step. By the time it is asked for, the version is recorded, the
    // first start is ended and the settings file exists, which the checks below rely on.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return restarts == 1; }));
    EXPECT_EQ(VerifyMgr::getCurrentVerNum(), "102");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(VerifyMgr::IsFirstTimeStartGame());
    EXPECT_TRUE(VerifyMgr::IsUserInfoFileExist());
    auto* scene = engine::Director::sharedDirector()->getRunningScene();
    ASSERT_NE(scene, nullptr);
}

TEST_F(UnZipResMgrTest, InstallScreenShowsAFailureAndOffersARetry) {
    // Less than the 150 needed, so the install fails at its checks and no archive has to be made
    // for this first attempt.
    space = 10;
    VerifyMgr::sharedVerifyMgr();
    VerifyMgr::checkUserInfoFile();
    // The install screen made itself the manager's delegate, which is how the test gets hold of
    // it. The cast gives null if another screen is set.
    UnZipingLayer* layer =
        dynamic_cast<UnZipingLayer*>(UnZipResMgr::sharedUnZipResMgr()->getProcessDelegate());
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return layer->canRetry(); }));
    EXPECT_EQ(std::string(layer->getPercentLabel()->getString()), "");
    EXPECT_EQ(restarts, 0);
    // The retry is a tap on the screen, so without touch the player would be stuck on the error.
    EXPECT_TRUE(layer->isTouchEnabled());
    // The space is freed and the player taps the screen.
    space = 1000;
    UnZipResMgr::releaseSelf();
    ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/x.txt", "x"}}));
    // The new manager has no screen set here, so retryInstall has to attach the layer itself.
    // Otherwise the success would reach nobody and no restart would follow.
    UnZipResMgr::sharedUnZipResMgr();
    EXPECT_TRUE(layer->retryInstall());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return restarts == 1; }));
    EXPECT_EQ(std::string(layer->getPercentLabel()->getString()), "100%");
}

struct PctCase {
    int total;
    int index;
    const char* shown;
};

class UnZipingLayerPercentTest : public UnZipResMgrTest, public ::testing::WithParamInterface<PctCase> {};

TEST_P(UnZipingLayerPercentTest, PercentRoundsDownAndStaysInRange) {
    UnZipingLayer* layer = UnZipingLayer::create();
    ASSERT_NE(layer, nullptr);
    // One label for each whole percentage from 0% to 100%, both ends included, which makes 101.
    EXPECT_EQ(layer->preRenderedCount(), 101u);
    // The total has to be given before the index, because the percentage is worked out from both
    // when the index arrives.
    layer->setTotalFilesCount(GetParam().total);
    layer->updateUnzipProcessByStr(GetParam().index);
    EXPECT_EQ(std::string(layer->getPercentLabel()->getString()), GetParam().shown);
}

// Each step shows the percentage rendered at start, white with a black outline of width 4, and renders
// nothing again.
TEST_F(UnZipResMgrTest, EachStepShowsThePreRenderedOutlinedPercentage) {
    UnZipingLayer* layer = UnZipingLayer::create();
    ASSERT_NE(layer, nullptr);
    // With a total of 4, index 1 is 25% and index 2 is 50%, so the steps below move between two
    // different labels.
    layer->setTotalFilesCount(4);
    const engine::Point place = layer->getPercentLabel()->getPosition();
    layer->updateUnzipProcessByStr(1);
    engine::LabelTTF* quarter = layer->getPercentLabel();
    ASSERT_NE(quarter, nullptr);
    const unsigned int rendered = quarter->getTextureRebuildCount();
    // Goes on to 50% and back to 25%. Coming back must show the very same label object as before,
    // with its texture rebuild count unchanged, or it was rendered again.
    for (int index : {2, 1}) {
        layer->updateUnzipProcessByStr(index);
        engine::LabelTTF* shown = layer->getPercentLabel();
        EXPECT_EQ(shown->getParent(), layer);
        EXPECT_TRUE(shown->isStrokeEnabled());
        EXPECT_FLOAT_EQ(shown->getStrokeSize(), 4);
        EXPECT_EQ(shown->getStrokeColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(shown->getFontFillColor(), engine::Color3B(255, 255, 255));
        // Each percentage is a label of its own, so each must stand where the first one stood or
        // the number would jump.
        EXPECT_EQ(shown->getPosition().x, place.x);
        EXPECT_EQ(shown->getPosition().y, place.y);
    }
    EXPECT_EQ(layer->getPercentLabel(), quarter);
    EXPECT_EQ(std::string(quarter->getString()), "25%");
    EXPECT_EQ(quarter->getTextureRebuildCount(), rendered);
    // Only the shown percentage may be a child of the layer. If the one before were not taken off,
    // the two texts would be drawn over each other.
    int percentLabels = 0;
    for (engine::Object* child : *layer->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child);
            label && std::string(label->getString()).find('%') != std::string::npos)
            ++percentLabels;
    EXPECT_EQ(percentLabels, 1);
}

// Index times 100 over total, rounded down: 1 of 57 is 1.75 and shows 1%, 56 of 57 is 98.2 and
// shows 98%. A total of 0 or less shows 0% without dividing. An index past the total stops at
// 100%, and a negative one at 0%.
INSTANTIATE_TEST_SUITE_P(Steps, UnZipingLayerPercentTest,
                         ::testing::Values(PctCase{57, 0, "0%"}, PctCase{57, 1, "1%"}, PctCase{57, 56, "98%"},
                                           PctCase{57, 57, "100%"}, PctCase{0, 3, "0%"}, PctCase{-5, 3, "0%"},
                                           PctCase{10, 50, "100%"}, PctCase{10, -4, "0%"}));

TEST_F(UnZipResMgrTest, PlainSceneShowsOneDecimalAndReleasesTheManagerAtTheEnd) {
    // The Director does not run this scene, so the reference held here keeps it alive while frames
    // are stepped.
    engine::RefPtr<UnZipingScene> held(UnZipingScene::create());
    UnZipingScene* scene = held.get();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(std::string(scene->getPercentLabel()->getString()), "0%");
    // A total of 0 must not be divided by: the label keeps its first text, 0%, which has no
    // decimal.
    scene->setTotalFilesCount(0);
    scene->updateUnzipProcess(3);
    EXPECT_EQ(std::string(scene->getPercentLabel()->getString()), "0%");
    scene->setTotalFilesCount(8);
    scene->updateUnzipProcess(3);
    // 3 of 8 is 37.5 and keeps its decimal here, where the layer would round down to 37%. The 80
    // of 8 that follows is held at 100.0%.
    EXPECT_EQ(std::string(scene->getPercentLabel()->getString()), "37.5%");
    scene->updateUnzipProcess(80);
    EXPECT_EQ(std::string(scene->getPercentLabel()->getString()), "100.0%");

    ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/x.txt", "x"}}));
    VerifyMgr::sharedVerifyMgr();
    VerifyMgr::createDirByPkgNameOnSDcard();
    UnZipResMgr::sharedUnZipResMgr()->setProcessDelegate(scene);
    ASSERT_TRUE(UnZipResMgr::sharedUnZipResMgr()->startWorker());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return restarts == 1; }));
    // The scene released the manager on success. For that reason the test asks for it afresh each
    // time above and keeps no pointer to it.
    EXPECT_EQ(UnZipResMgr::current(), nullptr);
    EXPECT_EQ(VerifyMgr::getCurrentVerNum(), "102");
}

TEST_F(UnZipResMgrTest, ScreenThatGoesIsNoLongerTold) {
    ASSERT_TRUE(testsupport::makeZip(apk, {{"assets/x.txt", "x"}}));
    VerifyMgr::sharedVerifyMgr();
    VerifyMgr::createDirByPkgNameOnSDcard();
    UnZipResMgr* mgr = UnZipResMgr::sharedUnZipResMgr();
    {
        // The scope drops the test's own reference to the scene while the manager still has it as
        // its delegate. The scene must take itself off when it goes, or the manager would call a
        // dead object.
        engine::RefPtr<UnZipingScene> scene(UnZipingScene::create());
        mgr->setProcessDelegate(scene.get());
    }
    // The scene may last until the end of a frame, so one is stepped before the delegate is
    // checked.
    engine::Director::sharedDirector()->step(0);
    EXPECT_EQ(mgr->getProcessDelegate(), nullptr);
    // The work starts and runs to its end with no screen set.
    ASSERT_TRUE(mgr->startWorker());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !mgr->workerRunning(); }));
    // These frames deliver whatever the worker queued. It is the screen that asks for the restart,
    // so with none set there must be no restart.
    for (int i = 0; i < 5; ++i)
        engine::Director::sharedDirector()->step(0);
    EXPECT_EQ(restarts, 0);
}

namespace {
class InstallScreenTextTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        VerifyMgr::resetForTests(); // no settings path: the settings file cannot be made
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        runEmptyScene();
    }
    // The text the sample language table gives key: never the key itself, which is what a missing key
    // looks up as.
    static std::string textOf(const char* key) {
        const std::string text = LanguageManager::instance()->getLanguageByKey(key, nullptr, nullptr);
        EXPECT_NE(text, key);
        return text;
    }
};
} // namespace

// Both install screens' outcomes show texts the sample assets hold: the error, and a settings file
// that cannot be made at the end.
TEST_F(InstallScreenTextTest, TheOutcomeTextsAreInTheSampleAssets) {
    // Made before the screens, so that a text or picture missed while they are being built is
    // counted too.
    engine::AssetMisses misses;
    UnZipingLayer* layer = UnZipingLayer::create();
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<UnZipingScene> scene(UnZipingScene::create());
    ASSERT_NE(scene.get(), nullptr);
    // Pairs each label with its screen's interface. The label comes from the concrete class and
    // the outcomes go through the interface, so one loop serves both kinds of screen.
    const struct {
        engine::LabelTTF* desc;
        UnZipResProcessDelegate* screen;
    } screens[] = {{layer->getDescLabel(), layer}, {scene->getDescLabel(), scene.get()}};
    for (const auto& s : screens) {
        s.screen->unZipError("%s", "UnZipResMgr::unZipAssets can not open zip file=x");
        EXPECT_EQ(std::string(s.desc->getString()), textOf("errorInUnZiping"));
        // The copying succeeded, but SetUp left no path for the settings file, so the screen can't
        // record the install and shows that error in place of a success.
        s.screen->unZipSuccess("%s", "Success!");
        EXPECT_EQ(std::string(s.desc->getString()), textOf("errorCreateUserInfoConfig"));
    }
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

// The two announcements of the picture mixing reach the screen on the main thread, start first.
TEST_F(UnZipResMgrTest, MixingStartAndEndReachTheScreenInOrder) {
    Screen screen;
    UnZipResMgr* mgr = UnZipResMgr::sharedUnZipResMgr();
    mgr->setProcessDelegate(&screen);
    // Sent from the main thread itself with no worker running, and still queued and not delivered
    // on the spot.
    mgr->sendStartMixResMsg();
    mgr->sendMixResSuccessMsg();
    EXPECT_TRUE(screen.outcomes.empty()); // nothing before the main thread's frame
    // Waits for both messages, as they may come in different frames; waiting for just any outcome
    // could stop after the start.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return screen.outcomes.size() >= 2; }));
    EXPECT_EQ(screen.outcomes, (std::vector<std::string>{"start Start_Mix_Res!", "end Mix Res Success!"}));
}

TEST(UnZipResMgrNames, StartWithIsAPrefixTest) {
    // The match counts only at the very start and minds upper and lower case. A text shorter than
    // the prefix does not match, and an empty prefix matches every text, the empty one too.
    const struct {
        const char* text;
        const char* prefix;
        bool starts;
    } cases[] = {
        {"assets/a.png", "assets/", true},
        {"assets/", "assets/", true},
        {"asset", "assets/", false},
        {"lib/assets/x", "assets/", false},
        {"Assets/x", "assets/", false},
        {"", "", true},
        {"x", "", true},
        {"", "a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnZipResMgr::startWith_string(c.text, c.prefix), c.starts) << c.text << " / " << c.prefix;
}
