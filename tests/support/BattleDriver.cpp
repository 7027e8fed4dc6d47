/*
 * Plays a battle frame by frame and folds its state into a 64-bit running hash, so that two runs
 * can be compared by frame count and digest. Every start overload ends in startOn, which resets
 * the per-battle members, sets the clock, gives a scene to the director and then inits the
 * controller with the set-up. From there step does one frame, runToEnd repeats it until the scene
 * reports its end, and replay holds the outcome against a recording. The armies belong to the
 * shared controller and not to the driver, so stepping, pressing and the view calls need a started
 * battle.
 */
#include "support/BattleDriver.h"

#include "battle/rules/ArmyAI.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/NetworkManage.h"
#include "battle/rules/PlayerController.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/view/ArmyView.h"
#include "battle/view/AttackEffectManage.h"
#include "battle/view/BattleFrames.h"
#include "battle/view/DisplayEffectManage.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

BattleControllerEx* controller() {
    return battleController();
}

// The bare campaign scene the recordings were made on: the computer opponent, the clock running from
// the set-up on (no start step), the final verification at the end.
class DriverScene : public BattleBaseSceneEx {
public:
    static DriverScene* create() { return engine::create<DriverScene>(&DriverScene::init); }
    bool init() override {
        if (!BattleBaseSceneEx::init()) return false;
        // Bare: the scene's effect manager draws nothing until showViews gives it layers.
        getDisplayEffects()->setMapEffectLayer(nullptr);
        getDisplayEffects()->setScreenEffectLayer(nullptr);
        return true;
    }
    // The set-up dictionary is ignored here: the right player is NPC 0 in every battle on this
    // scene.
    void initBattleData(engine::Dictionary*) override { controller()->getRightPlayer()->initWithPveNPC(0); }
    // The armies of the set-up, then the clock at once.
    void fightPrepareToStart() override {
        refreshBattleLayer();
        controller()->startFight(180);
    }
    void fightEnd() override {
        // Verification goes out only while this scene's battle is still the current one.
        if (isCurrentBattle()) controller()->getNetworkManage()->sendFinalVerification();
    }
};

} // namespace

BattleRecording BattleRecording::read(const std::string& json) {
    BattleRecording r;
    // root keeps the parsed tree alive while d and buttons point into it; the recording takes
    // copies, so nothing in it depends on the tree afterwards.
    engine::RefPtr<engine::Object> root(CJsonReader::CJsonToObject(json.c_str(), json.size()));
    auto* d = dynamic_cast<engine::Dictionary*>(root.get());
    // The defaults go back here: the empty set-up name makes start(recording) refuse, even though
    // fps is 60.
    if (!d) return r;
    r.setup = d->valueForKey("setup")->getCString();
    // Read as a double because a present-day time in milliseconds does not fit in 32 bits, while a
    // double holds whole numbers exactly up to 2^53.
    r.startMillis = static_cast<int64_t>(d->valueForKey("clockStartMillis")->doubleValue());
    r.fps = d->valueForKey("fps")->intValue();
    auto* buttons = dynamic_cast<engine::Array*>(d->objectForKey("buttons"));
    for (unsigned int i = 0; buttons && i < buttons->count(); ++i)
        if (auto* b = dynamic_cast<engine::Dictionary*>(buttons->objectAtIndex(i)))
            r.buttons.push_back({b->valueForKey("frame")->intValue(), b->valueForKey("tag")->intValue()});
    r.frames = d->valueForKey("frames")->intValue();
    r.digest = d->valueForKey("digest")->getCString();
    r.result = d->valueForKey("result")->intValue();
    return r;
}

BattleDriver::BattleDriver(VirtualClock& clock) : m_clock(clock) {}

BattleDriver::~BattleDriver() {
    // Whatever comes after this driver starts seen.
    BattleFrames::setUnseen(false);
}

std::string BattleDriver::battleData(const std::string& name) {
    return readFile(std::string(VELMO_TEST_DATA) + "/battle/" + name);
}

bool BattleDriver::start(const BattleRecording& recording) {
    // The fps check also guards the division below; 60 gives a dt of 1/60.
    if (recording.setup.empty() || recording.fps <= 0) return false;
    return start(battleData(recording.setup), recording.startMillis, 1.0f / static_cast<float>(recording.fps),
                 recording.buttons);
}

