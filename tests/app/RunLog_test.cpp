// The host's log: every line at every level in the file, the host's own lines and the core's reply lines
// on stdout, each distinct warning once with its count (repeats that logOnce moved to debug included).
#include "app/RunLog.h"
#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(RunLogTest, TheFileHoldsEveryLevelAndStdoutTheHostsLinesAndEachWarningOnceCounted) {
    testsupport::TempDir dir;
    ASSERT_TRUE(dir.ok());
    engine::resetLogOnce();
    engine::LogCapture capture; // a capture does not keep lines from the run's log
    RunLog log;
    std::string reason;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(log.open(dir.path(), false, reason)) << reason;
    log.hostLine("scene: CityScene");
    engine::logDebug("trace %d", 1);
    engine::log("tcp: 10009 1");
    engine::logDebug("tcp: 10009 1 at debug is no reply line");
    engine::log("plain info");
    for (int i = 0; i < 3; ++i)
        engine::logOnce(engine::LogLevel::Warn, "no file found for %s", "a.plist");
    engine::logWarn("the tower ran out");
    engine::logWarn("the tower ran out");
    engine::logError("broken");
    const std::vector<std::string> queued = log.takeHostLines();
    log.summary();
    log.close();
    const std::string out = testing::internal::GetCapturedStdout();
    engine::resetLogOnce();

    EXPECT_EQ(out, "scene: CityScene\n"
                   "tcp: 10009 1\n"
                   "warnings: 3 distinct, 6 in all:\n"
                   "  3x no file found for a.plist\n"
                   "  2x the tower ran out\n"
                   "  1x broken\n");
    EXPECT_EQ(queued, (std::vector<std::string>{"scene: CityScene", "tcp: 10009 1"}));
    const std::string file = contentOf(dir.file("velmo.log"));
    for (const char* line : {"host  scene: CityScene", "debug trace 1", "info  tcp: 10009 1",
                             "info  plain info", "warn  no file found for a.plist",
                             "debug no file found for a.plist", "warn  the tower ran out", "error broken"}) {
        EXPECT_NE(file.find(line), std::string::npos) << line << "\n" << file;
    }
    // The capture saw every line at its level.
    EXPECT_EQ(capture.count("no file found", engine::LogLevel::Warn), 1);
    EXPECT_EQ(capture.count("no file found", engine::LogLevel::Debug), 2);
    EXPECT_EQ(capture.lines(engine::LogLevel::Error), std::vector<std::string>{"broken"});
    // Closed, it hears no more.
    engine::log("after the run");
    EXPECT_EQ(contentOf(dir.file("velmo.log")).find("after the run"), std::string::npos);
}

// A noted line (an engine kind on the stage, an open the step's line repeats) is for the file and the
// road's player, not for the person reading stdout; the order of the queue is the order of both kinds.
TEST(RunLogTest, ANotedLineGoesToTheFileAndThePlayerButNotToStdout) {
    testsupport::TempDir dir;
    ASSERT_TRUE(dir.ok());
    engine::LogCapture quiet;
    RunLog log;
    std::string reason;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(log.open(dir.path(), false, reason)) << reason;
    log.noteLine("scene: engine::Scene");
    log.hostLine("scene: CityScene");
    log.noteLine("  view: engine::Node");
    const std::vector<std::string> queued = log.takeHostLines();
    log.close();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "scene: CityScene\n");
    EXPECT_EQ(queued,
              (std::vector<std::string>{"scene: engine::Scene", "scene: CityScene", "view: engine::Node"}));
    const std::string file = contentOf(dir.file("velmo.log"));
    for (const char* line :
         {"host  scene: engine::Scene", "host  scene: CityScene", "host  view: engine::Node"})
        EXPECT_NE(file.find(line), std::string::npos) << line << "\n" << file;
}

TEST(RunLogTest, TheLastLinesAreKeptForAFailureReport) {
    testsupport::TempDir dir;
    ASSERT_TRUE(dir.ok());
    engine::LogCapture quiet;
    RunLog log;
    std::string reason;
    ASSERT_TRUE(log.open(dir.path(), false, reason)) << reason;
    for (int i = 0; i < 30; ++i)
        engine::log("line %d", i);
    const std::vector<std::string> tail = log.tail();
    ASSERT_EQ(tail.size(), RunLog::kTailLines);
    EXPECT_NE(tail.front().find("line 18"), std::string::npos) << tail.front();
    EXPECT_NE(tail.back().find("line 29"), std::string::npos) << tail.back();
    log.close();
}

TEST(RunLogTest, AFolderThatCannotTakeTheFileIsReported) {
    testsupport::TempDir dir;
    ASSERT_TRUE(dir.ok());
    RunLog log;
    std::string reason;
    EXPECT_FALSE(log.open(dir.file("missing/folder"), false, reason));
    EXPECT_NE(reason.find("cannot write"), std::string::npos) << reason;
}

} // namespace
