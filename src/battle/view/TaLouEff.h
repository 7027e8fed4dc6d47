// TaLouEff: the shot of a defence tower: 7 straight arrows at every hurt army from 30 above the tower;
// the first landing delivers the hit (towers are not registered), the last ending removes the effect.
#pragma once

#include "battle/view/ArrowEffect.h"

class TaLouEff : public ArrowEffect {
public:
    TaLouEff();
    static TaLouEff* create();
    void play(AttackEffectParam* param);
    // Every arrow of a tower flies straight: no fade before the flight, it shows from 0.05 s in.
    void playArrow1(const engine::Point& start, const engine::Point& end, float rotation, float delay);
    void buckleBlood(engine::Node* arrow);
    void finishPlay(engine::Node* arrow);
    // The tower's own curves, which no shot flies today: through a control point in 0.5 s, turning to
    // the middle and the end rotation in 0.3 s each; along the arc settings in 0.5 s, turning over the
    // whole flight with the straight flight's scale pulse. Both land and end as the tower's arrows do.
    static constexpr float kCurveTime = 0.5f;
    void playArrow(const engine::Point& start, const engine::Point& control, const engine::Point& end,
                   float startRotation, float midRotation, float endRotation, float delay);
    void playArrow(const engine::Point& start, const engine::Point& end, float startRotation,
                   float endRotation, float delay);

protected:
    engine::Point volleyOrigin() const override;
    engine::Point arrowStart() override { return volleyOrigin(); }
    void shoot(int sector, int angle, float d, const engine::Point& start, const engine::Point& landing,
               float delay) override;
    void landArrow(engine::Node* arrow) override { buckleBlood(arrow); }
    void endArrow(engine::Node* arrow) override { finishPlay(arrow); }

private:
    int m_talouPerTarget = 7;
};
