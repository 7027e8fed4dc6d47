/*
 * Builds a fight preview from a top and a bottom bar and fills it from a target. init fails if
 * either bar cannot be made, so initWithTarget uses both unchecked and must follow a successful
 * init.
 */
#include "battle/hud/PVCPreviewUI.h"

#include "battle/hud/BattleUIBottomNormal.h"
#include "battle/hud/BattleUIUpsidePvc.h"
#include "battle/hud/OwnPlayerSide.h"
#include "battle/rules/TargetUserInfo.h"
#include "engine/Create.h"

PVCPreviewUI* PVCPreviewUI::create() {
    return engine::create<PVCPreviewUI>(&PVCPreviewUI::init);
}

bool PVCPreviewUI::init() {
    if (!engine::Layer::init()) return false;
    m_pUpside = BattleUIUpsidePvc::create();
    m_pBottom = BattleUIBottomNormal::create();
    if (!m_pUpside || !m_pBottom) return false;
    m_pBottom->initWithPVC();
    addChild(m_pUpside);
    addChild(m_pBottom);
    return true;
}

// A null target leaves the opponent and the result figures untouched, while the player's own side
// and the left button are set either way.
void PVCPreviewUI::initWithTarget(TargetUserInfo* target, bool showSearch) {
    showOwnPlayer(m_pUpside);
    if (target) {
        m_pUpside->setRightPlayer(target->getNickName().c_str(), target->getLevel(), target->getUserCamp());
        m_pUpside->setRightLogo(target->getIconPath().c_str());
        m_pUpside->setResultInfo(target->getHonourWin(), target->getHonourLost(), target->getGcoin(),
                                 target->getJcoin());
    }
    m_pBottom->setShowLeftBtn(showSearch);
}
