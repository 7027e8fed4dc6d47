/*
 * Creates a chapter with an empty battle dictionary and zeroed counters.
 */
#include "battle/scenes/storyModel.h"

#include "engine/Create.h"

storyModel* storyModel::create() {
    return engine::create<storyModel>();
}
