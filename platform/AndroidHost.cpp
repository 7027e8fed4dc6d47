/*
 * Answers the core's Java calls from a configuration and from a little state of its own, and calls
 * the core's natives the way Java would. The constructor prepares the folders, then registers one
 * handler per Java method with the VM, then starts the host thread. Settings are copied into their
 * handlers at that point, while state that changes sits behind m_mutex, since handlers and getters
 * may run on different threads. Calls the other way resolve the object or class first and then run
 * as tasks on the host thread, with a future for the caller.
 */
#include "platform/AndroidHost.h"

#include "engine/FileUtils.h"
#include "engine/JniHelper.h"

#include <filesystem>

namespace platform {

namespace {
// The JNI type descriptor of a string, for building method signatures: "(" + S + ")V" is a method
// that takes one string and returns nothing.
const std::string S = "Ljava/lang/String;";
// An empty folder stays empty, so paths built on it are relative to the current directory instead
// of starting at "/".
std::string withSlash(const std::string& dir) {
    return dir.empty() || dir.back() == '/' ? dir : dir + "/";
}
// A missing argument, or one that is not a string, reads as an empty string, so handlers need no
// checks of their own for text.
std::string arg(const std::vector<JavaValue>& args, std::size_t i) {
    return i < args.size() && args[i].kind == JavaValue::Kind::String ? args[i].s : "";
}
} // namespace

// The folders must exist before the sweep and the look for the mark. The initialisers rely on the
// header's order: m_hostDir is built from m_dataDir, and storePath() needs m_config and m_dataDir.
AndroidHost::AndroidHost(HostConfig config, const std::string& dataDir)
    : m_config(std::move(config)), m_dataDir(withSlash(dataDir)), m_hostDir(m_dataDir + "host/") {
    std::error_code ec;
    std::filesystem::create_directories(m_hostDir, ec);
    std::filesystem::create_directories(storePath(), ec);
    // The host's own files (the first-start mark, the credential key) as a crash left them: whole.
    engine::FileUtils::sweepUnfinishedWrites(m_hostDir);
    // The first start ends once per installation: the mark outlives the process.
    m_firstStart = m_config.firstStart && !std::filesystem::exists(m_hostDir + "first-start-done");
    defineHelper();
    defineActivities();
    // Started last, so every Java method is already defined when the first native runs and calls
    // back.
    m_thread = std::make_unique<HostThread>(m_vm);
}

AndroidHost::~AndroidHost() {
    // The join also comes before the VM is withdrawn from JniHelper, so a native still running can
    // reach it to its end.
    m_thread.reset(); // joined before the VM goes
    // Only this host's own VM is taken back; if another one has been installed since, it stays.
    if (engine::JniHelper::getJavaVM() == m_vm.vm()) engine::JniHelper::setJavaVM(nullptr);
}

void AndroidHost::install() {
    engine::JniHelper::setJavaVM(m_vm.vm());
}

std::string AndroidHost::storePath() const {
    std::string path = m_config.storePath.empty() ? m_dataDir + "storage" : m_config.storePath;
    // Strips every trailing slash but never the whole path: "/data/store//" becomes "/data/store",
    // and "/" stays "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Only the package's dots turn into slashes; the activity name is appended as it is. "a.b.c" with
// "Main" gives "a/b/c/Main".
std::string AndroidHost::startActivityPath() const {
    std::string pkg = m_config.sdk.at("JniPkgName");
    for (char& c : pkg)
        if (c == '.') c = '/';
    return pkg + "/" + m_config.sdk.at("StartActivityName");
}

void AndroidHost::defineHelper() {
    const HostConfig& c = m_config;
    // Defines a static method without parameters that returns a string. The handler owns a copy of
    // the value, so its answer is fixed from here on.
    auto text = [this](const char* name, std::string value) {
        m_vm.defineMethod(kHelper, name, "()" + S, true,
                          [value](const auto&) { return JavaValue::text(value); });
    };
    text("ndkGetSDKConfig", c.sdkJson());
    text("ndkGetMacAddress", c.macAddress);
    text("ndkGetPhoneModel", c.phoneModel);
    text("ndkGetSPhoneSysVersion", c.phoneSysVersion);
    text("ndkGetAndroid_Id", c.androidId);
    text("ndkGetIMEI", c.imei);
    text("ndkGetClientKey", c.sdk.at("ClientKey"));
    text("ndkGetPaymentMode", c.sdk.at("PaymentMode"));
    text("ndkGetChannelNum", c.sdk.at("Channel"));
    text("ndkGetSecondChannelNum", c.sdk.at("SecondChannel"));
    text("ndkGetStorePath", storePath());
    text("getAppPackageName", kPackageName);
    auto flag = [this](const char* name, bool value) {
        m_vm.defineMethod(kHelper, name, "()Z", true,
                          [value](const auto&) { return JavaValue::boolean(value); });
    };
    flag("ndkIsConnectNet", c.network);
    flag("ndkIsWifi", c.wifi);
    flag("ndkIsExistSDCard", c.sdcardExists);
    auto number = [this](const char* name, int value) {
        m_vm.defineMethod(kHelper, name, "()I", true,
                          [value](const auto&) { return JavaValue::integer(value); });
    };
    number("ndkGetAvailableSizeOnSDCard", c.sdcardAvailable);
    number("ndkGetTotalSizeOnSDCard", c.sdcardTotal);
    number("getDPI", c.dpi);
    // Reads the member at call time, unlike the fixed flags above, because the answer changes once
    // the core ends its first start.
    m_vm.defineMethod(kHelper, "ndkIsFirstStartGame", "(" + S + ")Z", true, [this](const auto&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return JavaValue::boolean(m_firstStart);
    });
    m_vm.defineMethod(kHelper, "ndkEndIsFirstTimeStartGame", "(" + S + ")V", true, [this](const auto& a) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_firstStart = false;
        // The constructor looks only at whether this file exists; the text passed by the core is
        // kept in it but not read back there.
        engine::FileUtils::writeFileAtomically(m_hostDir + "first-start-done", arg(a, 0) + "\n");
        return JavaValue::none();
    });
    m_vm.defineMethod(kHelper, "ndkOpenDlgToChooseNet", "(" + S + S + S + ")V", true,
                      [](const auto&) { return JavaValue::none(); });
    // Answers an int, 1 or 0, and not a boolean: the signature is "()I", and a JNI lookup matches
    // on the signature as well as the name.
    m_vm.defineMethod(kGLSurfaceView, "isIMEKeyboardActive", "()I", true, [this](const auto&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return JavaValue::integer(m_keyboardOpen ? 1 : 0);
    });
    for (const char* name : {"openIMEKeyboard", "closeIMEKeyboard"}) {
        // Worked out once per name and captured by value, so both methods share one handler body
        // that stores either true or false.
        const bool open = std::string(name) == "openIMEKeyboard";
        m_vm.defineMethod(kGLSurfaceView, name, "()V", true, [this, open](const auto&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_keyboardOpen = open;
            return JavaValue::none();
        });
    }
    // An exit request is only counted; the handler does not end the process.
    m_vm.defineMethod(kEngineActivity, "exit", "()V", true, [this](const auto&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_exitCalls;
        return JavaValue::none();
    });
    m_vm.defineMethod(kGameJNIController, "sdkPlatformOperate", "(" + S + ")V", true,
                      [](const auto&) { return JavaValue::none(); });
    m_vm.defineMethod(kGameJNIController, "ndkIsConnectNet", "()Z", true,
                      [network = c.network](const auto&) { return JavaValue::boolean(network); });
    m_vm.defineMethod(kCrashActivity, "onNativeCrashed", "()V", true,
                      [](const auto&) { return JavaValue::none(); });
}

void AndroidHost::defineActivities() {
    const std::string none = "()V";
    // The main activity and the start activity of the configuration (the same class by default).
    for (const std::string& cls : {std::string(kMainActivity), startActivityPath()}) {
        // The class name is captured by value because the loop's list is gone when the handler
        // runs. The instance is looked up on each call.
        m_vm.defineMethod(cls, "getJavaActivity", "()Ljava/lang/Object;", true,
                          [this, cls](const auto&) { return JavaValue::object(m_vm.instanceOf(cls)); });
    }
    const std::string main = kMainActivity;
    m_vm.defineMethod(main, "showIsCloseDlg", "(" + S + S + S + ")V", false,
                      [](const auto&) { return JavaValue::none(); });
    for (const char* name : {"ndkPopPlatformLoginUI", "ndkChangeUser", "ndkKillGame"})
        m_vm.defineMethod(main, name, none, false, [](const auto&) { return JavaValue::none(); });
    m_vm.defineMethod(main, "ndkInitPlatformLogin", "(" + S + ")V", false,
                      [](const auto&) { return JavaValue::none(); });

    const std::string start = startActivityPath();
    // Parameters arrive as x, y, width, height. The address is cleared, so a newly shown view has
    // none until updateURL sets it.
    m_vm.defineMethod(start, "displayWebView", "(IIII)V", false, [this](const auto& a) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_webView.shown = true;
        m_webView.x = static_cast<int>(a[0].i);
        m_webView.y = static_cast<int>(a[1].i);
        m_webView.width = static_cast<int>(a[2].i);
        m_webView.height = static_cast<int>(a[3].i);
        m_webView.url.clear();
        return JavaValue::none();
    });
    m_vm.defineMethod(start, "updateURL", "(" + S + ")V", false, [this](const auto& a) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An address that arrives while no view is shown is dropped, so displayWebView has to come
        // first.
        if (m_webView.shown) m_webView.url = arg(a, 0);
        return JavaValue::none();
    });
    m_vm.defineMethod(start, "removeWebView", none, false, [this](const auto&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_webView.shown = false;
        m_webView.url.clear();
        // Counts the core's calls, including those made when no view was shown.
        ++m_webView.removed;
        return JavaValue::none();
    });
    m_vm.defineMethod(start, "WXcallBackJava", "(" + S + S + S + S + ")V", false, [this](const auto& a) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shares.push_back({arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3)});
        return JavaValue::none();
    });
    m_vm.defineMethod(start, "ndkGetPayInfo", "()" + S, false,
                      [info = m_config.payInfo](const auto&) { return JavaValue::text(info); });
    // One overload for each number of strings, as each has a signature of its own. For n = 7 it is
    // seven strings and an int, returning an int.
    for (int n : {7, 8, 9, 10}) {
        std::string sig = "(";
        for (int i = 0; i < n; ++i)
            sig += S;
        m_vm.defineMethod(start, "buyProduct", sig + "I)I", false,
                          [](const auto&) { return JavaValue::integer(0); });
    }
    m_vm.defineMethod(start, "ndkGetPlayerInfo", "(" + S + S + S + S + S + S + S + ")I", false,
                      [](const auto&) { return JavaValue::integer(0); });
    m_vm.defineMethod(start, "submitExtendData", "(" + S + S + S + S + S + ")V", false,
                      [](const auto&) { return JavaValue::none(); });
    for (const char* name : {"chackAntiAddictionQuery", "setRealNameRegister"})
        m_vm.defineMethod(start, name, none, false, [](const auto&) { return JavaValue::none(); });
    m_vm.defineClass(kWXEntryActivity);
}

