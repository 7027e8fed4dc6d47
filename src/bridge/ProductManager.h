// ProductManager: the recharge products of the platform login reply.
//
// So far the list rebuilt from "RechargeConfig" and the look-up by index; the other look-ups join this
// same class. Reached as Singleton<ProductManager>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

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

private:
    engine::RefPtr<engine::Array> m_pProductModels;
};
