#include "bridge/LogMgr.h"

#include "core/base/SingletonRegistry.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdarg>
#include <vector>

using namespace engine;

LogMgr* LogMgr::m_pMyself = nullptr;

namespace {
constexpr std::array<int, 6> kFatalSignals{SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT};
constexpr int kAckTimeoutMs = 2000;

// Read by the handler: plain ints and sigactions, set before the handlers go in.
std::atomic<int> g_crashWrite{-1};
std::atomic<int> g_ackRead{-1};
struct sigaction g_previous[NSIG];
struct sigaction g_previousPipe;
} // namespace

LogMgr* LogMgr::shareLogMgr() {
    if (!m_pMyself) {
        m_pMyself = new LogMgr();
        m_pMyself->init();
        SingletonRegistry::add(&LogMgr::releaseSelf);
    }
    return m_pMyself;
}

void LogMgr::releaseSelf() {
    if (!m_pMyself) return;
    SingletonRegistry::remove(&LogMgr::releaseSelf);
    LogMgr* dying = m_pMyself;
    m_pMyself = nullptr;
    dying->release();
}

LogMgr::~LogMgr() {
    uninstall();
}

bool LogMgr::InitCrashReport() {
    logDebug("1 LogMgr::InitCrashReport");
    if (m_bInstalled) return true;
    if (pipe2(m_crashPipe, O_CLOEXEC) != 0) return false;
    if (pipe2(m_ackPipe, O_CLOEXEC) != 0) {
        close(m_crashPipe[0]);
        close(m_crashPipe[1]);
        m_crashPipe[0] = m_crashPipe[1] = -1;
        return false;
    }
    g_crashWrite.store(m_crashPipe[1]);
    g_ackRead.store(m_ackPipe[0]);
    m_reporter = std::thread([this] { reportLoop(); });

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &g_previousPipe);
    struct sigaction action {};
    action.sa_sigaction = &LogMgr::android_sigaction;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals)
        sigaction(sig, &action, &g_previous[sig]);
    m_bInstalled = true;
    return true;
}

void LogMgr::uninstall() {
    if (!m_bInstalled) return;
    for (int sig : kFatalSignals)
        sigaction(sig, &g_previous[sig], nullptr);
    sigaction(SIGPIPE, &g_previousPipe, nullptr);
    g_crashWrite.store(-1);
    g_ackRead.store(-1);
    close(m_crashPipe[1]); // the reporter reads the end of the pipe and stops
    m_reporter.join();
    close(m_crashPipe[0]);
    close(m_ackPipe[0]);
    close(m_ackPipe[1]);
    m_crashPipe[0] = m_crashPipe[1] = m_ackPipe[0] = m_ackPipe[1] = -1;
    m_bInstalled = false;
}

// reporter thread
void LogMgr::reportLoop() {
    for (;;) {
        unsigned char sig = 0;
        const ssize_t n = read(m_crashPipe[0], &sig, 1);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        log("1 android_sigaction pszJNIClassName=%s", kActivityClassName);
        JNIEnv* env = JniHelper::getEnv(); // attaches this thread; detached when it ends
        if (!env) {
            log("Failed to get the environment using AttachCurrentThread()");
        } else {
            log("1.1 android_sigaction pszJNIClassName=%s", kActivityClassName);
            JniMethodInfo t;
            // A missing activity class is said; a class without the method is passed over quietly.
            jclass activity = env->FindClass(kActivityClassName);
            const bool found = activity != nullptr;
            if (found) env->DeleteLocalRef(activity);
            JniHelper::clearException(env);
            if (!found) {
                log("Failed to find class of %s", kActivityClassName);
            } else if (JniHelper::getStaticMethodInfo(t, kActivityClassName, "onNativeCrashed", "()V")) {
                log("1.2 android_sigaction pszJNIClassName=%s", kActivityClassName);
                log("1.3 android_sigaction pszJNIClassName=%s", kActivityClassName);
                t.env->CallStaticVoidMethod(t.classID, t.methodID);
                JniHelper::clearException(t.env);
                t.env->DeleteLocalRef(t.classID);
                log("1.4 android_sigaction pszJNIClassName=%s", kActivityClassName);
            }
        }
        const unsigned char ack = sig;
        [[maybe_unused]] ssize_t w = write(m_ackPipe[1], &ack, 1);
    }
}

// the faulting thread; only async-signal-safe calls
void LogMgr::android_sigaction(int signal, siginfo_t* info, void* context) {
    const int out = g_crashWrite.load();
    const int ackIn = g_ackRead.load();
    if (out >= 0 && ackIn >= 0) {
        const unsigned char sig = static_cast<unsigned char>(signal);
        if (write(out, &sig, 1) == 1) {
            struct pollfd wait {
                ackIn, POLLIN, 0
            };
            if (poll(&wait, 1, kAckTimeoutMs) > 0) {
                unsigned char ack = 0;
                [[maybe_unused]] ssize_t r = read(ackIn, &ack, 1);
            }
        }
    }
    // Hand the signal on: the previous handler, else the default action once the handler returns.
    struct sigaction previous = g_previous[signal];
    sigaction(signal, &previous, nullptr);
    if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction) {
        previous.sa_sigaction(signal, info, context);
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN && previous.sa_handler) {
        previous.sa_handler(signal);
    } else if (previous.sa_handler == SIG_DFL) {
        // A fault repeats on return and now takes the default action; a raised signal is raised again.
        if (info == nullptr || info->si_code <= 0) raise(signal);
    }
}

std::string LogMgr::getMsg(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        out.assign(buffer.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    return out;
}

void LogMgr::sendMsg(LogMsgEnum kind, const char* message, ...) {
    va_list args;
    va_start(args, message);
    char text[2048] = "";
    if (message) std::vsnprintf(text, sizeof text, message, args);
    va_end(args);
    const std::string line = getMsg("file:%s,FunName:%s,Line:%d,Info:%s",
                                    "Classes/CustomPlugins_Android/LogMgr/LogMgr", "sendMsg", __LINE__, text);
    if (kind == kLogMsgWrite) log("LogMgr::sendMsg strMsg=%s", line.c_str());
}