namespace {
// A native is called through a pointer of its own type: a static native takes the class (jclass), an
// instance native the object (jobject).
template <class Self> void callWith(void* fn, JNIEnv* env, Self self, const std::vector<jstring>& refs) {
    // The number of strings picks the function type, and nothing checks it against the native's
    // real parameters, so callers must pass exactly as many as it takes. The default case means
    // three, because callNative turns away longer lists.
    switch (refs.size()) {
    case 0:
        reinterpret_cast<void (*)(JNIEnv*, Self)>(fn)(env, self);
        break;
    case 1:
        reinterpret_cast<void (*)(JNIEnv*, Self, jstring)>(fn)(env, self, refs[0]);
        break;
    case 2:
        reinterpret_cast<void (*)(JNIEnv*, Self, jstring, jstring)>(fn)(env, self, refs[0], refs[1]);
        break;
    default:
        reinterpret_cast<void (*)(JNIEnv*, Self, jstring, jstring, jstring)>(fn)(env, self, refs[0], refs[1],
                                                                                 refs[2]);
    }
}

template <class Self> jstring callStringWith(void* fn, JNIEnv* env, Self self) {
    return reinterpret_cast<jstring (*)(JNIEnv*, Self)>(fn)(env, self);
}
} // namespace

// Has to agree with thisFor: a class named here must get its class reference there, since the
// callers cast that result to jclass.
bool AndroidHost::staticNatives(const std::string& cls) {
    return cls == kHelper || cls == kGLSurfaceView;
}

