// The protection items of the bag and the shop: each adds its time to the player's protection end.
#pragma once

// The seconds of protection an item gives (901 two hours, 902 four, 903 eight); 0 for any other goods.
inline int protectionSecondsOf(int goodsId) {
    switch (goodsId) {
    case 901:
        return 7200;
    case 902:
        return 14400;
    case 903:
        return 28800;
    default:
        return 0;
    }
}
