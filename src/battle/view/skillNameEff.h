// skillNameEff: the banner that announces a skill cast while the fight waits: the strip slides in from
// the right edge with the caster's portrait, the skill's name picture pops and a sparkle plays; each of
// the four parts removes itself (the name at 0.99 s, the sparkle at 1.04 s, the strip at 1.3 s, the
// portrait at 1.35 s) and the fourth to go empties the banner. It takes part in no hit and keeps no
// reference to the caster or the battle, and missing pictures leave every timing as it is.
// Main thread only.
#pragma once

#include "battle/view/AttackEffBase.h"
#include "engine/CallFuncNDAction.h"

#include <string>

class skillNameEff : public AttackEffBase {
public:
    static constexpr const char* kLayout = "battle/SkillNameEff.ccbi";
    static constexpr int kParts = 4;

    ~skillNameEff() override;
    static skillNameEff* create();
    bool init() override;

    using AttackEffBase::play;
    // isLord: the caster is the player's own lord army (user id "-999"), whose portrait is the player's.
    void play(int skillId, int headId, bool isLord);
    void removeRes(engine::Node* node, void* data);

    int getSkillId() const { return m_skillId; }
    int getRemovedCount() const { return m_removedCount; }
    // The portrait file under the resource root.
    static std::string portraitFile(int headId, bool isLord);

private:
    static constexpr int kSparkleFrames = 9;
    static constexpr float kFrameDelay = 0.1f;

    engine::CallFuncNDAction* removal();
    void startSparkle(engine::Node* node);

    int m_skillId = 0;
    engine::Node* m_pStrip = nullptr;
    engine::Node* m_pPortraitAnchor = nullptr;
    engine::Node* m_pSparkleAnchor = nullptr;
    engine::Node* m_pNameAnchor = nullptr;
    int m_removedCount = 0;
};
