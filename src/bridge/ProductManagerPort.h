// ProductManagerPort: a recharge product's price for player state (core/ProductPort.h), from the
// current ProductManager. Stateless.
#pragma once

#include "core/ProductPort.h"

class ProductManagerPort final : public ProductPort {
public:
    std::optional<float> getProductPrice(int index) override;
};
