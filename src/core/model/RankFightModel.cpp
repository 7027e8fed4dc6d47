#include "core/model/RankFightModel.h"

#include "core/base/PlayerPort.h"
#include "core/model/PortraitNumber.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <cstdio>

namespace {
int number(const engine::Dictionary* d, const char* key) {
    return ReplyNumber::intOf(d, key);
}

engine::Dictionary* section(const engine::Dictionary* d, const char* key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

int keyNumber(const engine::DictElement* entry) {
    const engine::String key(entry->getStrKey());
    return ReplyNumber::intOf(&key);
}

void readPlayers(const engine::Dictionary* players, bool canFight,
                 std::vector<engine::RefPtr<OpponentModel>>& into) {
    if (!players) return;
    for (engine::DictElement* entry : *players) {
        auto* p = dynamic_cast<engine::Dictionary*>(entry->getObject());
        engine::RefPtr<OpponentModel> m = engine::RefPtr<OpponentModel>::adopt(new OpponentModel());
        m->Index = keyNumber(entry);
        m->UserLevel = number(p, "UserLevel");
        m->NickName = p ? p->valueForKey("NickName")->getCString() : "";
        m->UserId = number(p, "UserId");
        m->UserIcon = p ? portraitNumber(p->valueForKey("UserIcon")->getCString()) : 0;
        m->RankId = number(p, "RankId");
        m->ServerId = number(p, "ServerId");
        m->Attack = number(p, "Power");
        m->CanFight = canFight;
        into.push_back(m);
    }
}

template <class M> M* byIndex(const std::vector<engine::RefPtr<M>>& list, int n) {
    for (const auto& m : list)
        if (m->Index == n) return m.get();
    return nullptr;
}
} // namespace

BoxRewardModel* RankRewardModel::boxRewardModelByIndex(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > BoxRewardModels.size()) return nullptr;
    return BoxRewardModels[static_cast<std::size_t>(n) - 1].get();
}

void RankFightModel::getModelInfo(engine::Object* reply) {
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    if (!dict) return;
    m_pInfo = dict;
    engine::Dictionary* body = section(dict, "body");
    if (!body) return;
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

void RankFightModel::getRankFightInfo(const engine::Dictionary* info) {
    m_opponents.clear();
    m_look.clear();
    readPlayers(section(info, "BestPlayers"), false, m_look);
    readPlayers(section(info, "Opponent"), true, m_opponents);
    if (engine::Dictionary* logs = section(info, "LogRecord")) getLogRecordInfo(logs);
}

void RankFightModel::getLogRecordInfo(const engine::Dictionary* logs) {
    m_logs.clear();
    if (!logs) return;
    for (engine::DictElement* entry : *logs) {
        auto* l = dynamic_cast<engine::Dictionary*>(entry->getObject());
        engine::RefPtr<LogRecordModel> m = engine::RefPtr<LogRecordModel>::adopt(new LogRecordModel());
        m->Index = keyNumber(entry);
        m->OpponentUserId = number(l, "OpUserId");
        m->RankLogId = number(l, "RankLogId");
        m->FromRankId = number(l, "FromRankId");
        m->UserId = number(l, "UserId");
        m->OpponentName = l ? l->valueForKey("PeerName")->getCString() : "";
        m->ToRankId = number(l, "ToRankId");
        m->FightResult = number(l, "FightResult");
        m->IFight = number(l, "iFight");
        m_logs.push_back(m);
    }
}

void RankFightModel::getRankRewardInfo(const engine::Dictionary* reward) {
    m_boxes.clear();
    engine::Dictionary* list = section(reward, "RewardBoxList");
    if (!list) return;
    for (engine::DictElement* entry : *list) {
        auto* b = dynamic_cast<engine::Dictionary*>(entry->getObject());
        engine::RefPtr<RankRewardModel> box = engine::RefPtr<RankRewardModel>::adopt(new RankRewardModel());
        box->Bright = number(b, "Bright");
        box->RankFrom = number(b, "RankFrom");
        box->RankTo = number(b, "RankTo");
        box->RewardId = number(b, "RewardId");
        if (auto* items = b ? dynamic_cast<engine::Array*>(b->objectForKey("Rewards")) : nullptr)
            for (engine::Object* o : *items) {
                auto* item = dynamic_cast<engine::Dictionary*>(o);
                engine::RefPtr<BoxRewardModel> m =
                    engine::RefPtr<BoxRewardModel>::adopt(new BoxRewardModel());
                m->Ranking = keyNumber(entry);
                m->GoodsId = number(item, "GoodsId");
                m->GoodsNum = number(item, "GoodsNum");
                m->RewardType = number(item, "RewardType");
                box->BoxRewardModels.push_back(m);
            }
        m_boxes.push_back(box);
    }
}

OpponentModel* RankFightModel::getOpponentModelByIndex(int n) const {
    return byIndex(m_opponents, n);
}

OpponentModel* RankFightModel::getLookModelByIndex(int n) const {
    return byIndex(m_look, n);
}

LogRecordModel* RankFightModel::getLogRecordModelByLogId(int n) const {
    return byIndex(m_logs, n);
}

RankRewardModel* RankFightModel::getRankRewardModelByIndex(int n) const {
    for (const auto& box : m_boxes)
        if (box->RewardId == n) return box.get();
    return nullptr;
}

int RankFightModel::getMyRank() const {
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i]->Bright == 1) return static_cast<int>(i);
    return 0;
}

std::string RankFightModel::getTimeStr(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}
