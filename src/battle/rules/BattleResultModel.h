// BattleResultModel: one battle's result as the result panel reads it, from one entry of a result
// reply's "body" (keyed by war id; the battle just fought is "0").
//
// The inventory and soldier-count changes a result carries are applied once per result dictionary,
// however often the reply is parsed.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

class RewardModel;

class BattleResultModel : public engine::Object {
public:
    static BattleResultModel* create();
    // One record per entry of body, in its order; empty for a missing body.
    static engine::Array* getBattleResults(engine::Dictionary* body);

    int getLostSoldiers(int soldierType) const;
    RewardModel* getRewardModelByType(int goodsType) const;

    virtual engine::Dictionary* getGeneralExpend() const { return m_pGeneralExpend.get(); }
    virtual void setGeneralExpend(engine::Dictionary* d) { m_pGeneralExpend = d; }
    virtual engine::Dictionary* getLostSoldiers() const { return m_pLostSoldiers.get(); }
    virtual void setLostSoldiers(engine::Dictionary* d) { m_pLostSoldiers = d; }
    virtual engine::Array* getRewards() const { return m_pRewards.get(); }
    virtual void setRewards(engine::Array* a) { m_pRewards = a; }
    virtual engine::Array* getBReward() const { return m_pBReward.get(); }
    virtual void setBReward(engine::Array* a) { m_pBReward = a; }
    virtual int getWarId() const { return m_warId; }
    virtual void setWarId(int v) { m_warId = v; }
    virtual int getBattleResult() const { return m_battleResult; }
    virtual void setBattleResult(int v) { m_battleResult = v; }
    virtual int getJcoin() const { return m_jcoin; }
    virtual void setJcoin(int v) { m_jcoin = v; }
    virtual int getGcoin() const { return m_gcoin; }
    virtual void setGcoin(int v) { m_gcoin = v; }
    virtual int getStar() const { return m_star; }
    virtual void setStar(int v) { m_star = v; }
    virtual int getGeneralExp() const { return m_generalExp; }
    virtual void setGeneralExp(int v) { m_generalExp = v; }

private:
    engine::RefPtr<engine::Dictionary> m_pGeneralExpend;
    engine::RefPtr<engine::Dictionary> m_pLostSoldiers;
    engine::RefPtr<engine::Array> m_pRewards;
    engine::RefPtr<engine::Array> m_pBReward;
    int m_warId = 0;
    int m_battleResult = 0;
    int m_jcoin = 0;
    int m_gcoin = 0;
    int m_star = 0;
    int m_generalExp = 0;
};
