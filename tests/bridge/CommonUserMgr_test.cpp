/*
 * Checks MD5 digests, path splitting, archive unpacking and the small directory and file helpers
 * of CommonUserMgr. The fixture points the shared FileUtils at a store below the test's temp
 * directory, so whatever the singleton unpacks lands under pkgDir, where the tests read it back.
 * The digest vectors run as a separate parameterised suite that needs no store. The log test runs
 * the same unpack again under a log capture, once for a success and once for each of four failing
 * steps.
 */
#include "bridge/CMD5Checksum.h"
#include "bridge/CommonUserMgr.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using testsupport::readAll;

class CommonUserMgrTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* fu = engine::FileUtils::sharedFileUtils();
        fu->setStorePath(tempPath("store"));
        fu->setResPkgName("com.dornavi.velmo");
        // Asked for only after the store path and the package name are set, since it is built from
        // both: here it names store/com.dornavi.velmo/ in the temp directory.
        pkgDir = fu->getSDcardPkgNameDir();
    }
    void TearDown() override {
        // The singleton outlives a test body, so it is released here, before the engine base goes
        // down, and the next test's shareMyself() makes its own.
        CommonUserMgr::outWardRelease();
        EngineTest::TearDown();
    }
    // Ends with a slash: the tests append "Resources/..." to it directly.
    std::string pkgDir;
};

struct Md5Case {
    std::string text;
    std::string digest;
};

class Md5VectorTest : public ::testing::TestWithParam<Md5Case> {};

TEST_P(Md5VectorTest, Rfc1321Vectors) {
    EXPECT_EQ(CMD5Checksum::GetMD5OfString(GetParam().text), GetParam().digest);
}

