// The crash hook tells the host, then the signal goes on; the tagged log line.
#include "bridge/LogMgr.h"
#include "engine/Log.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using platform::JavaValue;

namespace {
class LogMgrTest : public HostTest {
protected:
    void tellOnCrash() {
        vm().defineMethod(LogMgr::kActivityClassName, "onNativeCrashed", "()V", true, [](const auto&) {
            std::fprintf(stderr, "host told of the crash\n");
            return JavaValue::none();
        });
    }
};
using LogMgrDeathTest = LogMgrTest;

// _exit may be called from a signal handler, as it runs no exit handlers or destructors. The code
// 42 tells this ending from an ordinary exit.
void exitWith42(int) {
    _exit(42);
}
} // namespace

TEST_F(LogMgrTest, OneSharedInstanceAndTheTaggedLine) {
    EXPECT_EQ(LogMgr::shareLogMgr(), LogMgr::shareLogMgr());
    engine::LogCapture capture;
    LogMgr::shareLogMgr()->sendMsg(kLogMsgWrite, "x%d", 1);
    LogMgr::shareLogMgr()->sendMsg(kLogMsgSilent, "y");
    LogMgr::shareLogMgr()->sendMsg(static_cast<LogMsgEnum>(9), "z");
    // Of the three messages only the write one is logged; the silent kind and the value 9, which
    // stands outside the kinds used here, leave no line.
    ASSERT_EQ(capture.count("LogMgr::sendMsg strMsg="), 1);
    EXPECT_TRUE(capture.contains("file:Classes/CustomPlugins_Android/LogMgr/LogMgr,FunName:sendMsg,Line:"));
    EXPECT_TRUE(capture.contains(",Info:x1"));
    EXPECT_EQ(LogMgr::getMsg("%s-%d", "a", 7), "a-7");
}

TEST_F(LogMgrTest, InstallIgnoresBrokenPipesAndReleaseRestores) {
    struct sigaction before {};
    // Taken before the install, as this is the handler that releaseSelf() has to put back.
    sigaction(SIGPIPE, nullptr, &before);
    ASSERT_TRUE(LogMgr::shareLogMgr()->InitCrashReport());
    EXPECT_TRUE(LogMgr::shareLogMgr()->InitCrashReport()); // a second call changes nothing
    struct sigaction now {};
    sigaction(SIGPIPE, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    sigaction(SIGILL, nullptr, &now);
    EXPECT_EQ(now.sa_sigaction, &LogMgr::android_sigaction);
    // The handlers are given back here, so both signals are read once more: SIGPIPE must equal the
    // saved handler and SIGILL must no longer point at LogMgr.
    LogMgr::releaseSelf(); // the reporter thread is joined
    sigaction(SIGPIPE, nullptr, &now);
    EXPECT_EQ(now.sa_handler, before.sa_handler);
    sigaction(SIGILL, nullptr, &now);
    EXPECT_NE(now.sa_sigaction, &LogMgr::android_sigaction);
}

TEST_F(LogMgrDeathTest, AFaultTellsTheHostThenTakesTheDefaultAction) {
    // The fixture's host has its own thread, and a plain fork would copy only the calling one. The
    // "threadsafe" style starts the test program again for the child, so its threads exist there
    // as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The handler must not swallow the signal: the child has to die of SIGILL itself, after the
    // host's line has appeared.
    EXPECT_EXIT(
        {
            tellOnCrash();
            LogMgr::shareLogMgr()->InitCrashReport();
            raise(SIGILL);
        },
        testing::KilledBySignal(SIGILL), "host told of the crash");
}

TEST_F(LogMgrDeathTest, APreviousHandlerIsChained) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The earlier handler is set before InitCrashReport(), which keeps it to call later. Exit code
    // 42 together with the host's line shows that both ran.
    EXPECT_EXIT(
        {
            std::signal(SIGBUS, &exitWith42);
            tellOnCrash();
            LogMgr::shareLogMgr()->InitCrashReport();
            raise(SIGBUS);
        },
        testing::ExitedWithCode(42), "host told of the crash");
}

TEST_F(LogMgrDeathTest, AHostWithTheClassButNotTheMethodEndsTheProcessWithoutAClassMiss) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The lookup finds the class and then stops at the method. So the 1.1 line is there, neither
    // the class miss nor the 1.2 line follows, and the signal still ends the process.
    EXPECT_EXIT(
        {
            vm().removeMethod(LogMgr::kActivityClassName, "onNativeCrashed");
            LogMgr::shareLogMgr()->InitCrashReport();
            raise(SIGILL);
        },
        testing::KilledBySignal(SIGILL),
        testing::AllOf(testing::HasSubstr("1.1 android_sigaction pszJNIClassName=com/pallom/tev/tevandroid"),
                       testing::Not(testing::HasSubstr("Failed to find class")),
                       testing::Not(testing::HasSubstr("1.2 android_sigaction"))));
}
