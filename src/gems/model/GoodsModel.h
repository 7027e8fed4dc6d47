// GoodsModel: a plain item record: goods id and count (unsigned 32-bit), goods type, goods class and
// strengthen count (16-bit: the setters keep the low 16 bits). Every field starts at 0.
#pragma once

#include "engine/Object.h"

#include <cstdint>

class GoodsModel : public engine::Object {
public:
    static GoodsModel* creat();

    uint32_t getGoodsId() const { return m_goodsId; }
    void setGoodsId(uint32_t id) { m_goodsId = id; }
    uint32_t getGoodsSum() const { return m_goodsSum; }
    void setGoodsSum(uint32_t n) { m_goodsSum = n; }
    int16_t getGoodsType() const { return m_goodsType; }
    void setGoodsType(int type) { m_goodsType = static_cast<int16_t>(type); }
    int16_t getGoodsClass() const { return m_goodsClass; }
    void setGoodsClass(int goodsClass) { m_goodsClass = static_cast<int16_t>(goodsClass); }
    int16_t getStrengthenSum() const { return m_strengthenSum; }
    void setStrengthenSum(int n) { m_strengthenSum = static_cast<int16_t>(n); }

private:
    uint32_t m_goodsId = 0;
    uint32_t m_goodsSum = 0;
    int16_t m_goodsType = 0;
    int16_t m_goodsClass = 0;
    int16_t m_strengthenSum = 0;
};
