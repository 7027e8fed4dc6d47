// Whole runs of the headless host: the program itself where the environment, the exit code and stderr
// matter; the host in-process, on the virtual clock, where a run must play for a while.
#include "app/DataFolder.h"
#include "app/HeadlessApplication.h"
#include "bridge/LogMgr.h"
#include "bridge/UnZipResMgr.h"
#include "engine/Control.h"
#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/KeptPngChecks.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "net/CitySocket.h"
#include "peers/BattlePeer.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/PlatformPeer.h"
#include "platform/AndroidHost.h"
#include "support/CoreTest.h"
#include "support/FrameTestPanels.h"
#include "support/NoAssetMisses.h"
#include "support/StepUntil.h"
#include "support/TempDir.h"
#include "ui/PanelCatalog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct HostRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built program in cwd with HOME and XDG_DATA_HOME replaced (null: unset); its output is kept
// in files under scratch, so that cwd sees only what the program writes. fileSizeLimit sets
// RLIMIT_FSIZE for the program, with SIGXFSZ at its default (a kill) unless the program itself changes it.
HostRun runProgram(const std::vector<std::string>& args, const std::string& cwd, const char* xdgDataHome,
                   const char* home, const testsupport::TempDir& scratch,
                   rlim_t fileSizeLimit = RLIM_INFINITY) {
    std::vector<std::string> strings{VELMO_HEADLESS};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "HOME=", 5) != 0 && std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0)
            env.emplace_back(*e);
    }
    if (xdgDataHome) env.push_back(std::string("XDG_DATA_HOME=") + xdgDataHome);
    if (home) env.push_back(std::string("HOME=") + home);
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    const std::string outPath = scratch.file("stdout"), errPath = scratch.file("stderr");
    const int outFd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    HostRun run;
    if (outFd < 0 || errFd < 0) return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe after a fork, until exec.
        if (::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0 || ::chdir(cwd.c_str()) != 0) ::_exit(126);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (fileSizeLimit != RLIM_INFINITY &&
            (std::signal(SIGXFSZ, SIG_DFL) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &limit) != 0))
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outFd);
    ::close(errFd);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = contentOf(outPath);
    run.err = contentOf(errPath);
    return run;
}

// A scratch root with an empty working folder, a home and an XDG data home beneath it.
struct Sandbox {
    testsupport::TempDir root;
    std::string work = root.file("work");
    std::string home = root.file("home");
    std::string xdg = root.file("xdg");
    Sandbox() {
        fs::create_directories(work);
        fs::create_directories(home);
    }
};

TEST(HeadlessProgramTest, TheDataFolderComesFromTheOptionThenXdgDataHomeThenHome) {
    enum class Xdg { Set, Empty, Unset };
    struct Case {
        const char* name;
        Xdg xdg;
        bool explicitData;
        const char* expected; // under the sandbox root
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", Xdg::Set, false, "xdg/velmo-headless"},
        {"empty XDG_DATA_HOME", Xdg::Empty, false, "home/.local/share/velmo-headless"},
        {"HOME", Xdg::Unset, false, "home/.local/share/velmo-headless"},
        {"--data", Xdg::Set, true, "mine/data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox box;
        ASSERT_TRUE(box.root.ok());
        std::vector<std::string> args{"--assets", VELMO_ASSETS, "--seconds", "0"};
        if (c.explicitData) args.insert(args.end(), {"--data", box.root.file("mine/data")});
        const char* xdg = c.xdg == Xdg::Set ? box.xdg.c_str() : c.xdg == Xdg::Empty ? "" : nullptr;
        HostRun run = runProgram(args, box.work, xdg, box.home.c_str(), box.root);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::string expected = box.root.file(c.expected);
        EXPECT_TRUE(fs::is_directory(expected)) << expected;
        EXPECT_NE(run.out.find("data folder " + expected), std::string::npos) << run.out;
        // No other candidate was made, and nothing went into the working folder.
        for (const char* other : {"xdg/velmo-headless", "home/.local/share/velmo-headless", "mine/data"}) {
            if (std::strcmp(other, c.expected) != 0) {
                EXPECT_FALSE(fs::exists(box.root.file(other))) << other;
            }
        }
        EXPECT_TRUE(fs::is_empty(box.work));
    }
}

TEST(HeadlessProgramTest, AnUnusableDataFolderStopsTheProgramWithCode2AndSaysWhy) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    const std::string file = box.root.write("plain", "x");
    struct Case {
        const char* name;
        std::string data; // empty: no --data
        bool withHome;
        std::string messagePart;
    };
    const Case cases[] = {
        {"under a regular file", file + "/data", true,
         "velmo-headless: cannot use the data folder " + file + "/data: cannot create it: Not a directory"},
        {"a regular file", file, true,
         "velmo-headless: cannot use the data folder " + file + ": it is not a folder"},
        {"no default", "", false, "velmo-headless: no data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--assets", VELMO_ASSETS, "--seconds", "0"};
        if (!c.data.empty()) args.insert(args.end(), {"--data", c.data});
        HostRun run = runProgram(args, box.work, nullptr, c.withHome ? box.home.c_str() : nullptr, box.root);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << run.err;
        // Stopped before the engine started.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.find("AppDelegate"), std::string::npos) << run.err;
        EXPECT_TRUE(fs::is_empty(box.work));
    }
}

