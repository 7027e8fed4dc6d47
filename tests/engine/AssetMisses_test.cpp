// The asset-miss recorder: each engine lookup that logs a miss records its kind and name, probes with
// popup notify off record nothing, and captures keep what was recorded from any thread while they live.
#include "engine/AssetMisses.h"
#include "engine/FileUtils.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineTest.h"
#include "support/NoAssetMisses.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Runs engine lookups that hit or miss while an AssetMisses object is alive, then compares what it
// captured. The fixture writes a small sheet, picture and plist, under a temporary search path, so
// names under sheets/ resolve there or fail. The parameterized cases go through the real lookups,
// while the later tests mostly call recordAssetMiss directly to check counting, order, overlapping
// captures and threads. A capture must exist before the lookup it is to see.
class AssetMissesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
        const testsupport::Bytes png = testsupport::encodePng(testsupport::patternRgba(8, 8), 8, 8);
        writeTempFile("sheets/one.png", std::string(png.begin(), png.end()));
        // The plist names one.png as its texture, the picture written just above into the same
        // folder.
        writeTempFile("sheets/one.plist",
                      testsupport::sheetPlist(testsupport::kTwoSheetFrames,
                                              "<key>format</key><integer>2</integer>"
                                              "<key>textureFileName</key><string>one.png</string>"));
    }
};

// One row of the lookup table: a name, the lookup to run and the misses it must leave.
struct LookupCase {
    // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
    // or underscores, as GoogleTest requires.
    const char* what;
    std::function<void()> lookUp;
    // The misses it records, in order; none for a lookup that finds its asset.
    std::vector<std::pair<AssetKind, std::string>> expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.what;
}
class EngineLookups : public AssetMissesTest, public ::testing::WithParamInterface<LookupCase> {};

// Drops the counts and keeps the order, so a case can be compared with a plain list of pairs. A
// miss recorded twice looks the same here as one recorded once.
std::vector<std::pair<AssetKind, std::string>> kindsAndNames(const AssetMisses& misses) {
    std::vector<std::pair<AssetKind, std::string>> out;
    for (const AssetMisses::Miss& miss : misses.list())
        out.emplace_back(miss.kind, miss.name);
    return out;
}

SpriteFrameCache* frames() {
    return SpriteFrameCache::sharedSpriteFrameCache();
}

} // namespace

TEST_P(EngineLookups, RecordWhatTheyLogAsMissing) {
    const LookupCase& c = GetParam();
    // Starts just before the lookup, so that nothing the fixture did can end up in the list.
    AssetMisses misses;
    c.lookUp();
    EXPECT_EQ(kindsAndNames(misses), c.expected);
}

// A missing layout or sheet leaves two misses for one call: first the file that the search did not
// find, then the kind that the caller wanted. A missing frame leaves one, since a frame is looked
// up by name among the loaded ones and no file is searched for.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EngineLookups,
    ::testing::Values(
        LookupCase{
            "aFileFound", [] { FileUtils::sharedFileUtils()->fullPathForFilename("sheets/one.png"); }, {}},
        LookupCase{"aFileMissing",
                   [] { FileUtils::sharedFileUtils()->fullPathForFilename("sheets/none.png"); },
                   {{AssetKind::File, "sheets/none.png"}}},
        LookupCase{"aProbeWithPopupNotifyOff",
                   [] {
                       FileUtils* files = FileUtils::sharedFileUtils();
                       files->setPopupNotify(false);
                       files->isFileExist("sheets/none.png");
                       // Turned back on because the setting is on the shared FileUtils and would
                       // otherwise outlast the probe.
                       files->setPopupNotify(true);
                   },
                   {}},
        LookupCase{"aLayoutMissing",
                   [] { EXPECT_EQ(LayoutReader::readNodeGraphFromFile("CCB/none.ccbi"), nullptr); },
                   {{AssetKind::File, "CCB/none.ccbi"}, {AssetKind::Layout, "CCB/none.ccbi"}}},
        LookupCase{
            "aSheetFound", [] { EXPECT_TRUE(frames()->addSpriteFramesWithFile("sheets/one.plist")); }, {}},
        LookupCase{"aSheetMissing",
                   [] { EXPECT_FALSE(frames()->addSpriteFramesWithFile("sheets/none.plist")); },
                   {{AssetKind::File, "sheets/none.plist"}, {AssetKind::Sheet, "sheets/none.plist"}}},
        LookupCase{"aFrameFound",
                   [] {
                       ASSERT_TRUE(frames()->addSpriteFramesWithFile("sheets/one.plist"));
                       EXPECT_NE(frames()->spriteFrameByName("sword.png"), nullptr);
                   },
                   {}},
        LookupCase{"aFrameMissing",
                   [] {
                       // The sheet is loaded first and found, so the missing frame is the only
                       // entry expected.
                       ASSERT_TRUE(frames()->addSpriteFramesWithFile("sheets/one.plist"));
                       EXPECT_EQ(frames()->spriteFrameByName("bow.png"), nullptr);
                   },
                   {{AssetKind::Frame, "bow.png"}}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.what; });

