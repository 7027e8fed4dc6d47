#include "bridge/ProductModel.h"

ProductModel* ProductModel::create() {
    auto* product = new ProductModel();
    if (!product->init()) {
        delete product;
        return nullptr;
    }
    product->autorelease();
    return product;
}
