/*
 * Records the pictures that were stored as separate _RGB and _Alpha parts, and checks how they are
 * later put together again. Paths given between the start and the end of a recording become an XML
 * file of whole-picture names. unCompressPngRes reads that file back and reports a total and then
 * one step a record to a delegate. Reading, printing and the test for paths under the resources
 * are static, so they are also tried without a manager. The fixture's tests share one manager,
 * which is dropped after each of them.
 */
#include "bridge/ResMgr.h"
#include "bridge/UnZipResProcessDelegate.h"
#include "core/XmlTextCases.h"
#include "engine/AtomicWriteChecks.h"
#include "engine/FileUtils.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using testsupport::readAll;

struct Steps : UnZipResProcessDelegate {
    // Starts at -1 so that a run which never announced a total can be told from one that announced
    // 0.
    int total = -1;
    std::vector<int> steps;
    void setTotalFilesCount(int c) override { total = c; }
    void updateUnzipProcessByStr(int i) override { steps.push_back(i); }
};

class ResMgrTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* fu = engine::FileUtils::sharedFileUtils();
        fu->setStorePath(tempPath("store"));
        fu->setResPkgName("com.dornavi.velmo");
        fs::create_directories(tempPath("store/com.dornavi.velmo/Resources"));
        // Read only after the store path and the package name are set, because the directory is
        // built from both. It ends in a slash, so file names are appended directly.
        root = fu->getSDcardPkgNameDir() + "Resources/";
        mgr = ResMgr::shareMyself();
    }
    void TearDown() override {
        // The shared manager still holds the address of the last delegate, a Steps on the stack of
        // a finished test, so it must not live on into the next one.
        ResMgr::resetForTests();
        EngineTest::TearDown();
    }
    std::string root;
    ResMgr* mgr = nullptr;
};

} // namespace

TEST_F(ResMgrTest, RecordsTheWholePictureOfEachAlphaPart) {
    ASSERT_TRUE(mgr->InitRecordResMapFile());
    // Only an alpha part makes a record: x/a_Alpha.kpg becomes x/a.qng and x/b_Alpha.jpg becomes
    // x/b.png. The RGB part and the plain picture add nothing, so four calls give a count of 2.
    mgr->recordResPathIntoResMapFile("x/a_Alpha.kpg");
    mgr->recordResPathIntoResMapFile("x/a_RGB.kpg");
    mgr->recordResPathIntoResMapFile("x/b_Alpha.jpg");
    mgr->recordResPathIntoResMapFile("x/c.png");
    ASSERT_TRUE(mgr->endRecordResMapFile());
    EXPECT_EQ(readAll(mgr->resMapFilePath()), "<ResMap FilePathCount=\"2\">\n"
                                              "\t<FilePath>x/a.qng</FilePath>\n"
                                              "\t<FilePath>x/b.png</FilePath>\n"
                                              "</ResMap>\n\n");
}

TEST_F(ResMgrTest, EmptyRecordingAndAClosedOne) {
    // Ending a recording that was never started fails and must not leave a file behind.
    EXPECT_FALSE(mgr->endRecordResMapFile());
    EXPECT_FALSE(fs::exists(mgr->resMapFilePath()));
    // Given while no recording is open, this path is dropped: the recording started next still
    // ends with a count of 0.
    mgr->recordResPathIntoResMapFile("x/a_Alpha.kpg");
    ASSERT_TRUE(mgr->InitRecordResMapFile());
    ASSERT_TRUE(mgr->endRecordResMapFile());
    EXPECT_EQ(readAll(mgr->resMapFilePath()), "<ResMap FilePathCount=\"0\"/>\n\n");
    Steps s;
    mgr->setDelegate(&s);
    // A record file without records is valid, so the total of 0 is announced and no step follows.
    // With no file at all, not even the total would come.
    mgr->unCompressPngRes();
    EXPECT_EQ(s.total, 0);
    EXPECT_TRUE(s.steps.empty());
}

