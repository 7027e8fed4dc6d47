/*
 * Creates a blank reward slot, all numbers zero, to be filled through its setters.
 */
#include "boss/BossInfoItem.h"

#include "engine/Create.h"

BossInfoItem* BossInfoItem::create() {
    return engine::create<BossInfoItem>();
}
