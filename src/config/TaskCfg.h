// TaskCfg: one mission row of "config/city/tb_cfg_mission.plist", or a guide step filled from a guide row
// (setTaskCfg). Every field starts at 0.
#pragma once

#include "engine/Dictionary.h"

// Holds values copied out of a row and no reference to the dictionary, so the table may be
// released afterwards. Mission fields have no setters and stay as constructed; the steps, the
// guide process id and the trigger can change later.
class TaskCfg : public engine::Object {
public:
    // Gives a blank object for setTaskCfg or the setters to fill.
    TaskCfg() = default;
    // Explicit, so a dictionary pointer is not silently converted into a mission.
    explicit TaskCfg(const engine::Dictionary* missionRow);
    // Steps from "Arrow1".."Arrow4", then the guide process id and the trigger; no row changes nothing.
    void setTaskCfg(const engine::Dictionary* guideRow);

    int getGoodsId1() const { return m_goodsId1; }
    int getGoodsId2() const { return m_goodsId2; }
    // A count below 1 keeps the matching reward type out of the list that
    // TaskListCfg::getHowAwardbyMID builds.
    int getGoodsNum1() const { return m_goodsNum1; }
    int getGoodsNum2() const { return m_goodsNum2; }
    int getHasGuide() const { return m_hasGuide; }
    int getMissionAim() const { return m_missionAim; }
    // The key under which TaskListCfg files the mission.
    int getMissionId() const { return m_missionId; }
    int getOptId() const { return m_optId; }
    int getPreMissionId() const { return m_preMissionId; }
    // getHowAwardbyMID lists this and the three amounts after it only from 1 up, so 0 or less
    // means no such reward.
    int getRewardExp() const { return m_rewardExp; }
    int getRewardGCoin() const { return m_rewardGCoin; }
    int getRewardGold() const { return m_rewardGold; }
    int getRewardJCoin() const { return m_rewardJCoin; }
    int getRewardType1() const { return m_rewardType1; }
    int getRewardType2() const { return m_rewardType2; }
    int getUserLevel() const { return m_userLevel; }
    int getParamA() const { return m_paramA; }
    int getParamB() const { return m_paramB; }
    int getPanelId() const { return m_panelId; }
    int getPanelType1() const { return m_panelType1; }
    int getPanelType2() const { return m_panelType2; }
    // Step names count from 1 and the array from 0, so getStep4 reads m_step[3].
    int getStep1() const { return m_step[0]; }
    int getStep2() const { return m_step[1]; }
    int getStep3() const { return m_step[2]; }
    int getStep4() const { return m_step[3]; }
    int getGuideProcessId() const { return m_guideProcessId; }
    void setGuideProcessId(int v) { m_guideProcessId = v; }
    int getTriggerType() const { return m_triggerType; }
    void setTriggerType(int v) { m_triggerType = v; }
    int getTriggerValue() const { return m_triggerValue; }
    void setTriggerValue(int v) { m_triggerValue = v; }

private:
    int m_goodsId1 = 0, m_goodsId2 = 0, m_goodsNum1 = 0, m_goodsNum2 = 0;
    int m_hasGuide = 0, m_missionAim = 0, m_missionId = 0, m_optId = 0, m_preMissionId = 0;
    int m_rewardExp = 0, m_rewardGCoin = 0, m_rewardGold = 0, m_rewardJCoin = 0;
    int m_rewardType1 = 0, m_rewardType2 = 0, m_userLevel = 0, m_paramA = 0, m_paramB = 0;
    int m_panelId = 0, m_panelType1 = 0, m_panelType2 = 0;
    // Shared by both kinds of row: "Step1" to "Step4" of a mission or "Arrow1" to "Arrow4" of a
    // guide; the later fill wins.
    int m_step[4] = {};
    // A mission row leaves these at 0; setTaskCfg or their setters fill them.
    int m_guideProcessId = 0, m_triggerType = 0, m_triggerValue = 0;
};
