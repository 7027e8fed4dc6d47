/*
 * Makes hub entries that start with the fields' default values.
 */
#include "campaign/FightPanelModel.h"

#include "engine/Create.h"

FightPanelModel* FightPanelModel::create() {
    return engine::create<FightPanelModel>();
}
