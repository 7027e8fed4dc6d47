#include "battle/rules/RewardModel.h"

RewardModel* RewardModel::create() {
    auto* model = new RewardModel();
    model->m_pEquipIds = engine::Array::create();
    model->autorelease();
    return model;
}
