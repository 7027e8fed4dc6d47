// EmbattleView: the formation page of the formation window (view 103, the "embattle" tab).
//
// So far the page, its refresh (the tab's page callback), its close handler (the tab's close callback)
// and its data request, each counted until the formation joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class EmbattleView : public BaseView {
public:
    static constexpr int kViewId = 103;

    // The caller holds the one reference.
    explicit EmbattleView(long mode);

    long getMode() const { return m_mode; }
    void refresh(engine::Object* sender = nullptr);
    void closeEmbattleview();
    void requipGeneralData();
    int getRefreshCount() const { return m_refreshes; }
    int getCloseCount() const { return m_closes; }
    int getDataRequests() const { return m_dataRequests; }

private:
    long m_mode;
    int m_refreshes = 0;
    int m_closes = 0;
    int m_dataRequests = 0;
};
