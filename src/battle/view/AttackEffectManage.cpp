/*
 * Turns attack descriptions into effects on the battle layers and keeps, by attacker's army id,
 * references to the effects that can still be cancelled. A normal attack becomes one effect node
 * chosen by soldier class; a skill becomes a carrier node whose timed sequence calls actionQueue
 * step by step, up to the callback and the removal. The skill's pictures are separate sprites that
 * run their own timelines and remove themselves, so they are not in the registry. Cancelling goes
 * through delEffectByTar, which makes each listed effect report its end. Nodes go to the effect
 * layer, or to the running scene when that layer is not set.
 */
#include "battle/view/AttackEffectManage.h"
#include "battle/rules/BattleAssert.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PointCalculate.h"
#include "battle/view/ArmyView.h"
#include "battle/view/ArrowEffect.h"
#include "battle/view/AttackEffBase.h"
#include "battle/view/AttackEffectParam.h"
#include "battle/view/BattleFrames.h"
#include "battle/view/CatapultEff.h"
#include "battle/view/CavalryEff.h"
#include "battle/view/InfantryEff.h"
#include "battle/view/TaLouEff.h"
#include "battle/view/TowerEff.h"
#include "battle/view/skillNameEff.h"
#include "config/SkillCfg.h"
#include "config/SkillSpecialEffCfg.h"
#include "core/MusicController.h"
#include "core/base/GameEventListener.h"
#include "core/views/CommonFunc.h"
#include "engine/ActionManager.h"
#include "engine/Animation.h"
#include "engine/CallFuncNAction.h"
#include "engine/CallFuncNDAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Hide.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Random.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

#include <string>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Two look-ups in a row: the skill id gives the id of its special effect, and that id gives the
// effect's settings.
SkillSpecialEffInfo specialOf(int skillId) {
    return Singleton<SkillSpecialEffCfg>::instance()->getSpecialEffInof(
        Singleton<SkillCfg>::instance()->getSpeciallyEffectId(skillId));
}

// A side is told by whom the army fights: an enemy of the right player is on the left. A null army
// is on neither side, so both tests return false for it.
bool isLeftSide(const ArmyController* army) {
    return army && army->isEnemyToPlayer(battleController()->getRightPlayer());
}

bool isRightSide(const ArmyController* army) {
    return army && army->isEnemyToPlayer(battleController()->getLeftPlayer());
}

engine::ActionInterval* skillFrames(engine::Sprite* sprite, const char* pattern, int effectId, float width,
                                    float widthFactor, bool fit);

// The sprite of a skill effect: its frames, and what the manager's steps of its timeline read (the sound,
// the moving effect's hit points and response, the burning's attack description).
class SkillSprite : public engine::Sprite {
public:
    static SkillSprite* make(int cartoon, float width, int sound) {
        return engine::create<SkillSprite>([&](SkillSprite* sprite) {
            sprite->init();
            sprite->m_cartoon = cartoon;
            sprite->m_width = width;
            sprite->m_sound = sound;
            // The look-up returns the anchor and also writes the width factor into m_factor, which
            // skillFrames reads later when it scales the sprite.
            sprite->setAnchorPoint(AttackEffectManage::getAnchorPointByEffectId(cartoon, sprite->m_factor));
        });
    }
    // The cast to the engine's callback type holds because the action's target is this very
    // sprite.
    engine::CallFuncNAction* call(void (SkillSprite::*f)(engine::Node*)) {
        return engine::CallFuncNAction::create(this, static_cast<engine::SEL_CallFuncN>(f));
    }
    void startFrames(engine::Node*) {
        skillFrames(this, m_framePattern.c_str(), m_cartoon, m_width, m_factor, m_fit);
    }
    // skillFrames is called here for the scale it sets; the single run it starts is stopped at
    // once and replaced by one with a repeat argument of 0. The stop clears every action on the
    // sprite, so call this before a timeline is attached.
    void startFramesForever() {
        const std::string pattern = BattleFrames::format(m_framePattern.c_str(), m_cartoon);
        skillFrames(this, m_framePattern.c_str(), m_cartoon, m_width, m_factor, m_fit);
        stopAllActions();
        BattleFrames::play(this, pattern.c_str(), 1, 12, 0.1f, 0);
    }

    // Filled in twice: the effect id goes in first and turns the doubled percent sign into a
    // single one, so id 7 gives "J_007_T_%02d.png", which then takes the frame number.
    std::string m_framePattern = "J_%03d_T_%%02d.png";
    int m_cartoon = 0;
    float m_width = 0;
    float m_factor = 0.65f;
    // A skill's sprite is scaled to its width; a hit response keeps scale 1.
    bool m_fit = true;
    int m_sound = 0;
    int m_crashResponse = 0;
    std::vector<engine::Point> m_points;
    engine::RefPtr<AttackEffectParam> m_pParam;
};

// A skill sprite draws only as a sprite does (nothing of its own): a childless one is skipped by the visit.
[[maybe_unused]] const bool kSkillSpriteDrawless = (engine::Node::declareDrawless(typeid(SkillSprite)), true);

