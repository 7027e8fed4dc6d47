#include "core/PlayerInfo.h"

#include "core/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "net/CJsonWriter.h"

namespace {
constexpr const char* kBattleResultKey = "battleResult";

void announce(const char* event, int value) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(event, engine::Integer::create(value));
}
} // namespace

void PlayerInfo::setUserId(const std::string& id) {
    m_strUserId = id;
    engine::log("strUserId = %s", m_strUserId.c_str());
}

void PlayerInfo::setGold(int gold) {
    m_gold = gold;
    announce("BROADCAST_PLAYER_GOLD_CHANGE", m_gold);
}

void PlayerInfo::setCopper(int copper) {
    m_copper = copper; // the copper limit is the largest int: no effective cap
    announce("BROADCAST_PLAYER_COPPER_CHAGE", m_copper);
}

void PlayerInfo::setJCoin(int jcoin) {
    m_jcoin = jcoin;
    announce("BROADCAST_PLAYER_JCOIN_CHANGE", m_jcoin);
}

void PlayerInfo::writeBattleInfo(engine::Dictionary* result) {
    std::string text;
    CJsonWriter::ObjectToJson(result, text);
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setStringForKey(kBattleResultKey, text);
    settings->flush();
}

std::string PlayerInfo::getBattleInfo() const {
    return engine::UserDefault::sharedUserDefault()->getStringForKey(kBattleResultKey);
}

void PlayerInfo::clearBattleInfo() {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setStringForKey(kBattleResultKey, "");
    settings->flush();
}