TEST(HeadlessProgramTest, AHostConfigurationOrAPackageThatDoesNotReadStopsTheProgramWithCode2) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    struct Case {
        std::string file;
        const char* messagePart;
    };
    {
        HostRun run = runProgram({"--package", box.root.write("not.zip", "plain text"), "--seconds", "0",
                                  "--data", box.root.file("data")},
                                 box.work, nullptr, box.home.c_str(), box.root);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("velmo-headless: cannot open the package"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    for (const Case& c : {Case{box.root.write("bad.json", "[1, 2]"), "not a JSON object"},
                          Case{box.root.file("missing.json"), "cannot read"},
                          Case{box.root.write("huge.json", R"({"sdk": {"PlatformID": 1e300}})"),
                               "\"PlatformID\": number out of range"}}) {
        HostRun run = runProgram({"--assets", VELMO_ASSETS, "--seconds", "0", "--data", box.root.file("data"),
                                  "--host-config", c.file},
                                 box.work, nullptr, box.home.c_str(), box.root);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("velmo-headless: host configuration:"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The install writes past the limit at once, and so do the program's own log file and stdout: the writes
// fail and the program runs on to its end rather than dying of SIGXFSZ.
TEST(HeadlessProgramTest, AFileSizeLimitFailsWritesButNeverKillsTheProgram) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    HostRun run = runProgram({"--package", VELMO_PACKAGE, "--seconds", "1", "--data", box.root.file("data")},
                             box.work, nullptr, box.home.c_str(), box.root, 1024);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.out.empty());
    EXPECT_LE(run.out.size(), 1024u);
    const std::string log = contentOf(box.root.file("data/velmo.log"));
    EXPECT_FALSE(log.empty());
    EXPECT_LE(log.size(), 1024u);
}

// Changes the working folder for one scope.
class InFolder {
public:
    explicit InFolder(const std::string& dir) : m_previous(fs::current_path()) { fs::current_path(dir); }
    ~InFolder() {
        std::error_code ec;
        fs::current_path(m_previous, ec);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path m_previous;
};

class HeadlessRunTest : public CoreTest {
protected:
    // A run of the built package with its data in data.
    static HostOptions packageRun(const std::string& data, double seconds) {
        HostOptions options;
        options.package = VELMO_PACKAGE;
        options.data = data;
        options.seconds = seconds;
        return options;
    }
    // The virtual clock moves on to each frame, but stands still while a first-start install copies or
    // its reports wait for the screen, so that the run's length never decides how far it got.
    engine::Application::Sleeper sleeper() {
        return [this](double until) {
            UnZipResMgr* install = UnZipResMgr::current();
            if (standStill(install && install->isInstalling())) {
                std::this_thread::yield();
                return;
            }
            const double now = virtualClock().monotonic();
            if (until > now) virtualClock().advance(until - now);
        };
    }
    // Whether the clock stands still for a wait under way: for as long as it lasts, up to the hang
    // guard, after which the run goes on (and ends on its time).
    bool standStill(bool waiting) {
        if (!waiting) {
            m_standing = false;
            return false;
        }
        if (!m_standing) {
            m_standing = true;
            m_standingSince = std::chrono::steady_clock::now();
        }
        return !testsupport::hangGuardPassed(m_standingSince);
    }
    bool m_standing = false;
    std::chrono::steady_clock::time_point m_standingSince;
    // Two runs on one fresh data folder: the first installs, the second goes straight to the login.
    void freshDataFolderRuns(bool folder);
    // A run against loopback peers of its own; the sleeper waits while a reply is under way, so that
    // real network time never decides how far the run got.
    struct PeerRun {
        int code = -1;
        std::string out;
        int platformLogins = 0;
    };
    PeerRun runAgainstPeers(HostOptions options) {
        PeerRun result;
        GamePeer game;
        EXPECT_TRUE(game.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
        BattlePeer battle;
        HttpPeer http;
        EXPECT_TRUE(game.start() && battle.start() && http.start());
        PlatformPeer platformPeer(http);
        platformPeer.setGame("127.0.0.1", game.port(), battle.port());
        options.platformHost = "127.0.0.1:" + std::to_string(http.port());
        options.loopbackHttp = true;
        HeadlessApplication host(options);
        const engine::Application::Sleeper toNextFrame = sleeper();
        host.setSleeper([&](double until) {
            const bool waiting = engine::HttpClient::getInstance()->pending() > 0 ||
                                 (Singleton<CitySocket>::hasInstance() &&
                                  Singleton<CitySocket>::instance()->pendingCallbackCount() > 0);
            if (standStill(waiting)) {
                std::this_thread::yield();
                return;
            }
            toNextFrame(until);
        });
        testing::internal::CaptureStdout();
        result.code = host.run();
        result.out = testing::internal::GetCapturedStdout();
        http.stop();
        battle.stop();
        game.stop();
        result.platformLogins = platformPeer.callCount("LoginUI.MoveLoginUser");
        return result;
    }
};

TEST_F(HeadlessRunTest, ARunKeepsItsSettingsInTheDataFolderAndNothingInTheWorkingFolder) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    const std::string data = box.root.file("data");
    InFolder inWork(box.work);
    // What the engine falls back to without a data folder: the working folder.
    engine::FileUtils::sharedFileUtils()->setWritablePath(".");
    engine::FileUtils::sharedFileUtils()->setStorePath("");

    HeadlessApplication host(packageRun(data, 1));
    host.setSleeper(sleeper());
    EXPECT_EQ(host.run(), 0);
    EXPECT_TRUE(fs::is_empty(box.work));

    // The run stored the music volume as it started the music; the file holds it.
    const std::string settings = data + "/UserDefault.xml";
    ASSERT_TRUE(fs::exists(settings));
    EXPECT_NE(engine::UserDefault(settings).getStringForKey("musicVolume", ""), "");
    // The host stand-in's storage and files sit beside it.
    EXPECT_TRUE(fs::is_directory(data + "/storage"));
    EXPECT_TRUE(fs::is_directory(data + "/host"));
}

TEST_F(HeadlessRunTest, TheHostConfigurationNamesThePackage) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    const std::string data = box.root.file("data");
    HostOptions options = packageRun(data, 0.1);
    options.hostConfig = box.root.write("host.json", R"({"sdk": {"ResPkgName": "pkg.two"}})");
    HeadlessApplication host(options);
    host.setSleeper(sleeper());
    std::vector<std::string> sent;
    bool crashHook = false;
    host.setHostInspector([&](platform::AndroidHost& h) {
        for (const auto& call : h.vm().callsTo("sdkPlatformOperate"))
            sent.push_back(call.args.at(0));
        crashHook = LogMgr::shareLogMgr()->isInstalled();
    });
    struct sigaction before {};
    ::sigaction(SIGSEGV, nullptr, &before);
    engine::LogCapture capture;
    EXPECT_EQ(host.run(), 0);
    EXPECT_TRUE(capture.contains("/storage/pkg.two/Resources/"));
    // The crash hook ran for the whole run and gave the fault back afterwards.
    EXPECT_TRUE(crashHook);
    struct sigaction after {};
    ::sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_sigaction, before.sa_sigaction);
    // The host reported the finished launch once.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"OptType\":\t\"1\""), std::string::npos) << sent[0];
}

TEST_F(HeadlessRunTest,
       AFreshDataFolderInstallsThenRestartsIntoTheLoginScreenAndTheNextRunGoesStraightThere) {
    freshDataFolderRuns(false);
}

// The asset folder the package is made of installs as the zip does.
TEST_F(HeadlessRunTest, AFreshDataFolderInstallsFromAnAssetFolderAsFromThePackage) {
    freshDataFolderRuns(true);
}

void HeadlessRunTest::freshDataFolderRuns(bool folder) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    const std::string data = box.root.file("data");
    InFolder inWork(box.work);
    const auto once = [&] {
        HostOptions options = packageRun(data, 3);
        if (folder) {
            options.package.clear();
            options.assets = VELMO_ASSETS;
        }
        HeadlessApplication host(options);
        host.setSleeper(sleeper());
        testing::internal::CaptureStdout();
        const int code = host.run();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0);
        return out;
    };
    const std::string first = once();
    // The install screen and the intro are layers on plain scenes: each scene goes by its first view, and
    // no engine kind reaches stdout (the log file has them).
    const std::size_t install = first.find("scene: UnZipingLayer");
    ASSERT_NE(install, std::string::npos) << first;
    const std::size_t intro = first.find("scene: IntroLayer", install);
    ASSERT_NE(intro, std::string::npos) << first;
    EXPECT_NE(first.find("  view: QuickLoginView", intro), std::string::npos) << first;
    EXPECT_EQ(first.find("engine::"), std::string::npos) << first;
    EXPECT_EQ(first.find("Spinner"), std::string::npos) << first;
    EXPECT_NE(contentOf(data + "/velmo.log").find("host  scene: engine::Scene"), std::string::npos);
    EXPECT_TRUE(fs::exists(data + "/storage/com.dornavi.velmo/UserInfo.config"));
    EXPECT_TRUE(fs::exists(data + "/storage/com.dornavi.velmo/Resources/1024_768/language/language.plist") ||
                !fs::is_empty(data + "/storage/com.dornavi.velmo/Resources/1024_768"));

    const std::string second = once();
    EXPECT_EQ(second.find("UnZipingLayer"), std::string::npos) << second;
    EXPECT_NE(second.find("  view: QuickLoginView", second.find("scene: IntroLayer")), std::string::npos)
        << second;
    EXPECT_TRUE(fs::is_empty(box.work));
}

