// AttackEffectManage: the process-wide player of every strike: it picks the animation of an attack
// description (by soldier class for normal attacks, the cast sequence for skills, arrows for towers),
// places it on the battle scene's layers, keeps the running effects of each army by army id, and hands
// the description back through its hit callback at the animation's hit moment.
//
// Per battle: the registry empties without callbacks at init and when the scene goes, and the layer
// pointers clear with the scene. Only a right-side attacker's cancelled skill lowers the right-skill
// count. Ring placements are capped at 16 rings and random cells at the order table's nine.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Object.h"

#include <utility>
#include <vector>

class ArmyController;
class AttackEffBase;
class AttackEffectParam;

class AttackEffectManage : public engine::Object {
public:
    static constexpr int kMaxRings = 16;
    static constexpr int kMaxRandomCells = 9;

    static AttackEffectManage* getShare();

    void setEffectLayer(engine::Node* layer) { m_pEffectLayer = layer; }
    void setResPonseLayer(engine::Node* layer) { m_pResPonseLayer = layer; }
    void setViewEffectLayer(engine::Node* layer) { m_pViewEffectLayer = layer; }
    engine::Node* getEffectLayer() const { return m_pEffectLayer.get(); }
    engine::Node* getResPonseLayer() const { return m_pResPonseLayer.get(); }
    engine::Node* getViewEffectLayer() const { return m_pViewEffectLayer.get(); }
    // Empties the registry without any callback and forgets the layers (a new battle, or its scene went).
    void resetRegistry();
    void clearLayers();
    // A new battle scene takes over: the running effects of the layers in use stop without callbacks
    // (their armies belong to the battle that ends), then the registry empties.
    void retireLayers();

    void playAttack(AttackEffectParam* param);
    void playNormalAttack(AttackEffectParam* param);
    void playSkill(AttackEffectParam* param);
    void playHalfScreenSkill(AttackEffectParam* param);
    void insertEffSprite(AttackEffBase* effect, int armyId);
    void removeEffectSprite(AttackEffectParam* param, AttackEffBase* effect);
    void delEffectByTar(ArmyController* army);
    // Effects registered under an army id, and in all.
    std::size_t effectCount(int armyId) const;
    std::size_t liveEffectCount() const;

    // Skill steps and sprites.
    void actionQueue(engine::Node* carrier, void* step);
    // The skill-name banner on the view-effect layer (none without that layer).
    void playSkillName(int skillId, int headId, bool isLord);
    void playSkillAttackEff(AttackEffectParam* param);
    void playSkillEff(int skillId, const engine::Point& point, float delay, bool playMusic, float width);
    void playMoveSkillEff(int skillId, const engine::Point& start, const engine::Point& end, bool leftSide,
                          const std::vector<engine::Point>& points, float duration);
    void playResPonseEff(const engine::Point& point, int responseId, float delay);
    void playBurning(const engine::Point& point, float delay, AttackEffectParam* param, bool playMusic);
    // The skill sprites' timeline steps (node: the sprite): the impact's shake and sound, the moving
    // effect's hit check and end, the burning's start and hit, and the end of every other sprite.
    void onPlayBef(engine::Node* node);
    void onCheckHit(engine::Node* node);
    void removeMoveEffRes(engine::Node* node);
    void onHaftFun(engine::Node* node);
    void removeRes(engine::Node* node);

    // Placement.
    std::vector<engine::Point> getZpos(const engine::Point& p, bool forward, int n) const;
    engine::Point getMoveEndPos(const engine::Point& p, bool forward, int n) const;
    std::vector<engine::Point> getHpos(const engine::Point& p, int lineIndex) const;
    std::vector<engine::Point> getHengPaiPos(const engine::Point& p, int lineIndex) const {
        return getHpos(p, lineIndex);
    }
    // p1 moved across the lines by line2 - line1 line steps.
    engine::Point getMoveStartPos(const engine::Point& p1, int line1, int line2) const;
    engine::Point getMoveStartPosEx(ArmyController* attacker, ArmyController* target) const;
    std::vector<engine::Point> getEnemyRandPos(const engine::Point& p, bool forward, int lineIndex,
                                               int count) const;
    static engine::Point getAnchorPointByEffectId(int effectId, float& widthFactor);

    int m_nRoundPointNum = 6;
    float m_fPosSpace = 150.0f;

private:
    // What every sprite of one skill cast shares: the skill's look, its sound, whether its sheet was asked
    // for.
    struct SkillLook;
    void playSkillEff(SkillLook& look, const engine::Point& point, float delay, bool playMusic, float width);

    AttackEffectManage() = default;
    engine::Node* effectParent() const;
    engine::Point rowStep() const;
    engine::Point lineStep() const;

    engine::WeakPtr<engine::Node> m_pEffectLayer;
    engine::WeakPtr<engine::Node> m_pResPonseLayer;
    engine::WeakPtr<engine::Node> m_pViewEffectLayer;
    // army id -> running effects, in the order the ids first launched
    std::vector<std::pair<int, std::vector<engine::RefPtr<AttackEffBase>>>> m_effects;
};
