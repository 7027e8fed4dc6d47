#include "bridge/ProductManager.h"

#include "bridge/ProductModel.h"
#include "core/base/StringUtils.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

ProductManager::ProductManager()
    : m_pProductModels(engine::RefPtr<engine::Array>::adopt(new engine::Array())) {}

ProductManager::~ProductManager() = default;

void ProductManager::setProductModels(engine::Array* products) {
    if (products == m_pProductModels.get()) return;
    m_pProductModels = products;
}

void ProductManager::getProductInfFromServer(engine::Dictionary* body) {
    if (!m_pProductModels) m_pProductModels = engine::RefPtr<engine::Array>::adopt(new engine::Array());
    m_pProductModels->removeAllObjects();
    auto* rows = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("RechargeConfig")) : nullptr;
    if (!rows) return;
    for (engine::DictElement* e : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(e->getObject());
        ProductModel* product = ProductModel::create();
        if (!product) continue;
        const engine::String key(e->getStrKey());
        const int index = rows->keyKind() == engine::Dictionary::KeyKind::Int
                              ? ReplyNumber::saturated(e->getIntKey())
                              : ReplyNumber::intOf(&key);
        product->setIndex(index);
        product->setGoldNum(ReplyNumber::intOf(row, "Coin"));
        product->setPresentNum(ReplyNumber::intOf(row, "SendCoin"));
        product->setProductId(row ? row->valueForKey("ProductId")->getString() : std::string());
        product->setPrice(row ? row->valueForKey("Cash")->floatValue() : 0);
        product->setProductName(row ? row->valueForKey("ProductName")->getString() : std::string());
        m_pProductModels->addObject(product);
    }
}

ProductModel* ProductManager::getProductModelByIndex(int index) const {
    if (!m_pProductModels) return nullptr;
    for (engine::Object* o : *m_pProductModels) {
        auto* product = dynamic_cast<ProductModel*>(o);
        if (product && product->getIndex() == index) return product;
    }
    return nullptr;
}

std::string ProductManager::getProductId(int index, int) const {
    ProductModel* product = getProductModelByIndex(index);
    return product ? product->getProductId() : std::string();
}

std::string ProductManager::getPriceByIndex(int index) const {
    ProductModel* product = getProductModelByIndex(index);
    return product ? StringUtils::floatToString(product->getPrice()) : "0";
}

float ProductManager::getMoneyByIndex(int index) const {
    ProductModel* product = getProductModelByIndex(index);
    return product ? product->getPrice() : 0;
}

int ProductManager::getMaxMoneyIndex() const {
    if (!m_pProductModels || m_pProductModels->count() == 0) return -1;
    const int n = static_cast<int>(m_pProductModels->count());
    int best = n - 1;
    auto price = [this](int i) {
        auto* p = dynamic_cast<ProductModel*>(m_pProductModels->objectAtIndex(static_cast<unsigned int>(i)));
        return p ? p->getPrice() : 0.0f;
    };
    for (int i = n - 2; i >= 0; --i)
        if (price(i) > price(best)) best = i;
    return best;
}

float ProductManager::getMaxMoney() const {
    const int best = getMaxMoneyIndex();
    if (best < 0) return 0;
    auto* p = dynamic_cast<ProductModel*>(m_pProductModels->objectAtIndex(static_cast<unsigned int>(best)));
    return p ? p->getPrice() : 0;
}
