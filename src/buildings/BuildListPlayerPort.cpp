#include "buildings/BuildListPlayerPort.h"

#include "core/PlayerInfo.h"

void BuildListPlayerPort::setShugunLevel(int level) {
    Singleton<PlayerInfo>::instance()->setShugunLevel(level);
}

void BuildListPlayerPort::updateStockLimit() {
    Singleton<PlayerInfo>::instance()->updateStockLimit();
}
