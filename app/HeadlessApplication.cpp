#include "app/HeadlessApplication.h"

#include "core/Global.h"

#include "app/DataFolder.h"
#include "app/FolderPackage.h"
#include "app/RoadTouch.h"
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
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EngineShutdown.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/KeptPngChecks.h"
#include "engine/LabelProtocol.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include "login/QuickLoginView.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "platform/AndroidHost.h"
#include "platform/CredentialStore.h"
#include "platform/QuickSdk.h"
#include "resources/LanguageManager.h"
#include "ui/LoadingView.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/xTextField.h"
#include "widgets/BaseButton.h"
#include "widgets/XCustomButton.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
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

constexpr const char* kGameStart = "GAME_START_EVENT";

std::string className(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string classOf(Object* object) {
    return className(typeid(*object));
}

// The skip-th node (from 0) of the class in the tree under node, node itself included, depth first;
// skip counts down the matches passed over.
Node* findByClass(Node* node, const std::string& name, long& skip) {
    if (!node) return nullptr;
    if (classOf(node) == name && skip-- == 0) return node;
    if (!node->getChildren()) return nullptr;
    for (Object* child : *node->getChildren()) {
        if (Node* found = findByClass(dynamic_cast<Node*>(child), name, skip)) return found;
    }
    return nullptr;
}

// --virtual-time: the system's time at the start, moved on only by advance. Any thread may read it.
class SteppedClock : public engine::Clock {
public:
    SteppedClock() : m_startMonotonic(m_system.monotonic()) {
        const TimeValue t = m_system.now();
        m_startMicros = t.seconds * 1000000 + t.microseconds;
    }
    TimeValue now() const override {
        const int64_t micros = m_startMicros + static_cast<int64_t>(std::llround(m_elapsed.load() * 1e6));
        return {micros / 1000000, micros % 1000000};
    }
    double monotonic() const override { return m_startMonotonic + m_elapsed.load(); }
    int utcOffsetSeconds() const override { return m_system.utcOffsetSeconds(); }
    // Main thread only.
    void advanceTo(double monotonicSeconds) {
        const double elapsed = monotonicSeconds - m_startMonotonic;
        if (elapsed > m_elapsed.load()) m_elapsed.store(elapsed);
    }

private:
    SystemClock m_system;
    int64_t m_startMicros = 0;
    double m_startMonotonic = 0;
    std::atomic<double> m_elapsed{0};
};

// Whether a frame waits on work under way on another thread: the first-start install, a platform
// request, a reply of the game or battle server that a target waits for. The channel SDK's answer is waited
// for here: its thread only hands the account to the main thread.
bool waitingOnOtherThreads() {
    platform::QuickSdk::shared()->joinAnswer();
    if (UnZipResMgr* install = UnZipResMgr::current(); install && install->isInstalling()) return true;
    if (engine::HttpClient::getInstance()->pending() > 0) return true;
    if (Singleton<CitySocket>::hasInstance() && Singleton<CitySocket>::instance()->awaitedReplyCount() > 0)
        return true;
    return Singleton<CAsyncSocket>::hasInstance() &&
           Singleton<CAsyncSocket>::instance()->awaitedReplyCount() > 0;
}

// Bytes the game and battle connections have taken in (each count starts again at a connect).
uint64_t peerBytesRead() {
    uint64_t bytes = 0;
    if (Singleton<CitySocket>::hasInstance()) bytes += Singleton<CitySocket>::instance()->streamBytesRead();
    if (Singleton<CAsyncSocket>::hasInstance())
        bytes += Singleton<CAsyncSocket>::instance()->streamBytesRead();
    return bytes;
}

// --virtual-time: the clock moves on to each frame at once, or stands still (up to the guard) while
// a frame waits on another thread. While the road waits for a peer's message that no request awaits
// (a push that follows a reply), the clock also stands still as long as the connections have been quiet
// for less than kQuietGuard of real time: the peer's message arrives in real time, so the step's time-out
// must not pass at once.
engine::Application::Sleeper steppedSleeper(SteppedClock& clock, std::function<long()> peerWaitStep) {
    struct StandStill {
        bool on = false;
        std::chrono::steady_clock::time_point since;
        long step = -1;     // the road step whose quiet spell is timed
        uint64_t bytes = 0; // what the connections had read when the spell began
        std::chrono::steady_clock::time_point quietSince;
    };
    auto still = std::make_shared<StandStill>();
    return [&clock, still, peerWaitStep = std::move(peerWaitStep)](double until) {
        const auto now = std::chrono::steady_clock::now();
        bool hold = waitingOnOtherThreads();
        if (!hold && peerWaitStep) {
            const long step = peerWaitStep();
            const uint64_t bytes = step < 0 ? 0 : peerBytesRead();
            if (step != still->step || bytes != still->bytes) {
                still->step = step;
                still->bytes = bytes;
                still->quietSince = now;
            }
            hold = step >= 0 && std::chrono::duration<double>(now - still->quietSince).count() <
                                    HeadlessApplication::kQuietGuard;
        }
        if (hold) {
            if (!still->on) {
                still->on = true;
                still->since = now;
            }
            if (std::chrono::duration<double>(now - still->since).count() <
                HeadlessApplication::kStandStillGuard) {
                std::this_thread::yield();
                return;
            }
        }
        still->on = false;
        clock.advanceTo(until);
    };
}

} // namespace

