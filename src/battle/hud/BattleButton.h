// BattleButton: the older round skill button of the battle HUD, which no battle creates today: a
// feature (1 snow and ice, 2 burning the camps, 3 back to the city) with its normal, grey and
// highlight pictures, the states normal, selected, disabled and cooldown; the cooldown shows the time
// left as hh:mm:ss and a mask at 100 - left x 100 / total percent, counted down once a second. A tap
// goes to the battle controller as the button.
// Layout "BattleButton.ccbi": tag 1 the text, 2 the normal, 3 the grey and 4 the highlight picture, 5
// the touch area's node; the touch area is "BurningTheCampsNormal.png" of "battleUI.plist".
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
} // namespace engine
class XCustomButton;

enum BattleButtonFeatureE { kFeatureSnowAndIce = 1, kFeatureBurningTheCamps = 2, kFeatureBackCity = 3 };
enum BattleButtonStateE { kButtonNormal, kButtonSelected, kButtonDisabled, kButtonCooling };

class BattleButton : public engine::Layer {
public:
    // Null for a feature outside 1 to 3.
    static BattleButton* create(int feature);
    bool initWithFeature(int feature);

    void setState(BattleButtonStateE state);
    // The cooldown of total seconds starts now.
    void startCooling(int total);
    void onCoolTick(float dt);
    void onTouch(engine::Object* sender);
    // "%02d:%02d:%02d" of seconds (negative as 0).
    static std::string clockOf(int seconds);

    BattleButtonStateE getState() const { return m_state; }
    int getRemaining() const { return m_remaining; }
    float getMaskPercentage() const;
    engine::LabelTTF* getContent() const { return m_pLabelContent; }
    engine::Sprite* getNormal() const { return m_pSpriteNormal; }
    engine::Sprite* getGray() const { return m_pSpriteGray; }
    engine::Sprite* getHighlight() const { return m_pSpriteHighlight; }

private:
    void showCooling();

    engine::LabelTTF* m_pLabelContent = nullptr;
    engine::Sprite* m_pSpriteNormal = nullptr;
    engine::Sprite* m_pSpriteGray = nullptr;
    engine::Sprite* m_pSpriteHighlight = nullptr;
    engine::Node* m_pNodeBtn = nullptr;
    engine::ProgressTimer* m_pMask = nullptr;
    XCustomButton* m_pTouch = nullptr;
    BattleButtonFeatureE m_feature = kFeatureSnowAndIce;
    BattleButtonStateE m_state = kButtonNormal;
    int m_total = 0;
    int m_remaining = 0;
};