jobject AndroidHost::thisFor(const std::string& cls) {
    // Activities' natives get the activity; static natives of the engine's classes get the class.
    if (cls == kMainActivity || cls == kWXEntryActivity) return m_vm.instanceOf(cls);
    return m_vm.classRef(cls);
}

std::future<void> AndroidHost::callNative(const std::string& cls, const std::string& method,
                                          std::vector<std::string> args) {
    // Resolved on the caller's thread, before the task is handed over; the strings are created
    // later, on the host thread.
    jobject self = thisFor(cls);
    return m_thread->run([this, cls, method, self, args = std::move(args)](JNIEnv* env) {
        void* fn = JavaVirtualMachine::findNative(cls, method);
        // With no such export, or more than three arguments, the task ends without a call and
        // before any string reference is made.
        if (!fn || args.size() > 3) return;
        std::vector<jstring> refs;
        for (const std::string& a : args)
            refs.push_back(m_vm.newString(a));
        if (staticNatives(cls))
            callWith(fn, env, static_cast<jclass>(self), refs);
        else
            callWith(fn, env, self, refs);
        // The references belong to this call and are released once the native has returned.
        for (jstring r : refs)
            m_vm.deleteRef(r);
    });
}

std::future<std::string> AndroidHost::callStringNative(const std::string& cls, const std::string& method) {
    // Shared ownership keeps the promise alive until the task has run and leaves the lambda
    // copyable, which a promise held by value would not.
    auto result = std::make_shared<std::promise<std::string>>();
    std::future<std::string> answer = result->get_future();
    jobject self = thisFor(cls);
    m_thread->run([this, cls, method, self, result](JNIEnv* env) {
        std::string text;
        if (void* fn = JavaVirtualMachine::findNative(cls, method)) {
            jstring s = staticNatives(cls) ? callStringWith(fn, env, static_cast<jclass>(self))
                                           : callStringWith(fn, env, self);
            // The text is copied out before the reference is released.
            text = m_vm.stringText(s);
            m_vm.deleteRef(s);
        }
        // Set even when the native was not found, so the caller gets an empty string and does not
        // wait forever.
        result->set_value(text);
    });
    return answer;
}

