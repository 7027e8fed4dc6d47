/*
 * Tests downloads to disk: the blocking HttpTransfer::downloadToFile, the helpers that judge and
 * shorten URLs and compute percentages, and HttpDownloader, which works in the background and
 * hands its results to the main thread as frames are stepped. Most download tests tell a local
 * peer how to answer a path, download it into the test's folder and then check both the result and
 * what is on disk. A failure may leave neither a partial target nor a temporary file, and a file
 * that was there before must survive it.
 */
#include "engine/AtomicWriteChecks.h"
#include "engine/HttpTransfer.h"
#include "peers/HttpPeer.h"
#include "support/EngineTest.h"
#include "support/Pump.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

using namespace engine;

namespace {

using testsupport::readAll;

// The repeating alphabet gives neighbouring bytes different values, so a lost or shifted piece
// shows up in a comparison. Index 27, for example, gives 'b'.
std::string bodyOf(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>('a' + i % 26);
    return s;
}

class HttpTransferTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(plain.start());
        ASSERT_TRUE(secure.start());
        HttpTransfer::setExtraCaFile(secure.certificatePath());
        // The two policies differ only in this switch: `strict` keeps the defaults, and `loopback`
        // also accepts plain http to the local peer.
        loopback.allowLoopbackHttp = true;
    }
    void TearDown() override {
        HttpTransfer::setExtraCaFile("");
        plain.stop();
        secure.stop();
        EngineTest::TearDown();
    }
    // Temporary files a download left in the test's folder.
    int unfinishedWrites() const {
        int n = 0;
        // Not recursive: temporary files in a subfolder are not counted. The comparison adds 1 for
        // a name containing ".tmp-" and 0 for others.
        for (const auto& e : std::filesystem::directory_iterator(tempDir()))
            n += e.path().filename().string().find(".tmp-") != std::string::npos;
        return n;
    }
    HttpPeer plain{false};
    HttpPeer secure{true};
    TransferPolicy loopback;
    TransferPolicy strict;
};

} // namespace

struct UrlCase {
    const char* url;
    bool loopback;
    bool allowed;
};

// Needs no fixture, since the rule judges the text of the URL alone and no connection is made.
class HttpUrlRuleTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(HttpUrlRuleTest, OnlyHttpsOrLoopbackHttpUnderTheSwitch) {
    EXPECT_EQ(HttpTransfer::isAllowedUrl(GetParam().url, GetParam().loopback), GetParam().allowed)
        << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpUrlRuleTest,
    ::testing::Values(UrlCase{"https://cdn.example.com/p/1.zip", false, true},
                      UrlCase{"HTTPS://cdn.example.com:8443/p", false, true},
                      UrlCase{"http://cdn.example.com/p/1.zip", false, false},
                      UrlCase{"http://cdn.example.com/p/1.zip", true, false},
                      UrlCase{"http://127.0.0.1:8080/x", false, false},
                      UrlCase{"http://127.0.0.1:8080/x", true, true},
                      UrlCase{"http://127.0.0.1.example.com/x", true, false},
                      UrlCase{"http://user@127.0.0.1/x", true, false}, UrlCase{"https://", false, false},
                      UrlCase{"ftp://127.0.0.1/x", true, false}, UrlCase{"file:///etc/passwd", true, false},
                      UrlCase{"", true, false}, UrlCase{"https://host/a b", false, false},
                      UrlCase{"https://host:99999999/", false, false}, UrlCase{"//host/x", false, false}));

// -1 means that the total is unknown, which keeps it apart from a real 0 percent. Receiving more
// than announced stays at 100: 30 of 10 would otherwise give 300.
TEST(HttpPercentTest, ClampedAndNothingForAnUnknownTotal) {
    EXPECT_EQ(HttpTransfer::percentOf(0, 0), -1);
    EXPECT_EQ(HttpTransfer::percentOf(5, 0), -1);
    EXPECT_EQ(HttpTransfer::percentOf(0, 10), 0);
    EXPECT_EQ(HttpTransfer::percentOf(1, 3), 33);
    EXPECT_EQ(HttpTransfer::percentOf(10, 10), 100);
    EXPECT_EQ(HttpTransfer::percentOf(30, 10), 100);
}

