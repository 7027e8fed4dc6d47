/*
 * Replaces the held object through counted assignment; the same pointer changes nothing.
 */
#include "ui/ViewBase.h"

void ViewBase::setObj(engine::Object* obj) {
    if (obj == m_pObj.get()) return;
    m_pObj = obj;
}
