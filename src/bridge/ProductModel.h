// ProductModel: one recharge product of the platform login reply ("RechargeConfig" row).
#pragma once

#include "engine/Node.h"

#include <string>

class ProductModel : public engine::Node {
public:
    static ProductModel* create();

    virtual std::string getProductId() const { return m_productId; }
    virtual void setProductId(const std::string& id) { m_productId = id; }
    virtual std::string getProductName() const { return m_productName; }
    virtual void setProductName(const std::string& name) { m_productName = name; }
    virtual float getPrice() const { return m_price; }
    virtual void setPrice(float price) { m_price = price; }
    virtual int getGoldNum() const { return m_goldNum; }
    virtual void setGoldNum(int n) { m_goldNum = n; }
    virtual int getPresentNum() const { return m_presentNum; }
    virtual void setPresentNum(int n) { m_presentNum = n; }
    virtual int getIndex() const { return m_index; }
    virtual void setIndex(int index) { m_index = index; }

private:
    std::string m_productId = "123456789";
    std::string m_productName = "黄金大礼包";
    float m_price = 0;
    int m_goldNum = 0;
    int m_presentNum = 0;
    int m_index = 0;
};
