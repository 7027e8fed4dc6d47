#include "bridge/ProductModel.h"

#include "engine/Create.h"

ProductModel* ProductModel::create() {
    return engine::create<ProductModel>(&ProductModel::init);
}