// The scene owns both layers as children, so m_pMapLayer is only borrowed and is good for as long
// as the scene is; the effect manager is held by reference. Armies without a view are passed over.
void BattleDriver::showViews() {
    if (!m_pScene) return;
    m_effects = m_pScene->getDisplayEffects();
    m_pMapLayer = engine::Layer::create();
    engine::Layer* screen = engine::Layer::create();
    m_pScene->addChild(m_pMapLayer, 1000);
    m_pScene->addChild(screen, 1001);
    m_effects->setMapEffectLayer(m_pMapLayer);
    m_effects->setScreenEffectLayer(screen);
    for (engine::DictElement* e : *controller()->getDictArmys())
        if (auto* army = dynamic_cast<ArmyController*>(e->getObject()); army && army->getArmyView())
            army->getArmyView()->initWithArmyModel(army->getArmyModel());
}

void BattleDriver::undressViews() {
    for (ArmyController* army : controller()->armyList()) {
        ArmyView* dressed = army->getArmyView();
        if (!dressed || !dressed->getParent()) continue;
        ArmyView* bare = ArmyView::createBare();
        bare->setPosition(dressed->getPosition());
        // The parent, z order and tag are read while the dressed view is still in the tree. It may
        // be gone after removeFromParent, so nothing below touches it.
        dressed->getParent()->addChild(bare, dressed->getZOrder(), dressed->getTag());
        dressed->removeFromParent();
        army->setArmyView(bare);
        bare->playStand(army->getFace());
    }
    // Nobody sees this battle: its effects make no pictures.
    BattleFrames::setUnseen(true);
}

bool BattleDriver::replay(const BattleRecording& recording, const std::string& setupJson, Views views) {
    // The rules alone are unseen from the set-up on: the scene builds bare views in the first place.
    m_unseenStart = views == Views::Bare;
    const bool started =
        recording.fps > 0 &&
        start(setupJson, recording.startMillis, 1.0f / static_cast<float>(recording.fps), recording.buttons);
    // Cleared before the result is looked at, so a failed start cannot leave the next plain start
    // unseen.
    m_unseenStart = false;
    if (!started) return false;
    if (views == Views::Bare)
        undressViews();
    else if (views == Views::Shown)
        showViews();
    // The 600 spare frames let a battle that runs too long show itself, and they bound one that
    // does not end. Since the limit lies above recording.frames, n can equal that number only if
    // the battle ended exactly there.
    const int n = runToEnd(recording.frames + 600);
    return n == recording.frames && digestHex() == recording.digest;
}

DisplayEffectManage* BattleDriver::effects() const {
    return m_effects.get();
}

std::string BattleDriver::digestHex() const {
    char text[32];
    // Zero-padded to full width: a hash of 0xab is written 00000000000000ab. Comparing with the
    // recording's text relies on this.
    std::snprintf(text, sizeof text, "%016" PRIx64, m_hash);
    return text;
}

std::string BattleDriver::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool BattleDriver::start(const std::string& setupJson, int64_t startMillis, float dt,
                         std::vector<BattleButton> replay) {
    // Text whose root is not an object becomes null in the cast, and the overload below answers
    // false.
    auto* setup =
        dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(setupJson.c_str(), setupJson.size()));
    return start(setup, startMillis, dt, std::move(replay));
}

bool BattleDriver::start(engine::Dictionary* setup, int64_t startMillis, float dt,
                         std::vector<BattleButton> replay) {
    // Refused before any member changes, so a battle already under way keeps its buttons and
    // state.
    if (!setup) return false;
    m_replay = std::move(replay);
    return startOn(nullptr, kBattleServiceScenePVE, setup, startMillis, dt);
}

bool BattleDriver::start(BattleBaseSceneEx* scene, BattleServiceSceneType type, engine::Dictionary* reply,
                         int64_t startMillis, float dt) {
    if (!scene || !reply) return false;
    // This overload takes no buttons. Those of an earlier start would otherwise be pressed again,
    // as startOn sets m_next back to 0.
    m_replay.clear();
    return startOn(scene, type, reply, startMillis, dt);
}

