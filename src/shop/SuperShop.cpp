#include "shop/SuperShop.h"

SuperShop::SuperShop(int kind) : m_kind(kind) {}

void SuperShop::refresh() {
    ++m_refreshes;
}