// A step of a skill sprite's timeline: one of the manager's sprite operations.
engine::CallFuncNAction* managerCall(void (AttackEffectManage::*step)(engine::Node*)) {
    return engine::CallFuncNAction::create(AttackEffectManage::getShare(),
                                           static_cast<engine::SEL_CallFuncN>(step));
}

// Frames 1..12 of pattern (effect id filled in, then "%02d") at 0.1 s on sprite; with fit, the scale is
// width over the last found frame's untrimmed width times the width factor (a width of 0 scales to 0).
// One look-up of the frames serves both.
engine::ActionInterval* skillFrames(engine::Sprite* sprite, const char* pattern, int effectId, float width,
                                    float widthFactor, bool fit) {
    constexpr int kFrames = 12;
    constexpr float kDelay = 0.1f;
    const std::string framePattern = BattleFrames::format(pattern, effectId);
    engine::Animation* animation = CommonFunc::createAnimation(framePattern.c_str(), 1, kFrames, 1, kDelay);
    const int found = animation ? static_cast<int>(animation->getFrameCount()) : 0;
    // Asserts once for each frame that was not found: 10 found frames give two asserts, a null
    // animation gives twelve.
    for (int missing = found; missing < kFrames; ++missing)
        BATTLE_ASSERT(false, "图片不存在");
    if (fit && found > 0) {
        // With a frame 200 wide and a factor of 0.65 the base is 130, so a width of 260 gives
        // scale 2. The check below keeps a zero width out of the division.
        const float frameWidth = animation->getFrames().back()->getOriginalSize().width * widthFactor;
        if (frameWidth > 0) sprite->setScale(width / frameWidth);
    }
    if (sprite && animation)
        if (engine::ActionInterval* animate = CommonFunc::animateOf(animation, 1)) sprite->runAction(animate);
    // The wait is returned without being started, and it lasts 12 * 0.1 = 1.2 s even if frames are
    // missing.
    return engine::DelayTime::create(static_cast<float>(kFrames) * kDelay);
}

} // namespace

// The impact step: the shake event goes out for silent sprites too, while the sound needs an id
// above 0.
void AttackEffectManage::onPlayBef(engine::Node* node) {
    auto* sprite = dynamic_cast<SkillSprite*>(node);
    if (!sprite) return;
    GameEventListener::shareGameEventListener()->dispatcherEvent("SPECIAL_EFFECTS_SHAKE", nullptr);
    if (sprite->m_sound > 0) Singleton<MusicController>::instance()->playEffect(sprite->m_sound);
}

// Compares the moving sprite's present box with the points stored at launch. A point is not taken
// off the list when it is hit, so it gets another response at each check for as long as the box
// covers it.
void AttackEffectManage::onCheckHit(engine::Node* node) {
    auto* sprite = dynamic_cast<SkillSprite*>(node);
    if (!sprite) return;
    const engine::Rect box = sprite->boundingBox();
    for (const engine::Point& p : sprite->m_points)
        if (box.containsPoint(p)) playResPonseEff(p, sprite->m_crashResponse, 0);
}

void AttackEffectManage::removeMoveEffRes(engine::Node* node) {
    // The hit points go with the sprite.
    if (auto* sprite = dynamic_cast<SkillSprite*>(node)) sprite->m_points.clear();
    removeRes(node);
}

void AttackEffectManage::onHaftFun(engine::Node* node) {
    auto* sprite = dynamic_cast<SkillSprite*>(node);
    if (!sprite) return;
    // Two runs of 12 frames at 0.1 s last 2.4 s, the same as the wait that follows this step in
    // playBurning.
    BattleFrames::play(sprite, "zuoshao_%d.png", 1, 12, 0.1f, 2);
    // The description is taken off the sprite before the callback, so this sprite can deliver it
    // only once; the local reference keeps it alive during the call.
    engine::RefPtr<AttackEffectParam> param = sprite->m_pParam;
    sprite->m_pParam = nullptr;
    if (param) param->callBack();
    if (sprite->m_sound > 0) Singleton<MusicController>::instance()->playEffect(sprite->m_sound);
}