// The query can carry a token that must not reach a log; the fragment is dropped along with it.
TEST(HttpLogUrlTest, QueryIsLeftOut) {
    EXPECT_EQ(HttpTransfer::loggableUrl("https://h/p.zip?token=secret#x"), "https://h/p.zip");
}

TEST_F(HttpTransferTest, DownloadsOverTlsIntoTheFileWithProgress) {
    const std::string body = bodyOf(300000);
    secure.serve("/pkg/1.zip", body);
    uint64_t lastNow = 0, lastTotal = 0;
    auto r = HttpTransfer::downloadToFile(secure.url("/pkg/1.zip"), tempPath("out.zip"), strict,
                                          [&](uint64_t now, uint64_t total) {
                                              lastNow = now;
                                              lastTotal = total;
                                              // Returning true lets the download go on; false
                                              // would abort it.
                                              return true;
                                          });
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.bytes, body.size());
    EXPECT_EQ(readAll(tempPath("out.zip")), body);
    // The last progress call has to report the complete body, so a progress bar ends at its full
    // length.
    EXPECT_EQ(lastTotal, body.size());
    EXPECT_EQ(lastNow, body.size());
    EXPECT_EQ(unfinishedWrites(), 0);
    // A single request, so the size was not asked for separately and nothing was fetched twice.
    EXPECT_EQ(secure.requestCount("/pkg/1.zip"), 1);
}

TEST_F(HttpTransferTest, UntrustedCertificateFails) {
    // Takes back the trust that SetUp added, so the peer's certificate no longer leads to a known
    // authority and the strict check must fail.
    HttpTransfer::setExtraCaFile("");
    secure.serve("/x", "body");
    auto r = HttpTransfer::downloadToFile(secure.url("/x"), tempPath("x"), strict);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(std::filesystem::exists(tempPath("x")));
    EXPECT_EQ(unfinishedWrites(), 0);
}

TEST_F(HttpTransferTest, PlainHttpIsRefusedWithoutTheSwitchAndNeverRequested) {
    plain.serve("/x", "body");
    auto r = HttpTransfer::downloadToFile(plain.url("/x"), tempPath("x"), strict);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "refused url");
    // A count of zero shows that the URL was refused before any request went out, not after an
    // answer.
    EXPECT_EQ(plain.requestCount("/x"), 0);
    // The same URL with only the policy changed succeeds, which rules out the peer as the cause of
    // the refusal.
    auto ok = HttpTransfer::downloadToFile(plain.url("/x"), tempPath("x"), loopback);
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(readAll(tempPath("x")), "body");
}

TEST_F(HttpTransferTest, NotFoundIsAFailureAndLeavesNoFile) {
    auto r = HttpTransfer::downloadToFile(plain.url("/missing"), tempPath("m"), loopback);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 404);
    // The server's error page must not end up on disk under the name of the requested file.
    EXPECT_FALSE(std::filesystem::exists(tempPath("m")));
    EXPECT_EQ(unfinishedWrites(), 0);
}

TEST_F(HttpTransferTest, CutConnectionFailsAndKeepsTheOldFile) {
    writeTempFile("c", "old");
    // The connection ends long before the announced 50000 bytes have arrived. The old content can
    // survive only if the new body is written elsewhere and takes the target's place once
    // complete.
    plain.cut("/c", bodyOf(50000), 1000);
    auto r = HttpTransfer::downloadToFile(plain.url("/c"), tempPath("c"), loopback);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(readAll(tempPath("c")), "old");
    EXPECT_EQ(unfinishedWrites(), 0);
}

// A download that fails keeps the old file (CutConnectionFailsAndKeepsTheOldFile); here the sweep.
TEST_F(HttpTransferTest, DownloadsAreAtomicWrites) {
    plain.serve("/small", "body");
    const std::string path = tempPath("downloads/pkg.zip");
    // The writer returns the download's own success flag, so a failed run can be told from one
    // that claims to have written the file.
    testsupport::expectAtomicWrites(
        {path, [&] { return HttpTransfer::downloadToFile(plain.url("/small"), path, loopback).ok; }});
    EXPECT_EQ(readAll(path), "body");
}

TEST_F(HttpTransferTest, SlowBodyArrivesWhole) {
    const std::string body = bodyOf(4000);
    // A short pause keeps the test quick while the body still arrives bit by bit and has to be put
    // together in order.
    plain.setSlowPauseMillis(1);
    plain.slow("/s", body, 500);
    auto r = HttpTransfer::downloadToFile(plain.url("/s"), tempPath("s"), loopback);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(readAll(tempPath("s")), body);
}

