#include "core/model/RepoGoodsModel.h"

#include "engine/Create.h"
#include "net/base/ReplyNumber.h"

RepoGoodsModel* RepoGoodsModel::create() {
    return engine::create<RepoGoodsModel>();
}

RepoGoodsModel* RepoGoodsModel::create(const engine::Dictionary* info) {
    return engine::create<RepoGoodsModel>(&RepoGoodsModel::initInfo, info);
}

// A 16005 sale record: the sale id goes back to the server on a buy-back, so it is read in its range,
// never wrapped onto another sale.
void RepoGoodsModel::initInfo(const engine::Dictionary* info) {
    using R = ReplyNumber;
    m_saleId = R::intOf(info, "SaleId", R::kId);
    m_goodsType = R::intOf(info, "GoodsType", R::kId);
    m_goodsId = R::intOf(info, "GoodsId", R::kId);
    m_goodsNum = R::intOf(info, "GoodsNum", R::kCount);
    m_equipType = R::intOf(info, "EquipType", R::kId);
}
