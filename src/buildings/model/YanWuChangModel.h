// YanWuChangModel: the record of the training ground: the experience speed of a training and how
// many generals can train at once.
#pragma once

#include "core/model/BuildingModel.h"

class YanWuChangModel : public BuildingModel {
public:
    YanWuChangModel() = default;
    explicit YanWuChangModel(engine::Dictionary* info) : BuildingModel(info) {}

    int getExpSpeed() const { return m_expSpeed; }
    void setExpSpeed(int speed) { m_expSpeed = speed; }
    int getTrainGeneralSum() const { return m_trainGeneralSum; }
    void setTrainGeneralSum(int sum) { m_trainGeneralSum = sum; }

private:
    int m_expSpeed = 0;
    int m_trainGeneralSum = 0;
};
