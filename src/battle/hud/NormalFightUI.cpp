/*
 * Joins a top bar and a bottom bar into one battle screen and fills both from the battle
 * controller. Either initWith call fills in the players, then adds the function buttons, the skill
 * buttons and the first values, so init must have succeeded and a battle controller must exist.
 * After that updateUI refreshes the clock, the power and the auto button's type, while resetBtn
 * sets the glows by the controller's modes.
 */
#include "battle/hud/NormalFightUI.h"

#include "battle/hud/BattleUIBottomFight.h"
#include "battle/hud/BattleUIUpsideNormal.h"
#include "battle/hud/InkButton.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PlayerController.h"
#include "battle/rules/PlayerSkill.h"
#include "battle/rules/TargetUserInfo.h"
#include "config/PveNPCCfg.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "resources/PathManager.h"

NormalFightUI* NormalFightUI::create() {
    return engine::create<NormalFightUI>(&NormalFightUI::init);
}

bool NormalFightUI::init() {
    if (!engine::Node::init()) return false;
    m_pUpside = BattleUIUpsideNormal::create();
    m_pBottom = BattleUIBottomFight::create();
    if (!m_pUpside || !m_pBottom) return false;
    addChild(m_pUpside);
    addChild(m_pBottom);
    m_pSpeedBtn = nullptr;
    m_pAutoBtn = nullptr;
    m_allowSkip = true;
    return true;
}

void NormalFightUI::fillLeft() {
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    m_pUpside->setLeftPlayer(player->getNickName().c_str(), player->getLevel(), player->getCampaignId());
    m_pUpside->setLeftLogo(player->getHeadPicUrl().c_str());
}

// Hands each lord skill its round button and keeps no pointer to it here. Without a left player no
// buttons are made, and updateUI does not add them later, so the player has to exist before the
// initWith call.
void NormalFightUI::addSkillButtons() {
    PlayerController* left = battleController()->getLeftPlayer();
    if (!left) return;
    for (const auto& skill : left->getPlayerSkills())
        if (CircleButton* button = m_pBottom->addPSBtn(1)) skill->setCircleButton(button);
}

void NormalFightUI::initWithPVE(int npcId, bool allowSkip, bool, bool showEnemy) {
    // An id the table lacks reads an empty record: no name, level 0 and no portrait.
    const tagPVENPCINFO npc = Singleton<PveNPCCfg>::instance()->getPveNpcInfo(npcId);
    m_pUpside->setRightPlayer(npc.name.c_str(), npc.generalLevel, 0);
    m_pUpside->setRightLogo(
        npc.npcId != 0 ? Singleton<PathManager>::instance()->getGeneralCicleLogoFile(npc.npcId, 0).c_str()
                       : "");
    if (!showEnemy) m_pUpside->hideRightPlayer();
    fillLeft();
    // Stored before initFuncBtns, which reads it to decide on the skip button.
    m_allowSkip = allowSkip;
    initFuncBtns();
    addSkillButtons();
    updateUI();
}

// A null target leaves the right side as it was, and the rest is still set up. m_allowSkip keeps
// its value, true after init.
void NormalFightUI::initWithTarget(TargetUserInfo* target) {
    fillLeft();
    if (target) {
        m_pUpside->setRightPlayer(target->getNickName().c_str(), target->getLevel(), target->getUserCamp());
        m_pUpside->setRightLogo(target->getIconPath().c_str());
    }
    initFuncBtns();
    addSkillButtons();
    updateUI();
}

// Adds buttons without looking for earlier ones, so it is to run once per screen. A button the
// controller does not show leaves its pointer null, which updateUI and resetBtn check.
void NormalFightUI::initFuncBtns() {
    BattleControllerEx* battle = battleController();
    if (battle->getShowBtnSkip() && m_allowSkip) m_pBottom->addFuncBtn(0);
    if (battle->getShowBtnExit()) m_pBottom->addFuncBtn(1);
    if (battle->getShowBtnSpeedUp()) m_pSpeedBtn = m_pBottom->addFuncBtn(2);
    if (battle->isShowBtnAuto()) m_pAutoBtn = m_pBottom->addFuncBtn(battle->getIsAutoUsePS() ? 3 : 4);
    resetBtn();
}

void NormalFightUI::updateUI() {
    BattleControllerEx* battle = battleController();
    m_pUpside->setTime(battle->getRemainingTime());
    if (PlayerController* left = battle->getLeftPlayer())
        m_pUpside->setLeftPw(left->getCurPw(), left->getMaxPw());
    if (PlayerController* right = battle->getRightPlayer())
        m_pUpside->setRightPw(right->getCurPw(), right->getMaxPw());
    // The same test as in initFuncBtns; the two have to choose alike.
    if (m_pAutoBtn) m_pAutoBtn->setIconType(battle->getIsAutoUsePS() ? 3 : 4);
}

void NormalFightUI::resetBtn() {
    BattleControllerEx* battle = battleController();
    if (m_pSpeedBtn) m_pSpeedBtn->showBtnEff(battle->getHasSpeedUp());
    if (m_pAutoBtn) m_pAutoBtn->showBtnEff(battle->getIsAutoUsePS());
}
