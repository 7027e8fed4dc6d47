/*
 * Creates an inventory record whose goods id, goods type and type are set by a setup callback.
 */
#include "inventory/model/BackPackModel.h"

#include "engine/Create.h"

BackPackModel* BackPackModel::create(int goodsId, int goodsType, int equipType) {
    return engine::create<BackPackModel>([&](BackPackModel* model) {
        model->m_goodsId = goodsId;
        model->m_goodsType = goodsType;
        model->m_equipType = equipType;
    });
}
