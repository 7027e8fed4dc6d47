#include "battle/hud/CircleButton.h"

#include "battle/rules/BattleControllerEx.h"
#include "battle/view/BattleFrames.h"
#include "engine/Create.h"
#include "engine/ProgressTimer.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace {

engine::ProgressTimer* maskOf(const char* frame) {
    engine::ProgressTimer* mask = engine::ProgressTimer::create(BattleFrames::spriteOfFrame(frame));
    if (mask) mask->setVisible(false);
    return mask;
}

} // namespace

CircleButton* CircleButton::create() {
    return engine::create<CircleButton>(&CircleButton::init);
}

bool CircleButton::init() {
    if (!engine::Layer::init()) return false;
    m_pSpriteNormalIcon = engine::Sprite::create();
    m_pSpriteGrayIcon = engine::Sprite::create();
    addChild(m_pSpriteNormalIcon);
    addChild(m_pSpriteGrayIcon);
    m_pCDMask = maskOf("mask_ps_gray.png");
    m_pWhiteMask = maskOf("mask_ps_white.png");
    if (m_pCDMask) addChild(m_pCDMask, 1);
    if (m_pWhiteMask) addChild(m_pWhiteMask, 1);
    m_pRing = engine::Sprite::create();
    m_pRing->setVisible(false);
    m_pRing->setScale(1.4f);
    addChild(m_pRing, 3);
    return true;
}

void CircleButton::initWithType(int type) {
    m_type = type;
    auto show = [](engine::Sprite* icon, const std::string& frame) {
        engine::Sprite* picture = BattleFrames::spriteOfFrame(frame);
        if (picture->displayFrame()) icon->setDisplayFrame(picture->displayFrame());
    };
    show(m_pSpriteGrayIcon, BattleFrames::format("icon_ps_gray_%d.png", type));
    show(m_pSpriteNormalIcon, BattleFrames::format("icon_ps_normal_%d.png", type));
}

void CircleButton::transToNormal() {
    m_pSpriteNormalIcon->setVisible(true);
    m_pSpriteGrayIcon->setVisible(false);
    if (m_pWhiteMask) m_pWhiteMask->setVisible(true);
}

void CircleButton::transToDisable() {
    m_pSpriteNormalIcon->setVisible(false);
    m_pSpriteGrayIcon->setVisible(true);
    if (m_pWhiteMask) m_pWhiteMask->setVisible(false);
    m_pRing->setVisible(false);
}

void CircleButton::setCD(float elapsed, float total) {
    if (m_pCDMask) {
        if (elapsed >= total) {
            m_pCDMask->setVisible(false);
        } else {
            m_pCDMask->setVisible(true);
            m_pCDMask->setPercentage(elapsed * 100 / total);
        }
    }
    m_pRing->setVisible(false);
}

void CircleButton::playSpringing() {
    m_pSpriteNormalIcon->setScale(1.0f);
    m_pSpriteNormalIcon->stopAllActions();
    m_pSpriteNormalIcon->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.2f, 0.8f),
                                 engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.05f, 0.95f),
                                 engine::ScaleTo::create(0.05f, 1.0f), nullptr));
    m_pRing->setVisible(true);
}

void CircleButton::onFuncHandle(engine::Object*) {
    Singleton<BattleControllerEx>::instance()->handleBtn(this);
}

bool CircleButton::isNormal() const {
    return m_pSpriteNormalIcon->isVisible() && !m_pSpriteGrayIcon->isVisible();
}

bool CircleButton::isCoolingDown() const {
    return m_pCDMask && m_pCDMask->isVisible();
}

float CircleButton::getCDPercentage() const {
    return m_pCDMask ? m_pCDMask->getPercentage() : 0;
}

bool CircleButton::isRingShown() const {
    return m_pRing->isVisible();
}
