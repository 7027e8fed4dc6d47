// TowerEff: the volley of the arrow-tower machine (soldier class 4, soldier type 105): the arrows of
// ArrowEffect from 70 above the machine, with the machine's own sectors, arcs and flight times.
#pragma once

#include "battle/view/ArrowEffect.h"

class TowerEff : public ArrowEffect {
public:
    TowerEff();
    static TowerEff* create();

protected:
    void resetArc() override {
        m_arcHeight = 250;
        m_arcRatio = 0.5f;
    }
    engine::Point volleyOrigin() const override;
    engine::Point arrowStart() override { return volleyOrigin(); }
    int sectorOf(int angle) const override;
    void shoot(int sector, int angle, float d, const engine::Point& start, const engine::Point& landing,
               float delay) override;
    int pictureNumber(bool) const override { return m_power >= 3 ? 2 : m_power; }
    float straightTime() const override { return 0.3f; }
};
