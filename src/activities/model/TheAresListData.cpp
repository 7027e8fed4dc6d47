/*
 * Creates a blank ranking entry whose public fields the caller fills.
 */
#include "activities/model/TheAresListData.h"

#include "engine/Create.h"

TheAresListData* TheAresListData::create() {
    return engine::create<TheAresListData>();
}