// Events are printed with the frame's report, after the scene and the views they happened in.
class HeadlessApplication::EventPrinter : public Object {
public:
    explicit EventPrinter(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    void heard(Object*) { ++m_pending; }
    void print(RunLog& log) {
        for (; m_pending > 0; --m_pending)
            log.hostLine("  event: " + m_name);
    }

private:
    std::string m_name;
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
        if (option == "--verbose") {
            out.verbose = true;
            continue;
        }
        if (option == "--fail-on-miss") {
            out.failOnMiss = true;
            continue;
        }
        if (option == "--virtual-time") {
            out.virtualTime = true;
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
                           option == "--foreground-at" || option == "--host-config" ||
                           option == "--package" || option == "--play";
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
            option == "--package" || option == "--play") {
            const bool file = option == "--host-config" || option == "--package" || option == "--play";
            if (!*value) {
                error = option + (file ? " needs a file" : " needs a folder");
                return false;
            }
            (option == "--assets"        ? out.assets
             : option == "--data"        ? out.data
             : option == "--host-config" ? out.hostConfig
             : option == "--package"     ? out.package
                                         : out.play) = value;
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
    if (out.autoLogin && !out.play.empty()) {
        error = "--auto-login is a road of its own: give it or --play, not both";
        return false;
    }
    return true;
}

void HeadlessApplication::printUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: velmo-headless [--assets DIR] [--data DIR] [--seconds N] [--width W] [--height H]\n"
                 "                      [--background-at S] [--foreground-at S] [--host-config FILE]\n"
                 "                      [--package FILE] [--platform-host HOST[:PORT]] [--loopback-http]\n"
                 "                      [--auto-login | --play FILE] [--verbose] [--fail-on-miss]\n"
                 "                      [--virtual-time]\n");
}

namespace {
bool isEngineKind(const std::string& className) {
    return className.rfind("engine::", 0) == 0;
}
} // namespace

bool HeadlessApplication::isView(Node* node) {
    // A window, panel or screen is a layer; a button (a layer too), label, cell or picture is no view.
    if (!dynamic_cast<Layer*>(node) || dynamic_cast<BaseButton*>(node) || isEngineKind(classOf(node)))
        return false;
    if (!Singleton<LoadingView>::hasInstance()) return true;
    LoadingView* spinner = Singleton<LoadingView>::instance();
    return node != spinner && node != spinner->getSpinner();
}

std::string HeadlessApplication::sceneName(Scene* scene) {
    if (!scene) return std::string();
    const std::string own = classOf(scene);
    if (!isEngineKind(own)) return own;
    for (Node* view : viewsOf(scene))
        if (isView(view)) return classOf(view);
    return std::string();
}

