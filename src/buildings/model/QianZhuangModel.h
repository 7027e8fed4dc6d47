// QianZhuangModel: the record of the copper bank (type 4): the capacity held for it (0 until set).
#pragma once

#include "core/model/BuildingModel.h"

class QianZhuangModel : public BuildingModel {
public:
    QianZhuangModel() = default;
    explicit QianZhuangModel(engine::Dictionary* info) : BuildingModel(info) {}

    int getCapacity() const { return m_capacity; }
    void setCapacity(int capacity) { m_capacity = capacity; }

private:
    int m_capacity = 0;
};
