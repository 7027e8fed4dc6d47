// LogMgr: the crash hook and a tagged log line.
//
// InitCrashReport() installs one handler for SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV and SIGSTKFLT and
// ignores SIGPIPE (a closed socket is an error return, not a crash). The handler does only what is safe
// in a signal: it writes the signal number to a pipe and waits (at most two seconds) for the reporter
// thread, which is attached to the Java VM and calls the host's onNativeCrashed(); then it puts the
// previous action back and hands the signal on (the previous handler, or the default action again).
// releaseSelf() removes the handlers and joins the reporter.
// shareLogMgr, InitCrashReport, releaseSelf: main thread. The handler: the thread that faulted.
#pragma once

#include "engine/Object.h"

#include <csignal>
#include <string>
#include <thread>

// Fixed to int: a kind from the host may be any number, and only kLogMsgWrite writes.
enum LogMsgEnum : int { kLogMsgWrite = 1, kLogMsgSilent = 2 };

class LogMgr : public engine::Object {
public:
    static constexpr const char* kActivityClassName = "com/pallom/tev/tevandroid";

    static LogMgr* shareLogMgr();
    static void releaseSelf();

    virtual bool init() { return true; }
    // False when the pipe or the reporter cannot be made (nothing is installed then).
    bool InitCrashReport();
    bool isInstalled() const { return m_bInstalled; }

    void sendMsg(LogMsgEnum kind, const char* message, ...) __attribute__((format(printf, 3, 4)));
    static std::string getMsg(const char* format, ...) __attribute__((format(printf, 1, 2)));

    static void android_sigaction(int signal, siginfo_t* info, void* context);

    ~LogMgr() override;

private:
    // reporter thread
    void reportLoop();
    void uninstall();

    bool m_bInstalled = false;
    int m_crashPipe[2] = {-1, -1};
    int m_ackPipe[2] = {-1, -1};
    std::thread m_reporter;
    static LogMgr* m_pMyself;
};
