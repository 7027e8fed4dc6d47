/*
 * Creates a zeroed item record through the engine's creation helper.
 */
#include "gems/model/GoodsModel.h"

#include "engine/Create.h"

GoodsModel* GoodsModel::creat() {
    return engine::create<GoodsModel>();
}
