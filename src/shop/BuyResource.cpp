#include "shop/BuyResource.h"

BuyResource::BuyResource() = default;

void BuyResource::refresh() {
    ++m_refreshes;
}
