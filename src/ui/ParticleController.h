// ParticleController: the process-wide player of the shared feedback effects: goods flying to the
// player's head or a currency label, the legion blessing opening, the looping glows of a selected cell
// and of an achievement button, the follow flowers, the fight-power flash, a coin burst with a rising
// "+N", a scale pulse and a building smoke puff. It is never added to a scene; it only receives the
// effects' end callbacks.
//
// Rules:
// - A tagged effect (goods flight, blessing) gets the next tag (from 100001) and an EffectData record
//   under it; while it runs, touch is on on Global's top layer, which then claims every touch. When it
//   ends, its record runs (if its target is alive) and goes, and the top layer's touch goes off once no
//   tagged effect is running any more. The running effects are those of the top layer they started on:
//   a new top layer starts with none, and an effect of an earlier one ending leaves its touch alone.
//   Without a top layer the effect is skipped and its callback runs at once.
// - A goods flight to (0, 0) goes to the top bar: class 3 id 1 the gold label, class 3 id 3 the copper
//   label (end scale 0.5), anything else the player's head (end scale 0.8); with no such element it
//   ends at the origin. Any other destination keeps the end scale 0.5.
// - Sheets load from PathManager::getPListFilePath; when one does not load the effect shows nothing and
//   calls nothing back (a looping glow comes back null). Frame names are a stem, 1-based index, ".png".
// - Targets are held weakly, the objects handed to callbacks too.
// Reached as Singleton<ParticleController>::instance(). Main thread only; actions run on the scheduler.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <map>
#include <set>

namespace engine {
class ParticleSystemQuad;
class Sprite;
} // namespace engine
class EffectData;
class GoodsFlyEffectCell;

class ParticleController : public engine::Layer, public Singleton<ParticleController> {
public:
    static constexpr int kFirstTag = 100001;

    ParticleController();
    ~ParticleController() override;

    void showGoodsFlyMovie(int awardClass, int awardId, const engine::Point& from, engine::Object* target,
                           engine::SEL_CallFuncO callback, engine::Object* data, const engine::Point& to,
                           float duration);
    // The callback runs with data at the effect's end (at once where there is no top layer); false when
    // the effect could not start (its sheet did not load): then the callback never runs.
    bool showLegionBlessingOpenEffect(const engine::Point& point, engine::Object* target,
                                      engine::SEL_CallFuncO callback, engine::Object* data, float frameDelay);
    engine::Sprite* createCellSelectedEffect();
    engine::Sprite* createAchieveEffect();
    void showFollow(engine::Object* target, engine::SEL_CallFunc callback);
    void showFightPowerEffect(engine::Object* target, engine::SEL_CallFunc callback, engine::Node* node,
                              int value);
    void CollectMoneyByParticleSystem(const engine::Point& point, int coinType, int particleCount, int amount,
                                      int multiplier);
    void showCoinAddEffect(const engine::Point& point, int amount, int multiplier);
    void showScaleEffect(engine::Node* node, float firstScale, float firstDuration, float secondDuration,
                         float secondScale, float baseScale);
    void showBuildSmokeEffect(engine::Node* parent, const engine::Point& point, float scale);
    void removeAllSkill() {}

    // Stores a record under the tag, replacing an earlier one.
    void addEffectData(engine::Object* data, engine::Object* target, engine::SEL_CallFuncO callback, int tag);

    // End callbacks of the effects (node: the effect's node).
    void effectCallBack(engine::Node* node);
    void goodsFlyEffectCallBack(engine::Node* node);
    void generalCallBack(engine::Node* node);
    void ScaleEffectCallBack(engine::Node* node, void* dictionary);
    void buildSmokeEffectCallBack(engine::Node* node);
    void fightPowerCallBack(engine::Node* node);
    void stopEmitterSystem(float dt);

    EffectData* getEffectData(int tag) const;
    unsigned int getEffectDataCount() const { return static_cast<unsigned int>(m_records.size()); }
    int getTagCounter() const { return m_tagCounter; }
    GoodsFlyEffectCell* getGoodsFlyCell() const { return m_pGoodsFlyCell.get(); }
    engine::ParticleSystemQuad* getCoinBurst() const { return m_pCoinBurst.get(); }

private:
    // Runs an effect's record (when it has one) and drops it; the top layer goes untouchable when no
    // tagged effect runs any more.
    void endTagged(int tag);
    void startTagged(int tag);
    engine::Node* flyTarget(int awardClass, int awardId, float& endScale) const;

    engine::WeakPtr<engine::ParticleSystemQuad> m_pCoinBurst;
    engine::WeakPtr<GoodsFlyEffectCell> m_pGoodsFlyCell;
    std::map<int, engine::RefPtr<EffectData>> m_records;
    std::set<int> m_running;
    int m_runningRound = 0; // the top layer (Global::topLayerRound) the running effects started on
    int m_tagCounter = kFirstTag - 1;
    float m_rememberedScale = 1.0f;
    engine::WeakPtr<engine::Node> m_pPulsedNode;
    std::map<int, engine::RefPtr<engine::Dictionary>> m_pulses;
    engine::CallFunc m_follow;
    engine::CallFunc m_fightPower;
};
