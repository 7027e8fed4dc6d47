/*
 * Reads the four parts of an interior bonus from a record into a new model; the type id is not
 * read here and stays 0 until setTypeId.
 */
#include "generals/model/InternalAffairsModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

void InternalAffairsModel::read(engine::Dictionary* info) {
    // Without a record all four parts keep their default of 0.
    if (!info) return;
    m_vip = info->valueForKey("Vip")->floatValue();
    m_inter = info->valueForKey("Tech")->floatValue();
    m_general = info->valueForKey("General")->floatValue();
    m_total = info->valueForKey("Total")->floatValue();
}

InternalAffairsModel* InternalAffairsModel::create(engine::Dictionary* info) {
    return engine::create<InternalAffairsModel>(&InternalAffairsModel::read, info);
}
