/*
 * Picks the goods table by page kind and turns the zero-based index into the table's one-based
 * position: index 0 asks for 1.
 */
#include "shop/ShopRows.h"

#include "config/GoodsConfig.h"

SellPropEquipcfg* shopRowOf(int kind, int index) {
    GoodsConfig* goods = ::goods();
    switch (kind) {
    case 3:
        return goods->getPropEquipcfgByType(index + 1);
    case 4:
        return goods->getLotteryByType(index + 1);
    case 5:
        return goods->getmysteriousByPosid(index + 1);
    default:
        return nullptr;
    }
}
