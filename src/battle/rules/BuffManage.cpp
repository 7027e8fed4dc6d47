/*
 * Keeps the buffs of one army in lists grouped by attribute, and turns them into attribute values,
 * hurts, recoveries and display ids. triggerEffect picks the armies an effect reaches and hands it
 * to each one's own manager, where addBuff stores it unless an immunity refuses it.
 * getAttributeValue computes its sum on demand, while update applies the one-off and periodic
 * buffs and then ages all lists. Adding, removing and handing out a list for change each raise
 * m_lookStamp, so new code that changes a list must do the same.
 */
#include "battle/rules/BuffManage.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/AttackManageEx.h"
#include "battle/rules/BattleDataConfig.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/EffectAttrConfig.h"
#include "config/SkillEffectCfg.h"
#include "engine/Array.h"
#include "engine/Value.h"

#include <algorithm>
#include <cmath>

namespace {

// The immunity attribute covering a loss on an attribute; 0 for none.
int immunityOf(int attribute) {
    switch (attribute) {
    case 1:
    case 2:
        return 49;
    case 3:
    case 4:
        return 50;
    case 5:
    case 6:
        return 52;
    case 43:
        return 51;
    default:
        return 0;
    }
}

} // namespace

// Restarts both periodic timers but leaves existing buffs in place. Until an owner is set, update
// does nothing.
void BuffManage::initBuffDelegate(ArmyController* owner) {
    m_pOwner = owner;
    m_damageTimer = 0;
    m_healTimer = 0;
}

void BuffManage::triggerEffect(ArmyController* caster, ArmyController* target, int effectId, float value,
                               float time) {
    if (effectId < 1) return;
    const SkillEffectInfo row = Singleton<SkillEffectCfg>::instance()->getSkillEffectInfo(effectId);
    // The references keep the chosen armies alive while the effect is handed out. The buffs go to
    // each army's own manager, which need not be this one.
    std::vector<engine::RefPtr<ArmyController>> list;
    AttackManageEx::getBehurtListByType(caster, target, row.effectRangeType, row.effectRange,
                                        row.effectTarget, list);
    for (const auto& army : list)
        army->getBuffManage()->addBuff(caster, target, army.get(), effectId, value, time);
}

void BuffManage::addBuff(ArmyController* caster, ArmyController* target, ArmyController* holder, int effectId,
                         float value, float time) {
    const SkillEffectInfo effect = Singleton<SkillEffectCfg>::instance()->getSkillEffectInfo(effectId);
    const EffectAttrInfo row = Singleton<EffectAttrConfig>::instance()->getEffectAttrByID(effect.effectType);
    const int immunity = immunityOf(row.effectAttr);
    // An effect is refused only if its row has ml 2, its time is not -99 and the matching immunity
    // is present. For example, such an effect on attribute 3 is stopped by any buff of attribute
    // 50. The immunity is looked up in this manager, so holder should be the army this manager
    // belongs to.
    if (row.ml == 2 && effect.effectTime != -99.0f && immunity != 0 && hasAttribute(immunity)) {
        if (holder) holder->immuneAttack();
        return;
    }
    // adopt takes over the reference that new created. Applying the same effect twice stores two
    // buffs; whether they add up is decided in getAttributeValue.
    listOf(row.effectAttr)
        .push_back(
            engine::RefPtr<BuffObj>::adopt(new BuffObj(row, effectId, value, time, holder, caster, target)));
    ++m_lookStamp;
}

// Unlike listOf, this adds no list for an unknown attribute, so it can be used while m_buffs is
// being walked.
const BuffManage::BuffList* BuffManage::find(int attributeId) const {
    for (const auto& entry : m_buffs)
        if (entry.first == attributeId) return &entry.second;
    return nullptr;
}

BuffManage::BuffList& BuffManage::getBuffsByAttribute(int attributeId) {
    // The caller may change the list.
    ++m_lookStamp;
    return listOf(attributeId);
}

// Creates the list at first use. Adding one can move the others, so a returned reference must not
// be kept across a call that may ask for a new attribute.
BuffManage::BuffList& BuffManage::listOf(int attributeId) {
    for (auto& entry : m_buffs)
        if (entry.first == attributeId) return entry.second;
    m_buffs.emplace_back(attributeId, BuffList());
    return m_buffs.back().second;
}

bool BuffManage::hasAttribute(int attributeId) const {
    const BuffList* list = find(attributeId);
    return list && !list->empty();
}

