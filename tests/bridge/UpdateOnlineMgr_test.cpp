#include "bridge/UpdateOnlineMgr.h"
#include "bridge/VersionOrder.h"
#include "core/Global.h"
#include "engine/FileUtils.h"
#include "engine/HttpTransfer.h"
#include "peers/HttpPeer.h"
#include "support/EngineTest.h"
#include "support/Pump.h"
#include "support/TempDir.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using testsupport::readAll;

struct Recorder : AssetsDownloaderDelegate {
    std::vector<std::string> events;
    std::vector<int> percents;
    bool ended = false;
    void onError(int code) override {
        events.push_back("error " + std::to_string(code));
        ended = true;
    }
    void onProgress(int percent) override { percents.push_back(percent); }
    void onSuccess(const std::string& v) override {
        events.push_back("success " + v);
        ended = true;
    }
    void onUpdatePartSuccess(const std::string& v) override { events.push_back("part " + v); }
};

class UpdateOnlineMgrTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* fu = engine::FileUtils::sharedFileUtils();
        fu->setStorePath(tempPath("store"));
        fu->setResPkgName("com.dornavi.velmo");
        root = fu->getSDcardPkgNameDir();
        ASSERT_TRUE(peer.start());
        ASSERT_TRUE(secure.start());
        engine::HttpTransfer::setExtraCaFile(secure.certificatePath());
        global()->setLoopbackHttp(true);
    }
    void TearDown() override {
        mgr = nullptr;
        global()->setLoopbackHttp(false);
        engine::HttpTransfer::setExtraCaFile("");
        EngineTest::TearDown();
    }
    std::string package(const std::string& name, const std::vector<testsupport::ZipEntry>& entries) {
        std::string p = tempPath(name);
        EXPECT_TRUE(testsupport::makeZip(p, entries));
        return readAll(p);
    }
    void run(const AssetsDownloader::UrlMap& map, const std::string& version) {
        mgr = std::make_unique<UpdateOnlineMgr>();
        mgr->setUpdateUrlMap(map);
        mgr->setProcessBar(&bar);
        ASSERT_TRUE(mgr->checkUpdate());
        ASSERT_TRUE(version.empty() ? mgr->updateResPkg() : mgr->updateVerPkg(version));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return bar.ended; }));
    }

    HttpPeer peer;
    HttpPeer secure{true};
    Recorder bar;
    std::unique_ptr<UpdateOnlineMgr> mgr;
    std::string root;
};

} // namespace

TEST(VersionOrderTest, NumericSegments) {
    const std::vector<std::string> sorted = {"", "1", "1.2", "1.9", "1.10", "2", "9", "10", "10.0.1", "10.a"};
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t j = 0; j < sorted.size(); ++j)
            EXPECT_EQ(VersionOrder::compare(sorted[i], sorted[j]) < 0, i < j)
                << sorted[i] << " vs " << sorted[j];
    EXPECT_NE(VersionOrder::compare("01", "1"), 0);
}

TEST_F(UpdateOnlineMgrTest, AppliesEveryPackageInVersionOrderThenSucceeds) {
    peer.serve("/1.10.zip", package("a.zip", {{"Resources/v.txt", "1.10"}, {"only10.txt", "x"}}));
    peer.serve("/1.9.zip", package("b.zip", {{"v.txt", "1.9"}}));
    run({{"1.10", peer.url("/1.10.zip")}, {"1.9", peer.url("/1.9.zip")}}, "1.10");
    EXPECT_EQ(bar.events, (std::vector<std::string>{"part 1.9", "part 1.10", "success 1.10"}));
    // 1.10 came last, so its file is the one that stays.
    EXPECT_EQ(readAll(root + "Resources/v.txt"), "1.10");
    EXPECT_EQ(readAll(root + "Resources/only10.txt"), "x");
    EXPECT_FALSE(fs::exists(root + "update-temp-package.zip"));
    EXPECT_FALSE(bar.percents.empty());
    for (int p : bar.percents) {
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 100);
    }
}