// Stopping all actions also ends the endless ones, such as the hit check of a moving skill, which
// would not finish by themselves.
void AttackEffectManage::removeRes(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

// Created at the first call and not deleted here, so actions that name the manager as their target
// keep a valid pointer.
AttackEffectManage* AttackEffectManage::getShare() {
    static AttackEffectManage* share = new AttackEffectManage();
    return share;
}

// Only drops the references: no effect is told to end, no callback runs and the count of
// right-side skills stays as it is.
void AttackEffectManage::resetRegistry() {
    m_effects.clear();
}

// Forgets the layers without touching their children. Until new ones are set, effects and
// responses go to the running scene and skill names are not shown.
void AttackEffectManage::clearLayers() {
    m_pEffectLayer = nullptr;
    m_pResPonseLayer = nullptr;
    m_pViewEffectLayer = nullptr;
}

// Empties the layers but keeps the pointers to them. Removing the children with cleanup stops
// their actions, so steps still waiting in their timelines do not run. Effects that were added to
// the running scene instead are not removed here.
void AttackEffectManage::retireLayers() {
    for (engine::Node* layer : {m_pEffectLayer.get(), m_pResPonseLayer.get(), m_pViewEffectLayer.get()})
        if (layer) layer->removeAllChildrenWithCleanup(true);
    resetRegistry();
}

// Can return null when there is neither a layer nor a running scene, so callers check the result
// before adding to it.
engine::Node* AttackEffectManage::effectParent() const {
    if (engine::Node* layer = m_pEffectLayer.get()) return layer;
    return engine::Director::sharedDirector()->getRunningScene();
}

void AttackEffectManage::playAttack(AttackEffectParam* param) {
    if (!param) return;
    // The skill id is tested before the kind: a description with both a skill and kind 1 is played
    // as a skill.
    if (param->m_nSkillId != 0) {
        playSkill(param);
        return;
    }
    if (param->m_nKind == 1) {
        TaLouEff* effect = TaLouEff::create();
        if (!effect) return;
        if (engine::Node* parent = effectParent()) parent->addChild(effect);
        effect->play(param);
        return;
    }
    playNormalAttack(param);
}

// Expects a non-null description, which playAttack has checked. Without an attacker or its model
// nothing is played, since the model supplies both the soldier type and the registry key.
void AttackEffectManage::playNormalAttack(AttackEffectParam* param) {
    ArmyController* attacker = param->m_pAttacker.get();
    if (!attacker || !attacker->getArmyModel()) return;
    const int soldierType = attacker->getArmyModel()->getSoldierType();
    const int soldierClass = ArmyController::getSoldierClass(soldierType);
    engine::Node* parent = effectParent();
    AttackEffBase* effect = nullptr;
    int sound = 0;
    // Generic on purpose: play is not virtual and the base's version is empty, so it has to be
    // called through the concrete type. The effect joins its parent before it starts to play.
    auto start = [&](auto* e, int s) {
        if (!e) return;
        if (parent) parent->addChild(e);
        e->play(param);
        effect = e;
        sound = s;
    };
    // Classes 1 to 3 each have one effect. Class 4 is split by soldier type, and a type other than
    // 105 or 102 gets neither effect nor sound. Sound 0 means silent.
    if (soldierClass == 1)
        start(InfantryEff::create(), 104);
    else if (soldierClass == 2)
        start(ArrowEffect::create(), 83);
    else if (soldierClass == 3)
        start(CavalryEff::create(), 105);
    else if (soldierClass == 4 && soldierType == 105)
        start(TowerEff::create(), 83);
    else if (soldierClass == 4 && soldierType == 102)
        start(CatapultEff::create(), 0);
    // Only the sound depends on the battle being seen; the effect itself is started either way
    // because it delivers the hit.
    if (sound > 0 && !BattleFrames::unseen()) Singleton<MusicController>::instance()->playEffect(sound);
    if (!effect) return;
    // Type 0 marks a normal attack and type 1 a skill carrier; delEffectByTar adjusts the skill
    // count only for type 1.
    effect->setEffType(0);
    // A strike delivers its hit as it starts: it is no longer listed once it did.
    if (!effect->hasHit()) insertEffSprite(effect, attacker->getArmyModel()->getArmyId());
}

// Keeps one entry per army and appends to its list. The list holds a reference, so a listed effect
// outlives its removal from the scene until it is unlisted. Inserting the same effect twice would
// list it twice.
void AttackEffectManage::insertEffSprite(AttackEffBase* effect, int armyId) {
    if (!effect) return;
    for (auto& entry : m_effects) {
        if (entry.first == armyId) {
            entry.second.emplace_back(effect);
            return;
        }
    }
    m_effects.emplace_back(armyId,
                           std::vector<engine::RefPtr<AttackEffBase>>{engine::RefPtr<AttackEffBase>(effect)});
}

// Finds the list through the attacker's army id, so it does nothing once the attacker or its model
// is gone. The effect pointer is only compared, not followed. An emptied list stays in place and
// is used again by the next insert.
void AttackEffectManage::removeEffectSprite(AttackEffectParam* param, AttackEffBase* effect) {
    ArmyController* attacker = param ? param->m_pAttacker.get() : nullptr;
    if (!attacker || !attacker->getArmyModel()) return;
    const int armyId = attacker->getArmyModel()->getArmyId();
    for (auto& entry : m_effects) {
        if (entry.first != armyId) continue;
        auto& list = entry.second;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == effect; });
        if (it != list.end()) list.erase(it);
        return;
    }
}

// Cancels what this army has launched, since the registry is keyed by the attacker and not by the
// one attacked.
void AttackEffectManage::delEffectByTar(ArmyController* army) {
    if (!army || !army->getArmyModel()) return;
    const int armyId = army->getArmyModel()->getArmyId();
    auto entry =
        std::find_if(m_effects.begin(), m_effects.end(), [&](const auto& e) { return e.first == armyId; });
    if (entry == m_effects.end()) return;
    // The list is moved out and its entry erased before any effect ends, because delEff runs
    // callbacks that may come back into the manager and change m_effects while this loop is
    // running.
    const std::vector<engine::RefPtr<AttackEffBase>> effects = std::move(entry->second);
    m_effects.erase(entry);
    for (const auto& effect : effects) {
        if (!effect) break;
        // Only a right-side attacker's skill is counted in flight.
        if (effect->getEffType() == 1 && isRightSide(army) && !effect->hasHit())
            AttackManageEx::g_nRightSkillCount -= 1;
        effect->stopAllActions();
        // Sets the hit flag and reports state 2 if the hit was still due, so the skill count above
        // has to read the flag before this call.
        effect->delEff();
    }
}

