// ShopPagesPort: the shops' pages for the shared prompt's resource purchase tabs (ui/ShopPort.h): the
// super shop's props (kind 3) and the resource purchase, each new with its one reference. Stateless.
#pragma once

#include "ui/ShopPort.h"

class ShopPagesPort final : public ShopPort {
public:
    bool makeResourcePurchasePages(Page& props, Page& resources) override;
};
