/*
 * Copies plist rows into plain integers in two ways: the constructor takes a mission row,
 * setTaskCfg a guide row. Both write the same four steps, so an object filled from both ends with
 * the guide row's arrows and keeps its other mission fields.
 */
#include "config/TaskCfg.h"

#include "config/base/TableRow.h"

TaskCfg::TaskCfg(const engine::Dictionary* missionRow) {
    TableRow r(missionRow);
    // Without a row the member initialisers stand, and the mission id reads 0.
    if (!r) return;
    m_goodsId1 = r.integer("GoodsId1");
    m_goodsId2 = r.integer("GoodsId2");
    m_goodsNum1 = r.integer("GoodsNum1");
    m_goodsNum2 = r.integer("GoodsNum2");
    m_hasGuide = r.integer("HasGuide");
    m_missionAim = r.integer("MissionAim");
    m_missionId = r.integer("MissionId");
    m_optId = r.integer("OptId");
    m_preMissionId = r.integer("PreMissionId");
    m_rewardExp = r.integer("RewardExp");
    m_rewardGCoin = r.integer("RewardGCoin");
    m_rewardGold = r.integer("RewardGold");
    m_rewardJCoin = r.integer("RewardJCoin");
    m_rewardType1 = r.integer("RewardType1");
    m_rewardType2 = r.integer("RewardType2");
    m_userLevel = r.integer("UserLevel");
    m_paramA = r.integer("ParamA");
    m_paramB = r.integer("ParamB");
    m_panelId = r.integer("PanelId");
    m_panelType1 = r.integer("PanelType1");
    m_panelType2 = r.integer("PanelType2");
    // Keys count from 1 and the array from 0: i = 2 reads "Step3" into m_step[2], which getStep3
    // returns.
    for (int i = 0; i < 4; ++i)
        m_step[i] = r.integer("Step" + std::to_string(i + 1));
}

void TaskCfg::setTaskCfg(const engine::Dictionary* guideRow) {
    TableRow r(guideRow);
    if (!r) return;
    for (int i = 0; i < 4; ++i)
        m_step[i] = r.integer("Arrow" + std::to_string(i + 1));
    m_guideProcessId = r.integer("GuideProcessId");
    m_triggerType = r.integer("TriggerType");
    m_triggerValue = r.integer("TriggerValue");
}