TEST_F(HttpTransferTest, BodyOverTheCapIsAborted) {
    plain.serve("/big", bodyOf(10000));
    // The body of 10000 bytes exceeds this cap of 4096. Each test gets a fresh fixture, so the
    // changed policy does not reach the others.
    loopback.maxBytes = 4096;
    auto r = HttpTransfer::downloadToFile(plain.url("/big"), tempPath("big"), loopback);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(std::filesystem::exists(tempPath("big")));
}

TEST_F(HttpTransferTest, ProgressAnsweringFalseAborts) {
    plain.serve("/p", bodyOf(1000));
    auto r = HttpTransfer::downloadToFile(plain.url("/p"), tempPath("p"), loopback,
                                          [](uint64_t, uint64_t) { return false; });
    EXPECT_FALSE(r.ok);
    // The text tells a stop asked for by the callback from a timeout, which reports "stalled".
    EXPECT_EQ(r.error, "aborted");
}

TEST_F(HttpTransferTest, StallIsAbortedOnTheEngineClock) {
    plain.stall("/stall", bodyOf(20000), 100);
    // The mutex guards `seen`, which both threads use. `r` needs no lock, because the main thread
    // reads it only after the join.
    std::mutex m;
    std::condition_variable cv;
    uint64_t seen = 0;
    TransferResult r;
    // downloadToFile blocks until it is done, so it runs on its own thread while this one moves
    // the clock.
    std::thread worker([&] {
        r = HttpTransfer::downloadToFile(plain.url("/stall"), tempPath("st"), loopback,
                                         [&](uint64_t now, uint64_t) {
                                             std::lock_guard<std::mutex> lock(m);
                                             seen = now;
                                             cv.notify_all();
                                             return true;
                                         });
    });
    {
        std::unique_lock<std::mutex> lock(m);
        // The clock may move only after the first 100 bytes have been reported. Moved earlier, the
        // jump could fall before the data arrives and would not be a stall in the middle of the
        // body.
        cv.wait(lock, [&] { return seen >= 100; });
    }
    // Nothing more arrives; 31 s pass on the engine clock.
    virtualClock().advance(31);
    worker.join();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "stalled");
    EXPECT_FALSE(std::filesystem::exists(tempPath("st")));
}

TEST_F(HttpTransferTest, DownloaderHandsResultsToTheMainThreadInOrder) {
    plain.serve("/a", "A");
    plain.serve("/b", "B");
    HttpDownloader downloader;
    std::vector<std::string> done;
    bool onMain = true;
    downloader.download(plain.url("/a"), tempPath("a"), loopback, [&](const TransferResult& r) {
        onMain = onMain && Director::sharedDirector()->isMainThread();
        done.push_back(r.ok ? "a" : "a-failed");
    });
    // A failure in the middle must neither stop the queue nor change the order: its result comes
    // after "a" and before "b".
    downloader.download(plain.url("/missing"), tempPath("n"), loopback,
                        [&](const TransferResult& r) { done.push_back(r.ok ? "n" : "n-failed"); });
    downloader.download(plain.url("/b"), tempPath("b"), loopback,
                        [&](const TransferResult& r) { done.push_back(r.ok ? "b" : "b-failed"); });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return done.size() == 3; }));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "n-failed", "b"}));
    EXPECT_EQ(readAll(tempPath("b")), "B");
}

TEST_F(HttpTransferTest, DestroyedDownloaderCancelsAStalledDownloadAndCallsNothing) {
    plain.stall("/stall", bodyOf(1000), 10);
    // Declared outside the block so that it outlives the downloader whose callback refers to it.
    bool called = false;
    {
        HttpDownloader downloader;
        downloader.download(plain.url("/stall"), tempPath("st"), loopback,
                            [&](const TransferResult&) { called = true; });
        // The downloader must be destroyed while the transfer is running, so the destructor has to
        // cancel it and not just drop a queued job.
        ASSERT_TRUE(plain.waitForStalled(1));
    }
    // A result already queued for the main thread would be delivered in these frames.
    Director::sharedDirector()->step(0);
    Director::sharedDirector()->step(0);
    EXPECT_FALSE(called);
}
