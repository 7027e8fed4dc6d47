// velmo-headless: the host that runs the engine's frame loop without a window.
//
// Options: --assets DIR (the package root, default "assets"), --data DIR (the settings file and the
// storage; default in the user's data directory, app/DataFolder.h), --seconds N (run time, then exit 0;
// with a road only a cap; without it the run lasts until the director ends or the road is done),
// --width W --height H (frame size in pixels, default 960 x 640), --background-at S and --foreground-at S
// (send the application to the background and bring it back at these seconds of run time). Prints "scene:
// <class name>" whenever the running scene changes, "  view: <class name>" for each view that joins the
// running scene and "  music: <path>" when the background music changes. A plain engine scene is printed
// under the class of its first view; what is no view (isView) and a view class already printed in the
// scene reach velmo.log and the road's player only.
// --host-config FILE: the Android host stand-in's answers (platform/HostConfig.h); a file that does not
// read stops the run with exit code 2. The data folder holds the settings file, storage/ (the store
// path the host reports, into which resources unpack) and host/ (the stand-in's own files).
// --package FILE: the application package, a zip archive whose "assets/" entries are the resources (the
// build makes one of assets/); it replaces the --assets folder, and its entries are what the first-start
// install copies into storage. Without it the package is the --assets folder, from which there is
// nothing to install (a first start then stays on the install screen's error). A package that does not
// open stops the run with exit code 2.
// A data folder that cannot be made or written stops the run before the engine starts: a line on stderr
// naming the folder and the reason, exit code 2.
// --platform-host HOST[:PORT]: the platform web service's host for this run (a host with "/", "@" or a
// space is refused); --loopback-http: the test setting, plain http to 127.0.0.1 for the loopback peers.
// --play FILE: plays the road in FILE (app/Road.h), then exits 0; a step that times out (or a run whose
// --seconds cap comes first) exits 1 with the step and the last log lines. A road that does not read stops
// the run with exit code 2. The channel SDK stand-in answers a login with a test account from its own
// thread. --auto-login plays the short road Road::autoLoginText (the login button, then the city).
// Each panel the panel manager opens prints "  panel: <view id> <class name>" and "  closed: <view id>"
// when it goes; requests log "http: FUNC STATUS FLAG" and "tcp: TYPE FLAG"; the bus events the road
// waits for and the game's start print "  event: NAME"; each step met prints "  road: K/N TEXT".
// The whole log goes to velmo.log in the data folder (RunLog); stdout carries the host's lines and each
// distinct warning once, with the counts at exit; --verbose echoes the whole log to stderr.
// --virtual-time: the run's clock (run time, a road's time-outs, the game's timers) moves on to each
// frame at once instead of waiting for it, and stands still while a frame waits on another thread (the
// first-start install, a platform request, a reply of the game or battle server, the channel SDK's
// answer), so that neither the machine's speed nor its load decides how far a run gets; a stand-still
// that outlasts kStandStillGuard of real time lets the clock go on. A road's wait for a game-server reply or
// a bus event (what a push sets off) stands the clock still too while the connections are quiet, up to
// kQuietGuard of real time.
#pragma once

#include "engine/AssetMisses.h"

#include "app/RoadPlayer.h"
#include "app/RunLog.h"
#include "engine/Application.h"
#include "engine/Object.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace platform {
class AndroidHost;
}

struct HostOptions {
    std::string assets = "assets";
    std::string data; // empty: the default folder
    double seconds = -1;
    int width = 960;
    int height = 640;
    double backgroundAt = -1;
    double foregroundAt = -1;
    std::string hostConfig;   // empty: the stand-in's defaults
    std::string package;      // empty: the --assets folder is the package
    std::string platformHost; // empty: the stored setting or the default
    bool loopbackHttp = false;
    bool autoLogin = false;
    std::string play; // a road file; empty: none (or the auto-login road)
    bool verbose = false;
    // A road that ends with a language key, file, layout, sheet or frame missing fails (exit 1).
    bool failOnMiss = false;
    bool virtualTime = false;
    bool help = false;
};

class HeadlessApplication : private RoadPlayer::Stage {
public:
    // --virtual-time: real seconds the clock may stand still for one wait before it goes on.
    static constexpr double kStandStillGuard = 120;
    // --virtual-time: real seconds the clock stands still while a road waits for a peer's message and
    // the connections are quiet.
    static constexpr double kQuietGuard = 1.5;

