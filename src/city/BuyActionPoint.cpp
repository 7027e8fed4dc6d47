#include "city/BuyActionPoint.h"

#include "core/Global.h"
#include "engine/Create.h"

void BuyActionPoint::showPanel() {
    engine::Layer* popup = Singleton<Global>::instance()->getPopupLayer();
    if (!popup) return;
    if (BuyActionPoint* panel = engine::create<BuyActionPoint>(&BuyActionPoint::init))
        popup->addChild(panel, 0, kTag);
}
