#include "bridge/CMD5Checksum.h"
#include "bridge/UpdateHost.h"
#include "bridge/UpdateResMgr.h"
#include "bridge/VerifyMgr.h"
#include "core/Global.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "peers/HttpPeer.h"
#include "support/EngineTest.h"
#include "support/Pump.h"
#include "support/RecordingLoginPort.h"
#include "support/TempDir.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using testsupport::readAll;

struct Listener : UpdateResMgrDelegate {
    std::vector<std::string> events;
    std::vector<int> downloadPercents;
    bool ended = false;
    void onUpResError(int code) override {
        events.push_back("error " + std::to_string(code));
        ended = true;
    }
    void onUpResDwnLoadingProgress(int p) override { downloadPercents.push_back(p); }
    void onUpResUnCompressingProgress(int c, int t) override {
        events.push_back("package " + std::to_string(c) + "/" + std::to_string(t));
    }
    void onUpResSuccess(const std::string& n) override {
        events.push_back("success " + n);
        ended = true;
    }
    void onUpPartResSuccess(const std::string& n) override { events.push_back("part " + n); }
    void onUpResExit() override {
        events.push_back("exit");
        ended = true;
    }
};

class UpdateResMgrTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* fu = engine::FileUtils::sharedFileUtils();
        fu->setStorePath(tempPath("store"));
        fu->setResPkgName("com.dornavi.velmo");
        root = fu->getSDcardPkgNameDir();
        host.isWifi = [this] { return wifi.load(); };
        host.appPackageName = [] { return std::string("com.dornavi.velmo"); };
        installUpdateHost(host);
        VerifyMgr::sharedVerifyMgr();
        UpdateResMgr::initChooseCode();
        ASSERT_TRUE(peer.start());
        global()->setLoopbackHttp(true);
    }
    void TearDown() override {
        mgr = nullptr;
        global()->setLoopbackHttp(false);
        installUpdateHost(UpdateHost());
        VerifyMgr::resetForTests();
        UpdateResMgr::initChooseCode();
        EngineTest::TearDown();
    }
    // A package and its digest.
    UpResInfoType package(int num, const std::string& file, const std::string& content) {
        std::string p = tempPath("p" + std::to_string(num) + ".zip");
        EXPECT_TRUE(testsupport::makeZip(p, {{file, content}}));
        std::string path = "/pkg" + std::to_string(num) + ".zip";
        peer.serve(path, readAll(p));
        return UpResInfoType{num, CMD5Checksum::GetMD5(p), peer.url(path)};
    }
    void start(const UpdateResMgr::UrlMap& map, const std::string& target = "9") {
        mgr = std::make_unique<UpdateResMgr>();
        mgr->setUpdateUrlMap(map);
        mgr->setResPkgAimNum(target);
        mgr->setDelegate(&listener);
        ASSERT_TRUE(mgr->startDwnLoad_ResPkg());
    }
    bool finish() {
        return testsupport::pumpUntil([&] { return listener.ended; });
    }

    HttpPeer peer;
    UpdateHost host;
    std::atomic<bool> wifi{true};
    testsupport::RecordingLoginPort login;
    int& restarts = login.restarts;
    Listener listener;
    std::unique_ptr<UpdateResMgr> mgr;
    std::string root;
};

} // namespace

TEST_F(UpdateResMgrTest, PackagesInAscendingNumberWithReportsBeforeEach) {
    UpdateResMgr::UrlMap map;
    map[3] = package(3, "c.txt", "3");
    map[1] = package(1, "a.txt", "1");
    map[2] = package(2, "Resources/b.txt", "2");
    start(map, "3");
    ASSERT_TRUE(finish());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"package 1/3", "part 1", "package 2/3", "part 2",
                                                         "package 3/3", "part 3", "success 3"}));
    EXPECT_EQ(readAll(root + "Resources/a.txt"), "1");
    EXPECT_EQ(readAll(root + "Resources/b.txt"), "2");
    EXPECT_EQ(readAll(root + "Resources/c.txt"), "3");
    EXPECT_FALSE(fs::exists(root + "update-temp-package.zip"));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !mgr->workerRunning(); }));
    EXPECT_FALSE(VerifyMgr::IsDownloadingRes());
    EXPECT_FALSE(listener.downloadPercents.empty());
    EXPECT_EQ(listener.downloadPercents.back(), 100);
}

