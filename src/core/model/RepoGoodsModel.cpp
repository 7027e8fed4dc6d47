#include "core/model/RepoGoodsModel.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

RepoGoodsModel* RepoGoodsModel::create() {
    return engine::create<RepoGoodsModel>();
}

RepoGoodsModel* RepoGoodsModel::create(const engine::Dictionary* info) {
    return engine::create<RepoGoodsModel>(&RepoGoodsModel::initInfo, info);
}

void RepoGoodsModel::initInfo(const engine::Dictionary* info) {
    TableRow r(info);
    m_saleId = r.integer("SaleId");
    m_goodsType = r.integer("GoodsType");
    m_goodsId = r.integer("GoodsId");
    m_goodsNum = r.integer("GoodsNum");
    m_equipType = r.integer("EquipType");
}
