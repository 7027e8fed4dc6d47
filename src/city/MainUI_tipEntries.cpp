// The task icon's and the treasure box's entries as the feature tip reaches them; each request is
// counted and logged until the task panel and the treasure box join the interface.
#include "city/MainUI.h"

#include "engine/Log.h"

void MainUI::clicktaskHD(engine::Object*) {
    ++m_taskPanelRequests;
    engine::log("MainUI: task panel requested");
}

void MainUI::callFuncBackBox(engine::Object*) {
    ++m_treasureBoxRequests;
    engine::log("MainUI: treasure box requested");
}
