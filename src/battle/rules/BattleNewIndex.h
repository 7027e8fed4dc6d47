// BattleNewIndex: the player-skill guide of one battle. Opened (openPlayerSkillIndex), it waits for the
// lord skill's button to become usable ("PLAYER_SKILL_ENOUGH_POWER", the button as object): the fight
// pauses and a spotlight over the scene (z 99999) leaves only the button's rectangle open; using the
// skill ("PLAYER_SKILL_USE") resumes the fight, takes the spotlight away and closes the guide. A closed
// guide, or one whose scene has gone, does nothing; its listeners go with it.
// Main thread only.
#pragma once

#include "engine/Object.h"

namespace engine {
class Node;
class Scene;
} // namespace engine
class ClipLayer;

class BattleNewIndex : public engine::Object {
public:
    static constexpr int kSpotlightZOrder = 99999;

    explicit BattleNewIndex(engine::Scene* scene);
    ~BattleNewIndex() override;

    void openPlayerSkillIndex();
    bool isOpen() const { return m_bOpen; }
    ClipLayer* getSpotlight() const;

    void onEnoughPower(engine::Object* button);
    void onSkillUsed(engine::Object*);

private:
    void close();
    void removeSpotlight();

    engine::WeakPtr<engine::Scene> m_pScene;
    engine::WeakPtr<ClipLayer> m_pSpotlight;
    bool m_bOpen = false;
};
