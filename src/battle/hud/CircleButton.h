// CircleButton: the round lord-skill button of the battle HUD, driven by its lord skill: the skill's
// picture by type, ready or disabled, the cooldown sweep, and a springing pop with the selection ring
// when the skill becomes usable. A tap goes to the battle controller as the button (tag 1001 + n).
// Layout "battle/circle_btn.ccbi": tag 1 the normal picture, 2 the grey one, 3 the name label; an
// invisible touch area of "bg_player_skill.png" at priority -25. The bottom fight bar places it.
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
} // namespace engine
class XCustomButton;

class CircleButton : public engine::Layer {
public:
    static CircleButton* create();
    bool init() override;

    // The skill's pictures: "icon_ps_normal_%d.png" and "icon_ps_gray_%d.png" of type.
    void initWithType(int type);
    // Usable: the normal picture and the white mask.
    void transToNormal();
    // Too little power: the grey picture; the white mask and the ring hide.
    void transToDisable();
    // The cooldown mask at elapsed of total, hidden once elapsed reaches total; the ring hides.
    void setCD(float elapsed, float total);
    void playSpringing();
    void onFuncHandle(engine::Object* sender);

    int getType() const { return m_type; }
    bool isNormal() const;
    bool isCoolingDown() const;
    float getCDPercentage() const;
    bool isRingShown() const;
    XCustomButton* getTouchArea() const { return m_pTouch; }

private:
    engine::Sprite* m_pSpriteNormalIcon = nullptr;
    engine::Sprite* m_pSpriteGrayIcon = nullptr;
    engine::Sprite* m_pRing = nullptr;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::ProgressTimer* m_pCDMask = nullptr;
    engine::ProgressTimer* m_pWhiteMask = nullptr;
    int m_type = 0;
    XCustomButton* m_pTouch = nullptr;
};
