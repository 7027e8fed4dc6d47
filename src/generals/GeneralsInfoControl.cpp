#include "generals/GeneralsInfoControl.h"

#include "engine/Log.h"
#include "ui/PopUpViewManager.h"

void GeneralsInfoControl::openPanel(eOpenPanelType type, int generalId, bool closeAll) {
    if (closeAll) Singleton<PopUpViewManager>::instance()->removeAllView();
    m_openedType = type;
    ++m_openRequests;
    engine::log("GeneralsInfoControl: generals' panel in layout %d for general %d", static_cast<int>(type),
                generalId);
}
