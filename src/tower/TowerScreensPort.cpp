/*
 * Passes the battles' calls on to the tower's own classes. The rest panel is handed out as a plain
 * node, so starting it casts back and ignores null or any other kind of node.
 */
#include "tower/TowerScreensPort.h"

#include "tower/MushoudenController.h"
#include "tower/RunWarWaitPanel.h"

void TowerScreensPort::enterMushouden(int back) {
    Singleton<MushoudenController>::instance()->enter(back);
}

engine::Node* TowerScreensPort::createRunWarRest() {
    return RunWarWaitPanel::create();
}

void TowerScreensPort::startRunWarRest(engine::Node* panel, int seconds, engine::Object* target,
                                       engine::SEL_CallFunc done, bool last) {
    if (auto* rest = dynamic_cast<RunWarWaitPanel*>(panel)) rest->startTimer(seconds, target, done, last);
}
