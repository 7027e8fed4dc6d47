/*
 * Passes each call of the building list straight on to a singleton: the level and the stock limit
 * go to the player, the building models to their controllers.
 */
#include "buildings/BuildListPlayerPort.h"

#include "academy/AcademyController.h"
#include "barracks/BarracksController.h"
#include "core/PlayerInfo.h"
#include "legion/LegionController.h"

void BuildListPlayerPort::setShugunLevel(int level) {
    player()->setShugunLevel(level);
}

void BuildListPlayerPort::updateStockLimit() {
    player()->updateStockLimit();
}

// Of the three models only this one travels with its building id.
void BuildListPlayerPort::setBarracksInfo(BarracksModel* model, int buildId) {
    Singleton<BarracksController>::instance()->setBarracksInfo(model, buildId);
}

void BuildListPlayerPort::setAcademyInfo(AcademyModel* model) {
    Singleton<AcademyController>::instance()->initModel(model);
}

void BuildListPlayerPort::setLegionInfo(LegionModel* model) {
    Singleton<LegionController>::instance()->setModel(model);
}