TEST_F(UpdateResMgrTest, DigestMismatchDownloadsAgainAndTheGoodCopyIsUsed) {
    UpResInfoType good = package(1, "a.txt", "good");
    const std::string goodBytes = readAll(tempPath("p1.zip"));
    std::atomic<int> served{0};
    peer.setHandler([&](const HttpPeer::Request&) {
        // The first answer is damaged on the way; the second arrives whole.
        std::string body = goodBytes;
        if (served++ == 0) body[body.size() / 2] ^= 0x55;
        return HttpPeer::Response{200, body, HttpPeer::Mode::Serve, 0};
    });
    good.m_strUrl = peer.url("/flaky.zip");
    start({{1, good}}, "1");
    ASSERT_TRUE(finish());
    EXPECT_EQ(peer.requestCount("/flaky.zip"), 2);
    EXPECT_EQ(listener.events.back(), "success 1");
    EXPECT_EQ(readAll(root + "Resources/a.txt"), "good");
}

TEST_F(UpdateResMgrTest, ThreeDownloadsWithTheWrongDigestThenError1) {
    UpResInfoType p = package(1, "a.txt", "x");
    UpResInfoType upper = p;
    for (auto& c : upper.m_strMd5)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    UpResInfoType second = package(2, "b.txt", "y");
    start({{1, upper}, {2, second}}, "2");
    ASSERT_TRUE(finish());
    EXPECT_EQ(peer.requestCount("/pkg1.zip"), 3);
    EXPECT_EQ(peer.requestCount("/pkg2.zip"), 0);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"package 1/2", "error 1"}));
    EXPECT_FALSE(fs::exists(root + "Resources/a.txt"));
}

TEST_F(UpdateResMgrTest, RefusedArchiveIsError3) {
    std::string p = tempPath("evil.zip");
    ASSERT_TRUE(testsupport::makeZip(p, {{"../UserInfo.config", "gone"}}));
    peer.serve("/evil.zip", readAll(p));
    start({{1, UpResInfoType{1, CMD5Checksum::GetMD5(p), peer.url("/evil.zip")}}}, "1");
    ASSERT_TRUE(finish());
    EXPECT_EQ(listener.events.back(), "error 3");
    EXPECT_FALSE(fs::exists(root + "UserInfo.config"));
}

TEST_F(UpdateResMgrTest, SecondPackageMissingStopsThere) {
    UpResInfoType one = package(1, "a.txt", "1");
    UpResInfoType three = package(3, "c.txt", "3");
    start({{1, one}, {2, UpResInfoType{2, one.m_strMd5, peer.url("/none.zip")}}, {3, three}}, "3");
    ASSERT_TRUE(finish());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"package 1/3", "part 1", "package 2/3", "error 1"}));
    EXPECT_EQ(peer.requestCount("/pkg3.zip"), 0);
}

TEST_F(UpdateResMgrTest, DeclinedWithoutWifiExitsWithoutDownloading) {
    wifi = false;
    start({{1, package(1, "a.txt", "1")}}, "1");
    UpdateResMgr::onHostNetworkChoice("1");
    ASSERT_TRUE(finish());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"exit"}));
    EXPECT_EQ(peer.requestCount("/pkg1.zip"), 0);
    EXPECT_EQ(UpdateResMgr::getChooseCode(), 0);
}

TEST_F(UpdateResMgrTest, WaitsForTheChoiceThenAllowedGoesOn) {
    wifi = false;
    start({{1, package(1, "a.txt", "1")}}, "1");
    UpdateResMgr::onHostNetworkChoice("0");
    UpdateResMgr::onHostNetworkChoice("junk");
    for (int i = 0; i < 20; ++i)
        engine::Director::sharedDirector()->step(0);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(peer.requestCount("/pkg1.zip"), 0);
    UpdateResMgr::onHostNetworkChoice("2");
    ASSERT_TRUE(finish());
    EXPECT_EQ(listener.events.back(), "success 1");
    EXPECT_EQ(UpdateResMgr::getChooseCode(), 0);
}

TEST_F(UpdateResMgrTest, TeardownWakesAWorkerWaitingForTheChoice) {
    wifi = false;
    start({{1, package(1, "a.txt", "1")}}, "1");
    mgr = nullptr; // joins: the wait is woken
    EXPECT_FALSE(VerifyMgr::IsDownloadingRes());
    EXPECT_EQ(peer.requestCount("/pkg1.zip"), 0);
}

