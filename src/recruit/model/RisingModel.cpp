/*
 * Copies the six numbers of a general's reply entry into a new model, reading each as an integer
 * by its key.
 */
#include "recruit/model/RisingModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

RisingModel* RisingModel::create(engine::Dictionary* entry) {
    auto* model = engine::create<RisingModel>();
    // A null entry still gives a model, its fields left as constructed.
    if (!entry) return model;
    model->m_haveNum1 = entry->valueForKey("HaveNum1")->intValue();
    model->m_haveNum2 = entry->valueForKey("HaveNum2")->intValue();
    model->m_level = entry->valueForKey("GeneralLevel")->intValue();
    model->m_type = entry->valueForKey("GeneralType")->intValue();
    model->m_advance = entry->valueForKey("AdvanceNum")->intValue();
    model->m_id = entry->valueForKey("GeneralId")->intValue();
    return model;
}
