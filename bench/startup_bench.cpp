// Start-up to the city on a warm data folder, the whole host: velmo-headless started as a process of its
// own on the application package, playing the tour's first six steps (the channel login screen, its
// button, the platform login, 10009, the city scene and the game's start event) against loopback peers
// in this process, on the wall clock as `make run` plays it. The time is the host process's processor
// time, user and system, as wait4 reports it for the finished child: the peers' work is not in it. The
// data folder is installed once before the runs (a fresh folder's first start unpacks the package and
// restarts); every run then starts on it warm. The goal is under 25 ms.
//
// The floor: the same program started to print its usage and exit (exec, the dynamic linking of its
// libraries, the static set-up, the exit), the part of every start that no work of the game's can take
// away. Each run's user and system shares are counters beside the time.
//
// VELMO_BENCH_HOST=PATH times another build of the host in place of this one (an earlier commit's, to
// set beside it in the same load).
#include "peers/BattlePeer.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/PlatformPeer.h"
#include "support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The first count steps of a road file, one to a line as the file has them.
std::string firstSteps(const std::string& path, int count) {
    std::ifstream in(path);
    std::string steps;
    for (std::string line; count > 0 && std::getline(in, line);) {
        const std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] == '#') continue;
        steps += line + "\n";
        --count;
    }
    return count == 0 ? steps : std::string();
}

struct Child {
    bool exited = false;
    int code = -1;
    double userSeconds = 0;
    double systemSeconds = 0;
};

double secondsOf(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

std::string hostProgram() {
    const char* other = std::getenv("VELMO_BENCH_HOST");
    return other && *other ? other : VELMO_HEADLESS;
}

// Runs the host with args, its output into log; its exit and processor time.
Child runHost(const std::vector<std::string>& args, const std::string& log) {
    std::vector<std::string> strings{hostProgram()};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    Child child;
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return child;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return child;
    child.exited = WIFEXITED(status);
    child.code = child.exited ? WEXITSTATUS(status) : -1;
    child.userSeconds = secondsOf(usage.ru_utime);
    child.systemSeconds = secondsOf(usage.ru_stime);
    return child;
}

// The loopback peers as scripts/run-loopback starts them for a road, a scratch folder with the road and
// the data folder, installed by one first run.
class Stage {
public:
    Stage() {
        // A peer's write to a connection the finished host closed must not end the bench.
        ::signal(SIGPIPE, SIG_IGN);
        std::string tmpl = (fs::temp_directory_path() / "velmo-startup-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        m_root = tmpl;
        const std::string road = firstSteps(std::string(VELMO_ROADS) + "/tour.road", 6);
        if (road.empty()) {
            m_error = "the tour road has fewer than six steps";
            return;
        }
        std::ofstream(m_root + "/startup.road") << road;
        const std::string loginData = VELMO_PEER_LOGIN_DATA;
        if (!m_game.loadLoginReplies(loginData)) {
            m_error = "no login replies in " + loginData;
            return;
        }
        m_game.loadFeatureReplies(fs::path(loginData).parent_path().string());
        m_game.loadOwnReplies(loginData);
        if (!m_game.start() || !m_battle.start() || !m_http.start()) {
            m_error = "the peers cannot listen on 127.0.0.1";
            return;
        }
        m_platform = std::make_unique<PlatformPeer>(m_http);
        m_platform->setGame("127.0.0.1", m_game.port(), m_battle.port());
        // The first start installs the package and logs in: the data folder is warm after it.
        const Child first = run();
        if (!first.exited || first.code != 0) m_error = "the installing run failed: see " + log();
    }
    ~Stage() {
        m_http.stop();
        m_battle.stop();
        m_game.stop();
        std::error_code ec;
        if (!m_root.empty()) fs::remove_all(m_root, ec);
    }
    const std::string& error() const { return m_error; }
    std::string log() const { return m_root + "/host.out"; }

    Child run() const {
        return runHost({"--data", m_root + "/data", "--package", VELMO_PACKAGE, "--play",
                        m_root + "/startup.road", "--seconds", "120", "--platform-host",
                        "127.0.0.1:" + std::to_string(m_http.port()), "--loopback-http"},
                       log());
    }
    Child runFloor() const { return runHost({"--help"}, log()); }

private:
    std::string m_root;
    std::string m_error;
    GamePeer m_game;
    BattlePeer m_battle;
    HttpPeer m_http;
    std::unique_ptr<PlatformPeer> m_platform;
};

Stage& stage() {
    static Stage s;
    return s;
}

template <Child (Stage::*Run)() const> void timeRuns(benchmark::State& state) {
    Stage& s = stage();
    if (!s.error().empty()) {
        state.SkipWithError(s.error().c_str());
        return;
    }
    double user = 0, system = 0;
    for (auto _ : state) {
        const Child child = (s.*Run)();
        if (!child.exited || child.code != 0) {
            state.SkipWithError(("the host run failed: see " + s.log()).c_str());
            return;
        }
        state.SetIterationTime(child.userSeconds + child.systemSeconds);
        user += child.userSeconds;
        system += child.systemSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["user_ms"] = user * 1e3 / runs;
    state.counters["system_ms"] = system * 1e3 / runs;
}

double smallest(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

void BM_StartUpToTheCityWarm(benchmark::State& state) {
    timeRuns<&Stage::run>(state);
}
BENCHMARK(BM_StartUpToTheCityWarm)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", smallest);

void BM_StartUpFloorUsageAndExit(benchmark::State& state) {
    timeRuns<&Stage::runFloor>(state);
}
BENCHMARK(BM_StartUpFloorUsageAndExit)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", smallest);

} // namespace

VELMO_BENCHMARK_MAIN_KEEPING_FREED_MEMORY()