TEST_F(UpdateResMgrTest, MessagesWaitInTheBackgroundAndArriveOnReturn) {
    VerifyMgr::enterBackGroundState();
    start({{1, package(1, "a.txt", "1")}}, "1");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !mgr->workerRunning(); }));
    for (int i = 0; i < 5; ++i)
        engine::Director::sharedDirector()->step(0);
    EXPECT_TRUE(listener.events.empty());
    VerifyMgr::exitBackGroundState();
    ASSERT_TRUE(finish());
    EXPECT_EQ(listener.events.back(), "success 1");
}

TEST_F(UpdateResMgrTest, OneWorkerAtATimeAndQuietModeKeepsTheMap) {
    peer.stall("/stall.zip", std::string(100, 'x'), 5);
    mgr = std::make_unique<UpdateResMgr>();
    mgr->setUpdateUrlMap({{1, UpResInfoType{1, "00", peer.url("/stall.zip")}}});
    mgr->setResPkgAimNum("1");
    mgr->createQuietThread_Download_ResPkg();
    EXPECT_TRUE(mgr->IsQuietDwnloading());
    ASSERT_TRUE(peer.waitForStalled(1));
    EXPECT_TRUE(VerifyMgr::IsDownloadingRes());
    EXPECT_FALSE(mgr->startDwnLoad_ResPkg());
    mgr->setUpdateUrlMap({});
    EXPECT_TRUE(mgr->checkUpdate()); // the running map stays
    mgr->closeQuietDwnload_Delegate(&listener);
    EXPECT_FALSE(mgr->IsQuietDwnloading());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"package 1/1"}));
    mgr = nullptr;
    EXPECT_FALSE(VerifyMgr::IsDownloadingRes());
}

TEST_F(UpdateResMgrTest, QuietListenerRecordsTheReachedNumber) {
    mgr = std::make_unique<UpdateResMgr>();
    mgr->setUpdateUrlMap({{1, package(1, "a.txt", "1")}, {2, package(2, "b.txt", "2")}});
    mgr->setResPkgAimNum("2");
    mgr->openQuietDwnload_Delegate();
    mgr->createQuietThread_Download_ResPkg();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return VerifyMgr::getIsPkgCompleteFlag(); }));
    EXPECT_EQ(VerifyMgr::getCurrentUpResAimNum(), "2");
    EXPECT_FALSE(VerifyMgr::IsDownloadingRes());
}

TEST_F(UpdateResMgrTest, NothingStartsWithoutAMapOrATarget) {
    UpdateResMgr m;
    EXPECT_FALSE(m.startDwnLoad_ResPkg());
    m.setUpdateUrlMap({{1, UpResInfoType{1, "", peer.url("/x")}}});
    EXPECT_FALSE(m.startDwnLoad_ResPkg()); // no target number
    m.closeQuietDwnload_Delegate(&listener);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(peer.requests().size(), 0u);
}

TEST(UpdateResMgrTextTest, ErrorTextsByCode) {
    EXPECT_STREQ(UpdateResMgrDelegate::errorText(0),
                 "Error caused by creating a file to store downloaded data!");
    EXPECT_STREQ(UpdateResMgrDelegate::errorText(1), " Error caused by network network unavaivable timeout!");
    EXPECT_STREQ(UpdateResMgrDelegate::errorText(2), " There is not a new version!");
    EXPECT_STREQ(UpdateResMgrDelegate::errorText(3), "Error caused in uncompressing stage");
    EXPECT_STREQ(UpdateResMgrDelegate::errorText(4), "");
    EXPECT_EQ(UpdateResMgr::getZipNameFromUrl("https://h/a/12.zip"), "12");
}

// The stored resource version is read as stored and deleted by storing "", leaving the other version
// settings as they are.
TEST_F(UpdateResMgrTest, TheStoredResourceVersionIsReadAndDeleted) {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setStringForKey("current-resources-version-code", "105");
    settings->setStringForKey("current-version-code", "1.0.3");
    EXPECT_EQ(UpdateResMgr::getVersion(), "105");
    UpdateResMgr::deleteVersion();
    EXPECT_EQ(UpdateResMgr::getVersion(), "");
    EXPECT_EQ(settings->getStringForKey("current-resources-version-code", "absent"), "");
    EXPECT_EQ(settings->getStringForKey("current-version-code"), "1.0.3");
}
