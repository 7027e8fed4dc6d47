// TaLouEff: the shot of a defence tower: 7 straight arrows at every hurt army from 30 above the tower;
// the first landing delivers the hit (towers are not registered), the last ending removes the effect.
#pragma once

#include "battle/view/ArrowEffect.h"

class TaLouEff : public ArrowEffect {
public:
    TaLouEff();
    static TaLouEff* create();
    void play(AttackEffectParam* param);
    void buckleTower(engine::Node* arrow);
    void finishTower(engine::Node* arrow);

protected:
    int arrowsPerTarget() const override { return m_talouPerTarget; }
    engine::Point volleyOrigin() const override;
    engine::Point arrowStart() override { return volleyOrigin(); }
    void shoot(int sector, int angle, float d, const engine::Point& start, const engine::Point& landing,
               float delay) override;
    void landArrow(engine::Node* arrow) override { buckleTower(arrow); }
    void endArrow(engine::Node* arrow) override { finishTower(arrow); }

private:
    int m_talouPerTarget = 7;
};
