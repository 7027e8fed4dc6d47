// PanelID: what outlives every activities hub, one record for the process (g_PanelID): the activity view
// last opened from the hub, the hub's "UseCode" (0: the player may still enter an invitation code; any
// other value, 1 once a code was accepted, leaves the code entry out of the invitation tabs) and the
// presses on the hub's icons. Main thread only.
#pragma once

struct PanelID {
    int m_viewId = 0;
    int m_useCode = -1;
    int m_touchCount = 0;
};
extern PanelID g_PanelID;
