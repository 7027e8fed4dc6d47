/*
 * Makes a reward card whose equipment id list starts empty.
 */
#include "battle/rules/RewardModel.h"

#include "engine/Create.h"

RewardModel* RewardModel::create() {
    auto* model = engine::create<RewardModel>();
    model->m_pEquipIds = engine::Array::create();
    return model;
}