// An army that has no entry counts as 0, the same as one whose list has been emptied.
std::size_t AttackEffectManage::effectCount(int armyId) const {
    for (const auto& entry : m_effects)
        if (entry.first == armyId) return entry.second.size();
    return 0;
}

std::size_t AttackEffectManage::liveEffectCount() const {
    std::size_t n = 0;
    for (const auto& entry : m_effects)
        n += entry.second.size();
    return n;
}

// Builds the cast as one sequence on the carrier. Expects a non-null description, as playAttack
// ensures.
void AttackEffectManage::playSkill(AttackEffectParam* param) {
    AttackEffBase* carrier = AttackEffBase::create(param);
    if (!carrier) return;
    if (engine::Node* parent = effectParent()) parent->addChild(carrier);
    carrier->setEffType(1);
    ArmyController* attacker = param->m_pAttacker.get();
    // A missing attacker is not on the right side, so it takes the longer timeline as well.
    const bool own = param->m_nKind == 2 || !isRightSide(attacker);
    // Time of the hit in seconds: 1.9 for kind 2, 1.5 for other casts with the name step, 1.6 for
    // the right side.
    const float sixth = own ? (param->m_nKind == 2 ? 1.5f + 0.4f : 1.5f) : 1.6f;
    struct Step {
        int step;
        float at;
    };
    // Times count from the start of the cast. The right side has no step 1, so its cast neither
    // pauses the battle nor shows the skill name, and the raised hand comes at once.
    std::vector<Step> steps;
    if (own)
        steps = {{1, 0.0f}, {2, 0.3f}, {3, 0.3f}, {4, 0.7f}, {5, 0.7f}, {6, sixth}, {7, sixth}};
    else
        steps = {{2, 0.0f}, {3, 0.3f}, {4, 0.8f}, {5, 0.8f}, {6, sixth}, {7, sixth}};
    std::vector<engine::FiniteTimeAction*> actions;
    float at = 0;
    // Turns the times into waits between steps: 0, 0.3, 0.3, 0.7, 0.7, 1.5, 1.5 become waits of 0,
    // 0.3, 0, 0.4, 0, 0.8, 0. Steps with equal times keep their order in the list, which puts the
    // hit (6) before the removal (7). The step number travels inside the data pointer.
    for (const Step& s : steps) {
        actions.push_back(engine::DelayTime::create(s.at - at));
        actions.push_back(engine::CallFuncNDAction::create(
            this, static_cast<engine::SEL_CallFuncND>(&AttackEffectManage::actionQueue),
            reinterpret_cast<void*>(static_cast<intptr_t>(s.step))));
        at = s.at;
    }
    engine::Sequence* sequence = engine::Sequence::create(actions);
    sequence->setTag(1);
    const int armyId = attacker && attacker->getArmyModel() ? attacker->getArmyModel()->getArmyId() : 0;
    // The tag keeps the registry key on the carrier, so that step 7 can find the entry even if the
    // attacker's model is gone by then.
    carrier->setTag(armyId);
    insertEffSprite(carrier, armyId);
    carrier->runAction(sequence);
}

// Runs one step of a cast. The two references keep the carrier and its description alive to the
// end of the step, although the callback or the removal may release them elsewhere.
void AttackEffectManage::actionQueue(engine::Node* node, void* data) {
    auto* carrier = dynamic_cast<AttackEffBase*>(node);
    if (!carrier) return;
    engine::RefPtr<AttackEffBase> keep(carrier);
    engine::RefPtr<AttackEffectParam> param(carrier->getParam());
    if (!param) return;
    const int step = static_cast<int>(reinterpret_cast<intptr_t>(data));
    ArmyController* caster = param->m_pAttacker.get();
    ArmyView* view = caster ? caster->getArmyView() : nullptr;
    switch (step) {
    case 1:
        // The battle stays paused until step 6 resumes it, so the carrier's own sequence has to go
        // on; the resumeTarget call at the end of this step sees to that.
        battleController()->pauseFight();
        if (const ArmyModel* model = caster ? caster->getArmyModel() : nullptr)
            playSkillName(param->m_nSkillId, model->getHeadID(), model->getArmyUserId() == "-999");
        // The cast goes on while the battle waits.
        engine::Director::sharedDirector()->getActionManager()->resumeTarget(carrier);
        break;
    case 2:
        // A caster without a view skips its pictures in steps 2 to 4, while the hit and the
        // removal still take place.
        if (view) view->playHandUpAction(caster->getCurFace());
        break;
    case 3:
        if (view) view->playHandUpEff(specialOf(param->m_nSkillId).start, caster->getCurFace());
        break;
    case 4:
        if (view) view->playAttack(caster->getCurFace());
        break;
    case 5:
        playSkillAttackEff(param.get());
        break;
    case 6:
        battleController()->resumeFight();
        // Marked before the callback: if the callback cancels this carrier, delEff sees the hit as
        // delivered and does not report state 2 as well.
        carrier->markHit();
        param->callBack();
        break;
    case 7: {
        // Taking the carrier off the scene drops the parent's reference, and erasing it from the
        // list below drops the registry's; the local one lets the step finish.
        carrier->stopAllActions();
        carrier->removeFromParentAndCleanup(true);
        const int armyId =
            caster && caster->getArmyModel() ? caster->getArmyModel()->getArmyId() : carrier->getTag();
        for (auto& entry : m_effects) {
            if (entry.first != armyId) continue;
            auto& list = entry.second;
            auto it =
                std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == carrier; });
            if (it != list.end()) list.erase(it);
        }
        break;
    }
    default:
        break;
    }
}