// A sheet given by its full path that is missing, or a folder under a sheet's name, is a sheet miss alone
// (no file miss: nothing was searched for).
TEST_F(AssetMissesTest, ASheetByItsFullPathThatIsNoFileIsASheetMiss) {
    // A folder with a sheet's name exists on disk but is no file, so a check for mere existence
    // would let it through.
    std::filesystem::create_directories(tempPath("sheets/folder.plist"));
    for (const std::string& path : {tempPath("sheets/none.plist"), tempPath("sheets/folder.plist")}) {
        SCOPED_TRACE(path);
        AssetMisses misses;
        LogCapture lines;
        EXPECT_FALSE(frames()->addSpriteFramesWithFile(path));
        EXPECT_EQ(kindsAndNames(misses),
                  (std::vector<std::pair<AssetKind, std::string>>{{AssetKind::Sheet, path}}));
        EXPECT_TRUE(lines.contains("not found"));
        // The folder must be turned down as not found, not opened and then reported as a file that
        // failed to read.
        EXPECT_FALSE(lines.contains("cannot read"));
    }
}

TEST_F(AssetMissesTest, KeepsDistinctMissesInFirstOrderWithTheirCounts) {
    AssetMisses misses;
    EXPECT_TRUE(misses.empty());
    EXPECT_EQ(misses.describe(), "");
    recordAssetMiss(AssetKind::Sheet, "a.plist");
    recordAssetMiss(AssetKind::LanguageKey, "curVerIsTooOld");
    recordAssetMiss(AssetKind::Sheet, "a.plist");
    recordAssetMiss(AssetKind::Frame, "a.plist"); // same name, other kind: its own miss
    recordAssetMiss(AssetKind::Sheet, "a.plist");
    EXPECT_FALSE(misses.empty());
    EXPECT_EQ(misses.count(AssetKind::Sheet, "a.plist"), 3);
    EXPECT_EQ(misses.count(AssetKind::Frame, "a.plist"), 1);
    EXPECT_EQ(misses.count(AssetKind::File, "a.plist"), 0);
    // Five records make three entries, in the order each was first seen: the later a.plist records
    // raise the first entry's count and do not move it. The count is written only when it is above
    // one.
    EXPECT_EQ(misses.describe(), "sheet a.plist (3 times)\nlanguage key curVerIsTooOld\nframe a.plist\n");
    // Clearing empties the list but does not end the capture, as the next record shows.
    misses.clear();
    EXPECT_TRUE(misses.empty());
    recordAssetMiss(AssetKind::Layout, "x.ccbi");
    EXPECT_EQ(misses.describe(), "layout x.ccbi\n");
}

TEST_F(AssetMissesTest, CapturesOverlapEndInAnyOrderAndSeeOnlyTheirOwnTime) {
    recordAssetMiss(AssetKind::File, "before"); // no capture: kept nowhere
    // Held by pointer so that the older capture can end before the newer one; plain locals would
    // always end in the reverse order of their making.
    auto outer = std::make_unique<AssetMisses>();
    recordAssetMiss(AssetKind::File, "first");
    auto inner = std::make_unique<AssetMisses>();
    recordAssetMiss(AssetKind::File, "second");
    outer.reset(); // the older capture ends first
    recordAssetMiss(AssetKind::File, "third");
    // Made after every record above, so it starts empty even though another capture is still
    // holding misses.
    AssetMisses last;
    EXPECT_TRUE(last.empty());
    EXPECT_EQ(inner->describe(), "file second\nfile third\n");
}

TEST_F(AssetMissesTest, RecordsFromOtherThreadsReachTheCapture) {
    AssetMisses misses;
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, because the loop changes t while the threads
        // run.
        threads.emplace_back([t] {
            // Odd turns record a name that all threads share, and even turns one of the thread's
            // own. This tests both adding to one entry from several threads and adding new entries
            // at the same time.
            for (int i = 0; i < kEach; ++i)
                recordAssetMiss(AssetKind::Frame, i % 2 ? "odd" : "thread" + std::to_string(t));
        });
    }
    // All threads must have finished before the counts are read.
    for (std::thread& thread : threads)
        thread.join();
    // Each thread gives 250 of its 500 records to the shared name, 1000 in all, and 250 to its
    // own. That leaves five entries: one shared and four separate.
    EXPECT_EQ(misses.count(AssetKind::Frame, "odd"), kThreads * kEach / 2);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(misses.count(AssetKind::Frame, "thread" + std::to_string(t)), kEach / 2) << t;
    EXPECT_EQ(misses.list().size(), 1u + kThreads);
}

TEST_F(AssetMissesTest, TheRoadCheckFailsNamingEveryMiss) {
    AssetMisses misses;
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
    recordAssetMiss(AssetKind::LanguageKey, "buildName4");
    recordAssetMiss(AssetKind::Frame, "icon_7.png");
    // Kept in a variable because both the verdict and its message are checked.
    const ::testing::AssertionResult result = testsupport::noAssetMisses(misses);
    EXPECT_FALSE(result);
    // The message must hold the misses one to a line in the order recorded, so a failing test
    // names what was not found.
    EXPECT_NE(std::string(result.message()).find("language key buildName4\nframe icon_7.png\n"),
              std::string::npos)
        << result.message();
}
