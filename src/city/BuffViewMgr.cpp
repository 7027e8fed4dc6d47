#include "city/BuffViewMgr.h"

#include "engine/Dictionary.h"
#include "widgets/XCustomButton.h"

void BuffViewMgr::loadData(engine::Dictionary* data) {
    m_pBuffs = engine::Array::create();
    auto* rows = data ? dynamic_cast<engine::Array*>(data->objectForKey("BuffInfo")) : nullptr;
    if (!rows) return;
    for (engine::Object* row : *rows)
        if (auto* buff = dynamic_cast<engine::Dictionary*>(row)) m_pBuffs->addObject(buff->copy());
}

void BuffViewMgr::setBuffBtnPtr(XCustomButton* button) {
    m_pBuffBtn = button;
    if (!button || !m_pBuffs || m_pBuffs->count() == 0) return;
    button->setVisible(true);
    button->setEnabled(true);
}