TEST_F(UpdateOnlineMgrTest, SecondPackageFailingStopsTheUpdateThere) {
    peer.serve("/1.zip", package("1.zip", {{"one.txt", "1"}}));
    peer.serve("/3.zip", package("3.zip", {{"three.txt", "3"}}));
    run({{"1", peer.url("/1.zip")}, {"2", peer.url("/2.zip")}, {"3", peer.url("/3.zip")}}, "3");
    EXPECT_EQ(bar.events, (std::vector<std::string>{"part 1", "error 1"}));
    EXPECT_EQ(readAll(root + "Resources/one.txt"), "1");
    EXPECT_EQ(peer.requestCount("/3.zip"), 0);
    EXPECT_EQ(mgr->getAssetsManager()->failedUrls(), (std::vector<std::string>{peer.url("/2.zip")}));
}

TEST_F(UpdateOnlineMgrTest, RefusedArchiveIsError3) {
    peer.serve("/evil.zip", package("e.zip", {{"ok.txt", "x"}, {"../UserInfo.config", "gone"}}));
    run({{"1", peer.url("/evil.zip")}}, "1");
    EXPECT_EQ(bar.events, (std::vector<std::string>{"error 3"}));
    EXPECT_FALSE(fs::exists(root + "UserInfo.config"));
    EXPECT_FALSE(fs::exists(root + "Resources/ok.txt"));
}

TEST_F(UpdateOnlineMgrTest, PlainHttpWithoutTheSwitchIsError1AndNeverRequested) {
    global()->setLoopbackHttp(false);
    peer.serve("/1.zip", package("1.zip", {{"one.txt", "1"}}));
    run({{"1", peer.url("/1.zip")}}, "1");
    EXPECT_EQ(bar.events, (std::vector<std::string>{"error 1"}));
    EXPECT_EQ(peer.requestCount("/1.zip"), 0);
}

TEST_F(UpdateOnlineMgrTest, HttpsPackageAndTheResourceRoadWithoutATarget) {
    secure.serve("/p.zip", package("p.zip", {{"s.txt", "secure"}}));
    run({{"5", secure.url("/p.zip")}}, "");
    EXPECT_EQ(bar.events, (std::vector<std::string>{"part 5", "success "}));
    EXPECT_EQ(readAll(root + "Resources/s.txt"), "secure");
}

TEST_F(UpdateOnlineMgrTest, NothingToDoWithoutAMapOrAVersion) {
    UpdateOnlineMgr m;
    EXPECT_FALSE(m.checkUpdate());
    m.setUpdateUrlMap({{"1", peer.url("/1.zip")}});
    EXPECT_TRUE(m.checkUpdate());
    EXPECT_FALSE(m.updateVerPkg(""));
    EXPECT_EQ(peer.requests().size(), 0u);
    UpdateOnlineMgr empty;
    EXPECT_FALSE(empty.update("1"));
}

TEST_F(UpdateOnlineMgrTest, StalledDownloadIsCutWhenTheManagerGoes) {
    peer.stall("/s.zip", std::string(1000, 'x'), 10);
    mgr = std::make_unique<UpdateOnlineMgr>();
    mgr->setUpdateUrlMap({{"1", peer.url("/s.zip")}});
    mgr->setProcessBar(&bar);
    ASSERT_TRUE(mgr->updateVerPkg("1"));
    ASSERT_TRUE(peer.waitForStalled(1));
    EXPECT_FALSE(mgr->update("1")); // one worker at a time
    mgr = nullptr;                  // joins the worker
    engine::Director::sharedDirector()->step(0);
    EXPECT_TRUE(bar.events.empty());
}

TEST(AssetsDownloaderTest, ZipNameFromUrl) {
    EXPECT_EQ(AssetsDownloader::getZipNameFromUrl("https://h/qd/tev/1.2.zip"), "1.2");
    EXPECT_EQ(AssetsDownloader::getZipNameFromUrl("https://h/qd/pkg.zip"), "pkg");
    EXPECT_EQ(AssetsDownloader::getZipNameFromUrl("noslash"), "noslash");
}
