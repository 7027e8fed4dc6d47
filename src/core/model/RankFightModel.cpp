/*
 * Unpacks the rank fight reply into reference-counted lists of opponents, players to look at,
 * fight logs and reward boxes, plus a few single values. getModelInfo is the entry point: it finds
 * the body, passes the fight and reward sections to their own readers, then sets the single
 * values. It also passes honour to the player port and asks it for the discounted fight cost. Each
 * list reader empties its list before filling it, and the lookup methods then search those lists
 * and give null when nothing matches.
 */
#include "core/model/RankFightModel.h"

#include "core/base/PlayerPort.h"
#include "core/model/PortraitNumber.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <cstdio>

namespace {
int number(const engine::Dictionary* d, const char* key) {
    return ReplyNumber::intOf(d, key);
}

// Gives null for a null dictionary or an entry that is not a dictionary, which the callers take as
// "section absent".
engine::Dictionary* section(const engine::Dictionary* d, const char* key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

// The number is carried by the dictionary key, not by the entry's content: key "3" gives 3. The
// key is wrapped in a local String so that it is parsed by the same rules as reply values.
int keyNumber(const engine::DictElement* entry) {
    const engine::String key(entry->getStrKey());
    return ReplyNumber::intOf(&key);
}

// Appends to the list without clearing it, so the caller must empty it first. An entry that is not
// a dictionary still adds a model, with its index from the key, an empty name and zeros elsewhere.
void readPlayers(const engine::Dictionary* players, bool canFight,
                 std::vector<engine::RefPtr<OpponentModel>>& into) {
    if (!players) return;
    for (engine::DictElement* entry : *players) {
        auto* p = dynamic_cast<engine::Dictionary*>(entry->getObject());
        engine::RefPtr<OpponentModel> m(OpponentModel::create());
        m->setIndex(keyNumber(entry));
        m->setUserLevel(number(p, "UserLevel"));
        m->setNickName(p ? p->valueForKey("NickName")->getCString() : "");
        m->setUserId(number(p, "UserId"));
        // Read more strictly than the other numbers: "12" gives 12, but "12a" or "1.5" gives 0.
        m->setUserIcon(p ? portraitNumber(p->valueForKey("UserIcon")->getCString()) : 0);
        m->setRankId(number(p, "RankId"));
        m->setServerId(number(p, "ServerId"));
        m->setAttack(number(p, "Power"));
        m->setCanFight(canFight);
        into.push_back(m);
    }
}

// Compares the index taken from the reply's key, not the position in the list, so the order of
// entries does not matter. The first match wins. The pointer is borrowed and lasts only while
// something still holds a reference to the model.
template <class M> M* byIndex(const std::vector<engine::RefPtr<M>>& list, int n) {
    for (const auto& m : list)
        if (m->getIndex() == n) return m.get();
    return nullptr;
}
} // namespace

OpponentModel* OpponentModel::create() {
    return engine::create<OpponentModel>();
}

LogRecordModel* LogRecordModel::create() {
    return engine::create<LogRecordModel>();
}

BoxRewardModel* BoxRewardModel::create() {
    return engine::create<BoxRewardModel>();
}

RankRewardModel* RankRewardModel::create() {
    return engine::create<RankRewardModel>();
}

// Counts from 1: n = 1 gives the first item. The test for n below 1 must come before the cast, as
// a negative number would turn into a huge unsigned one.
BoxRewardModel* RankRewardModel::boxRewardModelByIndex(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > m_BoxRewardModels.size()) return nullptr;
    return m_BoxRewardModels[static_cast<std::size_t>(n) - 1].get();
}

void RankFightModel::getModelInfo(engine::Object* reply) {
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    if (!dict) return;
    // Stored before the body is looked for, so a dictionary without a body still replaces the
    // stored reply while the lists and values stay as they were.
    m_pInfo = dict;
    engine::Dictionary* body = section(dict, "body");
    if (!body) return;
    // The key is tested first, so a reply without it does not overwrite the player's honour with
    // 0.
    if (body->objectForKey("Hcoin")) playerPort().setHonor(number(body, "Hcoin"));
    engine::Dictionary* info = section(body, "RankFightInfo");
    engine::Dictionary* reward = section(body, "RankReward");
    if (info) getRankFightInfo(info);
    if (reward) getRankRewardInfo(reward);
    // A section the reply lacks leaves what it would have set.
    if (info) {
        m_restTimes = number(info, "RestTimes");
        m_restFightTimes = number(info, "RestFightTime");
        m_curRankId = number(info, "RankId");
        // The discount of a cost near INT_MAX may pass it: kept in int by saturating.
        m_speendCostValue = ReplyNumber::saturated(static_cast<long long>(playerPort().getGoldDiscount(
            static_cast<float>(ReplyNumber::intOf(info, "SpeendCostValue", ReplyNumber::kPrice)))));
        m_winStreak = info->objectForKey("WinningStreak") ? number(info, "WinningStreak") : 0;
    }
    if (reward) {
        m_rewardRankId = number(reward, "RewardRankId");
        m_rewardTime = reward->valueForKey("RewardTime")->getCString();
        m_canGetReward = number(reward, "CanGetReward");
    }
}

