// SuperShop: the super shop panel of one kind (3: the props page of the resource purchase tabs).
//
// So far the panel and its reload, which the tab panel calls when its page is shown; the goods list and
// buying join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class SuperShop : public BaseView {
public:
    // The caller holds the one reference.
    explicit SuperShop(int kind);

    int getKind() const { return m_kind; }
    // Reloads the page (the tab panel's refresh callback); counted until the goods list joins.
    void refresh(engine::Object* sender = nullptr);
    int getRefreshCount() const { return m_refreshes; }

private:
    int m_kind;
    int m_refreshes = 0;
};