// Needs its own layer and, unlike the effects, does not fall back to the running scene.
void AttackEffectManage::playSkillName(int skillId, int headId, bool isLord) {
    engine::Node* layer = m_pViewEffectLayer.get();
    if (!layer || BattleFrames::unseen()) return;
    skillNameEff* banner = skillNameEff::create();
    if (!banner) return;
    layer->addChild(banner);
    banner->play(skillId, headId, isLord);
}

// What the sprites of one cast share. It is passed by reference, so the settings, the sound id and
// the request for the sheet serve all of them instead of being repeated for each sprite.
struct AttackEffectManage::SkillLook {
    int skillId = 0;
    SkillSpecialEffInfo special;
    int sound = -1; // looked up at the first sprite that plays it
    bool sheetAsked = false;
};

// Lays out the pictures of a skill: locus chooses where they stand, and locusSpace is the delay
// between neighbouring points or rings. The hit itself comes from step 6 and does not depend on
// anything placed here.
void AttackEffectManage::playSkillAttackEff(AttackEffectParam* param) {
    SkillLook look{param->m_nSkillId, specialOf(param->m_nSkillId)};
    const SkillSpecialEffInfo& special = look.special;
    // Not constant, because the ring layouts widen it from one ring to the next.
    float width = static_cast<float>(special.zoom);
    ArmyController* target = param->m_pTarget.get();
    ArmyController* attacker = param->m_pAttacker.get();
    const engine::Point targetPos = target ? target->getWorldPos() : engine::Point();
    const engine::Point attackerPos = attacker ? attacker->getWorldPos() : engine::Point();
    const int targetLine = target && target->getArmyModel() ? target->getArmyModel()->getLineIndex() : 0;
    const int skill = param->m_nSkillId;
    switch (special.locus) {
    case 1:
        playSkillEff(look, targetPos, 0, true, width);
        break;
    case 2:
        playSkillEff(look, attackerPos, 0, true, width);
        break;
    case 3:
    case 4: {
        const auto points =
            special.locus == 3 ? getHpos(targetPos, targetLine) : getZpos(targetPos, isLeftSide(attacker), 3);
        // With no delay between them the sprites start together and only the first carries the
        // sound. With a locusSpace of 0.2 they start at 0, 0.2 and 0.4 s, and each one plays it.
        for (std::size_t k = 0; k < points.size(); ++k)
            playSkillEff(look, points[k], static_cast<float>(k) * special.locusSpace,
                         k == 0 || special.locusSpace > 0, width);
        break;
    }
    case 5:
    case 6: {
        const engine::Point centre = special.locus == 5 ? targetPos : attackerPos;
        // A negative number of rings counts as none, and the upper limit bounds how many sprites
        // one cast can create.
        const int rings = std::min(std::max(special.spreadNum, 0), kMaxRings);
        for (int k = 0; k < rings; ++k) {
            // Rings grow outward by a fixed amount: a radius of 40 with 20 added gives 40, 60, 80.
            const int radius =
                static_cast<int>(special.spreadRadius) + k * static_cast<int>(special.spreadAddRadius);
            auto points =
                Singleton<PointCalculate>::instance()->getRoundPoints(m_nRoundPointNum, radius, centre);
            // Around the target the first ring also gets a sprite in the middle; around the
            // attacker the middle stays empty.
            if (k == 0 && special.locus == 5) points.push_back(centre);
            const float delay = static_cast<float>(k) * special.locusSpace;
            for (std::size_t i = 0; i < points.size(); ++i)
                playSkillEff(look, points[i], delay, i == 0 && (k == 0 || special.locusSpace > 0), width);
            // Applied after the ring has been placed, so the first ring keeps the plain zoom
            // width.
            width += static_cast<float>(special.spreadAddInterval);
        }
        break;
    }
    case 7:
        for (const auto& army : param->m_hurtArmies)
            playSkillEff(look, army->getWorldPos(), 0, true, width);
        break;
    case 8: {
        const bool leftSide = isLeftSide(attacker);
        // The effect starts level with the target on the attacker's side and travels eight row
        // steps away from that side.
        const engine::Point start = getMoveStartPosEx(attacker, target);
        const engine::Point end = getMoveEndPos(start, leftSide, 8);
        // Positions are copied at launch; the hit check does not follow armies that move later.
        std::vector<engine::Point> points;
        for (const auto& army : param->m_hurtArmies)
            points.push_back(army->getWorldPos());
        playMoveSkillEff(skill, start, end, leftSide, points, 1.8f);
        break;
    }
    case 9: {
        const auto points = getEnemyRandPos(targetPos, isLeftSide(attacker), targetLine, special.spreadNum);
        for (std::size_t k = 0; k < points.size(); ++k)
            playSkillEff(look, points[k], static_cast<float>(static_cast<double>(k) * 0.1), true, width);
        break;
    }
    default:
        break;
    }
}

