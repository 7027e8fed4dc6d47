/*
 * Keeps a boss room's state by taking a full set-up first and then changing it push by push. Each
 * message goes through the same unwrapping and tolerant reading, so a missing message or key ends
 * as empty text or 0. The set-up fixes the maximum HP that later hits and rewards are clamped
 * against, so it has to come before them.
 */
#include "boss/model/CorpsModel.h"

#include "engine/String.h"

#include <algorithm>

namespace {
constexpr std::size_t kMaxMembers = 500;

// Accepts a message with a nested "body" dictionary as well as the bare body, so the handlers take
// both forms.
engine::Dictionary* bodyOf(engine::Dictionary* d) {
    if (!d) return nullptr;
    auto* body = dynamic_cast<engine::Dictionary*>(d->objectForKey("body"));
    return body ? body : d;
}

std::string textOf(engine::Dictionary* d, const char* key) {
    engine::Object* o = d ? d->objectForKey(key) : nullptr;
    if (!o) return "";
    return d->valueForKey(key)->getCString();
}
} // namespace

// The offer exists from construction on, as the set-up fills it without a null check.
CorpsModel::CorpsModel() : m_pInspire(InspireInfoModel::create()) {}

int CorpsModel::readInt(engine::Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->intValue() : 0;
}

void CorpsModel::initWithServiceData(engine::Dictionary* setup) {
    engine::Dictionary* body = bodyOf(setup);
    if (!body) return;
    const float rest = body->valueForKey("RestTime")->floatValue();
    // A rest time that is negative, not a number, or 1e7 and more becomes 0.
    m_restTime = rest > 0 && rest < 1e7f ? rest : 0;
    m_fightTime = std::max(0, readInt(body, "FightTime"));
    m_fightRestTime = std::max(0, readInt(body, "FightRestTime"));
    m_mapId = readInt(body, "mapId");
    // Members go through the join path, so a user listed twice in the set-up still gets one entry.
    m_members.clear();
    if (auto* members = dynamic_cast<engine::Array*>(body->objectForKey("Members")))
        for (engine::Object* o : *members)
            if (auto* m = dynamic_cast<engine::Dictionary*>(o)) joinPlayerByInfo(m);
    m_pBoss = nullptr;
    if (auto* boss = dynamic_cast<engine::Dictionary*>(body->objectForKey("BossInfo"))) {
        m_pBoss = boss;
        m_bossMaxHp = std::max(0, readInt(boss, "MaxHp"));
        // The maximum is read first and held at 0 or more, since std::clamp needs its lower bound
        // not above the upper. With MaxHp 1000, a CurHp of 1200 becomes 1000.
        m_bossCurHp = std::clamp(readInt(boss, "CurHp"), 0, m_bossMaxHp);
    } else {
        m_bossMaxHp = m_bossCurHp = 0;
    }
    if (auto* inspire = dynamic_cast<engine::Dictionary*>(body->objectForKey("InspireInfo")))
        m_pInspire->initWithDict(inspire, false);
}

void CorpsModel::joinPlayerByInfo(engine::Dictionary* push) {
    engine::Dictionary* body = bodyOf(push);
    const std::string id = textOf(body, "UserId");
    if (id.empty()) return;
    // A user already in the room is updated in place, so user ids stay unique and a repeated join
    // works even in a full room.
    for (Member& m : m_members)
        if (m.userId == id) {
            m.nickName = textOf(body, "NickName");
            m.level = readInt(body, "Level");
            return;
        }
    if (m_members.size() >= kMaxMembers) return;
    m_members.push_back({id, textOf(body, "NickName"), readInt(body, "Level")});
}

void CorpsModel::quitPlayer(engine::Dictionary* push) {
    const std::string id = textOf(bodyOf(push), "UserId");
    // Joining refuses an empty user id, so a push without one matches no member and removes
    // nobody.
    m_members.erase(
        std::remove_if(m_members.begin(), m_members.end(), [&](const Member& m) { return m.userId == id; }),
        m_members.end());
}

void CorpsModel::handelBossHurtedDatas(engine::Dictionary* push) {
    engine::Dictionary* body = bodyOf(push);
    const std::string id = textOf(body, "UserId");
    const int hurt = readInt(body, "Hurt");
    if (!id.empty() && hurt > 0 && m_hurts.size() < kMaxMembers * 2) m_hurts[id] += hurt;
    // The key is tested first because a missing number reads as 0, which would show the boss as
    // dead.
    if (body && body->objectForKey("BossCurHp"))
        m_bossCurHp = std::clamp(readInt(body, "BossCurHp"), 0, m_bossMaxHp);
}

void CorpsModel::handelCorpsFighOverDatas(engine::Dictionary* push) {
    m_pFightOver = bodyOf(push);
}

void CorpsModel::handlePerHurtReward(engine::Dictionary* reply) {
    engine::Dictionary* body = bodyOf(reply);
    m_lastReward = std::max(0, readInt(body, "Reward"));
    if (body && body->objectForKey("BossCurHp"))
        m_bossCurHp = std::clamp(readInt(body, "BossCurHp"), 0, m_bossMaxHp);
}
