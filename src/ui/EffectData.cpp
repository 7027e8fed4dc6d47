/*
 * Makes an empty EffectData; the setters fill in target, callback and data.
 */
#include "ui/EffectData.h"

#include "engine/Create.h"

EffectData* EffectData::create() {
    return engine::create<EffectData>();
}
