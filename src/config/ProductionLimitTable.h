// ProductionLimitTable: limits per level for six building kinds, "ProductionLimitTable.plist" directly
// under the resource root, read at construction in file order.
#pragma once

#include "config/tagLIMITITEM.h"
#include "core/base/Singleton.h"

#include <vector>

class ProductionLimitTable : public Singleton<ProductionLimitTable> {
public:
    ProductionLimitTable();
    void loadDataFromTable();
    // "bingying" of the first row of that level; 0 when none.
    int getBarracksLimitByLevel(int level);

private:
    std::vector<tagLIMITITEM> m_list;
};
