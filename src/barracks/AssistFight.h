// AssistFight: the assist-general page of the formation window (the "assistfight" tab).
//
// So far the page and its refresh (the tab's page callback), counted until the assist generals join
// this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class AssistFight : public BaseView {
public:
    // The caller holds the one reference.
    explicit AssistFight(int mode);

    int getMode() const { return m_mode; }
    void refresh(engine::Object* sender = nullptr);
    int getRefreshCount() const { return m_refreshes; }

private:
    int m_mode;
    int m_refreshes = 0;
};
