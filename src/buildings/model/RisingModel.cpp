/*
 * Builds a general's record from a reply entry, and separately tests whether a reply lists any
 * general at all. The test looks at the raw reply and creates no records.
 */
#include "buildings/model/RisingModel.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"

RisingModel* RisingModel::create(engine::Dictionary* entry) {
    auto* model = engine::create<RisingModel>();
    // A null entry still yields a model, with all its numbers 0.
    if (!entry) return model;
    model->m_haveNum1 = ReplyNumber::intOf(entry, "HaveNum1");
    model->m_haveNum2 = ReplyNumber::intOf(entry, "HaveNum2");
    model->m_level = ReplyNumber::intOf(entry, "GeneralLevel");
    model->m_type = ReplyNumber::intOf(entry, "GeneralType");
    model->m_advance = ReplyNumber::intOf(entry, "AdvanceNum");
    model->m_id = ReplyNumber::intOf(entry, "GeneralId");
    return model;
}

bool RisingModel::anyEligible(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // A missing body or a value that is not an array ends as null and answers false. The entries
    // themselves are not examined.
    auto* generals = body ? dynamic_cast<engine::Array*>(body->objectForKey("GeneralInfos")) : nullptr;
    return generals && generals->count() > 0;
}
