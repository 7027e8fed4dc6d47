#include "buildings/BuildListPlayerPort.h"

#include "barracks/BarracksController.h"
#include "core/PlayerInfo.h"

void BuildListPlayerPort::setShugunLevel(int level) {
    Singleton<PlayerInfo>::instance()->setShugunLevel(level);
}

void BuildListPlayerPort::updateStockLimit() {
    Singleton<PlayerInfo>::instance()->updateStockLimit();
}

void BuildListPlayerPort::setBarracksInfo(BarracksModel* model, int buildId) {
    Singleton<BarracksController>::instance()->setBarracksInfo(model, buildId);
}