void HeadlessApplication::reportSceneChange() {
    Scene* scene = Director::sharedDirector()->getRunningScene();
    unsigned long long id = scene ? scene->getObjectId() : 0;
    // Engine kinds and the spinner reach the file and the road's player, not stdout; a plain scene is
    // printed under the name of its first view, as soon as it has one.
    if (id != m_lastSceneId) {
        m_lastSceneId = id;
        m_shownViews.clear();
        m_shownViewClasses.clear();
        m_sceneNamed = false;
        if (scene) {
            const std::string own = classOf(scene);
            m_sceneNamed = !isEngineKind(own);
            if (m_sceneNamed)
                m_log.hostLine("scene: " + own);
            else
                m_log.noteLine("scene: " + own);
        }
    }
    if (scene) {
        // Screens that open on the running scene without a scene change (the login screen on the intro).
        for (Node* child : viewsOf(scene)) {
            if (!m_shownViews.insert(child->getObjectId()).second) continue;
            const std::string line = "  view: " + classOf(child);
            // A person reads each view's class once a scene (a panel's frame comes with every panel).
            if (!isView(child) || !m_shownViewClasses.insert(classOf(child)).second) {
                m_log.noteLine(line);
            } else if (!m_sceneNamed) {
                m_sceneNamed = true;
                m_log.hostLine("scene: " + classOf(child));
                m_log.noteLine(line);
            } else {
                m_log.hostLine(line);
            }
        }
    }
    // Panels the panel manager opened or closed since the last frame.
    PopUpViewManager* panels = ::panels();
    std::map<unsigned long long, long> shown;
    for (long viewId : panels->getViewIds()) {
        if (BaseView* panel = panels->getPanelById(viewId)) shown[panel->getObjectId()] = viewId;
    }
    for (const auto& [object, viewId] : m_shownPanels) {
        if (shown.count(object)) continue;
        // A close the road asked for: the step's own line says it.
        const std::string line = "  closed: " + std::to_string(viewId);
        if (m_roadCloses.erase(viewId) > 0)
            m_log.noteLine(line);
        else
            m_log.hostLine(line);
    }
    for (const auto& [object, viewId] : shown) {
        if (!m_shownPanels.count(object))
            m_log.hostLine("  panel: " + std::to_string(viewId) + " " +
                           classOf(panels->getPanelById(viewId)));
    }
    m_shownPanels = std::move(shown);
    const std::string& music = AudioEngine::sharedEngine()->getBackgroundMusicPath();
    if (music != m_lastMusic) {
        m_lastMusic = music;
        if (!music.empty()) m_log.hostLine("  music: " + music);
    }
    for (const auto& printer : m_events)
        printer->print(m_log);
}

Node* HeadlessApplication::touchTarget(const std::string& name, Node** root) const {
    if (root) *root = nullptr;
    Scene* scene = Director::sharedDirector()->getRunningScene();
    if (!scene) return nullptr;
    if (name == "login") {
        for (Object* child : *scene->getChildren()) {
            auto* screen = dynamic_cast<QuickLoginView*>(child);
            if (!screen) continue;
            if (root) *root = screen;
            return screen->getLoginButton();
        }
        return nullptr;
    }
    return nodeAtPath(scene, name, root);
}

Node* HeadlessApplication::nodeAtPath(Node* scene, const std::string& path, Node** root) {
    if (root) *root = nullptr;
    std::vector<Road::PathStep> steps;
    if (!scene || !Road::parsePath(path, steps)) return nullptr;
    Node* node = scene;
    if (steps.front().className != "scene") {
        long skip = steps.front().match;
        node = findByClass(scene, steps.front().className, skip);
    }
    if (root) *root = node;
    for (auto step = steps.begin() + 1; node && step != steps.end(); ++step) {
        Node* parent = node;
        node = nullptr;
        if (step->isTag) {
            if (step->tag >= INT_MIN && step->tag <= INT_MAX)
                node = parent->getChildByTag(static_cast<int>(step->tag));
        } else if (parent->getChildren()) {
            long skip = step->match;
            for (Object* child : *parent->getChildren()) {
                if (classOf(child) != step->className || skip-- > 0) continue;
                node = dynamic_cast<Node*>(child);
                break;
            }
        }
    }
    return node;
}

