/*
 * Stores a selector with its argument so that a menu can run it later.
 */
#include "ui/callBackObj.h"

#include "engine/Create.h"

callBackObj* callBackObj::create(engine::Object* target, engine::SEL_CallFuncO selector,
                                 engine::Object* data) {
    return engine::create<callBackObj>(&callBackObj::init, target, selector, data);
}

bool callBackObj::init(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* data) {
    m_callback = engine::CallFuncO(target, selector);
    m_pData = data;
    return true;
}

bool callBackObj::executeCallBack() {
    // The selector may release the last outside reference to this object; hold keeps it alive
    // until invoke returns.
    engine::RefPtr<callBackObj> hold(this);
    return m_callback.invoke(m_pData.get());
}
