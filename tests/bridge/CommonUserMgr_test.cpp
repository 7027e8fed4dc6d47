#include "bridge/CMD5Checksum.h"
#include "bridge/CommonUserMgr.h"
#include "engine/FileUtils.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
        pkgDir = fu->getSDcardPkgNameDir();
    }
    void TearDown() override {
        CommonUserMgr::outWardRelease();
        EngineTest::TearDown();
    }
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
    EXPECT_EQ(CMD5Checksum::GetMD5(tempPath("none")), "");
    auto* mgr = CommonUserMgr::shareMyself();
    EXPECT_EQ(mgr, CommonUserMgr::shareMyself());
    EXPECT_TRUE(mgr->IsMd5Correct("900150983cd24fb0d6963f7d28e17f72", abc));
    EXPECT_FALSE(mgr->IsMd5Correct("900150983CD24FB0D6963F7D28E17F72", abc));
    EXPECT_FALSE(mgr->IsMd5Correct("", tempPath("none")));
    EXPECT_FALSE(mgr->IsMd5Correct("d41d8cd98f00b204e9800998ecf8427e", tempPath("none")));
    std::string big(3 * 256 * 1024 + 17, 'x');
    EXPECT_EQ(CMD5Checksum::GetMD5(writeTempFile("big", big)), CMD5Checksum::GetMD5OfString(big));
}

TEST_F(CommonUserMgrTest, SplitByKeyGivesPrefixesShortestFirst) {
    std::vector<std::string> out;
    CommonUserMgr::split_byKey("D/a/b/c/f.png", "D/", out);
    EXPECT_EQ(out, (std::vector<std::string>{"D/a", "D/a/b", "D/a/b/c"}));
    out.clear();
    CommonUserMgr::split_byKey("D/f.png", "D/", out);
    EXPECT_TRUE(out.empty());
    CommonUserMgr::split_byKey("E/a/f.png", "D/", out);
    EXPECT_TRUE(out.empty());
    CommonUserMgr::split_byKey("D", "D/", out);
    EXPECT_TRUE(out.empty());
}

TEST_F(CommonUserMgrTest, UnCompressLandsInTheSearchRootForBothLayouts) {
    ASSERT_TRUE(testsupport::makeZip(tempPath("p1.zip"), {{"dir/", ""}, {"dir/sub/x.txt", "x"}}));
    ASSERT_TRUE(testsupport::makeZip(tempPath("p2.zip"), {{"Resources/ui/y.txt", "y"}}));
    auto* mgr = CommonUserMgr::shareMyself();
    ASSERT_TRUE(mgr->unCompress(tempPath("p1.zip")));
    ASSERT_TRUE(mgr->unCompress(tempPath("p2.zip")));
    EXPECT_EQ(readAll(pkgDir + "Resources/dir/sub/x.txt"), "x");
    EXPECT_EQ(readAll(pkgDir + "Resources/ui/y.txt"), "y");
}

TEST_F(CommonUserMgrTest, UnCompressCannotReachTheSettingsFile) {
    writeTempFile("store/com.dornavi.velmo/UserInfo.config", "keep");
    ASSERT_TRUE(testsupport::makeZip(tempPath("evil.zip"), {{"../UserInfo.config", "gone"}}));
    EXPECT_FALSE(CommonUserMgr::shareMyself()->unCompress(tempPath("evil.zip")));
    EXPECT_EQ(readAll(pkgDir + "UserInfo.config"), "keep");
    EXPECT_FALSE(CommonUserMgr::shareMyself()->unCompress(tempPath("missing.zip")));
}

TEST_F(CommonUserMgrTest, CreateDirectoryAndRemoveFile) {
    EXPECT_TRUE(CommonUserMgr::createDirectory(tempPath("d")));
    EXPECT_TRUE(CommonUserMgr::createDirectory(tempPath("d")));
    EXPECT_FALSE(CommonUserMgr::createDirectory(tempPath("missing/d")));
    writeTempFile("f", "x");
    EXPECT_FALSE(CommonUserMgr::createDirectory(tempPath("f")));
    EXPECT_TRUE(CommonUserMgr::removeFile(tempPath("f")));
    EXPECT_FALSE(CommonUserMgr::removeFile(tempPath("f")));
}

TEST_F(CommonUserMgrTest, ReleaseMakesAFreshInstanceNext) {
    CommonUserMgr::shareMyself();
    CommonUserMgr::outWardRelease();
    CommonUserMgr::outWardRelease();
    EXPECT_NE(CommonUserMgr::shareMyself(), nullptr);
}