bool HeadlessApplication::showsText(Node* node, const std::string& text) {
    if (!node || !node->isVisible()) return false;
    if (auto* label = dynamic_cast<LabelTTF*>(node); label && text == label->getString()) return true;
    if (auto* label = dynamic_cast<LabelProtocol*>(node); label && text == label->getString()) return true;
    if (!node->getChildren()) return false;
    for (Object* child : *node->getChildren())
        if (showsText(dynamic_cast<Node*>(child), text)) return true;
    return false;
}

namespace {
// The children of node, and below each child that is a layer its own, down to depth levels.
void collectViews(Node* node, int depth, std::vector<Node*>& views) {
    if (!node->getChildren()) return;
    for (Object* o : *node->getChildren()) {
        auto* child = static_cast<Node*>(o);
        views.push_back(child);
        if (depth > 1 && dynamic_cast<Layer*>(child)) collectViews(child, depth - 1, views);
    }
}
} // namespace

std::vector<Node*> HeadlessApplication::viewsOf(Node* scene) {
    std::vector<Node*> views;
    if (scene) collectViews(scene, kViewDepth, views);
    return views;
}

Node* HeadlessApplication::laidPanel(long viewId) {
    if (viewId < INT_MIN || viewId > INT_MAX) return nullptr;
    const PanelEntry* row = PanelCatalog::shared().find(static_cast<int>(viewId));
    if (!row || !row->layer || !row->name || !*row->name) return nullptr;
    long skip = 0;
    Node* node = findByClass(Director::sharedDirector()->getRunningScene(), row->name, skip);
    return node && node->isRunning() ? node : nullptr;
}

bool HeadlessApplication::holds(const Road::Step& step) {
    Scene* scene = Director::sharedDirector()->getRunningScene();
    PopUpViewManager* panels = ::panels();
    switch (step.kind) {
    case Road::Kind::Scene:
        return scene && (classOf(scene) == step.name || sceneName(scene) == step.name);
    case Road::Kind::View:
        if (!scene) return false;
        for (Node* child : viewsOf(scene))
            if (classOf(child) == step.name) return true;
        return false;
    case Road::Kind::Panel:
        return panels->getPanelById(step.number) != nullptr || laidPanel(step.number) != nullptr;
    case Road::Kind::Closed:
        return panels->getPanelById(step.number) == nullptr && laidPanel(step.number) == nullptr;
    case Road::Kind::Text:
        return showsText(scene, LanguageManager::instance()->getLanguageByKey(step.name, nullptr, nullptr));
    default:
        return false;
    }
}

RoadPlayer::Act HeadlessApplication::act(const Road::Step& step, std::string& reason) {
    PopUpViewManager* panels = ::panels();
    switch (step.kind) {
    case Road::Kind::Touch: {
        if (step.name.find('/') == std::string::npos && step.name != "login") {
            reason = "no control named \"" + step.name + "\"";
            return RoadPlayer::Act::Refused;
        }
        // The control must be able to take the tap: shown, enabled, and the tap not taken by a spinner,
        // shade or window over it (a spinner is waited for without touching it).
        Node* window = nullptr;
        Node* node = touchTarget(step.name, &window);
        if (!RoadTouch::shown(node) || !RoadTouch::enabled(node) ||
            Singleton<LoadingView>::instance()->isLoading())
            return RoadPlayer::Act::NotYet;
        const std::string line = "  touch: " + step.name + " (" + classOf(node) + ")";
        const bool landed = RoadTouch::tap(node, window, [&] { m_log.hostLine(line); });
        return landed ? RoadPlayer::Act::Done : RoadPlayer::Act::NotYet;
    }
    case Road::Kind::Type: {
        Node* node = touchTarget(step.name);
        if (!RoadTouch::shown(node) || Singleton<LoadingView>::instance()->isLoading())
            return RoadPlayer::Act::NotYet;
        auto* field = dynamic_cast<xTextField*>(node);
        if (!field) {
            reason = "the node at " + step.name + " is a " + classOf(node) + ", not a text field";
            return RoadPlayer::Act::Refused;
        }
        m_log.hostLine("  type: " + step.name);
        field->setContentText(step.typed.c_str());
        return RoadPlayer::Act::Done;
    }
    case Road::Kind::Open:
        // The step's own line says it when the panel shows.
        m_log.noteLine("  open: " + std::to_string(step.number) + (step.name.empty() ? "" : " " + step.name));
        if (!panels->open(static_cast<int>(step.number),
                          PanelArgs{.panel = step.name.empty() ? nullptr : step.name.c_str()})) {
            reason = "the panel catalog does not open view id " + std::to_string(step.number) +
                     (step.name.empty() ? "" : " as " + step.name);
            return RoadPlayer::Act::Refused;
        }
        return RoadPlayer::Act::Done;
    case Road::Kind::Close:
        if (!panels->getPanelById(step.number)) {
            // A laid panel goes as it goes itself: off its layer.
            if (Node* laid = laidPanel(step.number)) {
                m_log.noteLine("  close: " + std::to_string(step.number) + " " + classOf(laid));
                laid->removeFromParentAndCleanup(true);
                return RoadPlayer::Act::Done;
            }
            reason = "panel " + std::to_string(step.number) + " is not open";
            return RoadPlayer::Act::Refused;
        }
        m_roadCloses.insert(step.number);
        panels->closeView(step.number, true, false);
        return RoadPlayer::Act::Done;
    default:
        reason = "not an action";
        return RoadPlayer::Act::Refused;
    }
}

