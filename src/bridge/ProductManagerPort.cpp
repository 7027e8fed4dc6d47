#include "bridge/ProductManagerPort.h"

#include "bridge/ProductManager.h"
#include "bridge/ProductModel.h"

std::optional<float> ProductManagerPort::getProductPrice(int index) {
    ProductModel* product = Singleton<ProductManager>::instance()->getProductModelByIndex(index);
    if (!product) return std::nullopt;
    return product->getPrice();
}
