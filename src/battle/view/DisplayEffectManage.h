// DisplayEffectManage: the battle's short self-removing effects that are not attacks: start and end
// banners, the touch ripple, an army's death burst, the floating numbers, the text tips over an army and
// the looping stun and hold effects. One per battle scene: the scene makes it, hands it its map and
// screen effect layers and destroys it.
//
// Rules:
// - The newest manager is the shared one; a destructor clears the shared instance only when it is that
//   instance, so an old scene's manager cannot clear the new one's. Callers skip an effect when
//   getShare() has none.
// - Numbers rise from the point raised by 138; every effect ends by removing its node. Frame animations
//   whose frames are missing keep their length, so a banner's callback comes on time.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Object.h"

class DisplayEffectManage : public engine::Object {
public:
    static constexpr float kNumberRise = 138;

    DisplayEffectManage();
    ~DisplayEffectManage() override;
    static DisplayEffectManage* getShare();

    void setMapEffectLayer(engine::Layer* layer) { m_pMapLayer = layer; }
    void setScreenEffectLayer(engine::Layer* layer) { m_pScreenLayer = layer; }
    engine::Layer* getMapEffectLayer() const { return m_pMapLayer.get(); }
    engine::Layer* getScreenEffectLayer() const { return m_pScreenLayer.get(); }

    void removeEffect(engine::Node* node);
    void showBattleStartEffect(engine::Object* target, engine::SEL_CallFuncO selector,
                               engine::Object* object);
    void showBattleEndEffect(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* object,
                             bool win);
    void showDeathEffect(const engine::Point& point, engine::Object* target, engine::SEL_CallFuncO selector,
                         engine::Object* object);
    void showTouchEffect(const engine::Point& point);
    void showSubHPEffect(int amount, const engine::Point& point, bool skill, bool critical);
    void showSubHPByEffect(int amount, const engine::Point& point);
    void showAddHPEffect(int amount, const engine::Point& point);
    void showEffectTextTip(engine::Node* node, int id, bool loop);
    void showSkillEspecialEffect(engine::Node* node, int id);
    void runSound();
    void runSoundStart();
    // A skill's trigger banner on the screen layer at point: two light beams slide in from either side
    // (0.2 s), the middle frames play at 0.1 s and the skill's picture "T<skill id>.png" shows; the whole
    // goes after kTriggerSeconds. Nothing in the battle calls it.
    void showSkillTriggerEffect(int skillId, const engine::Point& point);
    static constexpr float kTriggerSeconds = 1.5f;
    static constexpr float kBeamSlide = 0.2f;

    // The font of a falling number: the skill font for skill damage, else the red one.
    static const char* subFontOf(bool skill);

private:
    void tick(engine::Node* node);
    void tickStart(engine::Node* node);
    // A bitmap-font number on the map layer at point + (0, 138).
    engine::Node* number(const char* font, const std::string& text, const engine::Point& point, float scale);
    // Moves node by `by` in `rise` seconds, then removes it `stay` seconds later.
    static void riseAndGo(engine::Node* node, float rise, const engine::Point& by, float stay);
    // A frame banner or burst on layer at point: frames, then hide, remove and the callback.
    void frames(engine::Layer* layer, const engine::Point& point, const std::string& sheet,
                const char* pattern, int first, int last, float delay, engine::Object* target,
                engine::SEL_CallFuncO selector, engine::Object* object);

    engine::WeakPtr<engine::Layer> m_pMapLayer;
    engine::WeakPtr<engine::Layer> m_pScreenLayer;
};
