// velmo-record-battles [--check] RECORDING...: plays each recorded battle of tests/data/battle (its set-up,
// clock start, frame rate and buttons) on the headless driver with the sample assets, the way the replay
// tests do. Without --check it writes what the battle ended with (frames, digest, result and the buttons
// that were pressed) back into the file: the recordings are made again so after a deliberate change of
// the rules. With --check it changes nothing and fails when a battle does not end as recorded, so each
// build (Release, Debug, the sanitizers, clang) can be shown to replay the same bytes.
#include "battle/rules/BattleControllerEx.h"
#include "core/PlayerInfo.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/BattleDriver.h"
#include "support/VirtualClock.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using testsupport::BattleDriver;
using testsupport::BattleRecording;

std::string recordingJson(const BattleRecording& r, const BattleDriver& driver, int frames) {
    char text[256];
    std::string json = "{\n \"setup\": \"" + r.setup + "\",\n";
    std::snprintf(text, sizeof text, " \"clockStartMillis\": %" PRId64 ",\n \"fps\": %d,\n", r.startMillis,
                  r.fps);
    json += text;
    json += " \"buttons\": " + driver.buttonLogJson() + ",\n";
    std::snprintf(text, sizeof text, " \"frames\": %d,\n \"digest\": \"%s\",\n \"result\": %d\n}\n", frames,
                  driver.digestHex().c_str(), battleController()->getResultType());
    return json + text;
}

// 0 when the file replays as recorded (or was written), 1 otherwise.
int play(const std::string& path, bool check, VirtualClock& clock) {
    const BattleRecording r = BattleRecording::read(BattleDriver::readFile(path));
    if (r.setup.empty() || r.fps <= 0) {
        std::fprintf(stderr, "%s: not a battle recording\n", path.c_str());
        return 1;
    }
    BattleDriver driver(clock);
    if (!driver.start(r)) {
        std::fprintf(stderr, "%s: the set-up %s does not start a battle\n", path.c_str(), r.setup.c_str());
        return 1;
    }
    // A battle that has not ended ten game seconds after its recorded end has changed anyway.
    const int limit = (r.frames > 0 ? r.frames : 180 * r.fps) + 600;
    const int frames = driver.runToEnd(limit);
    if (!driver.ended()) {
        std::fprintf(stderr, "%s: no end within %d frames\n", path.c_str(), limit);
        return 1;
    }
    const int result = battleController()->getResultType();
    std::printf("%s: %d frames, digest %s, result %d\n", path.c_str(), frames, driver.digestHex().c_str(),
                result);
    if (check) {
        if (frames == r.frames && driver.digestHex() == r.digest && result == r.result) return 0;
        std::fprintf(stderr, "%s: recorded %d frames, digest %s, result %d\n", path.c_str(), r.frames,
                     r.digest.c_str(), r.result);
        return 1;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << recordingJson(r, driver, frames);
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", path.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bool check = false;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--check") == 0) {
        check = true;
        first = 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--check] RECORDING...\n", argv[0]);
        return 2;
    }
    engine::LogCapture quiet;
    VirtualClock clock;
    engine::setClock(&clock);
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    player()->setUserId("70001");
    int failed = 0;
    for (int i = first; i < argc; ++i) {
        failed |= play(argv[i], check, clock);
        quiet.clear();
    }
    engine::setClock(nullptr);
    return failed;
}