void AttackEffectManage::playSkillEff(int skillId, const engine::Point& point, float delay, bool playMusic,
                                      float width) {
    // A skill's pictures (with their shake and sound) take part in no hit.
    if (BattleFrames::unseen()) return;
    // A single sprite outside a cast gets a look of its own, so nothing is shared with other
    // calls.
    SkillLook look{skillId, specialOf(skillId)};
    playSkillEff(look, point, delay, playMusic, width);
}

void AttackEffectManage::playSkillEff(SkillLook& look, const engine::Point& point, float delay,
                                      bool playMusic, float width) {
    if (BattleFrames::unseen()) return;
    const SkillSpecialEffInfo& special = look.special;
    engine::Node* parent = effectParent();
    if (!parent) return;
    // Looked up only when a sprite really plays it; the negative start value means that it has not
    // been asked for yet.
    if (playMusic && look.sound < 0) look.sound = Singleton<SkillCfg>::instance()->getSoundId(look.skillId);
    SkillSprite* sprite = SkillSprite::make(special.cartoon, width, playMusic ? look.sound : 0);
    parent->addChild(sprite);
    sprite->setPosition(point);
    // One cast's sprites share one sheet: asked for once.
    if (!look.sheetAsked)
        BattleFrames::loadAttackSheet(BattleFrames::format("J_%03d_T.plist", special.cartoon));
    look.sheetAsked = true;
    // Hidden while its delay runs; the Show step makes it visible just before the frames start.
    sprite->setVisible(false);
    // Shown for 1.2 s, the impact 0.3 s in: one line of parts (the sequence rests in its waits), the
    // second wait what is left of the 1.2 s, so that the parts add up to the same end.
    constexpr float kShown = 1.2f;
    constexpr float kImpact = 0.3f;
    // With a delay of 0.4 s the sprite appears at 0.4, shakes and sounds at 0.7 and is removed at
    // 1.6. The frames run as a separate action beside this sequence, so they have to start after
    // the delay to fill the 1.2 s.
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(), sprite->call(&SkillSprite::startFrames),
        engine::DelayTime::create(kImpact), managerCall(&AttackEffectManage::onPlayBef),
        engine::DelayTime::create(kShown - kImpact), engine::Hide::create(),
        managerCall(&AttackEffectManage::removeRes), nullptr));
}

void AttackEffectManage::playMoveSkillEff(int skillId, const engine::Point& start, const engine::Point& end,
                                          bool leftSide, const std::vector<engine::Point>& points,
                                          float duration) {
    if (BattleFrames::unseen()) return;
    const SkillSpecialEffInfo special = specialOf(skillId);
    engine::Node* parent = effectParent();
    if (!parent) return;
    SkillSprite* sprite = SkillSprite::make(special.cartoon, static_cast<float>(special.zoom),
                                            Singleton<SkillCfg>::instance()->getSoundId(skillId));
    sprite->m_crashResponse = special.crashResponse;
    sprite->m_points = points;
    parent->addChild(sprite);
    sprite->setPosition(start);
    BattleFrames::loadAttackSheet(BattleFrames::format("J_%03d_T.plist", special.cartoon));
    // Comes after the sheet is requested, because the frames are looked up at once, and before the
    // two actions below, because it stops everything running on the sprite.
    sprite->startFramesForever();
    // The spawn lasts as long as its longest part: with a duration of 1.8 s the impact comes at
    // 0.3 s while the flight goes on, and the sprite is removed on arrival.
    sprite->runAction(engine::Sequence::create(
        engine::Show::create(),
        engine::Spawn::create(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                                       managerCall(&AttackEffectManage::onPlayBef), nullptr),
                              engine::MoveTo::create(duration, end), nullptr),
        engine::Hide::create(), managerCall(&AttackEffectManage::removeMoveEffRes), nullptr));
    // Runs beside the flight, about 36 checks in 1.8 s, and has no end of its own;
    // removeMoveEffRes stops it.
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.05f), managerCall(&AttackEffectManage::onCheckHit), nullptr)));
    // The picture is turned half round for a cast that travels the other way.
    if (!leftSide) sprite->setRotation(180);
}