float BuffManage::getAttributeValue(int attributeId) {
    const BuffList* found = find(attributeId);
    if (!found || found->empty()) return 0;
    // A value that reads its own attribute (parameter 114 on attribute 43) would never end: deeper
    // readings count 0.
    if (m_sumDepth >= kMaxSumDepth) return 0;
    // Lowers the depth again on every way out of the method.
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(m_sumDepth);
    // The buffs are taken first (a value function may read other attributes, which may add their empty
    // lists and move this one); few buffs share an attribute, so both lists stay on the stack.
    constexpr std::size_t kInline = 16;
    BuffObj* inlineBuffs[kInline];
    std::vector<BuffObj*> manyBuffs;
    const std::size_t count = found->size();
    BuffObj** buffs = inlineBuffs;
    if (count > kInline) {
        manyBuffs.resize(count);
        buffs = manyBuffs.data();
    }
    for (std::size_t i = 0; i < count; ++i)
        buffs[i] = (*found)[i].get();
    ArmyController* attackTarget =
        m_pOwner && m_pOwner->getAttackManage() ? m_pOwner->getAttackManage()->getAttackTarget() : nullptr;
    // effect id -> running value, in first-seen order
    std::pair<int, float> inlineRunning[kInline];
    std::vector<std::pair<int, float>> manyRunning;
    std::pair<int, float>* running = inlineRunning;
    if (count > kInline) {
        manyRunning.resize(count);
        running = manyRunning.data();
    }
    std::size_t ids = 0;
    for (std::size_t i = 0; i < count; ++i) {
        BuffObj* buff = buffs[i];
        // Buffs marked -99 follow the owner's present attack target; while there is none, they
        // keep the target they had.
        if (buff->remainingTime == -99.0f && attackTarget) buff->setTarget(attackTarget);
        const float v = buff->getValue();
        std::size_t at = 0;
        while (at < ids && running[at].first != buff->effectId)
            ++at;
        if (at == ids) running[ids++] = {buff->effectId, 0.0f};
        // Buffs of one effect id add up if overlay is set; otherwise the one with the largest
        // magnitude counts, with its sign. Without overlay, 10, -15 and 12 give -15; with it they
        // give 7. Different effect ids are always added together at the end.
        if (buff->overlay != 0)
            running[at].second = running[at].second + v;
        else if (std::fabs(v) > std::fabs(running[at].second))
            running[at].second = v;
    }
    float sum = 0;
    for (std::size_t i = 0; i < ids; ++i)
        sum += running[i].second;
    return sum;
}

void BuffManage::update(float dt) {
    ArmyController* owner = m_pOwner;
    if (!owner) return;
    // A hurt can lead to the owner being released elsewhere; this reference keeps it alive until
    // the update is done.
    engine::RefPtr<ArmyController> keep(owner);
    std::vector<engine::RefPtr<BuffObj>> consumed;
    // These two attributes act once: each buff is applied in full, hurts before recoveries, and
    // then removed. Every buff counts separately, without the overlay rule of getAttributeValue.
    for (int attribute : {36, 33}) {
        // A copy to walk: a hurt or a recovery may change the lists. Most frames there is nothing.
        const BuffList& kept = listOf(attribute);
        if (kept.empty()) continue;
        const BuffList list = kept;
        for (const auto& buff : list) {
            const int amount = BattleNumber::toInt(buff->getValue());
            if (attribute == 36)
                owner->effectHurt(amount);
            else
                owner->recover(amount);
            // Removal waits until the periodic buffs have run, and the reference held here keeps
            // the buff valid until then.
            consumed.push_back(buff);
        }
    }
    BattleDataConfig* config = Singleton<BattleDataConfig>::instance();
    m_damageTimer += dt;
    // The timer restarts at 0 and drops the overshoot: with an interval of 1 and steps of 0.4 it
    // fires at 1.2, and the 0.2 is lost. It fires at most once per update, however long dt is. It
    // also runs while there are no such buffs, so a new buff's first hit can come sooner than a
    // full interval.
    if (m_damageTimer >= config->getDurEffectDamage().first) {
        m_damageTimer = 0;
        const BuffList& kept = listOf(37);
        const BuffList list = kept.empty() ? BuffList() : kept;
        for (const auto& buff : list)
            owner->effectHurt(BattleNumber::toInt(buff->getValue()));
    }
    m_healTimer += dt;
    if (m_healTimer >= config->getDurEffectHeal().first) {
        m_healTimer = 0;
        const BuffList& kept = listOf(34);
        const BuffList list = kept.empty() ? BuffList() : kept;
        for (const auto& buff : list)
            owner->recover(BattleNumber::toInt(buff->getValue()));
    }
    // removeBuff searches by address, so a buff that a hurt or recovery has already taken out is
    // simply not found.
    for (const auto& buff : consumed)
        removeBuff(buff.get());
    // The dispels as each list sees them: read again only after a list lost a buff (they read the lists).
    bool dispelsKnown = false;
    bool dispelLoss = false;
    bool dispelGain = false;
    for (auto& entry : m_buffs) {
        if (entry.second.empty()) continue;
        if (!dispelsKnown) {
            // Attribute 57 removes buffs of polarity 2, attribute 58 those of polarity 1. If the
            // last buff of attribute 57 runs out in its own list, lists visited later in the same
            // update no longer lose theirs.
            dispelLoss = hasAttribute(57);
            dispelGain = hasAttribute(58);
            dispelsKnown = true;
        }
        BuffList& list = entry.second;
        // Collected first and erased afterwards, because erasing would invalidate the loop's
        // iterator. The plain pointers stay valid since the list still owns the buffs.
        std::vector<BuffObj*> gone;
        for (const auto& buff : list) {
            // Buffs marked -99 neither age nor fall to a dispel; they leave through one of the
            // removal methods or once consumed above.
            if (buff->remainingTime == -99.0f) continue;
            buff->remainingTime -= dt;
            if (buff->remainingTime <= 0 || (buff->polarity == 2 && dispelLoss) ||
                (buff->polarity == 1 && dispelGain))
                gone.push_back(buff.get());
        }
        for (BuffObj* buff : gone)
            list.erase(
                std::find_if(list.begin(), list.end(), [&](const auto& b) { return b.get() == buff; }));
        if (!gone.empty()) {
            ++m_lookStamp;
            dispelsKnown = false;
        }
    }
}

