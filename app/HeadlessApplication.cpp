#include "app/HeadlessApplication.h"

#include "core/Global.h"

#include "app/DataFolder.h"
#include "core/base/GameEventListener.h"

#include "bridge/AppDelegate.h"
#include "bridge/LogMgr.h"
#include "bridge/SDKPlatform.h"
#include "bridge/UnZipResMgr.h"
#include "bridge/UpdateHost.h"
#include "core/Global.h"

#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EngineShutdown.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include "engine/TouchDispatcher.h"
#include "login/QuickLoginView.h"
#include "platform/AndroidHost.h"
#include "platform/CredentialStore.h"
#include "platform/QuickSdk.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <typeinfo>

using namespace engine;

namespace {
// The channel token of the auto-login's test account (a secret like any token: never logged).
constexpr const char* kAutoLoginToken = "velmo-auto-token-3e9d";

bool parseNumber(const char* text, double& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text, &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string className(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
} // namespace

// Events are printed with the frame's report, after the scene and the views they happened in.
class HeadlessApplication::EventPrinter : public Object {
public:
    static constexpr const char* kGameStart = "GAME_START_EVENT";
    void heard(Object*) { ++m_pending; }
    void print() {
        for (; m_pending > 0; --m_pending)
            std::printf("  event: %s\n", kGameStart);
    }

private:
    int m_pending = 0;
};

HeadlessApplication::HeadlessApplication(const HostOptions& options) : m_options(options) {}
HeadlessApplication::~HeadlessApplication() = default;

bool HeadlessApplication::parseOptions(int argc, const char* const* argv, HostOptions& out,
                                       std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            out.help = true;
            continue;
        }
        if (option == "--loopback-http") {
            out.loopbackHttp = true;
            continue;
        }
        if (option == "--auto-login") {
            out.autoLogin = true;
            continue;
        }
        if (option == "--platform-host") {
            if (i + 1 >= argc || !Global::isPlatformHostAllowed(argv[i + 1])) {
                error = "--platform-host needs a host, HOST[:PORT], without \"/\", \"@\" or spaces";
                return false;
            }
            out.platformHost = argv[++i];
            continue;
        }
        const bool known = option == "--assets" || option == "--data" || option == "--seconds" ||
                           option == "--width" || option == "--height" || option == "--background-at" ||
                           option == "--foreground-at" || option == "--host-config" || option == "--package";
        if (!known) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        if (option == "--assets" || option == "--data" || option == "--host-config" ||
            option == "--package") {
            const bool file = option == "--host-config" || option == "--package";
            if (!*value) {
                error = option + (file ? " needs a file" : " needs a folder");
                return false;
            }
            (option == "--assets"        ? out.assets
             : option == "--data"        ? out.data
             : option == "--host-config" ? out.hostConfig
                                         : out.package) = value;
            continue;
        }
        double number = 0;
        if (!parseNumber(value, number)) {
            error = option + ": not a number: " + value;
            return false;
        }
        if (option == "--width" || option == "--height") {
            if (number < 1 || number > 16384 || number != std::floor(number)) {
                error = option + " must be a whole number of pixels from 1 to 16384";
                return false;
            }
            (option == "--width" ? out.width : out.height) = static_cast<int>(number);
        } else {
            if (number < 0) {
                error = option + " must not be negative";
                return false;
            }
            if (option == "--seconds")
                out.seconds = number;
            else if (option == "--background-at")
                out.backgroundAt = number;
            else
                out.foregroundAt = number;
        }
    }
    return true;
}

void HeadlessApplication::printUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: velmo-headless [--assets DIR] [--data DIR] [--seconds N] [--width W] [--height H]\n"
                 "                      [--background-at S] [--foreground-at S] [--host-config FILE]\n"
                 "                      [--package FILE] [--platform-host HOST[:PORT]] [--loopback-http]\n"
                 "                      [--auto-login]\n");
}

void HeadlessApplication::reportSceneChange() {
    Scene* scene = Director::sharedDirector()->getRunningScene();
    unsigned long long id = scene ? scene->getObjectId() : 0;
    if (id != m_lastSceneId) {
        m_lastSceneId = id;
        m_shownViews.clear();
        if (scene) std::printf("scene: %s\n", className(typeid(*scene)).c_str());
    }
    if (scene) {
        // Screens that open on the running scene without a scene change (the login screen on the intro).
        for (Object* child : *scene->getChildren()) {
            if (!m_shownViews.insert(child->getObjectId()).second) continue;
            std::printf("  view: %s\n", className(typeid(*child)).c_str());
        }
    }
    // Panels the panel manager opened since the last frame.
    PopUpViewManager* panels = Singleton<PopUpViewManager>::instance();
    for (long viewId : panels->getViewIds()) {
        BaseView* panel = panels->getPanelById(viewId);
        if (!panel || !m_shownPanels.insert(panel->getObjectId()).second) continue;
        std::printf("  panel: %ld %s\n", viewId, className(typeid(*panel)).c_str());
    }
    const std::string& music = AudioEngine::sharedEngine()->getBackgroundMusicPath();
    if (music != m_lastMusic) {
        m_lastMusic = music;
        if (!music.empty()) std::printf("  music: %s\n", music.c_str());
    }
    if (m_pEvents) m_pEvents->print();
    std::fflush(stdout);
}

void HeadlessApplication::touchLoginButton() {
    if (!m_options.autoLogin || m_loginTouched) return;
    Scene* scene = Director::sharedDirector()->getRunningScene();
    if (!scene) return;
    for (Object* child : *scene->getChildren()) {
        auto* screen = dynamic_cast<QuickLoginView*>(child);
        XCustomButton* button = screen ? screen->getLoginButton() : nullptr;
        if (!button || !button->isRunning()) continue;
        m_loginTouched = true;
        const Size size = button->getContentSize();
        const Point world = button->convertToWorldSpace(Point(size.width / 2, size.height / 2));
        TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
        const Point view(world.x, touches->getWindowHeight() - world.y);
        std::printf("  touch: login button\n");
        touches->injectTouchBegan(1, view);
        touches->injectTouchEnded(1, view);
        return;
    }
}