void AttackEffectManage::playResPonseEff(const engine::Point& point, int responseId, float delay) {
    if (BattleFrames::unseen()) return;
    // Ids below 1, such as a skill with no response set, show response 1.
    if (responseId < 1) responseId = 1;
    engine::Node* parent = m_pResPonseLayer.get() ? m_pResPonseLayer.get() : effectParent();
    if (!parent) return;
    SkillSprite* sprite = SkillSprite::make(responseId, 0, 0);
    // A response stands on its point by its centre, not by the skill effects' anchor table.
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    sprite->setScale(1);
    // The width passed to make is 0, so fitting would scale the response down to nothing.
    sprite->m_fit = false;
    sprite->m_framePattern = "J_%03d_T_ADD_%%02d.png";
    parent->addChild(sprite);
    sprite->setPosition(point);
    BattleFrames::loadResponseSheet(BattleFrames::format("bomb%d.plist", responseId));
    sprite->setVisible(false);
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                               sprite->call(&SkillSprite::startFrames),
                                               engine::DelayTime::create(1.2f), engine::Hide::create(),
                                               managerCall(&AttackEffectManage::removeRes), nullptr));
}

// Only skill 1 has this effect; for any other the callback runs at once, so the attack is
// completed without pictures.
void AttackEffectManage::playHalfScreenSkill(AttackEffectParam* param) {
    if (!param) return;
    if (param->m_nSkillId != 1) {
        param->callBack();
        return;
    }
    ArmyController* target = param->m_pTarget.get();
    const engine::Point targetPos = target ? target->getWorldPos() : engine::Point();
    const int line = target && target->getArmyModel() ? target->getArmyModel()->getLineIndex() : 0;
    // Four rows counted from the target's own. A right-side target is counted forward, so the rows
    // run deeper into its side.
    const auto rows = getZpos(targetPos, isRightSide(target), 4);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto points = getHengPaiPos(rows[i], line);
        const float delay = static_cast<float>(static_cast<double>(i) * 0.1);
        for (std::size_t j = 0; j < points.size(); ++j) {
            // The description goes to a single sprite, the first of the last row, so the callback
            // runs once: with four rows it comes 0.3 s in, as that row catches fire. The first
            // sprite of each other row carries the sound.
            if (i + 1 == rows.size() && j == 0)
                playBurning(points[j], delay, param, false);
            else
                playBurning(points[j], delay, nullptr, j == 0);
        }
    }
}

void AttackEffectManage::playBurning(const engine::Point& point, float delay, AttackEffectParam* param,
                                     bool playMusic) {
    engine::Node* parent = effectParent();
    if (!parent) return;
    // Only the loading of the sheet depends on the battle being seen. The sprite and its timeline
    // are still needed, because onHaftFun delivers the callback.
    if (!BattleFrames::unseen()) BattleFrames::loadAttackSheet("zuoShao.plist");
    SkillSprite* sprite = SkillSprite::make(0, 0, playMusic ? 81 : 0);
    sprite->m_pParam = param;
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                               managerCall(&AttackEffectManage::onHaftFun),
                                               engine::DelayTime::create(2.4f), engine::Hide::create(),
                                               managerCall(&AttackEffectManage::removeRes), nullptr));
    // Replaces the anchor that make chose for effect id 0, which lies outside the anchor table.
    sprite->setAnchorPoint({0.5f, 0.4f});
    parent->addChild(sprite);
    sprite->setPosition(point);
}

// The point itself comes first, followed by n - 1 row steps forward or back; an n of 1 or less
// gives just the point.
std::vector<engine::Point> AttackEffectManage::getZpos(const engine::Point& p, bool forward, int n) const {
    std::vector<engine::Point> points{p};
    const engine::Point d = rowStep();
    for (int k = 1; k < n; ++k)
        points.push_back(forward ? p + d * static_cast<float>(k) : p - d * static_cast<float>(k));
    return points;
}

engine::Point AttackEffectManage::getMoveEndPos(const engine::Point& p, bool forward, int n) const {
    const engine::Point d = rowStep() * static_cast<float>(n);
    return forward ? p + d : p - d;
}

std::vector<engine::Point> AttackEffectManage::getHpos(const engine::Point& p, int lineIndex) const {
    const engine::Point v = lineStep();
    if (lineIndex == 0) return {p, p + v, p + v * 2};
    if (lineIndex == 1) return {p - v, p, p + v};
    return {p - v * 2, p - v, p};
}

engine::Point AttackEffectManage::getMoveStartPos(const engine::Point& p1, int line1, int line2) const {
    return p1 + lineStep() * static_cast<float>(line2 - line1);
}

// Slides the attacker's position across the lines until it is level with the target. The vector
// (-30, 43) is at right angles to the row direction (43, 30), so only the sideways part of the
// distance is used. Without a target the distance is 0 and the attacker's own point is returned.
engine::Point AttackEffectManage::getMoveStartPosEx(ArmyController* attacker, ArmyController* target) const {
    const engine::Point a = attacker ? attacker->getWorldPos() : engine::Point();
    const engine::Point b = target ? target->getWorldPos() : a;
    const float n = PointCalculate::axisLength();
    const engine::Point u{-30.0f / n, 43.0f / n};
    // The dot product of b - a with u. It gives the true sideways distance only while n is the
    // length of (-30, 43), about 52.4.
    const float t = ((b.y - a.y) * 43.0f + (b.x - a.x) * -30.0f) / n;
    return a + u * t;
}