// A start keeps the plain-PNG checks of the pictures it read from files settled before the read in the
// data folder; the next start takes every one of them and has nothing new to write.
TEST_F(HeadlessRunTest, AStartKeepsItsPictureChecksInTheDataFolderAndTheNextTakesThem) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    const std::string data = box.root.file("data");
    InFolder inWork(box.work);
    const std::string kept = data + "/" + engine::KeptPngChecks::kFileName;
    // later: the run's reads are judged as if made ten seconds on, so that the pictures the install
    // just wrote count as settled (the run sets its file utilities up afresh: the clock goes in each time).
    const auto once = [&](bool later) {
        if (later) {
            engine::FileUtils::sharedFileUtils()->setStampClock([] {
                struct timespec now;
                ::clock_gettime(CLOCK_REALTIME, &now);
                return (static_cast<int64_t>(now.tv_sec) + 10) * 1'000'000'000 + now.tv_nsec;
            });
        }
        HeadlessApplication host(packageRun(data, 3));
        host.setSleeper(sleeper());
        testing::internal::CaptureStdout();
        EXPECT_EQ(host.run(), 0);
        testing::internal::GetCapturedStdout();
    };
    once(false); // installs: the pictures on disk were written just now
    once(true);
    ASSERT_TRUE(fs::exists(kept));
    const std::string text = contentOf(kept);
    std::istringstream in(text);
    std::string line;
    ASSERT_TRUE(std::getline(in, line)); // the heading
    std::size_t lines = 0;
    for (; std::getline(in, line); ++lines) {
        // Each verdict names a picture the install put into the data folder.
        EXPECT_NE(line.find(" " + data + "/storage/"), std::string::npos) << line;
    }
    EXPECT_GT(lines, 0u) << text;
    const std::optional<engine::FileUtils::FileStamp> before =
        engine::FileUtils::sharedFileUtils()->fileStamp(kept);
    // A picture the run checked again would have had its verdict kept anew, and a refused verdict would
    // have been dropped: either writes the file again (a new file renamed into place).
    once(true);
    EXPECT_EQ(engine::FileUtils::sharedFileUtils()->fileStamp(kept), before) << "every verdict held";
    EXPECT_EQ(contentOf(kept), text);
}