TEST_F(ResMgrTest, MixingReportsEveryRecordAndKeepsPartsItCannotRebuild) {
    writeTempFile("store/com.dornavi.velmo/Resources/p/a_RGB.jpg", "not a jpeg");
    writeTempFile("store/com.dornavi.velmo/Resources/p/a_Alpha.jpg", "not a jpeg");
    // Three records that can't be rebuilt, each for its own reason: parts that do not decode, no
    // parts at all, and a path outside the resources.
    writeTempFile("store/com.dornavi.velmo/ResPath.map",
                  ResMgr::printRecords({root + "p/a.png", root + "p/b.png", tempPath("outside/c.png")}, 3));
    Steps s;
    mgr->setDelegate(&s);
    EXPECT_FALSE(mgr->unCompressPngRes());
    EXPECT_EQ(s.total, 3);
    // A failed record still moves the count on, so the steps run 1, 2, 3 up to the total and the
    // failure shows only in the returned false.
    EXPECT_EQ(s.steps, (std::vector<int>{1, 2, 3}));
    // The two parts are all there is of the picture, so they may go only once the whole one has
    // been made.
    EXPECT_TRUE(fs::exists(root + "p/a_RGB.jpg"));
    EXPECT_TRUE(fs::exists(root + "p/a_Alpha.jpg"));
}

// The map is recorded afresh at every install (its start removes the old one), so only the sweep
// is the map's own to show.
TEST_F(ResMgrTest, TheRecordFileIsAnAtomicWrite) {
    testsupport::expectAtomicWrites({mgr->resMapFilePath(), [this] {
                                         mgr->InitRecordResMapFile();
                                         mgr->recordResPathIntoResMapFile("x/a_Alpha.kpg");
                                         return mgr->endRecordResMapFile();
                                     }});
    // One record however often the lambda ran: a new recording does not add to an earlier one.
    EXPECT_EQ(readAll(mgr->resMapFilePath()), "<ResMap FilePathCount=\"1\">\n"
                                              "\t<FilePath>x/a.qng</FilePath>\n"
                                              "</ResMap>\n\n");
}

TEST_F(ResMgrTest, MissingOrDamagedRecordFileCallsNothing) {
    Steps s;
    mgr->setDelegate(&s);
    // No record file exists yet at this call, and the one written next breaks off inside a closing
    // tag. Both runs stop before the total is announced, so it keeps its -1.
    mgr->unCompressPngRes();
    writeTempFile("store/com.dornavi.velmo/ResPath.map", "<ResMap FilePathCount=\"1\"><FilePath>x</Res");
    mgr->unCompressPngRes();
    EXPECT_EQ(s.total, -1);
    EXPECT_TRUE(s.steps.empty());
}

struct InsideCase {
    std::string path;
    bool inside;
};

class ResMgrInsideTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(ResMgrInsideTest, OnlyRecordsUnderTheResources) {
    EXPECT_EQ(ResMgr::isInside(GetParam().path, "/s/p/Resources/"), GetParam().inside) << GetParam().path;
}

// No files are made for these paths. A ".." step is refused wherever it stands and with either
// kind of slash. The directory itself is not inside itself, and ResourcesX only begins with the
// same letters, which is why the root is given with its closing slash.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResMgrInsideTest,
    ::testing::Values(InsideCase{"/s/p/Resources/a.png", true}, InsideCase{"/s/p/Resources/d/a.png", true},
                      InsideCase{"/s/p/Resources/../UserInfo.config", false},
                      InsideCase{"/s/p/Resources/d/../../x", false}, InsideCase{"/s/p/Resources/", false},
                      InsideCase{"/s/p/other/a.png", false}, InsideCase{"/s/p/ResourcesX/a.png", false},
                      InsideCase{"/s/p/Resources/a\\..\\b", false}, InsideCase{"", false}));

