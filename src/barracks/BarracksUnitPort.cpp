#include "barracks/BarracksUnitPort.h"

#include "barracks/BarracksController.h"

float BarracksUnitPort::getUnitNum() {
    return Singleton<BarracksController>::instance()->getUnitNum();
}
