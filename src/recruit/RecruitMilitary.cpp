/*
 * Builds the layer in two stages: the layout is loaded and its nodes bound, then the bound nodes
 * are filled from the general's type and table row. A failed base layer or layout makes initView
 * return false, while a general without a table row still gives a usable layer with its texts and
 * picture unfilled.
 */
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

RecruitMilitary::~RecruitMilitary() = default;

RecruitMilitary* RecruitMilitary::create(int generalType) {
    return engine::create<RecruitMilitary>(&RecruitMilitary::initView, generalType);
}

bool RecruitMilitary::initView(int generalType) {
    if (!Layer::init()) return false;
    m_generalType = generalType;
    using Self = RecruitMilitary;
    // Two rows share tag 8: one keeps the node itself, the other puts the working button into
    // m_pConfirm, which setConfirmButton then stores as a held reference.
    if (!buildLayout(this, {"RecruitMilitary",
                            "recruitMilitary.ccbi",
                            {
                                label(this, &Self::setname, "2", nullptr, {16, 28}),
                                node(this, &Self::setGeneralSprite, "3"),
                                node(this, &Self::setStarView, "4"),
                                node(this, &Self::setzhaomuSprite, "4"),
                                label(this, &Self::setstarDes, "5", nullptr, {16, 26}),
                                label(this, &Self::setzhaomuText, "5", nullptr, {16, 26}),
                                node(this, &Self::setConfirmMenu, "8"),
                                button(m_pConfirm, "8", callfunc_selector(RecruitMilitary::ConfirmMenu),
                                       ButtonSkins::kConfirm),
                            }}))
        return false;
    setConfirmButton(m_pConfirm);
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    // An unknown type is not a failure: the layer stays as the layout drew it, and the confirm
    // button still works.
    if (!row) return true;
    if (m_pName) m_pName->setString(texts()->getGeneralNameByType(generalType).c_str());
    showPicture(m_pGeneralSprite.get(),
                Singleton<PathManager>::instance()->getGeneralRecruitFile(generalType));
    // The star picture is named by quality, so quality 3 shows "Star_Vertical_3.png"; if the sheet
    // does not load, the layout's own picture stays.
    if (RecruitSheet::load())
        RecruitSheet::show(m_pStarView.get(), "Star_Vertical_" + std::to_string(row->getQuality()) + ".png");
    return true;
}

void RecruitMilitary::ConfirmMenu() {
    ++m_confirms;
    engine::log("RecruitMilitary: confirmed general type %d", m_generalType);
}
