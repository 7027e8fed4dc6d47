// RankFightModel: the player's rank fight (drill ground) as its 24001 reply tells it: the current and
// reward ranks, the challenges left, the cool-down count, the reward time and claim flag, the speed-up
// cost after the VIP discount, the winning streak, the opponents (OpponentModel, may be challenged), the
// best players (the look list), the fight logs (LogRecordModel) and the reward boxes by rank band
// (RankRewardModel with their items, BoxRewardModel). The reply is also kept whole.
//
// Rules:
// - A section ("RankFightInfo", "RankReward") that the reply lacks leaves its lists as they were; the
//   logs are replaced only when "LogRecord" comes. Lists keep the reply's order; an entry's Index is
//   its own key. "Hcoin" sets the player's honour only when present; "WinningStreak" is 0 unless present.
// - Portrait numbers take only an integer. Missing keys read as 0 or an empty text.
// Reached as Singleton<RankFightModel>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <string>
#include <utility>
#include <vector>

// A field of a record below: its getter and setter named after it, the value kept as it is set.
#define RANK_FIGHT_FIELD(Type, Name, init)                                                                   \
public:                                                                                                      \
    Type get##Name() const {                                                                                 \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    void set##Name(Type value) {                                                                             \
        m_##Name = std::move(value);                                                                         \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type m_##Name = init;

// One opponent or best player.
class OpponentModel : public engine::Object {
public:
    // Auto-released; never null.
    static OpponentModel* create();

    RANK_FIGHT_FIELD(int, UserLevel, 0)
    RANK_FIGHT_FIELD(std::string, NickName, {})
    RANK_FIGHT_FIELD(int, UserId, 0)
    RANK_FIGHT_FIELD(int, UserIcon, 0)
    RANK_FIGHT_FIELD(int, RankId, 0)
    RANK_FIGHT_FIELD(int, ServerId, 0)
    RANK_FIGHT_FIELD(int, Index, 0)
    RANK_FIGHT_FIELD(int, Attack, 0)
    RANK_FIGHT_FIELD(bool, CanFight, false)
};

// One fight log.
class LogRecordModel : public engine::Object {
public:
    // Auto-released; never null.
    static LogRecordModel* create();

    RANK_FIGHT_FIELD(int, OpponentUserId, 0)
    RANK_FIGHT_FIELD(int, RankLogId, 0)
    RANK_FIGHT_FIELD(int, FromRankId, 0)
    RANK_FIGHT_FIELD(int, UserId, 0)
    RANK_FIGHT_FIELD(std::string, OpponentName, {})
    RANK_FIGHT_FIELD(int, ToRankId, 0)
    RANK_FIGHT_FIELD(int, FightResult, 0)
    RANK_FIGHT_FIELD(int, IFight, 0)
    RANK_FIGHT_FIELD(int, Index, 0)
};

// One item of a reward box.
class BoxRewardModel : public engine::Object {
public:
    // Auto-released; never null.
    static BoxRewardModel* create();

    RANK_FIGHT_FIELD(int, Ranking, 0)
    RANK_FIGHT_FIELD(int, GoodsId, 0)
    RANK_FIGHT_FIELD(int, GoodsNum, 0)
    RANK_FIGHT_FIELD(int, RewardType, 0)
};

// One reward box, covering a band of ranks, with its items.
class RankRewardModel : public engine::Object {
public:
    using Items = std::vector<engine::RefPtr<BoxRewardModel>>;

    // Auto-released; never null; no items.
    static RankRewardModel* create();

    // The setter keeps the items it is given (each counted) and lets go of the old ones.
    const Items& getBoxRewardModels() const { return m_BoxRewardModels; }
    void setBoxRewardModels(Items items) { m_BoxRewardModels = std::move(items); }
    RANK_FIGHT_FIELD(int, RewardId, 0)
    RANK_FIGHT_FIELD(int, Bright, 0)
    RANK_FIGHT_FIELD(int, RankFrom, 0)
    RANK_FIGHT_FIELD(int, RankTo, 0)

public:
    // The n-th item counting from 1; null outside 1 to the item count.
    BoxRewardModel* boxRewardModelByIndex(int n) const;

private:
    Items m_BoxRewardModels;
};

#undef RANK_FIGHT_FIELD

class RankFightModel : public Singleton<RankFightModel>, public engine::Object {
public:
    // Keeps reply (a dictionary; anything else is ignored) and fills the model from its body.
    void getModelInfo(engine::Object* reply);
    engine::Dictionary* getInfo() const { return m_pInfo.get(); }
    void getRankFightInfo(const engine::Dictionary* info);
    void getRankRewardInfo(const engine::Dictionary* reward);
    void getLogRecordInfo(const engine::Dictionary* logs);

    OpponentModel* getOpponentModelByIndex(int n) const;
    OpponentModel* getLookModelByIndex(int n) const;
    LogRecordModel* getLogRecordModelByLogId(int n) const;
    RankRewardModel* getRankRewardModelByIndex(int n) const;
    // The position from 0 of the first bright box; 0 when none is.
    int getMyRank() const;
    // "%02d:%02d:%02d" of a second count.
    static std::string getTimeStr(int seconds);

    using Opponents = std::vector<engine::RefPtr<OpponentModel>>;
    using LogRecords = std::vector<engine::RefPtr<LogRecordModel>>;
    using RankRewards = std::vector<engine::RefPtr<RankRewardModel>>;

    int getCurRankId() const { return m_curRankId; }
    void setCurRankId(int value) { m_curRankId = value; }
    int getRewardRankId() const { return m_rewardRankId; }
    void setRewardRankId(int value) { m_rewardRankId = value; }
    int getRestTimes() const { return m_restTimes; }
    void setRestTimes(int value) { m_restTimes = value; }
    int getRestFightTimes() const { return m_restFightTimes; }
    void setRestFightTimes(int value) { m_restFightTimes = value; }
    const std::string& getRewardTime() const { return m_rewardTime; }
    void setRewardTime(const std::string& value) { m_rewardTime = value; }
    int getCanGetReward() const { return m_canGetReward; }
    void setCanGetReward(int value) { m_canGetReward = value; }
    int getSpeendCostValue() const { return m_speendCostValue; }
    void setSpeendCostValue(int value) { m_speendCostValue = value; }
    int getWinStreak() const { return m_winStreak; }
    void setWinStreak(int value) { m_winStreak = value; }
    // The list setters keep the records they are given (each counted) and let go of the old ones.
    const Opponents& getOpponentModels() const { return m_opponents; }
    void setOpponentModels(Opponents models) { m_opponents = std::move(models); }
    const LogRecords& getLogRecordModels() const { return m_logs; }
    void setLogRecordModels(LogRecords models) { m_logs = std::move(models); }
    const RankRewards& getRankRewardModels() const { return m_boxes; }
    void setRankRewardModels(RankRewards models) { m_boxes = std::move(models); }
    const Opponents& getLookModels() const { return m_look; }
    void setLookModels(Opponents models) { m_look = std::move(models); }

private:
    engine::RefPtr<engine::Dictionary> m_pInfo;
    int m_curRankId = 0;
    int m_rewardRankId = 0;
    int m_restTimes = 0;
    int m_restFightTimes = 0;
    std::string m_rewardTime;
    int m_canGetReward = 0;
    int m_speendCostValue = 0;
    int m_winStreak = 0;
    std::vector<engine::RefPtr<OpponentModel>> m_opponents;
    std::vector<engine::RefPtr<LogRecordModel>> m_logs;
    std::vector<engine::RefPtr<RankRewardModel>> m_boxes;
    std::vector<engine::RefPtr<OpponentModel>> m_look;
};
