/*
 * Draws one skill's state and passes taps on to the battle controller. There is no separate state
 * variable for ready, disabled or cooling: the visibility of the child nodes is the state, and the
 * query methods read it back. init puts a blank sprite in place of a missing icon or ring, so
 * later methods use those three untested, while the two masks and the touch area may stay null and
 * are checked. Ready or disabled and the cooldown are set independently, so a button can show its
 * normal picture and the sweep together.
 */
#include "battle/hud/CircleButton.h"

#include "battle/hud/BattleHudLook.h"

#include "battle/rules/BattleControllerEx.h"
#include "battle/view/BattleFrames.h"
#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/ProgressTimer.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "widgets/XCustomButton.h"

namespace {

constexpr int kTouchPriority = -25;

// Builds a mask from a sheet frame and hides it, so a new button shows neither sweep nor white
// overlay until transToNormal or setCD turns one on. A null result is passed back, and the callers
// test for it.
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
    BattleHudLook::loadBattleSheet();
    buildLayout(this,
                {"CircleButton",
                 "battle/circle_btn.ccbi",
                 {node(m_pSpriteNormalIcon, "1"), node(m_pSpriteGrayIcon, "2"), label(m_pLabelName, "3")},
                 PanelLayout::Load::Plain,
                 PanelLayout::Attach::Fit});
    // A layout without the pictures still gives a button the skill can drive.
    for (engine::Sprite** icon : {&m_pSpriteNormalIcon, &m_pSpriteGrayIcon}) {
        if (*icon) continue;
        *icon = engine::Sprite::create();
        addChild(*icon);
    }
    m_pTouch = XCustomButton::create(this, callfuncO_selector(CircleButton::onFuncHandle),
                                     "bg_player_skill.png", "bg_player_skill.png", "bg_player_skill.png",
                                     "battle_ui.plist", kTouchPriority);
    if (m_pTouch) {
        // Over the menu priority of grade 1, as the widget takes it, so the HUD comes before the map.
        m_pTouch->setButtonPriority(kTouchPriority, true);
        // The widget's own picture is never meant to be seen; the hidden hit area setting keeps it
        // touchable while invisible, so the two calls belong together.
        m_pTouch->setVisible(false);
        m_pTouch->setHiddenHitArea(true);
        m_pTouch->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
        addChild(m_pTouch);
    }
    m_pCDMask = maskOf("mask_ps_gray.png");
    m_pWhiteMask = maskOf("mask_ps_white.png");
    // Both masks sit at order 1, above the icons, and the ring goes in at 3, above the masks.
    if (m_pCDMask) addChild(m_pCDMask, 1);
    if (m_pWhiteMask) addChild(m_pWhiteMask, 1);
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("mainUI_Quan.plist"));
    m_pRing = engine::Sprite::create(ResourcePath::getResourcePath("battle/skill_selected.png"));
    if (!m_pRing) m_pRing = engine::Sprite::create();
    m_pRing->setVisible(false);
    m_pRing->setScale(1.4f);
    m_pRing->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
    // Without an animation the ring stays a still picture; it can still be shown and hidden.
    if (engine::ActionInterval* turn = CommonFunc::createAnimate("mainUI_Quan_%d.png", 1, 14, -1, 0.1f))
        m_pRing->runAction(turn);
    addChild(m_pRing, 3);
    return true;
}

void CircleButton::initWithType(int type) {
    m_type = type;
    // Swaps the picture inside the existing icon node, so its place, scale and visibility stay as
    // they were. When the sheet has no frame for the type, the icon keeps its former picture.
    auto show = [](engine::Sprite* icon, const std::string& frame) {
        engine::Sprite* picture = BattleFrames::spriteOfFrame(frame);
        if (picture->displayFrame()) icon->setDisplayFrame(picture->displayFrame());
    };
    show(m_pSpriteGrayIcon, BattleFrames::format("icon_ps_gray_%d.png", type));
    show(m_pSpriteNormalIcon, BattleFrames::format("icon_ps_normal_%d.png", type));
}

// Leaves the cooldown mask and the ring alone: becoming usable neither ends a sweep nor shows the
// ring, which playSpringing does.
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
        // Testing for the end first also keeps a zero total out of the division below: 0 of 0
        // counts as over and hides the mask. With 3 of 12 seconds the mask stands at 3 * 100 / 12
        // = 25.
        if (elapsed >= total) {
            m_pCDMask->setVisible(false);
        } else {
            m_pCDMask->setVisible(true);
            m_pCDMask->setPercentage(elapsed * 100 / total);
        }
    }
    // Runs on every call, also the one that ends the cooldown, so playSpringing has to come after
    // setCD for the ring to stay visible.
    m_pRing->setVisible(false);
}

void CircleButton::playSpringing() {
    // Scale and actions are reset first, so a pop started during another begins from 1.0 and not
    // from a half-grown icon. The five steps take 0.1 + 0.2 + 0.1 + 0.05 + 0.05 = 0.5 seconds and
    // end at 1.0 again.
    m_pSpriteNormalIcon->setScale(1.0f);
    m_pSpriteNormalIcon->stopAllActions();
    m_pSpriteNormalIcon->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.2f, 0.8f),
                                 engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.05f, 0.95f),
                                 engine::ScaleTo::create(0.05f, 1.0f), nullptr));
    m_pRing->setVisible(true);
}

// The sender is the inner touch widget, so it is ignored and the button passes itself; the
// controller can then read its tag and type.
void CircleButton::onFuncHandle(engine::Object*) {
    battleController()->handleBtn(this);
}

bool CircleButton::isNormal() const {
    return m_pSpriteNormalIcon->isVisible() && !m_pSpriteGrayIcon->isVisible();
}

bool CircleButton::isCoolingDown() const {
    return m_pCDMask && m_pCDMask->isVisible();
}

// Hiding the mask does not reset its percentage, so after a cooldown this still gives the last
// value set. Ask isCoolingDown to learn whether a sweep is showing.
float CircleButton::getCDPercentage() const {
    return m_pCDMask ? m_pCDMask->getPercentage() : 0;
}

bool CircleButton::isRingShown() const {
    return m_pRing->isVisible();
}