// The pointer is only compared, never followed. If the list held the last reference, the buff is
// destroyed here and the caller's pointer is dead.
void BuffManage::removeBuff(BuffObj* buff) {
    if (!buff) return;
    for (auto& entry : m_buffs) {
        auto it = std::find_if(entry.second.begin(), entry.second.end(),
                               [&](const auto& b) { return b.get() == buff; });
        if (it != entry.second.end()) {
            entry.second.erase(it);
            ++m_lookStamp;
            return;
        }
    }
}

// The stamp rises even if there was nothing to remove, and an unknown attribute gains an empty
// list.
void BuffManage::removeBuffByAttribute(int attributeId) {
    listOf(attributeId).clear();
    ++m_lookStamp;
}

// Drops the lists themselves, not just their contents, so references obtained from
// getBuffsByAttribute become invalid.
void BuffManage::cleanAllBuff() {
    m_buffs.clear();
    ++m_lookStamp;
}

std::size_t BuffManage::buffCount() const {
    std::size_t n = 0;
    for (const auto& entry : m_buffs)
        n += entry.second.size();
    return n;
}

// Appends to the caller's vectors without clearing them, and keeps duplicates when several buffs
// show the same id.
void BuffManage::collectBuffEffects(std::vector<int>& icons, std::vector<int>& specials,
                                    std::vector<int>& words) {
    for (auto& entry : m_buffs) {
        for (const auto& buff : entry.second) {
            if (buff->specialEffect > 0) specials.push_back(buff->specialEffect);
            if (buff->statusIcon > 0) icons.push_back(buff->statusIcon);
            if (buff->wordTip > 0) {
                words.push_back(buff->wordTip);
                // A word tip is handed out once; icons and special effects are reported again on
                // each call.
                buff->wordTip = 0;
            }
        }
    }
    // Added a single time, however many buffs of attribute 42 there are.
    if (hasAttribute(42)) specials.push_back(10000);
}

engine::Dictionary* BuffManage::getBuffEffectList() {
    std::vector<int> iconIds, specialIds, wordIds;
    // This uses up the word tips, so a second call right after gives an empty "WordTips" array.
    collectBuffEffects(iconIds, specialIds, wordIds);
    auto toArray = [](const std::vector<int>& ids) {
        engine::Array* array = engine::Array::create();
        for (int id : ids)
            array->addObject(engine::Integer::create(id));
        return array;
    };
    engine::Array* icons = toArray(iconIds);
    engine::Array* specials = toArray(specialIds);
    engine::Array* words = toArray(wordIds);
    engine::Dictionary* list = engine::Dictionary::create();
    list->setObject(icons, "StatuIcon");
    list->setObject(specials, "SpecialEffect");
    list->setObject(words, "WordTips");
    return list;
}