bool HeadlessApplication::prepareDataFolder(std::string& dir) const {
    dir = m_options.data.empty() ? DataFolder::defaultPath() : m_options.data;
    if (dir.empty()) {
        std::fprintf(stderr, "velmo-headless: no data folder: neither XDG_DATA_HOME nor HOME is set; "
                             "give one with --data DIR\n");
        return false;
    }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
    if (!ec) dir = absolute.lexically_normal().string();
    std::string reason;
    if (!DataFolder::prepare(dir, reason)) {
        std::fprintf(stderr, "velmo-headless: cannot use the data folder %s: %s\n", dir.c_str(),
                     reason.c_str());
        return false;
    }
    return true;
}

int HeadlessApplication::run() {
    std::string dataDir;
    if (!prepareDataFolder(dataDir)) return 2;
    platform::HostConfig hostConfig;
    if (!m_options.hostConfig.empty()) {
        std::string reason;
        if (!hostConfig.readFile(m_options.hostConfig, reason)) {
            std::fprintf(stderr, "velmo-headless: host configuration: %s\n", reason.c_str());
            return 2;
        }
    }
    // The channel SDK stand-in answers a login with a test account from its own thread.
    if (m_options.autoLogin)
        platform::QuickSdk::shared()->setLoginAnswer(
            platform::QuickSdkUser{"velmo-auto-1", "velmo tester", kAutoLoginToken});
    // The host stand-in answers the core's Java calls and outlives the delegate.
    platform::AndroidHost host(hostConfig, dataDir);
    host.install();
    FileUtils* files = FileUtils::sharedFileUtils();
    std::string package;
    if (!m_options.package.empty()) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(m_options.package, ec);
        package = ec ? m_options.package : absolute.lexically_normal().string();
        if (!files->setPackageZip(package)) {
            std::fprintf(stderr, "velmo-headless: cannot open the package %s\n", package.c_str());
            return 2;
        }
    } else {
        std::error_code ec;
        if (!std::filesystem::is_directory(m_options.assets, ec))
            log("velmo-headless: asset folder %s not found; running without assets",
                m_options.assets.c_str());
        files->setPackageRoot(m_options.assets);
    }
    // The host program's answers to the updaters: the package file and the credential store's key;
    // the Java host answers the rest once the delegate launches.
    {
        UpdateHost answers;
        answers.packageFilePath = [package] { return package; };
        answers.credentialKey = [dir = host.hostDir()] {
            const std::optional<platform::CredentialStore::Key> key = platform::CredentialStore(dir).key();
            return key ? std::string(key->begin(), key->end()) : std::string();
        };
        installUpdateHost(answers);
    }
    // Fatal signals reach the host's crash report.
    LogMgr::shareLogMgr()->InitCrashReport();
    // Settings and downloads go to the data folder, never the working folder.
    files->setWritablePath(dataDir);
    files->setStorePath(host.storePath() + "/");
    log("velmo-headless: data folder %s", dataDir.c_str());
    Director* director = Director::sharedDirector();
    director->setFrameSize(static_cast<float>(m_options.width), static_cast<float>(m_options.height));

    int code = 0;
    {
        RefPtr<AppDelegate> delegate = RefPtr<AppDelegate>::adopt(new AppDelegate());
        Application app(delegate.get());
        if (m_sleeper) app.setSleeper(m_sleeper);
        bool sentBackground = false, sentForeground = false, sentLaunched = false;
        app.setBeforeFrame([&](double elapsed) {
            // The host reports the finished launch once the delegate has run it.
            if (!sentLaunched) {
                sentLaunched = true;
                // After the launch set the search paths: Global reads its tables when it is made.
                Global* global = Singleton<Global>::instance();
                if (!m_options.platformHost.empty()) global->setPlatform(m_options.platformHost);
                global->setLoopbackHttp(m_options.loopbackHttp);
                if (SDKPlatformAndroid* bridge = delegate->getSDKPlatform()) bridge->appFinishLaunching();
            }
            touchLoginButton();
            if (!sentBackground && m_options.backgroundAt >= 0 && elapsed >= m_options.backgroundAt) {
                sentBackground = true;
                app.enterBackground();
            }
            if (!sentForeground && m_options.foregroundAt >= 0 && elapsed >= m_options.foregroundAt &&
                app.isInBackground()) {
                sentForeground = true;
                app.enterForeground();
            }
        });
        app.setAfterFrame([this] { reportSceneChange(); });
        m_pEvents = RefPtr<EventPrinter>::adopt(new EventPrinter());
        GameEventListener::shareGameEventListener()->addEventListener(
            m_pEvents.get(), callfuncO_selector(EventPrinter::heard), EventPrinter::kGameStart, nullptr);
        code = app.run(m_options.seconds);
        GameEventListener::shareGameEventListener()->removeEventListener(m_pEvents.get(),
                                                                         EventPrinter::kGameStart);
        m_pEvents = nullptr;
    }

    platform::QuickSdk::shared()->joinAnswer();
    if (m_inspectHost) m_inspectHost(host);
    UnZipResMgr::releaseSelf(); // joins an install still copying
    LogMgr::releaseSelf();      // its reporter thread is attached to the host's VM
    installUpdateHost(UpdateHost());
    // The running scene leaves, the settings reach the disk and every shared facility goes.
    shutdown();
    return code;
}
