// ProductPort: what player state asks of the platform bridge's recharge products: a product's price.
// Answered by ProductManagerPort (bridge/), installed by installGameHooks. The default (no products):
// no product has a price. Main thread only.
#pragma once

#include <optional>

class ProductPort {
public:
    class Default;

    // The price of the recharge product with that index, none without such a product.
    virtual std::optional<float> getProductPrice(int index) = 0;

protected:
    ~ProductPort() = default;
};

class ProductPort::Default : public ProductPort {
public:
    std::optional<float> getProductPrice(int) override { return std::nullopt; }
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installProductPort(ProductPort* port);
ProductPort& productPort();
bool productPortInstalled();
