#include "config/GeneralConfig.h"

#include "config/SkillCfg.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"

GeneralConfig* GeneralConfig::create(const engine::Dictionary* row) {
    return engine::create<GeneralConfig>(&GeneralConfig::initWithDictionary, row);
}

bool GeneralConfig::initWithDictionary(const engine::Dictionary* row) {
    TableRow r(row);
    LanguageManager* language = texts();
    m_generalType = r.integer("GeneralType");
    m_name = r.text("GeneralName");
    m_headId = r.integer("IconId");
    m_modelId = r.text("ModelId");
    m_quality = r.integer("Quality");
    m_card = r.integer("GeneralCard");
    m_interEffect = r.text("InterEffectId");
    m_skillIds = r.text("SkillIds");
    m_beSkillIds = r.text("BeSkillIds");
    m_pSkillIdArr = language->componentsSeparatedByString(m_skillIds, ",");
    m_influence.clear();
    m_generalSort = r.integer("GeneralSort");
    m_sortText = language->getCCStringByKeyChar(("generalSort" + std::to_string(m_generalSort)).c_str(),
                                                nullptr, nullptr);
    m_job = r.integer("Job");
    m_jobText = language->getCCStringByKeyChar(("job" + std::to_string(m_job)).c_str(), nullptr, nullptr);
    m_sex = r.integer("Sex");
    m_sexText = language->getCCStringByKeyChar(("sex" + std::to_string(m_sex)).c_str(), nullptr, nullptr);
    m_chanceRatio = r.integer("ChanceRatio");
    m_inviteCost = r.integer("InviteCost");
    m_inviteCostType = r.integer("InviteCostType");
    m_baseForce = r.integer("BaseForce");
    m_growForce = r.integer("GrowForce");
    m_baseWit = r.integer("BaseWit");
    m_growWit = r.integer("GrowWit");
    m_baseLeader = r.integer("BaseLeader");
    m_growLeader = r.integer("GrowLeader");
    m_baseSpeed = r.integer("BaseSpeed");
    m_growSpeed = r.integer("GrowSpeed");
    m_exp = r.integer("Exp");
    m_goldTrainCost = r.integer("GoldTrainCost");
    m_normalTrainCost = r.integer("NormalTrainCost");
    m_trainLimit = r.integer("TrainLimit");
    m_proId = r.integer("ProId");
    m_proCostType1 = r.integer("ProCostType1");
    m_proCostType2 = r.integer("ProCostType2");
    m_proCostNum1 = r.integer("ProCostNum1");
    m_proCostNum2 = r.integer("ProCostNum2");
    m_proCostId1 = r.integer("ProCostId1");
    m_proCostId2 = r.integer("ProCostId2");
    m_inviteType = r.integer("InviteType");
    for (int i = 0; i < 4; ++i)
        m_soldSort[i] = r.integer("SoldSort" + std::to_string(i + 1));
    m_adjustSort = getAdjustSoldiderSort();
    m_soldierPart = JudgeSort(m_adjustSort);
    m_workPos = r.integer("Position");
    return true;
}

int GeneralConfig::getAdjustSoldiderSort() const {
    const int odd = m_soldSort[0] >= m_soldSort[2] ? 1 : 3;
    const int even = m_soldSort[1] >= m_soldSort[3] ? 2 : 4;
    return m_soldSort[odd - 1] >= m_soldSort[even - 1] ? odd : even;
}

int GeneralConfig::JudgeSort(int sort) {
    return sort == 2 || sort == 4 ? 2 : 1;
}

int GeneralConfig::getUniqueSkillid() const {
    if (m_skillIds == "0") return 0;
    engine::Array* ids = texts()->componentsSeparatedByString(m_skillIds, ",");
    SkillCfg* skills = Singleton<SkillCfg>::instance();
    for (engine::Object* piece : *ids) {
        const int id = TableRow::toInt(static_cast<engine::String*>(piece)->getString());
        if (skills->getGeneralSkillType(id) == 1) return id;
    }
    return 0;
}

std::string GeneralConfig::getQualityBgFrameName() const {
    return PathManager::getPropQualityUnselected(m_quality);
}

std::string GeneralConfig::getQualitySelectedBgFrameName() const {
    return PathManager::getPropQualityselected(m_quality);
}