TEST(ResMgrReadTest, ReadsCountAndPathsAndRefusesDamage) {
    int count = -1;
    std::vector<std::string> paths;
    // The ampersand has to be escaped in the printed XML and decoded again on reading, so the path
    // comes back as a&b.
    const std::string good = ResMgr::printRecords({"a&b", "c"}, 2);
    EXPECT_TRUE(ResMgr::readRecords(std::vector<unsigned char>(good.begin(), good.end()), count, paths));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(paths, (std::vector<std::string>{"a&b", "c"}));
    // Neither the attribute nor the element name is demanded: a missing count reads as 0, and the
    // text of X is taken as a path. Both results of the read before, 2 and two paths, are replaced
    // and not added to.
    const std::string noAttr = "<ResMap><X>y</X></ResMap>";
    EXPECT_TRUE(ResMgr::readRecords(std::vector<unsigned char>(noAttr.begin(), noAttr.end()), count, paths));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(paths.size(), 1u);
    const std::string bad = "<ResMap";
    EXPECT_FALSE(ResMgr::readRecords(std::vector<unsigned char>(bad.begin(), bad.end()), count, paths));
    EXPECT_FALSE(ResMgr::readRecords({}, count, paths));
}

class ResMgrTextTest : public ::testing::TestWithParam<testsupport::XmlTextCase> {};

// Whatever reads is printed so that it reads back the same; a bad character reference (a zero byte
// among them, which would print as nothing and cut the file short) is a damaged file that reads nothing.
TEST_P(ResMgrTextTest, WhatIsReadIsPrintedSoThatItReadsTheSame) {
    const testsupport::XmlTextCase& c = GetParam();
    const std::string file =
        "<ResMap FilePathCount=\"2\"><FilePath>" + c.xml + "</FilePath><FilePath>b</FilePath></ResMap>";
    int count = -1;
    // Filled beforehand so that a refused read can be seen to reset both results, the count to 0
    // and the paths to none.
    std::vector<std::string> paths{"before"};
    ASSERT_EQ(ResMgr::readRecords(std::vector<unsigned char>(file.begin(), file.end()), count, paths),
              c.reads);
    if (!c.reads) {
        EXPECT_EQ(count, 0);
        EXPECT_TRUE(paths.empty());
        return;
    }
    EXPECT_EQ(count, 2);
    EXPECT_EQ(paths, (std::vector<std::string>{c.value, "b"}));
    // Printed from the decoded values, so whatever needed escaping in the first file must be
    // escaped afresh here.
    const std::string again = ResMgr::printRecords(paths, count);
    int count2 = -1;
    std::vector<std::string> paths2;
    ASSERT_TRUE(ResMgr::readRecords(std::vector<unsigned char>(again.begin(), again.end()), count2, paths2))
        << again;
    EXPECT_EQ(count2, 2);
    EXPECT_EQ(paths2, paths);
}

INSTANTIATE_TEST_SUITE_P(Texts, ResMgrTextTest, ::testing::ValuesIn(testsupport::xmlTextCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ResMgrReadTest, TheCountAttributeIsDecodedTooAndABadReferenceThereIsDamage) {
    struct Case {
        const char* attribute;
        bool reads;
        int count;
    };
    // The reference &#51; is the character 3; &#x31; is the character 1, which with the plain 2
    // after it makes 12. A reference with no digits, or to zero, refuses the whole file although
    // its path is sound.
    const Case cases[] = {{"&#51;", true, 3}, {"&#x31;2", true, 12}, {"&#;", false, 0}, {"&#x0;", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        const std::string file =
            std::string("<ResMap FilePathCount=\"") + c.attribute + "\"><FilePath>a</FilePath></ResMap>";
        int count = -1;
        std::vector<std::string> paths;
        EXPECT_EQ(ResMgr::readRecords(std::vector<unsigned char>(file.begin(), file.end()), count, paths),
                  c.reads);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(paths.size(), c.reads ? 1u : 0u);
    }
}

// The record file the fuzz target stopped on: a reference to the zero byte read into the path.
TEST(ResMgrReadTest, AnEmptyCharacterReferenceMakesTheFileDamaged) {
    const std::string file = readAll(std::string(VELMO_TEST_DATA) + "/res_map/empty_reference.map");
    // An empty input is refused as well, so without this check the test could pass with no data to
    // read.
    ASSERT_FALSE(file.empty());
    int count = -1;
    std::vector<std::string> paths;
    EXPECT_FALSE(ResMgr::readRecords(std::vector<unsigned char>(file.begin(), file.end()), count, paths));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(paths.empty());
}