// The whole login road by itself against the loopback peers: the intro, the login screen and its
// button touched, the SDK's test account, the platform login, 10009 and the started city. The virtual clock
// waits while a platform or game-server reply is under way, so real network time never decides how
// far the run got; no log line holds the auto-login token or the server token.
TEST_F(HeadlessRunTest, TheAutoLoginGoesFromTheIntroIntoTheCityByItself) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    // The cap is far: the road ends the run once the city has started.
    HostOptions options = packageRun(box.root.file("data"), 60);
    options.autoLogin = true;
    engine::LogCapture capture;
    engine::AssetMisses misses;
    const PeerRun run = runAgainstPeers(options);
    const std::string& out = run.out;
    EXPECT_EQ(run.code, 0) << out;
    EXPECT_NE(out.find("road --auto-login: done, 3 steps"), std::string::npos) << out;
    EXPECT_TRUE(testsupport::noAssetMisses(misses));

    std::size_t at = out.find("scene: IntroLayer");
    ASSERT_NE(at, std::string::npos) << out;
    for (const char* next : {"  view: QuickLoginView", "  touch: login", "scene: LoginLayer",
                             "scene: CityScene", "  event: GAME_START_EVENT"}) {
        at = out.find(next, at);
        ASSERT_NE(at, std::string::npos) << next << "\n" << out;
    }
    EXPECT_EQ(run.platformLogins, 1);
    EXPECT_TRUE(capture.contains("http: LoginUI.MoveLoginUser 200 10000"));
    EXPECT_TRUE(capture.contains("tcp: 10009 1"));
    for (const std::string& line : capture.lines()) {
        EXPECT_EQ(line.find("velmo-auto-token"), std::string::npos) << line;
        EXPECT_EQ(line.find(PlatformPeer::kServerToken), std::string::npos) << line;
    }
    // The log file holds what the capture saw, and no secret either.
    const std::string file = contentOf(box.root.file("data/velmo.log"));
    EXPECT_NE(file.find("info  tcp: 10009 1"), std::string::npos);
    EXPECT_EQ(file.find("velmo-auto-token"), std::string::npos);
    EXPECT_EQ(file.find(PlatformPeer::kServerToken), std::string::npos);
}