    // False with a reason in error for an unknown option, a missing value or a value out of range.
    static bool parseOptions(int argc, const char* const* argv, HostOptions& out, std::string& error);
    static void printUsage(std::FILE* to);

    explicit HeadlessApplication(const HostOptions& options);
    ~HeadlessApplication();
    // How the loop waits for the next frame (default: the thread sleeps); tests drive a virtual clock.
    void setSleeper(engine::Application::Sleeper sleeper) { m_sleeper = std::move(sleeper); }
    // Called with the host stand-in after the loop, before it goes (tests read what it was asked).
    void setHostInspector(std::function<void(platform::AndroidHost&)> inspect) {
        m_inspectHost = std::move(inspect);
    }
    // Sets the engine up, runs the loop and tears the engine down; the process exit code.
    int run();
    // The node a road's tag path names under the scene: ROOT/STEP/..., the root a class name (the first
    // node of that class, depth first) or "scene", each step a tag or a child's class name; a class name
    // written "Name[N]" takes the N-th match (from 0) instead of the first. Null when a step finds nothing.
    // root, when given, is set to the node the path starts from (the scene, or the first of ROOT's class).
    static engine::Node* nodeAtPath(engine::Node* scene, const std::string& path,
                                    engine::Node** root = nullptr);
    // Whether a text label shown in the tree under node (node itself included) holds text: a road's
    // text step.
    static bool showsText(engine::Node* node, const std::string& text);
    // What the view step and the "view:" lines see: the scene's children and, below every one that is a
    // layer, its children, down to kViewDepth levels (the chat window and the friend list sit on the
    // city's layers, which sit on the city scene's layer), in tree order.
    static constexpr int kViewDepth = 3;
    static std::vector<engine::Node*> viewsOf(engine::Node* scene);
    // Whether a person would call the node a view: a layer of a class of the game's own (a window, panel
    // or screen), not an engine kind ("engine::Node", "engine::Layer"), not a button and not the request
    // spinner.
    static bool isView(engine::Node* node);
    // What the scene is called: its class, or for a plain engine scene the class of its first view
    // (the game's scenes are mostly a layer on a plain scene); "" for a plain scene with no view yet.
    static std::string sceneName(engine::Scene* scene);

private:
    void reportSceneChange();
    // The road's stage: what the running game shows, and the touches, opens and closes it asks for.
    bool holds(const Road::Step& step) override;
    RoadPlayer::Act act(const Road::Step& step, std::string& reason) override;
    // A panel the catalog lays as it is (a modal box, a menu on the pop-up layer), which the panel
    // manager does not track: the first node of its row's class on the stage, null when none is there.
    static engine::Node* laidPanel(long viewId);
    // The node a touch step names (a named control or a tag path), when it is on the stage; root, when
    // given, is set to the window it is named in (the login screen, or the path's root).
    engine::Node* touchTarget(const std::string& name, engine::Node** root = nullptr) const;
    // The road to play, if any; false (reported) when the --play file does not read.
    bool loadRoad(std::unique_ptr<RoadPlayer>& player);
    // Hands the host's lines since the last frame to the player and plays on.
    void playRoad(double elapsed, engine::Application& app);
    // After the loop: 0 when the road was played to its end, else 1 with the step and the last lines.
    int finishRoad(double elapsed);

    // The data folder, made and proven writable, as an absolute path; false (reported) when unusable.
    bool prepareDataFolder(std::string& dir) const;

    // Prints the bus events a run reports (the game's start, those a road waits for).
    class EventPrinter;

    HostOptions m_options;
    engine::Application::Sleeper m_sleeper;
    std::function<void(platform::AndroidHost&)> m_inspectHost;
    unsigned long long m_lastSceneId = 0;
    bool m_sceneNamed = false; // the running scene's line is on stdout
    std::set<unsigned long long> m_shownViews;
    std::set<std::string> m_shownViewClasses;         // printed on stdout since the scene came
    std::map<unsigned long long, long> m_shownPanels; // panel object id -> view id
    std::set<long> m_roadCloses;                      // view ids a road's close step closes
    std::string m_lastMusic;
    std::vector<engine::RefPtr<EventPrinter>> m_events;
    RunLog m_log;
    std::unique_ptr<RoadPlayer> m_pRoad;
    std::unique_ptr<engine::AssetMisses> m_pMisses; // --fail-on-miss: what the run looked for in vain
};