// The 80-digit text is the only one longer than MD5's 64-byte block, so it alone carries state
// from one block of message text to the next. The empty text covers padding with no input.
INSTANTIATE_TEST_SUITE_P(
    Rfc, Md5VectorTest,
    ::testing::Values(Md5Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                      Md5Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
                      Md5Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                      Md5Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                      Md5Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                      Md5Case{
                          "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                          "57edf4a22be3c955ac49da2e2107b67a"}));

} // namespace

TEST_F(CommonUserMgrTest, FileDigestsAndTheExactComparison) {
    std::string empty = writeTempFile("empty", "");
    std::string abc = writeTempFile("abc", "abc");
    EXPECT_EQ(CMD5Checksum::GetMD5(empty), "d41d8cd98f00b204e9800998ecf8427e");
    // A file that can't be read gives an empty string, not the digest of zero bytes, so a caller
    // can tell a missing file from an empty one.
    EXPECT_EQ(CMD5Checksum::GetMD5(tempPath("none")), "");
    auto* mgr = CommonUserMgr::shareMyself();
    EXPECT_EQ(mgr, CommonUserMgr::shareMyself());
    EXPECT_TRUE(mgr->IsMd5Correct("900150983cd24fb0d6963f7d28e17f72", abc));
    // Digests are produced in lowercase and compared exactly, so the same digest in capitals is
    // refused.
    EXPECT_FALSE(mgr->IsMd5Correct("900150983CD24FB0D6963F7D28E17F72", abc));
    // GetMD5 of a missing file is also "", so a bare string comparison would call these two equal.
    // The check has to refuse an unreadable file before it compares.
    EXPECT_FALSE(mgr->IsMd5Correct("", tempPath("none")));
    EXPECT_FALSE(mgr->IsMd5Correct("d41d8cd98f00b204e9800998ecf8427e", tempPath("none")));
    // 786,449 bytes: large, and 17 past a round size, so a file reader that works in chunks must
    // handle a short last one. Dropping or padding those 17 bytes would make the file digest
    // differ from the in-memory one.
    std::string big(3 * 256 * 1024 + 17, 'x');
    EXPECT_EQ(CMD5Checksum::GetMD5(writeTempFile("big", big)), CMD5Checksum::GetMD5OfString(big));
}

TEST_F(CommonUserMgrTest, SplitByKeyGivesPrefixesShortestFirst) {
    std::vector<std::string> out;
    CommonUserMgr::split_byKey("D/a/b/c/f.png", "D/", out);
    // Each slash after the key closes one prefix, and the file name itself is left out. Shortest
    // first is the order needed to create the directories, because createDirectory doesn't make
    // parents.
    EXPECT_EQ(out, (std::vector<std::string>{"D/a", "D/a/b", "D/a/b/c"}));
    out.clear();
    CommonUserMgr::split_byKey("D/f.png", "D/", out);
    EXPECT_TRUE(out.empty());
    // A path that doesn't hold the key adds nothing. The vector isn't cleared between these calls,
    // so one stray prefix would also fail the checks after it.
    CommonUserMgr::split_byKey("E/a/f.png", "D/", out);
    EXPECT_TRUE(out.empty());
    // The text is shorter than the key, which must end the search without reading past the text.
    CommonUserMgr::split_byKey("D", "D/", out);
    EXPECT_TRUE(out.empty());
}

TEST_F(CommonUserMgrTest, UnCompressLandsInTheSearchRootForBothLayouts) {
    // The first archive has no "Resources/" level and the second one has it. Both must end up
    // under pkgDir + "Resources/", so the level is added for the first and not doubled for the
    // second.
    ASSERT_TRUE(testsupport::makeZip(tempPath("p1.zip"), {{"dir/", ""}, {"dir/sub/x.txt", "x"}}));
    ASSERT_TRUE(testsupport::makeZip(tempPath("p2.zip"), {{"Resources/ui/y.txt", "y"}}));
    auto* mgr = CommonUserMgr::shareMyself();
    ASSERT_TRUE(mgr->unCompress(tempPath("p1.zip")));
    ASSERT_TRUE(mgr->unCompress(tempPath("p2.zip")));
    EXPECT_EQ(readAll(pkgDir + "Resources/dir/sub/x.txt"), "x");
    EXPECT_EQ(readAll(pkgDir + "Resources/ui/y.txt"), "y");
}

TEST_F(CommonUserMgrTest, UnCompressCannotReachTheSettingsFile) {
    // This file lies one level above the unpack root, exactly where "../UserInfo.config" would
    // lead from Resources/. The unpack must return false and leave its text as it was.
    writeTempFile("store/com.dornavi.velmo/UserInfo.config", "keep");
    ASSERT_TRUE(testsupport::makeZip(tempPath("evil.zip"), {{"../UserInfo.config", "gone"}}));
    EXPECT_FALSE(CommonUserMgr::shareMyself()->unCompress(tempPath("evil.zip")));
    EXPECT_EQ(readAll(pkgDir + "UserInfo.config"), "keep");
    EXPECT_FALSE(CommonUserMgr::shareMyself()->unCompress(tempPath("missing.zip")));
}

// The unpack's log walks its steps: the archive, each entry's path, each directory on its way, each file
// opened; a failure logs the line of the step that failed.
TEST_F(CommonUserMgrTest, UnCompressLogsEachStepAndTheStepThatFailed) {
    ASSERT_TRUE(testsupport::makeZip(tempPath("p.zip"), {{"dir/", ""}, {"dir/sub/x.txt", "x"}}));
    const std::string root = pkgDir + "Resources/";
    {
        engine::LogCapture log;
        ASSERT_TRUE(CommonUserMgr::shareMyself()->unCompress(tempPath("p.zip")));
        std::vector<std::string> lines;
        // "ncompress" matches both "uncompress" and "uncompressing" and drops lines that other
        // parts of the engine log meanwhile.
        for (const std::string& line : log.lines())
            if (line.find("ncompress") != std::string::npos) lines.push_back(line);
        // Traced for two entries: "dir/" logs its path and its one directory, then the file logs
        // its path, "dir" again, "dir/sub", and last the opening of the file. A directory is
        // logged on each entry's way even when it exists already.
        const std::vector<std::string> expected = {
            "UpdateResMgr::uncompress outFileName=" + tempPath("p.zip"),
            "UpdateResMgr start uncompressing",
            "1.0 UpdateResMgr::uncompress fullPath=" + root + "dir/",
            "UpdateResMgr::uncompress strDirName=" + root + "dir",
            "1.0 UpdateResMgr::uncompress fullPath=" + root + "dir/sub/x.txt",
            "UpdateResMgr::uncompress strDirName=" + root + "dir",
            "UpdateResMgr::uncompress strDirName=" + root + "dir/sub",
            "2.0 UpdateResMgr::uncompress fullPath=" + root + "dir/sub/x.txt",
            "end uncompressing"};
        EXPECT_EQ(lines, expected);
    }
    struct Case {
        const char* label;
        std::function<std::string()> arrange; // the archive
        std::vector<std::string> lines;       // logged on the failure, in order
    };
    const std::vector<Case> cases = {
        {"no archive",
         [&] { return tempPath("missing.zip"); },
         {"can not open downloaded zip file " + tempPath("missing.zip")}},
        {"a file where a level goes",
         [&] {
             // A plain file holds the name "a", so that level can't become a directory. The
             // directory step logs first, then the entry that needed it.
             writeTempFile("store/com.dornavi.velmo/Resources/a", "a file");
             testsupport::makeZip(tempPath("q.zip"), {{"a/b.txt", "b"}});
             return tempPath("q.zip");
         },
         {"1.1.0 UpdateResMgr::uncompress can not create directory " + root + "a",
          "1.1.1 UpdateResMgr::uncompress can not create fullPath " + root + "a/b.txt"}},
        {"a file where a directory entry goes",
         [&] {
             // Here the blocked name is the entry itself, not a level on the way to a file, so
             // another branch logs a single line.
             writeTempFile("store/com.dornavi.velmo/Resources/d", "a file");
             testsupport::makeZip(tempPath("q.zip"), {{"d/", ""}});
             return tempPath("q.zip");
         },
         {"1.1 UpdateResMgr::uncompress can not create directory " + root + "d"}},
        {"a directory where the file goes",
         [&] {
             // The directory takes the name of the file to be written. Every level above it can be
             // made, so the failure comes at the last step, the opening.
             fs::create_directories(root + "f");
             testsupport::makeZip(tempPath("q.zip"), {{"f", "x"}});
             return tempPath("q.zip");
         },
         {"can not open destination file " + root + "f"}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty store and no q.zip, so an obstacle or archive from the
        // case before can't cause this one's failure.
        fs::remove_all(tempPath("store"));
        fs::remove(tempPath("q.zip"));
        // Arranged before the capture opens, so the capture holds what the unpack logs and nothing
        // from the preparation.
        const std::string archive = c.arrange();
        engine::LogCapture log;
        EXPECT_FALSE(CommonUserMgr::shareMyself()->unCompress(archive)) << c.label;
        for (const std::string& line : c.lines)
            EXPECT_EQ(log.count(line), 1) << c.label << ": " << line;
        // The closing line belongs to a complete unpack, so finding it here would mean the walk
        // went on after the failed step.
        EXPECT_FALSE(log.contains("end uncompressing")) << c.label;
    }
}

TEST_F(CommonUserMgrTest, CreateDirectoryAndRemoveFile) {
    EXPECT_TRUE(CommonUserMgr::createDirectory(tempPath("d")));
    // A directory that exists already counts as success, which lets the unpack walk the same
    // levels for each entry.
    EXPECT_TRUE(CommonUserMgr::createDirectory(tempPath("d")));
    // Only the last level is made: with no parent the call fails.
    EXPECT_FALSE(CommonUserMgr::createDirectory(tempPath("missing/d")));
    writeTempFile("f", "x");
    // The name exists but isn't a directory, so "exists already" is not enough for success.
    EXPECT_FALSE(CommonUserMgr::createDirectory(tempPath("f")));
    EXPECT_TRUE(CommonUserMgr::removeFile(tempPath("f")));
    EXPECT_FALSE(CommonUserMgr::removeFile(tempPath("f")));
}

TEST_F(CommonUserMgrTest, ReleaseMakesAFreshInstanceNext) {
    CommonUserMgr::shareMyself();
    CommonUserMgr::outWardRelease();
    // A second release finds no instance and must do nothing.
    CommonUserMgr::outWardRelease();
    // Compared with null only: the allocator may give the new instance the old address, so
    // comparing the two pointers would prove nothing.
    EXPECT_NE(CommonUserMgr::shareMyself(), nullptr);
}
