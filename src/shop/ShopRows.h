// The goods rows a shop page and its cards show: by the page's kind (3 the goods, 4 the lottery draws,
// 5 the mystery stock, as SuperShop and SuperGridCell name them) and the index from 0. Main thread only.
#pragma once

class SellPropEquipcfg;

// The row at index of that kind's table; null for another kind or an index with no row.
SellPropEquipcfg* shopRowOf(int kind, int index);
