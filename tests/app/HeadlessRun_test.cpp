// Whole runs of the headless host: the program itself where the environment, the exit code and stderr
// matter; the host in-process, on the virtual clock, where a run must play for a while.
#include "app/DataFolder.h"
#include "app/HeadlessApplication.h"
#include "bridge/LogMgr.h"
#include "bridge/UnZipResMgr.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "net/CitySocket.h"
#include "peers/BattlePeer.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/PlatformPeer.h"
#include "platform/AndroidHost.h"
#include "support/CoreTest.h"
#include "support/NoAssetMisses.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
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
        EXPECT_NE(run.err.find("data folder " + expected), std::string::npos) << run.err;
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

// The install writes past the limit at once, and so does the program's own stderr: the writes fail and
// the program runs on to its end rather than dying of SIGXFSZ.
TEST(HeadlessProgramTest, AFileSizeLimitFailsWritesButNeverKillsTheProgram) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    HostRun run = runProgram({"--package", VELMO_PACKAGE, "--seconds", "1", "--data", box.root.file("data")},
                             box.work, nullptr, box.home.c_str(), box.root, 1024);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.err.empty());
    EXPECT_LE(run.err.size(), 1024u);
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
            if (UnZipResMgr* install = UnZipResMgr::current(); install && install->isInstalling()) {
                std::this_thread::yield();
                return;
            }
            const double now = virtualClock().monotonic();
            if (until > now) virtualClock().advance(until - now);
        };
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
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    const std::string data = box.root.file("data");
    InFolder inWork(box.work);
    const auto once = [&] {
        HeadlessApplication host(packageRun(data, 3));
        host.setSleeper(sleeper());
        testing::internal::CaptureStdout();
        const int code = host.run();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0);
        return out;
    };
    const std::string first = once();
    const std::size_t install = first.find("  view: UnZipingLayer");
    ASSERT_NE(install, std::string::npos) << first;
    const std::size_t intro = first.find("  view: IntroLayer", install);
    ASSERT_NE(intro, std::string::npos) << first;
    EXPECT_NE(first.find("  view: QuickLoginView", intro), std::string::npos) << first;
    EXPECT_TRUE(fs::exists(data + "/storage/com.dornavi.velmo/UserInfo.config"));
    EXPECT_TRUE(fs::exists(data + "/storage/com.dornavi.velmo/Resources/1024_768/language/language.plist") ||
                !fs::is_empty(data + "/storage/com.dornavi.velmo/Resources/1024_768"));

    const std::string second = once();
    EXPECT_EQ(second.find("UnZipingLayer"), std::string::npos) << second;
    EXPECT_NE(second.find("  view: QuickLoginView", second.find("  view: IntroLayer")), std::string::npos)
        << second;
    EXPECT_TRUE(fs::is_empty(box.work));
}

// The whole login road by itself against the loopback peers: the intro, the login screen and its
// button touched, the SDK's test account, the platform login, 10009 and the started city. The virtual clock
// waits while a platform or game-server reply is under way, so real network time never decides how
// far the run got; no log line holds the auto-login token or the server token.
TEST_F(HeadlessRunTest, TheAutoLoginGoesFromTheIntroIntoTheCityByItself) {
    Sandbox box;
    ASSERT_TRUE(box.root.ok());
    GamePeer game;
    ASSERT_TRUE(game.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
    BattlePeer battle;
    HttpPeer http;
    ASSERT_TRUE(game.start() && battle.start() && http.start());
    PlatformPeer platformPeer(http);
    platformPeer.setGame("127.0.0.1", game.port(), battle.port());

    HostOptions options = packageRun(box.root.file("data"), 8);
    options.platformHost = "127.0.0.1:" + std::to_string(http.port());
    options.loopbackHttp = true;
    options.autoLogin = true;
    HeadlessApplication host(options);
    const engine::Application::Sleeper toNextFrame = sleeper();
    host.setSleeper([&](double until) {
        const bool waiting = engine::HttpClient::getInstance()->pending() > 0 ||
                             (Singleton<CitySocket>::hasInstance() &&
                              Singleton<CitySocket>::instance()->pendingCallbackCount() > 0);
        if (waiting) {
            std::this_thread::yield();
            return;
        }
        toNextFrame(until);
    });
    engine::LogCapture capture;
    engine::AssetMisses misses;
    testing::internal::CaptureStdout();
    const int code = host.run();
    const std::string out = testing::internal::GetCapturedStdout();
    http.stop();
    battle.stop();
    game.stop();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));

    std::size_t at = out.find("  view: IntroLayer");
    ASSERT_NE(at, std::string::npos) << out;
    for (const char* next : {"  view: QuickLoginView", "  touch: login button", "scene: LoginLayer",
                             "  view: CityScene", "  event: GAME_START_EVENT"}) {
        at = out.find(next, at);
        ASSERT_NE(at, std::string::npos) << next << "\n" << out;
    }
    EXPECT_EQ(platformPeer.callCount("LoginUI.MoveLoginUser"), 1);
    EXPECT_TRUE(capture.contains("http: LoginUI.MoveLoginUser 200 10000"));
    EXPECT_TRUE(capture.contains("tcp: 10009 1"));
    for (const std::string& line : capture.lines()) {
        EXPECT_EQ(line.find("velmo-auto-token"), std::string::npos) << line;
        EXPECT_EQ(line.find(PlatformPeer::kServerToken), std::string::npos) << line;
    }
}

} // namespace