// Returns a copy made under the lock, so the caller sees one consistent state that later calls do
// not change.
AndroidHost::WebViewState AndroidHost::webView() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_webView;
}

std::vector<std::array<std::string, 4>> AndroidHost::wxShares() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shares;
}

bool AndroidHost::keyboardOpen() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_keyboardOpen;
}

int AndroidHost::exitCalls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_exitCalls;
}

bool AndroidHost::firstStart() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firstStart;
}

std::future<void> AndroidHost::userClosesWebView() {
    {
        // The state changes before the native is queued, so the core finds the view already
        // closed. The lock ends with this block, as handlers the native calls back into take the
        // same mutex. The removed count stays, since it stands for the core's own removals.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_webView.shown = false;
        m_webView.url.clear();
    }
    return callNative(kHelper, "nativeDoThingAfterCloseWebView");
}

std::future<void> AndroidHost::userHidesKeyboard() {
    {
        // Same order as for the web view: when the native runs, isIMEKeyboardActive already
        // answers 0 unless the keyboard was opened again.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_keyboardOpen = false;
    }
    return callNative(kGLSurfaceView, "hideIMEKeyboard");
}

std::future<void> AndroidHost::completeWXShare(bool viaEntryActivity) {
    // Both classes are ones for which thisFor gives an instance, so the native is called with an
    // object either way.
    return callNative(viaEntryActivity ? kWXEntryActivity : kMainActivity, "nativeWXcallBack");
}

} // namespace platform
