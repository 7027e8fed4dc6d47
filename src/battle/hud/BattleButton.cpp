/*
 * Runs a skill button as a small state machine over stacked pictures, a cooldown mask and an
 * invisible touch widget. initWithFeature creates the parts, and after that setState alone decides
 * which of them show and whether touches count. startCooling enters the cooldown and schedules
 * onCoolTick, which counts the seconds down and returns the button to normal. Code that changes
 * the state should go through setState, since it also stops the tick and clears the text.
 */
#include "battle/hud/BattleButton.h"

#include "battle/rules/BattleControllerEx.h"
#include "battle/view/BattleFrames.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "widgets/XCustomButton.h"

#include <cstdio>

namespace {
constexpr int kTouchPriority = -25;
constexpr const char* kSheet = "battleUI.plist";

struct FeaturePictures {
    const char* normal;
    const char* grey;
    const char* cooling;
};
// Snow and ice leaves the switch and shares the return below it, so a value without a case of its
// own gets those pictures too.
FeaturePictures picturesOf(BattleButtonFeatureE feature) {
    switch (feature) {
    case kFeatureBurningTheCamps:
        return {"BurningTheCampsNormal.png", "BurningTheCampsGrey.png", "BurningTheCampCooling.png"};
    case kFeatureBackCity:
        return {"backCity.png", "CircleBoxByBlue.png", "CircleBoxByBlue.png"};
    case kFeatureSnowAndIce:
        break;
    }
    return {"SnowAndIceNormal.png", "SnowAndIceGrey.png", "SnowAndIceCooling.png"};
}

void show(engine::Sprite* sprite, const char* frame) {
    if (!sprite) return;
    showFrame(sprite, frame);
}
} // namespace

BattleButton* BattleButton::create(int feature) {
    return engine::create<BattleButton>(&BattleButton::initWithFeature, feature);
}

bool BattleButton::initWithFeature(int feature) {
    if (!engine::Layer::init()) return false;
    // The number is checked before the cast, so m_feature holds one of the three named values.
    if (feature != kFeatureSnowAndIce && feature != kFeatureBurningTheCamps && feature != kFeatureBackCity)
        return false;
    m_feature = static_cast<BattleButtonFeatureE>(feature);
    BattleFrames::loadSheet(Singleton<PathManager>::instance()->getPListFilePath(kSheet));
    buildLayout(this, {"BattleButton",
                       "BattleButton.ccbi",
                       {label(m_pLabelContent, "1"), node(m_pSpriteNormal, "2"), node(m_pSpriteGray, "3"),
                        node(m_pSpriteHighlight, "4"), node(m_pNodeBtn, "5")},
                       PanelLayout::Load::Plain,
                       PanelLayout::Attach::Fit});
    // A picture missing from the layout is replaced by an empty sprite. From here on the three
    // pointers are set, and setState uses them without a check.
    for (engine::Sprite** picture : {&m_pSpriteNormal, &m_pSpriteGray, &m_pSpriteHighlight}) {
        if (*picture) continue;
        *picture = engine::Sprite::create();
        addChild(*picture);
    }
    const FeaturePictures pictures = picturesOf(m_feature);
    show(m_pSpriteNormal, pictures.normal);
    show(m_pSpriteGray, pictures.grey);
    // The highlight uses the normal picture as well; in the selected state it shows together with
    // the normal sprite.
    show(m_pSpriteHighlight, pictures.normal);
    m_pMask = engine::ProgressTimer::create(BattleFrames::spriteOfFrame(pictures.cooling));
    if (m_pMask) {
        m_pMask->setPosition(m_pSpriteNormal->getPosition());
        m_pMask->setVisible(false);
        // Order 1 puts the mask above the pictures that were added at the default order.
        addChild(m_pMask, 1);
    }
    m_pTouch = XCustomButton::create(this, callfuncO_selector(BattleButton::onTouch),
                                     "BurningTheCampsNormal.png", "BurningTheCampsNormal.png",
                                     "BurningTheCampsNormal.png", kSheet, kTouchPriority);
    if (m_pTouch) {
        // Over the menu priority of grade 1, as the widget takes it, so the HUD comes before the map.
        m_pTouch->setButtonPriority(kTouchPriority, true);
        // The widget itself is never drawn; it only supplies the touch area, while the sprites
        // show the button. The hidden hit area is what lets it take touches while invisible.
        m_pTouch->setVisible(false);
        m_pTouch->setHiddenHitArea(true);
        (m_pNodeBtn ? m_pNodeBtn : static_cast<engine::Node*>(this))->addChild(m_pTouch);
    }
    // This comes last because it sets the visibility of the pictures and the mask and enables the
    // touch widget.
    setState(kButtonNormal);
    return true;
}

void BattleButton::setState(BattleButtonStateE state) {
    m_state = state;
    m_pSpriteNormal->setVisible(state == kButtonNormal || state == kButtonSelected);
    m_pSpriteGray->setVisible(state == kButtonDisabled || state == kButtonCooling);
    m_pSpriteHighlight->setVisible(state == kButtonSelected);
    if (m_pMask) m_pMask->setVisible(state == kButtonCooling);
    if (m_pTouch) m_pTouch->setEnabled(state == kButtonNormal || state == kButtonSelected);
    // Any state other than cooling ends the countdown, so disabling the button in mid-cooldown
    // also stops the tick and removes the time.
    if (state != kButtonCooling) {
        unschedule(schedule_selector(BattleButton::onCoolTick));
        if (m_pLabelContent) m_pLabelContent->setString("");
    }
}

// A total of 0 or less means no cooldown and goes straight to normal. Otherwise the full time is
// shown at once, and the first tick follows a second later.
void BattleButton::startCooling(int total) {
    m_total = total > 0 ? total : 0;
    m_remaining = m_total;
    if (m_total == 0) return setState(kButtonNormal);
    setState(kButtonCooling);
    showCooling();
    schedule(schedule_selector(BattleButton::onCoolTick), 1.0f);
}

// With a total of 3 the ticks show 2 and then 1, and the third one brings the button back to
// normal.
void BattleButton::onCoolTick(float) {
    if (--m_remaining <= 0) {
        m_remaining = 0;
        setState(kButtonNormal);
        return;
    }
    showCooling();
}

void BattleButton::showCooling() {
    if (m_pLabelContent) m_pLabelContent->setString(clockOf(m_remaining).c_str());
    // The total is checked because it is the divisor. With 45 of 60 seconds left the mask stands
    // at 100 - 75 = 25 percent.
    if (m_pMask && m_total > 0)
        m_pMask->setPercentage(100.0f -
                               static_cast<float>(m_remaining) * 100.0f / static_cast<float>(m_total));
}

float BattleButton::getMaskPercentage() const {
    return m_pMask ? m_pMask->getPercentage() : 0;
}

// 3725 seconds give 01:02:05. The hours are not wrapped at 24 or cut to two digits, so 360000
// seconds give 100:00:00.
std::string BattleButton::clockOf(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

void BattleButton::onTouch(engine::Object*) {
    battleController()->handleBtn(this);
}
