// GeneralsInfoControl: opens the generals' panel in one of its layouts.
//
// So far the request itself: closing every panel first when asked, and the layout asked for, kept
// until the generals' panel joins this same class. Reached as GeneralsInfoControl::instance().
// Main thread only.
#pragma once

#include "core/base/Singleton.h"

enum eOpenPanelType {
    kOpenPanelInfo = 1,
    kOpenPanelSkill = 2,
    kOpenPanelInfoAndSkill = 3,
    kOpenPanelDetailAndSkill = 4,
};

class GeneralsInfoControl : public Singleton<GeneralsInfoControl> {
public:
    static GeneralsInfoControl* instance() { return Singleton<GeneralsInfoControl>::instance(); }

    void openPanel(eOpenPanelType type, int generalId, bool closeAll);
    // The layout of the last request (0 before any) and the number of requests.
    int getOpenedType() const { return m_openedType; }
    int getOpenRequests() const { return m_openRequests; }

private:
    int m_openedType = 0;
    int m_openRequests = 0;
};