std::vector<engine::Point> AttackEffectManage::getEnemyRandPos(const engine::Point& p, bool forward,
                                                               int lineIndex, int count) const {
    // Each row holds the numbers 0 to 8 once, so the cells picked for one cast do not repeat. A
    // row has nine entries, which is the most that kMaxRandomCells may allow.
    static const int kOrder[9][9] = {
        {1, 5, 6, 3, 7, 8, 2, 4, 0}, {2, 3, 8, 4, 5, 7, 0, 6, 1}, {2, 4, 3, 8, 5, 6, 0, 1, 7},
        {1, 3, 5, 2, 7, 6, 4, 0, 8}, {3, 2, 6, 8, 4, 1, 5, 0, 7}, {3, 5, 2, 1, 6, 8, 4, 7, 0},
        {3, 2, 8, 1, 6, 5, 4, 0, 7}, {1, 3, 2, 5, 6, 8, 4, 7, 0}, {1, 3, 2, 5, 6, 8, 4, 7, 0}};
    const engine::Point v = lineStep();
    const engine::Point d = rowStep();
    // Moves to the middle line first, so the cells cover all three lines whichever one the target
    // stands on.
    const engine::Point c = lineIndex == 0 ? p + v : (lineIndex == 1 ? p : p - v);
    // Used directly as an index, so the draw must not be negative.
    const int row = static_cast<int>(engine::Random::shared().nextLong() % 9);
    std::vector<engine::Point> points;
    const int cells = std::min(std::max(count, 0), kMaxRandomCells);
    for (int k = 0; k < cells; ++k) {
        // The cell number splits into a row step and a line: 5 gives i = 1, j = 2, one row on in
        // the middle line; 7 gives i = 2, j = 1, two rows on and one line step back.
        const int m = kOrder[row][k];
        const int i = m / 3;
        const int j = m % 3;
        const engine::Point b = forward ? c + d * static_cast<float>(i) : c - d * static_cast<float>(i);
        points.push_back(j == 0 ? b + v : (j == 1 ? b - v : b));
    }
    return points;
}

// One step of length m_fPosSpace in the direction (43, 30), about 34.9 degrees. A spacing of 100
// gives roughly (82.0, 57.2).
engine::Point AttackEffectManage::rowStep() const {
    const float theta = std::atan2(30.0f, 43.0f);
    return {m_fPosSpace * std::cos(theta), m_fPosSpace * std::sin(theta)};
}

// The row step mirrored in y: a spacing of 100 gives roughly (82.0, -57.2). The angle must stay
// the same in both, or rows and lines no longer fit one grid.
engine::Point AttackEffectManage::lineStep() const {
    const float theta = std::atan2(30.0f, 43.0f);
    return {m_fPosSpace * std::cos(theta), -m_fPosSpace * std::sin(theta)};
}

// Gives two results: the anchor as the return value and the width factor through the reference,
// which is written on both paths.
engine::Point AttackEffectManage::getAnchorPointByEffectId(int effectId, float& widthFactor) {
    struct Row {
        float x, y, factor;
    };
    static const Row kRows[26] = {
        {0.5f, 0.4f, 0.65f},   {0.5f, 0.2f, 0.6f},    {0.5f, 0.33f, 0.65f},  {0.45f, 0.35f, 0.65f},
        {0.4f, 0.25f, 0.85f},  {0.43f, 0.33f, 0.7f},  {0.5f, 0.3f, 0.6f},    {0.5f, 0.25f, 0.65f},
        {0.45f, 0.35f, 0.65f}, {0.5f, 0.32f, 0.65f},  {0.46f, 0.33f, 0.65f}, {0.5f, 0.3f, 0.65f},
        {0.5f, 0.45f, 0.65f},  {0.5f, 0.29f, 0.65f},  {0.4f, 0.3f, 0.65f},   {0.6f, 0.3f, 0.65f},
        {0.4f, 0.35f, 0.65f},  {0.45f, 0.25f, 0.65f}, {0.55f, 0.25f, 0.65f}, {0.45f, 0.38f, 0.5f},
        {0.45f, 0.35f, 0.8f},  {0.43f, 0.3f, 0.8f},   {0.42f, 0.28f, 0.8f},  {0.48f, 0.43f, 0.8f},
        {0.54f, 0.44f, 0.8f},  {0.48f, 0.5f, 0.8f}};
    // Ids count from 1 and the table from 0: id 2 reads the second row, anchor (0.5, 0.2) and
    // factor 0.6. A new row needs both the array size and this upper bound raised.
    if (effectId >= 1 && effectId <= 26) {
        const Row& row = kRows[effectId - 1];
        widthFactor = row.factor;
        return {row.x, row.y};
    }
    // Ids outside the table, including the 0 passed by playBurning, get the centre and the common
    // factor.
    widthFactor = 0.65f;
    return {0.5f, 0.5f};
}
