// DefeatedGeneral: the defeated-players page of the vassal window (view 156), beside MyVassal.
//
// So far the page of its building and its reload, which the tab window calls when the page is shown;
// the list of defeated players joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class DefeatedGeneral : public BaseView {
public:
    // The caller holds the one reference.
    explicit DefeatedGeneral(int buildingId);
    int getBuildingId() const { return m_buildingId; }
    // Reloads the page (the tab window's callback); counted until the list joins.
    void refresh(engine::Object* sender = nullptr);
    int getRefreshCount() const { return m_refreshes; }

private:
    int m_buildingId;
    int m_refreshes = 0;
};
