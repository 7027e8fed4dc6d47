#include "recruit/RecruitMilitary.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "generals/views/RecruitSheet.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ButtonSkin.h"

using namespace engine;

RecruitMilitary* RecruitMilitary::create(int generalType) {
    return engine::create<RecruitMilitary>(&RecruitMilitary::initView, generalType);
}

bool RecruitMilitary::initView(int generalType) {
    if (!Layer::init()) return false;
    m_generalType = generalType;
    if (!buildLayout(this, {"RecruitMilitary",
                            "recruitMilitary.ccbi",
                            {
                                label(m_pName, "2", nullptr, {16, 28}),
                                node(m_pGeneralSprite, "3"),
                                node(m_pStarView, "4"),
                                label(m_pStarDes, "5", nullptr, {16, 26}),
                                button(m_pConfirm, "8", callfunc_selector(RecruitMilitary::ConfirmMenu),
                                       ButtonSkins::kConfirm),
                            }}))
        return false;
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    if (!row) return true;
    if (m_pName) m_pName->setString(texts()->getGeneralNameByType(generalType).c_str());
    showPicture(m_pGeneralSprite, Singleton<PathManager>::instance()->getGeneralRecruitFile(generalType));
    if (RecruitSheet::load())
        RecruitSheet::show(m_pStarView, "Star_Vertical_" + std::to_string(row->getQuality()) + ".png");
    return true;
}

void RecruitMilitary::ConfirmMenu() {
    ++m_confirms;
    engine::log("RecruitMilitary: confirmed general type %d", m_generalType);
}
