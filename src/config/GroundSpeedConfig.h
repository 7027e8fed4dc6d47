// GroundSpeedConfig: the price per second of speeding up a training, for one 60-second band.
#pragma once

#include "engine/Dictionary.h"

class GroundSpeedConfig : public engine::Object {
public:
    GroundSpeedConfig() = default;
    explicit GroundSpeedConfig(const engine::Dictionary* row);

    double getSpeedCost() const { return m_speedCost; }
    void setSpeedCost(double v) { m_speedCost = v; }

private:
    double m_speedCost = 0;
};
