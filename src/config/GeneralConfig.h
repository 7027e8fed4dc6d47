// GeneralConfig: one general's row of "config/city/tb_cfg_general.plist", filed by its "GeneralType".
// Sort, job and sex texts come from the language table; the best troop aptitude and the troop part are
// derived once at build time. The row's setters change only the record (the derived values stay);
// nothing in the game calls them.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

// Holds one general's figures, texts and derived troop values as fields behind getters and
// setters. create makes a record from a table row; GeneralConfigList then files it by
// getGeneralType and answers look-ups by type or head id. Base and growth figures come in pairs,
// and the list combines the leadership pair with a level into one value. The number and the text
// for sort, job and sex are stored apart, so changing one leaves the other as it was. The skill
// list is a shared, reference-held object, while strings are handed out as copies.
class GeneralConfig : public engine::Object {
public:
    // A null row gives every number 0 and every text empty.
    static GeneralConfig* create(const engine::Dictionary* row);
    bool initWithDictionary(const engine::Dictionary* row);

    // 2 for the sorts 2 and 4, 1 for every other.
    static int JudgeSort(int sort);
    // The first skill of the skill ids whose skill type is 1; 0 for "0" or none.
    int getUniqueSkillid() const;
    // Another name for getUniqueSkillid, with the same result and the same 0 when there is no such
    // skill.
    int getSkillAID() const { return getUniqueSkillid(); }
    std::string getQualityBgFrameName() const;
    std::string getQualitySelectedBgFrameName() const;

    int getGeneralType() const { return m_generalType; }
    // GeneralConfigList files the record under the type it had when inserted. Changing it later
    // does not move the record: getGeneralFromType still finds it under the old number.
    void setGeneralType(int v) { m_generalType = v; }
    std::string getGeneralName() const { return m_name; }
    void setGeneralName(std::string v) { m_name = std::move(v); }
    int getHeadId() const { return m_headId; }
    // getGeneralInfoFromHeadId compares this field at each search, so a new value takes effect at
    // once, unlike a new general type.
    void setHeadId(int v) { m_headId = v; }
    std::string getModelId() const { return m_modelId; }
    void setModelId(std::string v) { m_modelId = std::move(v); }
    int getQuality() const { return m_quality; }
    void setQuality(int v) { m_quality = v; }
    int getGeneralCard() const { return m_card; }
    void setGeneralCard(int v) { m_card = v; }
    std::string getIntereffect() const { return m_interEffect; }
    void setIntereffect(std::string v) { m_interEffect = std::move(v); }
    std::string getSkillId() const { return m_skillIds; }
    // Replaces the text only; the list behind getSkillIdArr is a separate field and keeps its old
    // contents.
    void setSkillId(std::string v) { m_skillIds = std::move(v); }
    std::string getBeSkillId() const { return m_beSkillIds; }
    void setBeSkillId(std::string v) { m_beSkillIds = std::move(v); }
    // Borrowed pointer: the record keeps its own reference, and the result is null while no list
    // has been set. Retain it to use it beyond the record's life.
    engine::Array* getSkillIdArr() const { return m_pSkillIdArr.get(); }
    // Keeps a reference to the list.
    void setSkillIdArr(engine::Array* v) { m_pSkillIdArr = v; }
    std::string getInfluence() const { return m_influence; }
    void setInfluence(std::string v) { m_influence = std::move(v); }
    int getGeneralSort() const { return m_generalSort; }
    void setGeneralSort(int v) { m_generalSort = v; }
    std::string getType() const { return m_sortText; }
    void setType(std::string v) { m_sortText = std::move(v); }
    // The job number has no setter, so setProfession can change the text while this number stays
    // as built.
    int getProfessionI() const { return m_job; }
    std::string getProfession() const { return m_jobText; }
    void setProfession(std::string v) { m_jobText = std::move(v); }
    int getGeneralSex() const { return m_sex; }
    void setGeneralSex(int v) { m_sex = v; }
    std::string getSex() const { return m_sexText; }
    void setSex(std::string v) { m_sexText = std::move(v); }
    int getPropbability() const { return m_chanceRatio; }
    void setPropbability(int v) { m_chanceRatio = v; }
    int getPrice() const { return m_inviteCost; }
    void setPrice(int v) { m_inviteCost = v; }
    int getinviteCostType() const { return m_inviteCostType; }
    void setinviteCostType(int v) { m_inviteCostType = v; }
    int getForceBaseprop() const { return m_baseForce; }
    void setForceBaseprop(int v) { m_baseForce = v; }
    int getForeGrowprop() const { return m_growForce; }
    void setForeGrowprop(int v) { m_growForce = v; }
    int getIntelBaseprop() const { return m_baseWit; }
    void setIntelBaseprop(int v) { m_baseWit = v; }
    int getIntelGrowprop() const { return m_growWit; }
    void setIntelGrowprop(int v) { m_growWit = v; }
    // The level 1 value. getGeneralFromGeneralIDandLevelId adds getComGrowprop for each further
    // level: base 50 and growth 3 give 50 + 3 * 9 = 77 at level 10.
    int getComBaseprop() const { return m_baseLeader; }
    void setComBaseprop(int v) { m_baseLeader = v; }
    int getComGrowprop() const { return m_growLeader; }
    void setComGrowprop(int v) { m_growLeader = v; }
    int getSpeedBaseprop() const { return m_baseSpeed; }
    void setSpeedBaseprop(int v) { m_baseSpeed = v; }
    int getSpeedGrowprop() const { return m_growSpeed; }
    void setSpeedGrowprop(int v) { m_growSpeed = v; }
    int getExp() const { return m_exp; }
    void setExp(int v) { m_exp = v; }
    int getGoldTrainCost() const { return m_goldTrainCost; }
    void setGoldTrainCost(int v) { m_goldTrainCost = v; }
    int getNormalTrainCost() const { return m_normalTrainCost; }
    void setNormalTrainCost(int v) { m_normalTrainCost = v; }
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
    // The names count from 1 and the array from 0, so getSoldSort1 reads m_soldSort[0] and
    // getSoldSort4 reads m_soldSort[3].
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
    // Counted reference: setSkillIdArr lets go of the old list and holds the new one, so the list
    // lives at least as long as the record refers to it.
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
    // The empty braces set all four entries to 0, so a record read before it is filled gives 0 for
    // each of them.
    int m_soldSort[4] = {};
    int m_adjustSort = 0;
    int m_soldierPart = 0;
    int m_workPos = 0;
};
