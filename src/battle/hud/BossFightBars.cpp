/*
 * Creates the two bars under a scene node, fills them from the battle controller, the enemy table
 * and the player's record, and passes later changes on. The scene owns the bars and this class
 * holds only weak pointers, so each method fetches its pointer and tests it before use. Until
 * build has run, the other calls have no effect.
 */
#include "battle/hud/BossFightBars.h"

#include "battle/hud/BattleUIBottomFight.h"
#include "battle/hud/BattleUIUpsideBoss.h"
#include "battle/hud/InkButton.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PlayerController.h"
#include "battle/rules/PlayerSkill.h"
#include "config/PveNPCCfg.h"
#include "core/PlayerInfo.h"
#include "resources/PathManager.h"

namespace {
int autoTypeNow() {
    return battleController()->getIsAutoUsePS() ? 3 : 4;
}
} // namespace

void BossFightBars::build(engine::Node* parent, int showNpcId, int rightCamp) {
    // The old bars leave the scene before the pointers are cleared; clearing first would lose the
    // only handle here and leave them on screen.
    if (BattleUIUpsideBoss* old = m_pTop.get()) old->removeFromParentAndCleanup(true);
    if (BattleUIBottomFight* old = m_pBottom.get()) old->removeFromParentAndCleanup(true);
    m_pTop.reset();
    m_pBottom.reset();
    m_pAuto.reset();
    // A null parent therefore still removes the old bars and builds none.
    if (!parent) return;
    BattleControllerEx* battle = battleController();

    if (BattleUIBottomFight* bottom = BattleUIBottomFight::create()) {
        if (battle->getShowBtnExit()) bottom->addFuncBtn(1);
        if (battle->getShowBtnSkip()) bottom->addFuncBtn(0);
        if (battle->getShowBtnSpeedUp()) {
            if (InkButton* speed = bottom->addFuncBtn(2)) speed->showBtnEff(battle->getHasSpeedUp());
        }
        if (battle->isShowBtnAuto()) {
            InkButton* autoButton = bottom->addFuncBtn(autoTypeNow());
            if (autoButton) autoButton->showBtnEff(battle->getIsAutoUsePS());
            // Kept only when the controller allows the button; otherwise m_pAuto stays empty and
            // updateAuto does nothing.
            m_pAuto = autoButton;
        }
        // Links each skill to its own new button, so the skill can reach it directly.
        if (PlayerController* left = battle->getLeftPlayer())
            for (const auto& skill : left->getPlayerSkills())
                if (CircleButton* button = bottom->addPSBtn(1)) skill->setCircleButton(button);
        parent->addChild(bottom);
        m_pBottom = bottom;
    }

    if (BattleUIUpsideBoss* top = BattleUIUpsideBoss::create()) {
        // An id the table lacks reads an empty record: no name, level 0 and no portrait.
        const tagPVENPCINFO npc = Singleton<PveNPCCfg>::instance()->getPveNpcInfo(showNpcId);
        top->setRightPlayer(npc.name.c_str(), npc.generalLevel, rightCamp);
        top->setRightLogo(
            npc.npcId != 0 ? Singleton<PathManager>::instance()->getGeneralCicleLogoFile(npc.npcId, 0).c_str()
                           : "");
        PlayerInfo* player = Singleton<PlayerInfo>::instance();
        top->setLeftPlayer(player->getNickName().c_str(), player->getLevel(), player->getUserCamp());
        top->setLeftLogo(player->getHeadPicUrl().c_str());
        top->showInspireInfo(false);
        parent->addChild(top);
        m_pTop = top;
    }
    // Has to follow the assignment of m_pTop, which showPower reads.
    showPower();
}

// Call after auto-use is switched, as the icon does not follow the controller by itself.
void BossFightBars::updateAuto() {
    if (InkButton* button = m_pAuto.get()) button->setIconType(autoTypeNow());
}

void BossFightBars::showPower() {
    BattleUIUpsideBoss* top = m_pTop.get();
    PlayerController* left = battleController()->getLeftPlayer();
    if (top && left) top->setLeftPw(left->getCurPw(), left->getMaxPw());
}

void BossFightBars::showBossHp(int current, int maximum) {
    if (BattleUIUpsideBoss* top = m_pTop.get()) top->setBossHP(current, maximum);
}

// The bars stay attached, so later updates still reach them unseen.
void BossFightBars::hide() {
    if (BattleUIUpsideBoss* top = m_pTop.get()) top->setVisible(false);
    if (BattleUIBottomFight* bottom = m_pBottom.get()) bottom->setVisible(false);
}
