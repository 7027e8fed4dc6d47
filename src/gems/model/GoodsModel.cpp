#include "gems/model/GoodsModel.h"

GoodsModel* GoodsModel::creat() {
    auto* goods = new GoodsModel();
    goods->autorelease();
    return goods;
}
