#include "shop/BuyResource.h"

BuyResource::BuyResource() {
    // The framed panel size until the page's layout joins.
    setContentSize(engine::Size(800, 480));
}

void BuyResource::refresh(engine::Object*) {
    ++m_refreshes;
}
