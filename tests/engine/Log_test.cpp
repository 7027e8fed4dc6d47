#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {
class LogTest : public ::testing::Test {
protected:
    void SetUp() override { resetAssertionCount(); }
    void TearDown() override { resetAssertionCount(); }
};
} // namespace

TEST_F(LogTest, CaptureRecordsOneLinePerCall) {
    LogCapture capture;
    log("gold %d of %s", 12, "hall");
    log("trailing newline\n");
    log("%s", "");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"gold 12 of hall", "trailing newline", ""}));
    EXPECT_TRUE(capture.contains("of hall"));
    EXPECT_EQ(capture.count("l"), 2);
    capture.clear();
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(LogTest, NestedCaptureSharesLinesUntilTheOuterEnds) {
    LogCapture outer;
    log("one");
    {
        LogCapture inner;
        log("two");
        EXPECT_EQ(inner.lines().size(), 2u);
    }
    log("three");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(LogTest, LinesAreCutAt16KiB) {
    LogCapture capture;
    std::string longText(20000, 'a');
    log("%s", longText.c_str());
    log("%s", std::string(kMaxLogLine, 'b').c_str());
    // A character that the limit cuts short is dropped whole; one that ends at the limit stays.
    const std::string twoByte = "\xC3\xA9", threeByte = "\xE4\xB8\xAD";
    log("%s", (std::string(kMaxLogLine - 1, 'c') + twoByte + "tail").c_str());
    log("%s", (std::string(kMaxLogLine - 2, 'd') + threeByte).c_str());
    log("%s", (std::string(kMaxLogLine - 3, 'e') + threeByte + "x").c_str());
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(kMaxLogLine, 16384u);
    auto same = [](const std::string& a, const std::string& b) { return a == b; };
    EXPECT_EQ(lines[0].size(), kMaxLogLine);
    EXPECT_TRUE(same(lines[0], std::string(kMaxLogLine, 'a')));
    EXPECT_EQ(lines[1].size(), kMaxLogLine);
    EXPECT_EQ(lines[2].size(), kMaxLogLine - 1);
    EXPECT_TRUE(same(lines[2], std::string(kMaxLogLine - 1, 'c')));
    EXPECT_EQ(lines[3].size(), kMaxLogLine - 2);
    EXPECT_EQ(lines[4].size(), kMaxLogLine);
    EXPECT_TRUE(same(lines[4], std::string(kMaxLogLine - 3, 'e') + threeByte));
}

TEST_F(LogTest, AssertionLogsTwoLinesCountsAndCarriesOn) {
    LogCapture capture;
    bool carriedOn = false;
    ENGINE_ASSERT(1 + 1 == 2, "never");
    EXPECT_EQ(assertionCount(), 0);
    int line = __LINE__ + 1;
    ENGINE_ASSERT(false, "the tower ran out");
    carriedOn = true;
    EXPECT_TRUE(carriedOn);
    EXPECT_EQ(assertionCount(), 1);
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Assert failed: the tower ran out");
    char expected[512];
    std::snprintf(expected, sizeof expected, "%s function:%s line:%d", __FILE__, "TestBody", line);
    EXPECT_EQ(lines[1], expected);
    ENGINE_ASSERT(false, "again");
    EXPECT_EQ(assertionCount(), 2);
    resetAssertionCount();
    EXPECT_EQ(assertionCount(), 0);
}

TEST_F(LogTest, SinkReceivesPrintedLines) {
    std::vector<std::string> printed;
    setLogSink([&](const std::string& l) { printed.push_back(l); });
    log("to the sink %d", 1);
    {
        LogCapture quiet; // capture without echo keeps lines from the sink
        log("captured only");
    }
    {
        LogCapture echo(true);
        log("both");
        EXPECT_TRUE(echo.contains("both"));
    }
    setLogSink(nullptr);
    EXPECT_EQ(printed, (std::vector<std::string>{"to the sink 1", "both"}));
}

TEST_F(LogTest, LoggingFromSeveralThreadsKeepsEveryLineWhole) {
    LogCapture capture;
    constexpr int kThreads = 8;
    constexpr int kLines = 400;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                if (t == 0 && i % 50 == 0)
                    ENGINE_ASSERT(false, "from a worker");
                else
                    log("thread %d line %d %s", t, i, "payload-payload-payload");
            }
        });
    for (auto& th : threads)
        th.join();
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines + kLines / 50));
    const std::regex pattern("thread (\\d) line (\\d+) payload-payload-payload");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "Assert failed: from a worker") {
            // The location line follows at once, whatever the other threads log.
            ASSERT_LT(i + 1, lines.size());
            EXPECT_NE(lines[i + 1].find(" function:"), std::string::npos) << lines[i + 1];
            ++i;
            continue;
        }
        EXPECT_TRUE(std::regex_match(lines[i], pattern)) << lines[i];
        seen.insert(lines[i]);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kLines - kLines / 50));
    EXPECT_EQ(assertionCount(), kLines / 50);
}