// A second start into the city on the same data folder logs in with the values the settings file holds
// already: it leaves the file as the first start wrote it, not written again.
TEST_F(HeadlessRunTest, ASecondStartIntoTheCityLeavesTheSettingsFileAsItWas) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    const std::string data = box.root.file("data");
    const std::string settings = data + "/storage/com.dornavi.velmo/UserInfo.config";
    HostOptions options = packageRun(data, 60);
    options.autoLogin = true;
    const PeerRun first = runAgainstPeers(options);
    ASSERT_EQ(first.code, 0) << first.out;
    const std::optional<engine::FileUtils::FileStamp> before =
        engine::FileUtils::sharedFileUtils()->fileStamp(settings);
    ASSERT_TRUE(before);
    const std::string bytes = contentOf(settings);

    const PeerRun second = runAgainstPeers(options);
    EXPECT_EQ(second.code, 0) << second.out;
    EXPECT_EQ(second.platformLogins, 1);
    EXPECT_NE(second.out.find("  event: GAME_START_EVENT", second.out.find("scene: CityScene")),
              std::string::npos)
        << second.out;
    EXPECT_EQ(engine::FileUtils::sharedFileUtils()->fileStamp(settings), before);
    EXPECT_EQ(contentOf(settings), bytes);
}

} // namespace

