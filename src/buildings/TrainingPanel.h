// TrainingPanel: the general training panel (view 170).
//
// So far the panel with the building and general it was opened for and its refresh, which records the
// general asked for; the training itself joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class TrainingPanel : public BaseView {
public:
    static constexpr int kViewId = 170;

    static TrainingPanel* create(long buildingId, long generalId);
    using BaseView::init;
    bool init(long buildingId, long generalId);
    void ShowfreshInfo(int generalId);

    long getBuildingId() const { return m_buildingId; }
    long getGeneralId() const { return m_generalId; }
    int getRefreshes() const { return m_refreshes; }

private:
    long m_buildingId = 0;
    long m_generalId = 0;
    int m_refreshes = 0;
};
