#include "shop/SuperShop.h"

SuperShop::SuperShop(int kind) : m_kind(kind) {
    // The framed panel size until the page's layout joins.
    setContentSize(engine::Size(800, 480));
}

void SuperShop::refresh(engine::Object*) {
    ++m_refreshes;
}
