// ProductManager: the recharge products of the platform login reply.
//
// The list is rebuilt from "RechargeConfig" by every platform login; look-ups by the products' own index
// (shop position + 1) find the first match, and an index past the list finds none: "" for the id, "0"
// for the price text, 0 for the price. Reached as Singleton<ProductManager>::instance(). Main thread.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class ProductModel;

class ProductManager : public Singleton<ProductManager> {
public:
    ProductManager();
    virtual ~ProductManager();

    virtual engine::Array* getProductModels() const { return m_pProductModels.get(); }
    virtual void setProductModels(engine::Array* products);

    // Replaces the list with the rows of body["RechargeConfig"], in the reply's order.
    void getProductInfFromServer(engine::Dictionary* body);
    // The first product whose index is index, or null.
    ProductModel* getProductModelByIndex(int index) const;
    // The second argument is unused.
    std::string getProductId(int index, int) const;
    std::string getPriceByIndex(int index) const;
    float getMoneyByIndex(int index) const;
    // The highest price; the latest of equal ones wins. 0 on an empty list.
    float getMaxMoney() const;
    // The 0-based list position of that product; -1 on an empty list.
    int getMaxMoneyIndex() const;

private:
    engine::RefPtr<engine::Array> m_pProductModels;
};
