// LimitTimeWarView: the pacification (limited-time war) panel.
//
// So far the panel the city's pacification icon opens (view 100005) and its refresh, which counts
// the refreshes asked for; the war's stages, ranking and battle entry join this same class. Main
// thread only.
#pragma once

#include "ui/BaseView.h"

class LimitTimeWarView : public BaseView {
public:
    static constexpr int kViewId = 100005;

    static LimitTimeWarView* create();
    bool init() override;
    void updateView() { ++m_updates; }
    int getUpdates() const { return m_updates; }

private:
    int m_updates = 0;
};
