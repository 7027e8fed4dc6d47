// RepoGoodsModel: one entry of the blacksmith shop's list: a catalogue entry (sale id 0, goods type 1,
// goods id the equipment type) or a good the player sold and can buy back ("SaleId", "GoodsType",
// "GoodsId", "GoodsNum", "EquipType" of the 16005 reply, integers; a missing key reads 0). Main thread.
#pragma once

#include "engine/Dictionary.h"

class RepoGoodsModel : public engine::Object {
public:
    static RepoGoodsModel* create();
    static RepoGoodsModel* create(const engine::Dictionary* info);

    int getSaleId() const { return m_saleId; }
    void setSaleId(int v) { m_saleId = v; }
    int getGoodsType() const { return m_goodsType; }
    void setGoodsType(int v) { m_goodsType = v; }
    int getGoodsId() const { return m_goodsId; }
    void setGoodsId(int v) { m_goodsId = v; }
    int getGoodsNum() const { return m_goodsNum; }
    void setGoodsNum(int v) { m_goodsNum = v; }
    int getEquipType() const { return m_equipType; }
    void setEquipType(int v) { m_equipType = v; }

private:
    void initInfo(const engine::Dictionary* info);

    int m_saleId = 0;
    int m_goodsType = 0;
    int m_goodsId = 0;
    int m_goodsNum = 0;
    int m_equipType = 0;
};
