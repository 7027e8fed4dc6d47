// The main interface's refresh calls of the city's start, recorded until the task icon, the glow and the
// target system's entry join the interface.
#include "city/MainUI.h"

void MainUI::glimAction() {
    ++m_glimCount;
}

void MainUI::iconAction(int state) {
    m_taskIconState = state;
}

void MainUI::StopTaskVissual(bool, int) {
    ++m_taskVisualStops;
}

void MainUI::openTargetSystem() {
    ++m_targetSystemOpens;
}
