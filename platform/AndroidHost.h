// AndroidHost: the stand-in for the Android host's Java side, on our own JavaVirtualMachine.
//
// - Defines the Java classes the core calls (the engine's helper, GL surface view and activity; the main
//   activity tevandroid, also the start activity; GameJNIController; the crash-report activity) and
//   answers from a HostConfig. Every call is recorded by the VM.
// - install() hands the VM to engine::JniHelper; the destructor takes it back, after the host thread
//   (on which it calls the core's natives, bound by symbol) has been joined.
// - Keeps what the host side would show: the web view, WeChat shares, the exit dialog, the keyboard.
// - Its files (the first-start mark) live in its own folder, hostDir; storage in storePath().
// Main thread, except where a function says otherwise.
#pragma once

#include "platform/HostConfig.h"
#include "platform/HostThread.h"
#include "platform/JavaVirtualMachine.h"

#include <array>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class AndroidHost {
public:
    static constexpr const char* kHelper = "com/dornavi/velmo/engine/VelmoHelper";
    static constexpr const char* kGLSurfaceView = "com/dornavi/velmo/engine/VelmoGLSurfaceView";
    static constexpr const char* kEngineActivity = "com/dornavi/velmo/engine/VelmoActivity";
    static constexpr const char* kMainActivity = "com/dornavi/velmo/common/tevandroid";
    static constexpr const char* kWXEntryActivity = "com/dornavi/velmo/common/WXEntryActivity";
    static constexpr const char* kGameJNIController = "com/dornavi/velmo/common/GameJNIController";
    static constexpr const char* kCrashActivity = "com/pallom/tev/tevandroid";
    static constexpr const char* kPackageName = "com.dornavi.velmo";

    // hostDir: the stand-in's own files; storage defaults to dataDir + "storage".
    AndroidHost(HostConfig config, const std::string& dataDir);
    ~AndroidHost();
    AndroidHost(const AndroidHost&) = delete;
    AndroidHost& operator=(const AndroidHost&) = delete;

    void install();
    JavaVirtualMachine& vm() { return m_vm; }
    const HostConfig& config() const { return m_config; }
    // Without a trailing '/', as ndkGetStorePath answers.
    std::string storePath() const;
    std::string hostDir() const { return m_hostDir; }
    // The start activity's class path from the SDK configuration ("a.b.c" + "/" + name).
    std::string startActivityPath() const;

    // The core's natives, called on the host thread; a missing export is logged and does nothing.
    // args are the natives' string arguments (0 to 3).
    std::future<void> callNative(const std::string& cls, const std::string& method,
                                 std::vector<std::string> args = {});
    // Natives answering a string.
    std::future<std::string> callStringNative(const std::string& cls, const std::string& method);
    std::thread::id hostThreadId() const { return m_thread->id(); }

    // What the host shows; any thread.
    struct WebViewState {
        bool shown = false;
        int x = 0, y = 0, width = 0, height = 0;
        std::string url;
        int removed = 0;
    };
    WebViewState webView() const;
    std::vector<std::array<std::string, 4>> wxShares() const;
    bool keyboardOpen() const;
    int exitCalls() const;
    bool firstStart() const;

    // The user closes the web page on the host's side (the host then tells the core).
    std::future<void> userClosesWebView();
    // The user hides the soft keyboard (the host then tells the core).
    std::future<void> userHidesKeyboard();
    // WeChat reports a finished share, through its entry activity or the main activity.
    std::future<void> completeWXShare(bool viaEntryActivity);

private:
    void defineHelper();
    void defineActivities();
    jobject thisFor(const std::string& cls);
    // Whether the class's natives are static (they take the class, not an object).
    static bool staticNatives(const std::string& cls);

    HostConfig m_config;
    std::string m_dataDir;
    std::string m_hostDir;
    JavaVirtualMachine m_vm;
    mutable std::mutex m_mutex;
    WebViewState m_webView;
    std::vector<std::array<std::string, 4>> m_shares;
    bool m_keyboardOpen = false;
    int m_exitCalls = 0;
    bool m_firstStart = true;
    std::unique_ptr<HostThread> m_thread;
};

} // namespace platform
