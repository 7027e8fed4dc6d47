/*
 * Reads window and tile height once, so both must be final before construction.
 */
#include "ui/PositionManager.h"

#include "core/Global.h"
#include "engine/Director.h"

PositionManager::PositionManager() {
    const float height = engine::Director::sharedDirector()->getWinSizeInPixels().height;
    const float halfTile = global()->getCityHalfTileHeight();
    // Half tile 15.5 gives 31 at height 640, otherwise 77.5 cut to 77.
    goodWineOffset = static_cast<int>((height == 640 ? 2 : 5) * halfTile);
}
