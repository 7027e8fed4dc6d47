#include "buildings/model/RisingModel.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/NetReply.h"

RisingModel* RisingModel::create(engine::Dictionary* entry) {
    auto* model = engine::create<RisingModel>();
    if (!entry) return model;
    model->m_haveNum1 = entry->valueForKey("HaveNum1")->intValue();
    model->m_haveNum2 = entry->valueForKey("HaveNum2")->intValue();
    model->m_level = entry->valueForKey("GeneralLevel")->intValue();
    model->m_type = entry->valueForKey("GeneralType")->intValue();
    model->m_advance = entry->valueForKey("AdvanceNum")->intValue();
    model->m_id = entry->valueForKey("GeneralId")->intValue();
    return model;
}

bool RisingModel::anyEligible(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    auto* generals = body ? dynamic_cast<engine::Array*>(body->objectForKey("GeneralInfos")) : nullptr;
    return generals && generals->count() > 0;
}