bool BattleDriver::startOn(BattleBaseSceneEx* given, BattleServiceSceneType type, engine::Dictionary* setup,
                           int64_t startMillis, float dt) {
    // Holds the set-up until this returns, through the scene change and the director's step.
    engine::RefPtr<engine::Dictionary> keep(setup);
    // Has to come before the scene and controller are set up, because the views are built during
    // that.
    BattleFrames::setUnseen(m_unseenStart);
    // Split into seconds and microseconds: 1234567 ms becomes 1234 and 567000.
    m_clock.setWall(startMillis / 1000, (startMillis % 1000) * 1000);
    m_dt = dt;
    m_frame = 0;
    // The same value as the member's initializer. Recorded digests depend on it, so changing it
    // invalidates them all.
    m_hash = 1469598103934665603ull;
    m_next = 0;
    m_log.clear();
    m_effects = nullptr;
    m_pMapLayer = nullptr;
    // The driver's own scene is made here, after the clock is set, as it always was.
    BattleBaseSceneEx* scene = given ? given : DriverScene::create();
    m_pScene = scene;
    engine::Director* director = engine::Director::sharedDirector();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    controller()->init(scene, setup, false);
    controller()->setBattleType(type);
    // A step of no time runs the director once on the new scene; it moves no clock, counts no
    // frame and adds nothing to the hash.
    director->step(0);
    return true;
}

// m_frame is the number of steps done, so a press after ten steps is logged as frame 10 and a
// replay presses it at the start of the eleventh step. Replayed buttons come through here too and
// are logged again.
void BattleDriver::press(int tag) {
    m_log.push_back({m_frame, tag});
    controller()->handleTag(tag);
}

void BattleDriver::step() {
    // Expects the list in frame order. Frames 3, 3, 7 press two buttons in one step; an entry for
    // 3 placed after one for 7 would wait until 7.
    while (m_next < m_replay.size() && m_replay[m_next].frame <= m_frame)
        press(m_replay[m_next++].tag);
    // The clock moves first, so whatever reads it during the director's step gets the new time.
    m_clock.advance(m_dt);
    engine::Director::sharedDirector()->step(m_dt);
    // The digest takes each frame's numbers as their bytes: the frame, then every army's id, HP,
    // position, AI state and face in army order, the live effects and the clock. They are gathered
    // first and hashed in one pass (FNV-1a, a byte at a time, eight bytes read at once).
    unsigned char bytes[512];
    std::size_t size = 0;
    std::vector<unsigned char> more;
    auto put = [&](const void* data, std::size_t n) {
        // What is gathered so far moves to the vector, followed by the new piece, and the buffer
        // starts again empty. The byte order stays the same, so spilling does not alter the
        // digest.
        if (size + n > sizeof bytes) {
            more.insert(more.end(), bytes, bytes + size);
            more.insert(more.end(), static_cast<const unsigned char*>(data),
                        static_cast<const unsigned char*>(data) + n);
            size = 0;
            return;
        }
        std::memcpy(bytes + size, data, n);
        size += n;
    };
    put(&m_frame, sizeof m_frame);
    for (ArmyController* army : controller()->armyList()) {
        const engine::Point p = army->getWorldPos();
        // Order and width of these values are part of the digest: adding, moving or widening one
        // breaks every recording.
        const int32_t values[] = {army->getArmyModel()->getArmyId(), army->getCurHP(),
                                  army->getAI()->getState(), army->getFace()};
        const float place[] = {p.x, p.y};
        put(values, sizeof values);
        put(place, sizeof place);
    }
    // Widened so that the count takes eight bytes whatever the size of std::size_t.
    const uint64_t effects = AttackEffectManage::getShare()->liveEffectCount();
    const float clock = controller()->getRemainingTime();
    put(&effects, sizeof effects);
    put(&clock, sizeof clock);
    auto mix = [this](const unsigned char* data, std::size_t n) {
        uint64_t h = m_hash;
        std::size_t i = 0;
        constexpr uint64_t kPrime = 1099511628211ull;
        // Gives the same result as the single-byte loop below, which takes the remainder: 20 bytes
        // are two rounds here and four bytes there.
        for (; i + 8 <= n; i += 8) {
            const unsigned char* b = data + i;
            h = (h ^ b[0]) * kPrime;
            h = (h ^ b[1]) * kPrime;
            h = (h ^ b[2]) * kPrime;
            h = (h ^ b[3]) * kPrime;
            h = (h ^ b[4]) * kPrime;
            h = (h ^ b[5]) * kPrime;
            h = (h ^ b[6]) * kPrime;
            h = (h ^ b[7]) * kPrime;
        }
        for (; i < n; ++i)
            h = (h ^ data[i]) * kPrime;
        m_hash = h;
    };
    if (!more.empty()) {
        // The buffer holds the bytes put after the last spill, so they go at the end.
        more.insert(more.end(), bytes, bytes + size);
        mix(more.data(), more.size());
    } else {
        mix(bytes, size);
    }
    // Counted after hashing, so the first step hashes frame 0.
    ++m_frame;
}

