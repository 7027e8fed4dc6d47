// GeneralConfig: one general's row of "config/city/tb_cfg_general.plist", filed by its "GeneralType".
// Sort, job and sex texts come from the language table; the best troop aptitude and the troop part are
// derived once at build time.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

class GeneralConfig : public engine::Object {
public:
    // A null row gives every number 0 and every text empty.
    static GeneralConfig* create(const engine::Dictionary* row);
    bool initWithDictionary(const engine::Dictionary* row);

    // 2 for the sorts 2 and 4, 1 for every other.
    static int JudgeSort(int sort);
    // The first skill of the skill ids whose skill type is 1; 0 for "0" or none.
    int getUniqueSkillid() const;
    int getSkillAID() const { return getUniqueSkillid(); }
    std::string getQualityBgFrameName() const;
    std::string getQualitySelectedBgFrameName() const;

    int getGeneralType() const { return m_generalType; }
    void setGeneralType(int v) { m_generalType = v; }
    std::string getGeneralName() const { return m_name; }
    int getHeadId() const { return m_headId; }
    void setHeadId(int v) { m_headId = v; }
    std::string getModelId() const { return m_modelId; }
    int getQuality() const { return m_quality; }
    void setQuality(int v) { m_quality = v; }
    int getGeneralCard() const { return m_card; }
    std::string getIntereffect() const { return m_interEffect; }
    std::string getSkillId() const { return m_skillIds; }
    void setSkillId(std::string v) { m_skillIds = std::move(v); }
    std::string getBeSkillId() const { return m_beSkillIds; }
    engine::Array* getSkillIdArr() const { return m_pSkillIdArr.get(); }
    std::string getInfluence() const { return m_influence; }
    int getGeneralSort() const { return m_generalSort; }
    std::string getType() const { return m_sortText; }
    void setType(std::string v) { m_sortText = std::move(v); }
    int getProfessionI() const { return m_job; }
    std::string getProfession() const { return m_jobText; }
    int getGeneralSex() const { return m_sex; }
    std::string getSex() const { return m_sexText; }
    int getPropbability() const { return m_chanceRatio; }
    int getPrice() const { return m_inviteCost; }
    void setPrice(int v) { m_inviteCost = v; }
    int getinviteCostType() const { return m_inviteCostType; }
    void setinviteCostType(int v) { m_inviteCostType = v; }
    int getForceBaseprop() const { return m_baseForce; }
    int getForeGrowprop() const { return m_growForce; }
    int getIntelBaseprop() const { return m_baseWit; }
    int getIntelGrowprop() const { return m_growWit; }
    int getComBaseprop() const { return m_baseLeader; }
    int getComGrowprop() const { return m_growLeader; }
    int getSpeedBaseprop() const { return m_baseSpeed; }
    int getSpeedGrowprop() const { return m_growSpeed; }
    int getExp() const { return m_exp; }
    int getGoldTrainCost() const { return m_goldTrainCost; }
    int getNormalTrainCost() const { return m_normalTrainCost; }
    int getTrainLimit() const { return m_trainLimit; }
    void setTrainLimit(int v) { m_trainLimit = v; }
    int getProId() const { return m_proId; }
    int getProCostType1() const { return m_proCostType1; }
    int getProCostType2() const { return m_proCostType2; }
    int getProCostNum1() const { return m_proCostNum1; }
    int getProCostNum2() const { return m_proCostNum2; }
    int getProCostId1() const { return m_proCostId1; }
    int getProCostId2() const { return m_proCostId2; }
    int getInviteType() const { return m_inviteType; }
    int getSoldSort1() const { return m_soldSort[0]; }
    int getSoldSort2() const { return m_soldSort[1]; }
    int getSoldSort3() const { return m_soldSort[2]; }
    int getSoldSort4() const { return m_soldSort[3]; }
    int getadjustSort() const { return m_adjustSort; }
    int getSoldierPart() const { return m_soldierPart; }
    int getWorkPos() const { return m_workPos; }

private:
    // Index 1 to 4 of the best troop aptitude; ties go to 1 over 3, 2 over 4, the 1/3 pair over 2/4.
    int getAdjustSoldiderSort() const;

    int m_generalType = 0;
    std::string m_name;
    int m_headId = 0;
    std::string m_modelId;
    int m_quality = 0;
    int m_card = 0;
    std::string m_interEffect;
    std::string m_skillIds;
    std::string m_beSkillIds;
    engine::RefPtr<engine::Array> m_pSkillIdArr;
    std::string m_influence;
    int m_generalSort = 0;
    std::string m_sortText;
    int m_job = 0;
    std::string m_jobText;
    int m_sex = 0;
    std::string m_sexText;
    int m_chanceRatio = 0;
    int m_inviteCost = 0;
    int m_inviteCostType = 0;
    int m_baseForce = 0, m_growForce = 0, m_baseWit = 0, m_growWit = 0;
    int m_baseLeader = 0, m_growLeader = 0, m_baseSpeed = 0, m_growSpeed = 0;
    int m_exp = 0;
    int m_goldTrainCost = 0;
    int m_normalTrainCost = 0;
    int m_trainLimit = 0;
    int m_proId = 0;
    int m_proCostType1 = 0, m_proCostType2 = 0, m_proCostNum1 = 0, m_proCostNum2 = 0;
    int m_proCostId1 = 0, m_proCostId2 = 0;
    int m_inviteType = 0;
    int m_soldSort[4] = {};
    int m_adjustSort = 0;
    int m_soldierPart = 0;
    int m_workPos = 0;
};
