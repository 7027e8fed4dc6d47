// velmo-peers: the loopback game, battle and HTTP peers on ports the OS chooses, for runs of the
// headless host against them (scripts/run-loopback). Prints one "NAME PORT" line per peer, then
// "ready", and serves until its standard input closes or it gets SIGTERM or SIGINT. It exits 3, naming
// each one, when the game peer answered a request with the empty fallback body (no body of its own).
//
// The HTTP peer also runs the platform web service (peers/PlatformPeer.h) at
// "/kw_platform/client_login_api.php", its login naming the game and battle peers.
//
// --serve DIR            serves the files under DIR over HTTP, by their path below it.
// --login-data DIR       the game peer's login replies (default: the repository's tests/data/login);
//                        DIR's own "<type>.json" files answer those game requests in place of the
//                        feature folders' bodies.
// --platform-prefix K    puts K before every platform reply: bom, crlf or text (a notice line).
//
// The battle peer answers the roads' battles with the campaign set-up of battle/setup_type1.json and
// ends them with the result of battle/road_result.json, both beside the login data's folder; the rank
// fight's challenge (94001) has the set-up of battle/rank_fight.json, which names the opponent. Its rooms
// come from the same folder: the legion boss's room (battle/room_legion_boss.json, whose boss's fall
// brings the "202" of battle/room_legion_boss_over.json) and war city 1 (battle/room_city1.json).
#include "peers/BattlePeer.h"
#include "peers/GamePeer.h"
#include "peers/HttpPeer.h"
#include "peers/PlatformPeer.h"
#include "support/SetupBody.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

volatile sig_atomic_t g_stop = 0;
void onSignal(int) {
    g_stop = 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string serveDir;
    std::string loginData = VELMO_PEER_LOGIN_DATA;
    std::string prefix;
    for (int i = 1; i < argc; ++i) {
        const std::string kind = i + 1 < argc ? argv[i + 1] : "";
        if (std::strcmp(argv[i], "--serve") == 0 && i + 1 < argc) {
            serveDir = argv[++i];
        } else if (std::strcmp(argv[i], "--login-data") == 0 && i + 1 < argc) {
            loginData = argv[++i];
        } else if (std::strcmp(argv[i], "--platform-prefix") == 0 &&
                   (kind == "bom" || kind == "crlf" || kind == "text")) {
            prefix = kind == "bom" ? "\xEF\xBB\xBF" : kind == "crlf" ? "\r\n" : "Notice: loopback platform\n";
            ++i;
        } else {
            std::fprintf(
                stderr,
                "usage: velmo-peers [--serve DIR] [--login-data DIR] [--platform-prefix bom|crlf|text]\n");
            return 2;
        }
    }
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);

    GamePeer game;
    if (!game.loadLoginReplies(loginData))
        std::fprintf(stderr, "velmo-peers: no login replies in %s, the game peer answers a small login\n",
                     loginData.c_str());
    game.loadFeatureReplies(std::filesystem::path(loginData).parent_path().string());
    game.loadOwnReplies(loginData);
    game.followMatchWithPush(R"({"UserLevel":"12","NickName":"Zhang Fei","UserIcon":"2"})");
    BattlePeer battle;
    const std::filesystem::path battleData = std::filesystem::path(loginData).parent_path() / "battle";
    if (const std::string setup = testsupport::setupBodyOf(fileText(battleData / "setup_type1.json"));
        !setup.empty())
        battle.setBattleSetup(setup);
    // The rank fight's challenge fights the opponent its set-up names.
    if (const std::string rank = testsupport::setupBodyOf(fileText(battleData / "rank_fight.json"));
        !rank.empty())
        battle.accept(94001, rank);
    if (const std::string result = fileText(battleData / "road_result.json"); !result.empty())
        battle.setFinalAnswer(BattlePeer::FinalAnswer::Result, result);
    if (const std::string room = testsupport::setupBodyOf(fileText(battleData / "room_legion_boss.json"));
        !room.empty())
        battle.setRoom(BattlePeer::kLegionBossRoom, room,
                       fileText(battleData / "room_legion_boss_over.json"));
    if (const std::string city = testsupport::setupBodyOf(fileText(battleData / "room_city1.json"));
        !city.empty())
        battle.setRoom(-1, city);
    HttpPeer http;
    if (!game.start() || !battle.start() || !http.start()) {
        std::fprintf(stderr, "velmo-peers: cannot listen on 127.0.0.1\n");
        return 1;
    }
    PlatformPeer platform(http);
    platform.setGame("127.0.0.1", game.port(), battle.port());
    platform.setPrefix(prefix);
    if (!serveDir.empty()) {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(serveDir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            std::string rel = std::filesystem::relative(it->path(), serveDir).generic_string();
            http.serveFile("/" + rel, it->path().string());
        }
    }
    std::printf("game %u\nbattle %u\nhttp %u\nready\n", game.port(), battle.port(), http.port());
    std::fflush(stdout);
    while (!g_stop) {
        pollfd in{0, POLLIN, 0};
        int r = ::poll(&in, 1, 500);
        if (r > 0) {
            char buf[256];
            if (::read(0, buf, sizeof buf) <= 0) break;
        }
    }
    http.stop();
    battle.stop();
    game.stop();
    // A request answered with the empty fallback body fails the run (exit 3): its flow was played half.
    const std::map<long long, int> fallbacks = game.fallbackCounts();
    for (const auto& [type, count] : fallbacks)
        std::fprintf(stderr,
                     "velmo-peers: the game peer has no body for request %lld (answered empty %d times)\n",
                     type, count);
    return fallbacks.empty() ? 0 : 3;
}
