// The headless battle driver of the tests, the benchmark and the fuzz target.
//
// It plays one battle on a bare campaign scene (no start step, no HUD): init from a set-up reply (JSON text,
// read as the battle socket reads it), then frames of a fixed dt: the buttons logged for the frame are
// pressed, the virtual clock moves by the unscaled dt, Director::step(dt) runs, and a digest line of the
// frame is hashed (every army's HP, position, AI state and face in army order, and the live effects). A
// battle is fixed by set-up, clock start, dt and button log, so replaying them gives the same digest. Main
// thread only; the caller installs the clock (engine::setClock) and the search paths.
#pragma once

#include "core/BattleServiceSceneType.h"
#include "engine/Object.h"
#include "support/VirtualClock.h"

#include <cstdint>
#include <string>
#include <vector>

class BattleBaseSceneEx;
class DisplayEffectManage;

namespace engine {
class Dictionary;
class Layer;
} // namespace engine

namespace testsupport {

struct BattleButton {
    int frame = 0;
    int tag = 0;
};

// A recorded battle (tests/data/battle/recorded_*.json): the set-up file it was played on, the clock's
// start, the frame rate, the buttons by frame, and what it must end with.
struct BattleRecording {
    std::string setup;
    int64_t startMillis = 0;
    int fps = 60;
    std::vector<BattleButton> buttons;
    int frames = 0;
    std::string digest;
    int result = 0;

    // An empty set-up name when the text is not a recording.
    static BattleRecording read(const std::string& json);
};

class BattleDriver {
public:
    explicit BattleDriver(VirtualClock& clock);
    ~BattleDriver();

    // Sets the clock to startMillis, builds a campaign battle scene and inits the controller with the set-up
    // reply; false when the JSON is not an object. replay: the buttons pressed by frame. The battle starts
    // seen (a replay of the rules alone starts unseen).
    bool start(const std::string& setupJson, int64_t startMillis, float dt,
               std::vector<BattleButton> replay = {});
    // The same with a reply as it arrived (a dictionary whose "body" is the set-up).
    bool start(engine::Dictionary* reply, int64_t startMillis, float dt,
               std::vector<BattleButton> replay = {});
    // The same on a mode's own scene (created by the caller, run by the driver) as battle type type.
    bool start(BattleBaseSceneEx* scene, BattleServiceSceneType type, engine::Dictionary* reply,
               int64_t startMillis, float dt);
    // Plays a recording's set-up (a file of the battle test data) with its clock, frame rate and buttons.
    bool start(const BattleRecording& recording);
    // Presses a button now and logs it for this frame.
    void press(int tag);
    // One frame.
    void step();
    // Frames until the scene's end of fight ran (or maxFrames); answers the frames stepped.
    int runToEnd(int maxFrames);
    bool ended() const;
    // Ends the battle: the controller lets its armies go and a bare scene replaces the battle scene, so
    // nothing of this battle outlives the call (caches stay warm).
    void stop();

    int frame() const { return m_frame; }
    uint64_t digest() const { return m_hash; }
    // The digest as the recordings write it: sixteen lower-case hex digits.
    std::string digestHex() const;
    std::string digestLine() const;
    const std::vector<BattleButton>& buttonLog() const { return m_log; }
    std::string buttonLogJson() const;
    BattleBaseSceneEx* scene() const { return m_pScene; }

    // Every army's view built from its model, and the scene's display-effect manager on a map layer and
    // a screen layer of the scene (z 1000, 1001): the battle as it is shown. Call after start.
    void showViews();
    DisplayEffectManage* effects() const;
    // The rules alone: every army's dressed view (pictures, formation, bars: the scene dresses them at
    // set-up) gives way to a bare one in its place, which holds only what the rules call on (position,
    // face, state, the node effects run on), and the effects make no pictures (BattleFrames::setUnseen).
    // Call after start.
    void undressViews();
    engine::Layer* mapLayer() const { return m_pMapLayer; }

    // How a replay shows the armies: bare views (the rules alone), the views as the scene dresses them at
    // set-up, or every view shown (showViews).
    enum class Views { Bare, AsDressed, Shown };
    // Plays a recording on its set-up (the file's text) to its end; true when it ends on the recording's
    // frames and digest.
    bool replay(const BattleRecording& recording, const std::string& setupJson, Views views);

    static std::vector<BattleButton> parseButtonLog(const std::string& json);
    static std::string readFile(const std::string& path);
    // A file of the battle test data (tests/data/battle).
    static std::string battleData(const std::string& name);

private:
    // given: the caller's scene, or null for the driver's own.
    bool startOn(BattleBaseSceneEx* given, BattleServiceSceneType type, engine::Dictionary* setup,
                 int64_t startMillis, float dt);

    VirtualClock& m_clock;
    BattleBaseSceneEx* m_pScene = nullptr;
    float m_dt = 1.0f / 60;
    int m_frame = 0;
    uint64_t m_hash = 1469598103934665603ull;
    std::vector<BattleButton> m_replay;
    std::size_t m_next = 0;
    std::vector<BattleButton> m_log;
    engine::RefPtr<DisplayEffectManage> m_effects;
    engine::Layer* m_pMapLayer = nullptr;
    bool m_unseenStart = false;
};

} // namespace testsupport