bool BattleDriver::ended() const {
    return m_pScene && m_pScene->hasEnded();
}

// The armies go while their scene still stands, and the borrowed layer pointer is dropped before
// the scene that owns it is replaced. Frame count, digest and button log stay readable until the
// next start. Without a scene this does nothing.
void BattleDriver::stop() {
    if (!m_pScene) return;
    BattleFrames::setUnseen(false);
    controller()->clearArmies();
    m_effects = nullptr;
    m_pMapLayer = nullptr;
    engine::Director* director = engine::Director::sharedDirector();
    director->replaceScene(engine::Scene::create());
    director->step(0);
    m_pScene = nullptr;
}

int BattleDriver::runToEnd(int maxFrames) {
    int n = 0;
    // The end is checked before stepping, so a finished battle answers 0. A result equal to
    // maxFrames does not tell whether the battle ended; ask ended().
    while (n < maxFrames && !ended()) {
        step();
        ++n;
    }
    return n;
}

// A readable form of the current state, for finding where two runs part. %a prints floats exactly:
// army 7 with 100 HP at (3, 0), state 2, face 1 gives |7:100,0x1.8p+1,0x0p+0,2,1. m_frame has
// already moved on, so the line after the first step begins with 1.
std::string BattleDriver::digestLine() const {
    std::string line = std::to_string(m_frame);
    char part[160];
    for (ArmyController* army : controller()->armyList()) {
        const engine::Point p = army->getWorldPos();
        std::snprintf(part, sizeof part, "|%d:%d,%a,%a,%d,%d", army->getArmyModel()->getArmyId(),
                      army->getCurHP(), static_cast<double>(p.x), static_cast<double>(p.y),
                      army->getAI()->getState(), army->getFace());
        line += part;
    }
    std::snprintf(part, sizeof part, "|e%zu|t%a", AttackEffectManage::getShare()->liveEffectCount(),
                  static_cast<double>(controller()->getRemainingTime()));
    line += part;
    return line;
}

// One press of tag 12 in frame 5 gives [{"frame":5,"tag":12}], which parseButtonLog reads back; an
// empty log gives [].
std::string BattleDriver::buttonLogJson() const {
    std::string json = "[";
    for (std::size_t i = 0; i < m_log.size(); ++i) {
        if (i) json += ",";
        json +=
            "{\"frame\":" + std::to_string(m_log[i].frame) + ",\"tag\":" + std::to_string(m_log[i].tag) + "}";
    }
    return json + "]";
}

std::vector<BattleButton> BattleDriver::parseButtonLog(const std::string& json) {
    std::vector<BattleButton> log;
    // Text that is not an array gives an empty log, and entries that are not objects are skipped.
    auto* list = dynamic_cast<engine::Array*>(CJsonReader::CJsonToObjectHaveInt(json.c_str(), json.size()));
    for (unsigned int i = 0; list && i < list->count(); ++i) {
        auto* entry = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i));
        if (!entry) continue;
        log.push_back({entry->valueForKey("frame")->intValue(), entry->valueForKey("tag")->intValue()});
    }
    return log;
}

} // namespace testsupport
