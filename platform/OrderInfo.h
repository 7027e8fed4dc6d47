// OrderInfo: the channel SDK's record of one order handed to its payment: texts empty until set, the
// unit price and the amount as numbers (never cut to a few digits of text), and the count.
#pragma once

#include <string>

namespace platform {

class OrderInfo {
public:
    void setGoodsID(const std::string& v) { m_goodsID = v; }
    void setGoodsName(const std::string& v) { m_goodsName = v; }
    void setGoodsDesc(const std::string& v) { m_goodsDesc = v; }
    void setCpOrderID(const std::string& v) { m_cpOrderID = v; }
    void setPrice(double v) { m_price = v; }
    void setCount(int v) { m_count = v; }
    void setAmount(double v) { m_amount = v; }
    void setCallbackUrl(const std::string& v) { m_callbackUrl = v; }
    void setExtrasParams(const std::string& v) { m_extrasParams = v; }

    const std::string& getGoodsID() const { return m_goodsID; }
    const std::string& getGoodsName() const { return m_goodsName; }
    const std::string& getGoodsDesc() const { return m_goodsDesc; }
    const std::string& getCpOrderID() const { return m_cpOrderID; }
    double getPrice() const { return m_price; }
    int getCount() const { return m_count; }
    double getAmount() const { return m_amount; }
    const std::string& getCallbackUrl() const { return m_callbackUrl; }
    const std::string& getExtrasParams() const { return m_extrasParams; }

private:
    std::string m_goodsID;
    std::string m_goodsName;
    std::string m_goodsDesc;
    std::string m_cpOrderID;
    double m_price = 0;
    int m_count = 0;
    double m_amount = 0;
    std::string m_callbackUrl;
    std::string m_extrasParams;
};

} // namespace platform
