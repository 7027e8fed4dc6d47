// BossAwardModel: one reward tier of a legion boss (the 15085 reply's "CveHurtRCfg", "CveOtherRCfg1"
// or "CveOtherRCfg2"): up to three rewards, each a goods id (0: none), an award class and a quantity,
// read from the first three dictionaries of the tier's array (a missing array: no rewards), and the
// tier's index (0 the damage ranking, 1 and 2 the further rewards). The fields the screen never fills
// stay 0. Main thread only.
#pragma once

#include "engine/Object.h"

namespace engine {
class Array;
}

class BossAwardModel : public engine::Object {
public:
    static BossAwardModel* create(const engine::Array* rewards);
    void initWithArray(const engine::Array* rewards);

    int getGoodsId1() const { return m_goodsId1; }
    void setGoodsId1(int v) { m_goodsId1 = v; }
    int getGoodsId2() const { return m_goodsId2; }
    void setGoodsId2(int v) { m_goodsId2 = v; }
    int getGoodsId3() const { return m_goodsId3; }
    void setGoodsId3(int v) { m_goodsId3 = v; }
    int getExpectPeople() const { return m_expectPeople; }
    void setExpectPeople(int v) { m_expectPeople = v; }
    int getBossType() const { return m_bossType; }
    void setBossType(int v) { m_bossType = v; }
    int getRewardType1() const { return m_rewardType1; }
    void setRewardType1(int v) { m_rewardType1 = v; }
    int getRewardType2() const { return m_rewardType2; }
    void setRewardType2(int v) { m_rewardType2 = v; }
    int getRewardType3() const { return m_rewardType3; }
    void setRewardType3(int v) { m_rewardType3 = v; }
    int getClubLevel() const { return m_clubLevel; }
    void setClubLevel(int v) { m_clubLevel = v; }
    // The tier's bounds, which this screen never fills.
    int getUpNum1() const { return m_upNum1; }
    void setUpNum1(int v) { m_upNum1 = v; }
    int getUpNum2() const { return m_upNum2; }
    void setUpNum2(int v) { m_upNum2 = v; }
    int getUpNum3() const { return m_upNum3; }
    void setUpNum3(int v) { m_upNum3 = v; }
    int getDownNum1() const { return m_downNum1; }
    void setDownNum1(int v) { m_downNum1 = v; }
    int getDownNum2() const { return m_downNum2; }
    void setDownNum2(int v) { m_downNum2 = v; }
    int getDownNum3() const { return m_downNum3; }
    void setDownNum3(int v) { m_downNum3 = v; }
    int getActionType() const { return m_actionType; }
    void setActionType(int v) { m_actionType = v; }
    int getbossIndex() const { return m_bossIndex; }
    void setbossIndex(int v) { m_bossIndex = v; }
    int getGoodsNum1() const { return m_goodsNum1; }
    void setGoodsNum1(int v) { m_goodsNum1 = v; }
    int getGoodsNum2() const { return m_goodsNum2; }
    void setGoodsNum2(int v) { m_goodsNum2 = v; }
    int getGoodsNum3() const { return m_goodsNum3; }
    void setGoodsNum3(int v) { m_goodsNum3 = v; }
    // Reward n (1 to 3); 0 for any other n.
    int goodsId(int n) const;
    int rewardType(int n) const;
    int goodsNum(int n) const;

private:
    int m_goodsId3 = 0;
    int m_goodsId2 = 0;
    int m_goodsId1 = 0;
    int m_expectPeople = 0;
    int m_bossType = 0;
    int m_rewardType1 = 0;
    int m_rewardType2 = 0;
    int m_rewardType3 = 0;
    int m_clubLevel = 0;
    int m_upNum1 = 0;
    int m_upNum2 = 0;
    int m_upNum3 = 0;
    int m_downNum1 = 0;
    int m_downNum2 = 0;
    int m_downNum3 = 0;
    int m_actionType = 0;
    int m_bossIndex = 0;
    int m_goodsNum1 = 0;
    int m_goodsNum2 = 0;
    int m_goodsNum3 = 0;
};