bool HeadlessApplication::loadRoad(std::unique_ptr<RoadPlayer>& player) {
    Road road;
    std::string error;
    if (!m_options.play.empty()) {
        if (!Road::readFile(m_options.play, road, error)) {
            std::fprintf(stderr, "velmo-headless: road %s\n", error.c_str());
            return false;
        }
    } else if (m_options.autoLogin) {
        Road::parse(Road::autoLoginText(), road, error);
        road.setName("--auto-login");
    } else {
        return true;
    }
    player = std::make_unique<RoadPlayer>(std::move(road));
    player->setReporter([this](const std::string& line) { m_log.hostLine(line); });
    return true;
}

void HeadlessApplication::playRoad(double elapsed, engine::Application& app) {
    if (!m_pRoad) return;
    for (const std::string& line : m_log.takeHostLines())
        m_pRoad->note(line);
    if (m_pRoad->state() != RoadPlayer::State::Playing) return;
    if (m_pRoad->advance(elapsed, *this) != RoadPlayer::State::Playing) app.quit();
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
    // Installed first, so that the whole run (its log's times too) reads it; the system clock is back
    // when the run returns.
    std::unique_ptr<SteppedClock> stepped;
    if (m_options.virtualTime) {
        stepped = std::make_unique<SteppedClock>();
        engine::setClock(stepped.get());
    }
    struct ClockBack {
        bool on;
        ~ClockBack() {
            if (on) engine::setClock(nullptr);
        }
    } clockBack{stepped != nullptr};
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
    if (!loadRoad(m_pRoad)) return 2;
    if (m_options.failOnMiss) m_pMisses = std::make_unique<engine::AssetMisses>();
    // The channel SDK stand-in answers a road's login with a test account from its own thread.
    if (m_pRoad)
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
    }
    // From here on the whole log goes to the data folder's log file.
    {
        std::string reason;
        if (!m_log.open(dataDir, m_options.verbose, reason))
            std::fprintf(stderr, "velmo-headless: no log file: %s\n", reason.c_str());
    }
    m_log.hostLine("velmo-headless: data folder " + dataDir + ", the whole log in " + RunLog::kFileName);
    if (m_options.package.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(m_options.assets, ec)) {
            logWarn("velmo-headless: asset folder %s not found; running without assets",
                    m_options.assets.c_str());
        } else {
            // A first start installs from a package archive: the folder becomes one, as the build zips it.
            const std::string made = host.hostDir() + "/folder-package.zip";
            std::string reason;
            if (FolderPackage::make(m_options.assets, made, reason))
                package = made;
            else
                logWarn("velmo-headless: no package of the asset folder: %s", reason.c_str());
        }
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
    // The pictures' checks are kept beside the data they vouch for.
    KeptPngChecks::shared().useFolder(files->getWritablePath());
    files->setStorePath(host.storePath() + "/");
    Director* director = Director::sharedDirector();
    director->setFrameSize(static_cast<float>(m_options.width), static_cast<float>(m_options.height));

    int code = 0;
    {
        RefPtr<AppDelegate> delegate = RefPtr<AppDelegate>::adopt(new AppDelegate());
        Application app(delegate.get());
        if (m_sleeper)
            app.setSleeper(m_sleeper);
        else if (stepped)
            app.setSleeper(
                steppedSleeper(*stepped, [this] { return m_pRoad ? m_pRoad->peerWaitStep() : -1L; }));
        bool sentBackground = false, sentForeground = false, sentLaunched = false;
        app.setBeforeFrame([&](double elapsed) {
            // The host reports the finished launch once the delegate has run it.
            if (!sentLaunched) {
                sentLaunched = true;
                // After the launch set the search paths: Global reads its tables when it is made.
                Global* global = ::global();
                if (!m_options.platformHost.empty()) global->setPlatform(m_options.platformHost);
                global->setLoopbackHttp(m_options.loopbackHttp);
                if (SDKPlatformAndroid* bridge = delegate->getSDKPlatform()) bridge->appFinishLaunching();
            }
            playRoad(elapsed, app);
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
        // The game's start, and every event the road waits for.
        std::set<std::string> names{kGameStart};
        if (m_pRoad) {
            for (const Road::Step& step : m_pRoad->road().steps())
                if (step.kind == Road::Kind::Event) names.insert(step.name);
        }
        GameEventListener* bus = GameEventListener::shareGameEventListener();
        for (const std::string& name : names) {
            m_events.push_back(RefPtr<EventPrinter>::adopt(new EventPrinter(name)));
            bus->addEventListener(m_events.back().get(), callfuncO_selector(EventPrinter::heard),
                                  name.c_str(), nullptr);
        }
        double elapsed = 0;
        const double start = monotonicSeconds();
        code = app.run(m_options.seconds);
        elapsed = monotonicSeconds() - start;
        for (const auto& printer : m_events)
            bus->removeEventListener(printer.get(), printer->name().c_str());
        m_events.clear();
        if (m_pRoad && code == 0) code = finishRoad(elapsed);
    }

    platform::QuickSdk::shared()->joinAnswer();
    if (m_inspectHost) m_inspectHost(host);
    UnZipResMgr::releaseSelf(); // joins an install still copying
    LogMgr::releaseSelf();      // its reporter thread is attached to the host's VM
    installUpdateHost(UpdateHost());
    // The running scene leaves, the settings reach the disk and every shared facility goes.
    shutdown();
    m_log.summary();
    m_log.close();
    m_pRoad.reset();
    return code;
}

int HeadlessApplication::finishRoad(double elapsed) {
    for (const std::string& line : m_log.takeHostLines())
        m_pRoad->note(line);
    m_pRoad->stop(elapsed);
    if (m_pRoad->state() == RoadPlayer::State::Done && m_pMisses && !m_pMisses->empty()) {
        m_log.hostLine("road " + m_pRoad->road().name() +
                       ": done, but the assets lack what the run asked for:");
        std::string line;
        std::istringstream missed(m_pMisses->describe());
        while (std::getline(missed, line))
            m_log.hostLine("  " + line);
        return 1;
    }
    if (m_pRoad->state() == RoadPlayer::State::Done) {
        char done[96];
        std::snprintf(done, sizeof done, "road %s: done, %zu steps in %.2f s", m_pRoad->road().name().c_str(),
                      m_pRoad->road().steps().size(), elapsed);
        m_log.hostLine(done);
        return 0;
    }
    const std::vector<std::string> tail = m_log.tail();
    m_log.hostLine(m_pRoad->failure());
    m_log.hostLine("the last lines before it (all in " + std::string(RunLog::kFileName) + "):");
    for (const std::string& line : tail)
        m_log.hostLine("  | " + line);
    return 1;
}
