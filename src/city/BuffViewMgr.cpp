#include "city/BuffViewMgr.h"

#include "engine/Dictionary.h"

void BuffViewMgr::loadData(engine::Dictionary* data) {
    m_pBuffs = engine::Array::create();
    auto* rows = data ? dynamic_cast<engine::Array*>(data->objectForKey("BuffInfo")) : nullptr;
    if (!rows) return;
    for (engine::Object* row : *rows)
        if (auto* buff = dynamic_cast<engine::Dictionary*>(row)) m_pBuffs->addObject(buff->copy());
}
