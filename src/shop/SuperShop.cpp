#include "shop/SuperShop.h"

SuperShop::SuperShop(int kind) : m_kind(kind) {}

void SuperShop::refresh(engine::Object*) {
    ++m_refreshes;
}
