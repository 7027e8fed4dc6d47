/*
 * Builds the battle record through engine::create with the header's defaults.
 */
#include "battle/scenes/SWarModel.h"

#include "engine/Create.h"

SWarModel* SWarModel::create() {
    return engine::create<SWarModel>();
}