// Both player lists are emptied up front, so a missing player section leaves its list empty. Logs
// behave differently: without "LogRecord" the earlier logs are kept.
void RankFightModel::getRankFightInfo(const engine::Dictionary* info) {
    m_opponents.clear();
    m_look.clear();
    readPlayers(section(info, "BestPlayers"), false, m_look);
    readPlayers(section(info, "Opponent"), true, m_opponents);
    if (engine::Dictionary* logs = section(info, "LogRecord")) getLogRecordInfo(logs);
}

// A null argument empties the log list. getRankFightInfo calls this only when the section exists.
void RankFightModel::getLogRecordInfo(const engine::Dictionary* logs) {
    m_logs.clear();
    if (!logs) return;
    for (engine::DictElement* entry : *logs) {
        auto* l = dynamic_cast<engine::Dictionary*>(entry->getObject());
        engine::RefPtr<LogRecordModel> m(LogRecordModel::create());
        m->setIndex(keyNumber(entry));
        m->setOpponentUserId(number(l, "OpUserId"));
        m->setRankLogId(number(l, "RankLogId"));
        m->setFromRankId(number(l, "FromRankId"));
        m->setUserId(number(l, "UserId"));
        m->setOpponentName(l ? l->valueForKey("PeerName")->getCString() : "");
        m->setToRankId(number(l, "ToRankId"));
        m->setFightResult(number(l, "FightResult"));
        m->setIFight(number(l, "iFight"));
        m_logs.push_back(m);
    }
}

// Boxes are cleared before the list is looked up, so a reward section without "RewardBoxList"
// leaves no boxes.
void RankFightModel::getRankRewardInfo(const engine::Dictionary* reward) {
    m_boxes.clear();
    engine::Dictionary* list = section(reward, "RewardBoxList");
    if (!list) return;
    for (engine::DictElement* entry : *list) {
        auto* b = dynamic_cast<engine::Dictionary*>(entry->getObject());
        engine::RefPtr<RankRewardModel> box(RankRewardModel::create());
        box->setBright(number(b, "Bright"));
        box->setRankFrom(number(b, "RankFrom"));
        box->setRankTo(number(b, "RankTo"));
        box->setRewardId(number(b, "RewardId"));
        RankRewardModel::Items contents;
        // Unlike the other lists here, "Rewards" is an array, not a keyed dictionary. Anything
        // else leaves the box with no contents.
        if (auto* items = b ? dynamic_cast<engine::Array*>(b->objectForKey("Rewards")) : nullptr)
            for (engine::Object* o : *items) {
                auto* item = dynamic_cast<engine::Dictionary*>(o);
                engine::RefPtr<BoxRewardModel> m(BoxRewardModel::create());
                // The key belongs to the enclosing box, so all items of one box share the same
                // ranking number.
                m->setRanking(keyNumber(entry));
                m->setGoodsId(number(item, "GoodsId"));
                m->setGoodsNum(number(item, "GoodsNum"));
                m->setRewardType(number(item, "RewardType"));
                contents.push_back(m);
            }
        // The contents are handed over by move once complete; the local list must not be read
        // after this.
        box->setBoxRewardModels(std::move(contents));
        m_boxes.push_back(box);
    }
}

OpponentModel* RankFightModel::getOpponentModelByIndex(int n) const {
    return byIndex(m_opponents, n);
}

OpponentModel* RankFightModel::getLookModelByIndex(int n) const {
    return byIndex(m_look, n);
}

// Matches the entry's key in the log dictionary, not the RankLogId field.
LogRecordModel* RankFightModel::getLogRecordModelByLogId(int n) const {
    return byIndex(m_logs, n);
}

// Searches by reward id, unlike the index lookups above.
RankRewardModel* RankFightModel::getRankRewardModelByIndex(int n) const {
    for (const auto& box : m_boxes)
        if (box->getRewardId() == n) return box.get();
    return nullptr;
}

// Gives the position, counted from 0, of the first box whose Bright is exactly 1. The result 0
// means either the first box or no such box.
int RankFightModel::getMyRank() const {
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i]->getBright() == 1) return static_cast<int>(i);
    return 0;
}

// Hours are not wrapped into days: 3661 gives "01:01:01" and 90000 gives "25:00:00".
std::string RankFightModel::getTimeStr(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}
