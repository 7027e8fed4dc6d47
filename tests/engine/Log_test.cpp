/*
 * Exercises the engine's log from formatting to delivery. A call becomes one line of at most 16
 * KiB with a level; live captures record it, a listener hears it, and the sink gets it unless a
 * capture without echo is alive. Failed assertions go the same way as two error lines and raise a
 * counter. The sink, the counter and the memory of logOnce belong to the whole process, so tests
 * put them back before they end. Captures and listeners work by lifetime, which is why several
 * tests open inner blocks.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {
// The assertion counter is cleared on both sides: a test starts from 0, and the assertions it
// fails on purpose do not show up in later tests.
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
    // count gives lines, not occurrences: the letter comes five times, but in two of the three
    // lines.
    EXPECT_EQ(capture.count("l"), 2);
    capture.clear();
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(LogTest, NestedCaptureRecordsOnlyWhileItLives) {
    LogCapture outer;
    log("one");
    {
        LogCapture inner;
        log("two");
        inner.clear();
        log("three");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"three"});
    }
    log("four");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST_F(LogTest, CapturesEndInAnyOrder) {
    // Three captures made one after another with a line before each, ended in every order with a line
    // after each end: each holds exactly the lines logged while it lived, and only lines logged while
    // none lived are printed.
    std::vector<std::string> printed, unheld;
    setLogSink([&](const std::string& l) { printed.push_back(l); });
    // next_permutation stops after the last order, so only a sorted start visits all six.
    std::vector<int> order = {0, 1, 2};
    do {
        std::vector<std::string> logged;
        std::vector<std::unique_ptr<LogCapture>> captures;
        auto say = [&](std::string line) {
            log("%s", line.c_str());
            // An ended capture leaves a null in the vector, so this looks for a live pointer, not
            // for an empty vector. Before the first capture the vector is empty and none_of is
            // true, which marks "before 0" as unheld.
            if (std::none_of(captures.begin(), captures.end(), [](const auto& c) { return c != nullptr; }))
                unheld.push_back(line);
            logged.push_back(std::move(line));
        };
        std::vector<std::size_t> firstLine, endLine(3);
        for (int i = 0; i < 3; ++i) {
            say("before " + std::to_string(i));
            // Index of the first line this capture should hold, as its own "before" line is
            // already logged. In the order 0, 1, 2, capture 0 starts at index 1 and ends at 3, so
            // it holds "before 1" and "before 2".
            firstLine.push_back(logged.size());
            captures.push_back(std::make_unique<LogCapture>());
        }
        for (int i : order) {
            std::vector<std::string> got = captures[i]->lines();
            endLine[i] = logged.size();
            captures[i].reset();
            say("ended " + std::to_string(i));
            EXPECT_EQ(got, std::vector<std::string>(logged.begin() + static_cast<long>(firstLine[i]),
                                                    logged.begin() + static_cast<long>(endLine[i])))
                << "capture " << i;
        }
        say("after all");
    } while (std::next_permutation(order.begin(), order.end()));
    setLogSink(nullptr);
    // Each order has three lines outside all captures: "before 0", the third "ended" line and
    // "after all".
    EXPECT_EQ(unheld.size(), 6u * 3u);
    EXPECT_EQ(printed, unheld);
}

TEST_F(LogTest, CapturesMadeAndEndedOnSeveralThreads) {
    // Each thread makes its capture in turn and ends it in another turn that is not the reverse; one
    // capture made on this thread is ended on a worker. A turn counter orders the steps, no sleeping.
    constexpr int kThreads = 4;
    // Turns 0 to 3 make the captures and turns 4 to 7 end them. Thread 2 ends at turn 4, thread 0
    // at 5, thread 3 at 6 and thread 1 at 7.
    const int endTurn[kThreads] = {1, 3, 0, 2};
    std::vector<std::string> printed;
    setLogSink([&](const std::string& l) { printed.push_back(l); });
    auto handed = std::make_unique<LogCapture>();
    std::atomic<int> turn{0};
    auto waitFor = [&](int n) {
        while (turn.load() != n)
            std::this_thread::yield();
    };
    // Sized in advance, so each thread writes its own element without a lock; this thread reads
    // them after the joins.
    std::vector<std::vector<std::string>> got(kThreads);
    std::vector<std::string> handedGot;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            waitFor(t);
            auto capture = std::make_unique<LogCapture>();
            log("made %d", t);
            ++turn;
            waitFor(kThreads + endTurn[t]);
            // Logged before the lines are read, so a capture's own "ending" line is its last. The
            // capture is gone before the turn moves on, so the next thread's line cannot reach it.
            log("ending %d", t);
            got[t] = capture->lines();
            capture.reset();
            if (endTurn[t] == 0) {
                handedGot = handed->lines();
                handed.reset();
            }
            ++turn;
        });
    for (auto& th : threads)
        th.join();
    log("after all");
    setLogSink(nullptr);

    std::vector<int> endingOrder(kThreads);
    // Turns the table round, from a turn for each thread to a thread for each turn: {1, 3, 0, 2}
    // becomes {2, 0, 3, 1}.
    for (int t = 0; t < kThreads; ++t)
        endingOrder[endTurn[t]] = t;
    // Capture t misses the "made" lines of earlier turns and holds the ending lines up to its own.
    // For thread 0 that is made 0 to 3, ending 2 and ending 0.
    for (int t = 0; t < kThreads; ++t) {
        std::vector<std::string> expected;
        for (int k = t; k < kThreads; ++k)
            expected.push_back("made " + std::to_string(k));
        for (int e = 0; e <= endTurn[t]; ++e)
            expected.push_back("ending " + std::to_string(endingOrder[e]));
        EXPECT_EQ(got[t], expected) << "thread " << t;
    }
    std::vector<std::string> expectedHanded;
    for (int k = 0; k < kThreads; ++k)
        expectedHanded.push_back("made " + std::to_string(k));
    expectedHanded.push_back("ending " + std::to_string(endingOrder[0]));
    EXPECT_EQ(handedGot, expectedHanded);
    EXPECT_EQ(printed, std::vector<std::string>{"after all"});
}

TEST_F(LogTest, LinesAreCutAt16KiB) {
    LogCapture capture;
    std::string longText(20000, 'a');
    log("%s", longText.c_str());
    log("%s", std::string(kMaxLogLine, 'b').c_str());
    // A character that the limit cuts short is dropped whole; one that ends at the limit stays.
    const std::string twoByte = "\xC3\xA9", threeByte = "\xE4\xB8\xAD";
    // 16383 bytes leave room for one more, but the character needs two, so the line ends at 16383.
    // Next, 16382 leave two bytes for a character of three, which is dropped too. In the last case
    // 16381 + 3 is exactly 16384, so the character stays and only the x goes.
    log("%s", (std::string(kMaxLogLine - 1, 'c') + twoByte + "tail").c_str());
    log("%s", (std::string(kMaxLogLine - 2, 'd') + threeByte).c_str());
    log("%s", (std::string(kMaxLogLine - 3, 'e') + threeByte + "x").c_str());
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(kMaxLogLine, 16384u);
    // Comparing inside a lambda makes a failure print just false instead of two strings of 16 KiB.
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
    // Must stay directly above the assertion, whose line number it predicts.
    int line = __LINE__ + 1;
    ENGINE_ASSERT(false, "the tower ran out");
    carriedOn = true;
    EXPECT_TRUE(carriedOn);
    EXPECT_EQ(assertionCount(), 1);
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Assert failed: the tower ran out");
    char expected[512];
    // TestBody is the method that TEST_F puts the body in, so that is the function name the
    // assertion reports.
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
    // There are 3200 calls, eight of them assertions (thread 0 at i = 0, 50 and so on up to 350).
    // Each of those adds a second line, so 3208 lines are due. kLines / 50 gives the number of
    // assertions as long as kLines is a multiple of 50.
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

TEST_F(LogTest, EveryLineHasItsLevelAndLogIsInfo) {
    LogCapture capture;
    log("plain %d", 1);
    logDebug("trace %d", 2);
    logWarn("missing %s", "a.plist");
    logError("broken %s", "frame");
    logAt(LogLevel::Warn, "at %s", "warn");
    ENGINE_ASSERT(false, "the tower ran out");
    // The last line holds a path and a line number, so it is compared with itself; what this
    // checks is the other six lines and the total of seven.
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"plain 1", "trace 2", "missing a.plist", "broken frame", "at warn",
                                        "Assert failed: the tower ran out", capture.lines().back()}));
    EXPECT_EQ(capture.lines(LogLevel::Info), std::vector<std::string>{"plain 1"});
    EXPECT_EQ(capture.lines(LogLevel::Debug), std::vector<std::string>{"trace 2"});
    EXPECT_EQ(capture.lines(LogLevel::Warn), (std::vector<std::string>{"missing a.plist", "at warn"}));
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 3u); // the failure and the assertion's two lines
    EXPECT_EQ(capture.count("a", LogLevel::Warn), 2);
    EXPECT_EQ(capture.count("a", LogLevel::Info), 1);
    EXPECT_STREQ(logLevelName(LogLevel::Warn), "warn");
    EXPECT_STREQ(logLevelName(LogLevel::Debug), "debug");
}

TEST_F(LogTest, LogOnceLogsAtItsLevelTheFirstTimeAndAtDebugAfter) {
    resetLogOnce();
    LogCapture capture;
    for (int i = 0; i < 3; ++i) {
        // The finished text decides what is a repeat, not the format: both files share one format
        // and each still gets its warning. Six calls give two warnings and four debug lines.
        logOnce(LogLevel::Warn, "no file found for %s", "a.plist");
        logOnce(LogLevel::Warn, "no file found for %s", "b.plist");
    }
    EXPECT_EQ(capture.lines(LogLevel::Warn),
              (std::vector<std::string>{"no file found for a.plist", "no file found for b.plist"}));
    EXPECT_EQ(capture.count("a.plist", LogLevel::Debug), 2);
    EXPECT_EQ(capture.count("b.plist", LogLevel::Debug), 2);
    // Every call is a line: the capture keeps them all.
    EXPECT_EQ(capture.lines().size(), 6u);
    resetLogOnce();
    logOnce(LogLevel::Warn, "no file found for %s", "a.plist");
    EXPECT_EQ(capture.count("a.plist", LogLevel::Warn), 2);
    resetLogOnce();
}

TEST_F(LogTest, AListenerHearsEveryLineWhateverTheCapturesAndTheSinkIsReplacedAndGivenBack) {
    std::vector<std::string> heard, printed;
    auto first = [&](const std::string& l) { printed.push_back("first " + l); };
    setLogSink(first);
    {
        LogListener listener([&](LogLevel level, const std::string& l) {
            heard.push_back(std::string(logLevelName(level)) + " " + l);
        });
        log("alone");
        {
            LogCapture quiet;
            logWarn("under a capture");
        }
        // setLogSink returns the sink it replaces, so a caller can put in another for a while and
        // give the old one back.
        auto previous = setLogSink([&](const std::string& l) { printed.push_back("second " + l); });
        logDebug("to the second");
        setLogSink(previous);
        log("to the first again");
    }
    log("no listener");
    setLogSink(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"info alone", "warn under a capture", "debug to the second",
                                               "info to the first again"}));
    // "under a capture" reached the listener but neither sink, as the capture does not echo; "no
    // listener" came after the listener's block and is only printed.
    EXPECT_EQ(printed, (std::vector<std::string>{"first alone", "second to the second",
                                                 "first to the first again", "first no listener"}));
}
