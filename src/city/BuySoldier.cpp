#include "city/BuySoldier.h"

#include "core/Global.h"
#include "engine/Create.h"

void BuySoldier::showPanel() {
    engine::Layer* popup = Singleton<Global>::instance()->getPopupLayer();
    if (!popup) return;
    if (BuySoldier* panel = engine::create<BuySoldier>(&BuySoldier::init)) popup->addChild(panel, 0, kTag);
}
