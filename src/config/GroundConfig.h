// GroundConfig: one training ground level: experience, cost and count of a training.
#pragma once

#include "engine/Dictionary.h"

class GroundConfig : public engine::Object {
public:
    GroundConfig() = default;
    explicit GroundConfig(const engine::Dictionary* row);

    int getTrainExp() const { return m_trainExp; }
    void setTrainExp(int v) { m_trainExp = v; }
    float getTrainCost() const { return m_trainCost; }
    void setTrainCost(float v) { m_trainCost = v; }
    int getTrainNum() const { return m_trainNum; }
    void setTrainNum(int v) { m_trainNum = v; }

private:
    int m_trainExp = 0;
    float m_trainCost = 0;
    int m_trainNum = 0;
};
