// BuyResource: the resource purchase panel (copper and JCoin for gold).
//
// So far the panel and its reload, which the tab panel calls when its page is shown; the offers and
// buying join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class BuyResource : public BaseView {
public:
    // The caller holds the one reference.
    BuyResource();

    // Reloads the page (the tab panel's refresh callback); counted until the offers join.
    void refresh(engine::Object* sender = nullptr);
    int getRefreshCount() const { return m_refreshes; }

private:
    int m_refreshes = 0;
};