// Windows for the touch cases, named so that a road's path can name them (one word, no spaces).
namespace roadtest {
// A button that takes every touch, as the game's picture buttons do, and fires only when switched on:
// then its window goes.
class WindowButton : public engine::Control {
public:
    static WindowButton* create() { return engine::create<WindowButton>(&WindowButton::init); }
    bool init() override {
        if (!engine::Control::init()) return false;
        // Served before the city's own handlers.
        setTouchPriority(-2000);
        return true;
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchEnded(engine::Touch*, engine::Event*) override {
        if (isEnabled() && getParent()) getParent()->removeFromParentAndCleanup(true);
    }
};

// A window whose button (tag 5) is on at once.
class ButtonWindow : public engine::Layer {
public:
    static ButtonWindow* create() { return engine::create<ButtonWindow>(&ButtonWindow::init); }
    bool init() override {
        if (!engine::Layer::init()) return false;
        m_button = WindowButton::create();
        if (!m_button) return false;
        addChild(m_button, 0, 5);
        return true;
    }

protected:
    WindowButton* m_button = nullptr;
};

// A window whose button turns on a second after it shows, as a panel's button does once its data came.
class LateButtonWindow : public ButtonWindow {
public:
    static LateButtonWindow* create() { return engine::create<LateButtonWindow>(&LateButtonWindow::init); }
    bool init() override {
        if (!ButtonWindow::init()) return false;
        m_button->setEnabled(false);
        scheduleOnce(schedule_selector(LateButtonWindow::turnOn), 1);
        return true;
    }
    void turnOn(float) { m_button->setEnabled(true); }
};

// A shade over everything that swallows every touch and goes a second after it shows.
class Shade : public engine::Layer {
public:
    static Shade* create() { return engine::create<Shade>(&Shade::init); }
    bool init() override {
        if (!engine::Layer::init()) return false;
        setTouchMode(engine::kTouchesOneByOne);
        setTouchPriority(-3000);
        setTouchEnabled(true);
        scheduleOnce(schedule_selector(Shade::go), 1);
        return true;
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void go(float) { removeFromParentAndCleanup(true); }
};
} // namespace roadtest

namespace {

// Roads played through the host against the loopback peers: one that ends exits 0 with each step met in
// order; one whose step is not met within its time-out, or is refused, or outlasts the run's cap, exits
// 1 naming that step and showing the last lines of the log. Each case is a test of its own: a host run
// on a fresh data folder starts from fresh process state.
const std::string kLoginRoad = "# the login road\n"
                               "view QuickLoginView within 60\n"
                               "touch login within 30\n"
                               "http LoginUI.MoveLoginUser 10000\n"
                               "tcp 10009 1\n"
                               "view CityScene\n"
                               "event GAME_START_EVENT\n";
struct RoadCase {
    const char* name;
    std::string road;
    double cap;
    int code;
    std::vector<std::string> out;    // in order
    std::vector<std::string> absent; // nowhere on stdout
};
const RoadCase kRoadCases[] = {
    {"ToItsEnd",
     kLoginRoad + "wait 0.5\n",
     60,
     0,
     {"road: 1/7 view QuickLoginView", "  touch: login (XCustomButton)", "road: 2/7 touch login",
      "http: LoginUI.MoveLoginUser 200 10000", "road: 3/7 http", "tcp: 10009 1", "road: 4/7 tcp 10009 1",
      "scene: CityScene", "  event: GAME_START_EVENT", "road: 5/7", "road: 6/7", "road: 7/7 wait 0.5",
      "road.road: done, 7 steps"}},
    {"ATimeOut",
     kLoginRoad + "panel 999 within 2\nwait 1\n",
     60,
     1,
     {"road: 6/8", "road.road: step 7/8, line 8 \"panel 999 within 2\": timed out after 2 s",
      "the last lines before it", "  | ", "event: GAME_START_EVENT"}},
    {"ARefusal",
     kLoginRoad + "close 600\n",
     60,
     1,
     {"road: 6/7", "step 7/7, line 8 \"close 600\": panel 600 is not open"}},
    {"OpenAndCloseByViewId",
     kLoginRoad + "open 9100\nclose 9100\nopen 9100 within 1\npanel 9100\nclose 9100\n",
     60,
     0,
     {"road: 6/11", "  panel: 9100 testsupport::FrameTestPanel", "road: 7/11 open 9100",
      "road: 8/11 close 9100", "  panel: 9100", "road: 9/11", "road: 10/11 panel 9100",
      "road: 11/11 close 9100", "done, 11 steps"},
     // The step's own line says what the open and the close did.
     {"  open: 9100", "  closed: 9100"}},
    // A laid panel (a modal box on the pop-up layer) is not tracked by the panel manager: the steps see
    // the node of its row's class, and the close takes it off its layer.
    {"OpenAndCloseALaidPanel",
     kLoginRoad + "open 9102\npanel 9102\nclose 9102\nclosed 9102\n",
     60,
     0,
     {"road: 7/10 open 9102", "road: 8/10 panel 9102", "road: 9/10 close 9102", "road: 10/10 closed 9102",
      "done, 10 steps"}},
    {"AViewIdWithoutACatalogRow",
     kLoginRoad + "open 9101\n",
     60,
     1,
     {"step 7/7, line 8 \"open 9101\": the panel catalog does not open view id 9101"}},
    {"AReplyThatNeverComes",
     "view QuickLoginView within 60\ntcp 10009 1 within 5\n",
     60,
     1,
     {"step 2/2, line 2 \"tcp 10009 1 within 5\": timed out after 5 s"}},
    {"TheCap", kLoginRoad, 0.5, 1, {"road.road: step ", "\": the run's time was up after "}},
    // A touch waits until its node can take the tap: a button switched off until its window's data
    // came, a shade over it. Tapped at once, the button would not fire and its window would stay.
    {"ATouchWaitsForItsButtonToTurnOnAndForTheShadeOverItToGo",
     kLoginRoad + "open 9103\ntouch roadtest::LateButtonWindow/5 within 5\nclosed 9103\n"
                  "open 9104\nopen 9105\ntouch roadtest::ButtonWindow/5 within 5\nclosed 9105\nclosed 9104\n",
     60,
     0,
     {"road: 7/14 open 9103", "  touch: roadtest::LateButtonWindow/5 (roadtest::WindowButton)",
      "road: 8/14 touch", "road: 9/14 closed 9103", "road: 11/14 open 9105",
      "  touch: roadtest::ButtonWindow/5 (roadtest::WindowButton)", "road: 12/14 touch",
      "road: 13/14 closed 9105", "road: 14/14 closed 9104", "done, 14 steps"}},
    // A shade that stays: the touch fails at its time-out, never tapping through it.
    {"ATouchUnderAShadeThatStaysTimesOut",
     kLoginRoad + "open 9104\nopen 9105\ntouch roadtest::ButtonWindow/5 within 0.5\n",
     60,
     1,
     {"road: 8/9 open 9105",
      "step 9/9, line 10 \"touch roadtest::ButtonWindow/5 within 0.5\": timed out after 0.5 s"},
     {"  touch: roadtest::ButtonWindow/5"}},
};
void PrintTo(const RoadCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadlessRoadTest : public HeadlessRunTest, public testing::WithParamInterface<RoadCase> {};

TEST_P(HeadlessRoadTest, ARoadPlaysToItsEndOrExitsOneNamingTheStepThatFailed) {
    const RoadCase& c = GetParam();
    // A catalog row for the open and close steps, as a feature registers its panels.
    PanelEntry row;
    row.viewId = 9100;
    row.name = "FrameTestPanel";
    row.make = [](const PanelArgs&) -> BaseView* {
        return testsupport::FrameTestPanel::create(engine::Size(400, 300));
    };
    PanelCatalog::Scoped scoped(row);
    PanelEntry laid;
    laid.viewId = 9102;
    laid.name = "testsupport::FrameTestPanel";
    laid.layer = [](const PanelArgs&) -> engine::Node* {
        return testsupport::FrameTestPanel::create(engine::Size(200, 100));
    };
    PanelCatalog::Scoped laidRow(laid);
    // Laid windows for the touch cases.
    auto layRow = [](long viewId, const char* name, engine::Node* (*make)()) {
        PanelEntry row;
        row.viewId = static_cast<int>(viewId);
        row.name = name;
        row.layer = [make](const PanelArgs&) { return make(); };
        return row;
    };
    PanelCatalog::Scoped lateRow(layRow(9103, "roadtest::LateButtonWindow", []() -> engine::Node* {
        return roadtest::LateButtonWindow::create();
    }));
    PanelCatalog::Scoped shadeRow(
        layRow(9104, "roadtest::Shade", []() -> engine::Node* { return roadtest::Shade::create(); }));
    PanelCatalog::Scoped buttonRow(layRow(
        9105, "roadtest::ButtonWindow", []() -> engine::Node* { return roadtest::ButtonWindow::create(); }));
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    HostOptions options = packageRun(box.root.file("data"), c.cap);
    options.play = box.root.write("road.road", c.road);
    const PeerRun run = runAgainstPeers(options);
    EXPECT_EQ(run.code, c.code) << run.out;
    std::size_t at = 0;
    for (const std::string& next : c.out) {
        at = run.out.find(next, at);
        ASSERT_NE(at, std::string::npos) << next << "\n" << run.out;
    }
    if (c.code == 0) {
        EXPECT_EQ(run.out.find("the last lines"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("engine::"), std::string::npos) << run.out;
    }
    for (const std::string& line : c.absent)
        EXPECT_EQ(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(Roads, HeadlessRoadTest, testing::ValuesIn(kRoadCases),
                         [](const testing::TestParamInfo<RoadCase>& info) {
                             return std::string(info.param.name);
                         });

// The whole log goes to velmo.log in the data folder, each line with its level; the run before is kept
// as velmo.log.1 and older ones go. stdout has the host's lines and no debug line; --verbose puts the
// whole log on stderr too.
TEST(HeadlessProgramTest, TheLogGoesToTheDataFolderAndTheLastTwoRunsAreKept) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    const std::string data = box.root.file("data");
    std::vector<std::string> logs;
    for (const char* width : {"961", "962", "963"}) {
        const bool verbose = std::string(width) == "963";
        std::vector<std::string> args{"--assets", VELMO_ASSETS, "--seconds", "0",
                                      "--data",   data,         "--width",   width};
        if (verbose) args.push_back("--verbose");
        HostRun run = runProgram(args, box.work, nullptr, box.home.c_str(), box.root);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        logs.push_back(contentOf(data + "/velmo.log"));
        EXPECT_NE(logs.back().find(std::string("info  AppDelegate: frame ") + width + "x640"),
                  std::string::npos)
            << logs.back();
        EXPECT_NE(logs.back().find("debug "), std::string::npos) << logs.back();
        EXPECT_NE(run.out.find("velmo-headless: data folder " + data), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("AppDelegate: frame"), std::string::npos) << run.out;
        if (verbose) {
            EXPECT_NE(run.err.find(std::string("info  AppDelegate: frame ") + width), std::string::npos)
                << run.err;
            EXPECT_NE(run.err.find("debug "), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.err, "");
        }
    }
    EXPECT_EQ(contentOf(data + "/velmo.log.1"), logs[1]);
    EXPECT_FALSE(fs::exists(data + "/velmo.log.2"));
    EXPECT_TRUE(fs::is_empty(box.work));
}

// Under --virtual-time the run's clock jumps to each frame: a road's ten minutes of waiting are played
// out (its time in the road's report and the log) in what their frames take, on any machine.
TEST(HeadlessProgramTest, UnderVirtualTimeARoadsTenMinutesPassInTheirFrames) {
    HostOptions parsed;
    std::string error;
    const char* const argv[] = {"velmo-headless", "--virtual-time"};
    ASSERT_TRUE(HeadlessApplication::parseOptions(2, argv, parsed, error)) << error;
    EXPECT_TRUE(parsed.virtualTime);
    EXPECT_FALSE(HostOptions().virtualTime);

    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    const std::string data = box.root.file("data");
    const std::string road = box.root.write("wait.road", "wait 600\n");
    HostRun run = runProgram(
        {"--assets", VELMO_ASSETS, "--data", data, "--seconds", "700", "--play", road, "--virtual-time"},
        box.work, nullptr, box.home.c_str(), box.root);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("done, 1 steps in 600."), std::string::npos) << run.out;
    EXPECT_NE(contentOf(data + "/velmo.log").find("\n  600."), std::string::npos) << "the log's times";
}

// Under --virtual-time a road's wait for a push that follows in real time is not passed by the clock
// while the connections are quiet: the push comes well after the wait's 0.2 s would have gone by in
// frames, and the road still meets it.
TEST(HeadlessProgramTest, UnderVirtualTimeAWaitForAPushIsNotPassedWhileTheConnectionIsQuiet) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    GamePeer game;
    ASSERT_TRUE(game.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
    BattlePeer battle;
    HttpPeer http;
    ASSERT_TRUE(game.start() && battle.start() && http.start());
    PlatformPeer platformPeer(http);
    platformPeer.setGame("127.0.0.1", game.port(), battle.port());
    const std::string road = box.root.write("push.road", kLoginRoad + "event 205 within 0.2\n");
    // Once the road waits for the push (its sixth step met), the peer sends it half a second later.
    std::atomic<bool> done{false};
    std::thread pusher([&] {
        const auto start = std::chrono::steady_clock::now();
        while (!done.load() && !testsupport::hangGuardPassed(start)) {
            if (contentOf(box.root.file("stdout")).find("road: 6/7") != std::string::npos) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                game.push(205, "{}");
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    HostRun run = runProgram({"--assets", VELMO_ASSETS, "--data", box.root.file("data"), "--seconds", "300",
                              "--play", road, "--virtual-time", "--platform-host",
                              "127.0.0.1:" + std::to_string(http.port()), "--loopback-http"},
                             box.work, nullptr, box.home.c_str(), box.root);
    done.store(true);
    pusher.join();
    http.stop();
    battle.stop();
    game.stop();
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("road: 7/7 event 205"), std::string::npos) << run.out;
}

// A road that does not read, or a road given twice, stops the program before it starts.
TEST(HeadlessProgramTest, ARoadThatDoesNotReadStopsTheProgramWithCode2) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    const std::string bad = box.root.write("bad.road", "view QuickLoginView\ntouch\n");
    struct Case {
        std::vector<std::string> args;
        std::string messagePart;
    };
    for (const Case& c : {Case{{"--play", bad}, "velmo-headless: road " + bad + ":2: touch needs a control"},
                          Case{{"--play", box.root.file("none.road")}, "cannot read"},
                          Case{{"--play", bad, "--auto-login"}, "not both"}}) {
        std::vector<std::string> args{"--assets", VELMO_ASSETS, "--seconds",
                                      "0",        "--data",     box.root.file("data")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        HostRun run = runProgram(args, box.work, nullptr, box.home.c_str(), box.root);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
