// WarModel: one campaign battle: its chapter and id (chapter x 100 + n; elite 10000 + chapter x 100 + n),
// stars, whether it is open ("fight"), its action-point cost, its enemies' top level and its drops
// ("1", "2", ... to WarRewardModel). The campaign kind follows from the id: 1 up to 10000, 2 above.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <memory>

class PveRewardCfg;

class WarModel : public engine::Object {
public:
    static WarModel* create();
    // 1 (normal) for ids up to 10000, 2 (elite) above.
    static int campaignKindOf(int warId);

    int getStoryId() const { return m_storyId; }
    void setStoryId(int v) { m_storyId = v; }
    int getWarId() const { return m_warId; }
    void setWarId(int v) { m_warId = v; }
    int getBattleGraded() const { return m_battleGraded; }
    void setBattleGraded(int v) { m_battleGraded = v; }
    int getCount() const { return m_count; }
    void setCount(int v) { m_count = v; }
    int getFight() const { return m_fight; }
    void setFight(int v) { m_fight = v; }
    int getNeedPoint() const { return m_needPoint; }
    void setNeedPoint(int v) { m_needPoint = v; }
    int getNpcMaxLevel() const { return m_npcMaxLevel; }
    void setNpcMaxLevel(int v) { m_npcMaxLevel = v; }
    int getValidTimes() const { return m_validTimes; }
    void setValidTimes(int v) { m_validTimes = v; }
    engine::Dictionary* getRewards() const { return m_pRewards.get(); }
    void setRewards(engine::Dictionary* rewards) {
        m_pRewards = rewards ? rewards : engine::Dictionary::create();
    }
    int getNeedPower() const { return m_needPower; }
    void setNeedPower(int v) { m_needPower = v; }
    int getDropid() const { return m_dropid; }
    void setDropid(int v) { m_dropid = v; }
    int getCampaignModel() const { return m_campaignModel; }
    void setCampaignModel(int v) { m_campaignModel = v; }
    // The battle reward table the drops are counted in (not held: the campaign controller keeps it).
    void setCfg(const std::shared_ptr<PveRewardCfg>& cfg) { m_cfg = cfg; }
    // The number of drops under the battle's drop id; 0 (logged) without a table.
    int getRewardsNums() const;

private:
    int m_storyId = 0;
    int m_warId = 0;
    int m_battleGraded = 0;
    int m_count = 0;
    int m_fight = 0;
    int m_needPoint = 0;
    int m_npcMaxLevel = 0;
    int m_validTimes = 0;
    engine::RefPtr<engine::Dictionary> m_pRewards = engine::Dictionary::create();
    int m_needPower = 0;
    int m_dropid = 0;
    int m_campaignModel = 1;
    std::weak_ptr<PveRewardCfg> m_cfg;
};
