/*
 * Decides when a lord skill may be used and what using it does. Set-up folds passive sub-skills
 * into the extra cost m_expend, the controller passes the power in through updateStateByPw, and
 * use applies the effects and starts the cooldown that update runs down. Power state and cooldown
 * are tracked apart, and both must allow a use. Without a button the logic still runs and only the
 * display is skipped.
 */
#include "battle/rules/PlayerSkill.h"

#include "battle/hud/CircleButton.h"
#include "battle/rules/BattleNumber.h"
#include "battle/rules/BuffManage.h"
#include "battle/rules/PlayerController.h"
#include "battle/rules/PlayerSkillModel.h"
#include "battle/rules/SkillManageEx.h"
#include "config/SkillCfg.h"
#include "core/MusicController.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <climits>

void PlayerSkill::initWithPlayerSkillModel(PlayerSkillModel* model, PlayerController* player) {
    m_pModel = model;
    m_state = 0;
    m_expend = 0;
    engine::Array* detail = model ? model->getProDetail() : nullptr;
    for (unsigned int i = 0; detail && i < detail->count(); ++i) {
        auto* text = dynamic_cast<engine::String*>(detail->objectAtIndex(i));
        if (!text || !player) continue;
        const int id = ReplyNumber::intOf(text);
        // Attribute 608 is cleared before and after each sub-skill, so the value read is this
        // one's share and does not leak into the next skill's cost. With an anger cost of 50,
        // shares of -10 and -5 make getCost return 35.
        player->getBuffManage()->removeBuffByAttribute(608);
        if (Singleton<SkillCfg>::instance()->getSkillInfo(id).triggerType == -99)
            SkillManageEx::useSkill(player, player, id);
        m_expend = BattleNumber::toInt(static_cast<float>(m_expend) +
                                       player->getBuffManage()->getAttributeValue(608));
        player->getBuffManage()->removeBuffByAttribute(608);
    }
}

int PlayerSkill::getCost() const {
    // Summed in 64 bits so that extreme values clamp rather than overflow.
    const long long cost = static_cast<long long>(m_pModel ? m_pModel->getAngerExpend() : 0) + m_expend;
    return cost > INT_MAX ? INT_MAX : (cost < INT_MIN ? INT_MIN : static_cast<int>(cost));
}

void PlayerSkill::announceReady() {
    Singleton<MusicController>::instance()->playEffect(kReadySound);
    CircleButton* button = m_pCircleButton.get();
    if (button) button->playSpringing();
    // Sent even without a button; the event object is then null.
    GameEventListener::shareGameEventListener()->dispatcherEvent("PLAYER_SKILL_ENOUGH_POWER", button);
}

void PlayerSkill::showState() {
    CircleButton* button = m_pCircleButton.get();
    if (!button) return;
    if (m_state == 0)
        button->transToNormal();
    else
        button->transToDisable();
}

void PlayerSkill::showCD() {
    if (CircleButton* button = m_pCircleButton.get()) button->setCD(m_cdTotal - m_cdRemaining, m_cdTotal);
}

void PlayerSkill::setCircleButton(CircleButton* button) {
    m_pCircleButton = button;
    if (!button) return;
    button->initWithType(m_pModel ? m_pModel->getSkillType() : 0);
    showState();
}

void PlayerSkill::updateStateByPw(int power) {
    if (power < getCost()) {
        m_state = 1;
    } else {
        // Announces only the change from short to enough: with cost 40, going from 39 to 40
        // announces, from 40 to 45 does not.
        if (m_state == 1) announceReady();
        m_state = 0;
    }
    showState();
}

void PlayerSkill::use(PlayerController* player) {
    GameEventListener::shareGameEventListener()->dispatcherEvent("PLAYER_SKILL_USE", nullptr);
    if (!m_pModel || !player) return;
    BuffManage::triggerEffect(player, nullptr, m_pModel->getEffectId1(), m_pModel->getEffectValue1(),
                              m_pModel->getEffectTime1());
    BuffManage::triggerEffect(player, nullptr, m_pModel->getEffectId2(), m_pModel->getEffectValue2(),
                              m_pModel->getEffectTime2());
    engine::Array* detail = m_pModel->getProDetail();
    for (unsigned int i = 0; detail && i < detail->count(); ++i) {
        auto* text = dynamic_cast<engine::String*>(detail->objectAtIndex(i));
        if (!text) continue;
        const int id = ReplyNumber::intOf(text);
        // The -99 sub-skills were already cast at set-up and would otherwise apply again.
        if (Singleton<SkillCfg>::instance()->getSkillInfo(id).triggerType != -99)
            SkillManageEx::useSkill(player, nullptr, id);
    }
    // Only the cooldown starts here; charging the power is left to the controller.
    enterCDState(static_cast<float>(m_pModel->getNormalCD()));
}

void PlayerSkill::enterCDState(float seconds) {
    // The longer cooldown wins: with 10 s left a request for 2 s changes nothing, with 1 s left it
    // restarts at 2 s.
    if (m_inCD && m_cdRemaining > seconds) return;
    m_cdTotal = m_cdRemaining = seconds;
    m_inCD = true;
    showCD();
}

void PlayerSkill::update(float dt) {
    if (!m_inCD) return;
    m_cdRemaining -= dt;
    showCD();
    if (m_cdRemaining <= 0) {
        // Lowered before the announcement, so canUse is already true for listeners. If power is
        // short, updateStateByPw announces later.
        m_inCD = false;
        if (m_state == 0) announceReady();
    }
}
