#include "shop/BuyResource.h"

BuyResource::BuyResource() = default;

void BuyResource::refresh(engine::Object*) {
    ++m_refreshes;
}
