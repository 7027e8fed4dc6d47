/*
 * Keeps a target, its callback and one argument under counted references, so that run() can make
 * the call later even if the outside owners have let go.
 */
#include "ui/ViewCallBackInfo.h"

#include "engine/Create.h"

ViewCallBackInfo* ViewCallBackInfo::create(engine::Object* object, engine::SEL_CallFuncO function,
                                           engine::Object* data) {
    return engine::create<ViewCallBackInfo>(&ViewCallBackInfo::init, object, function, data);
}

bool ViewCallBackInfo::init(engine::Object* object, engine::SEL_CallFuncO function, engine::Object* data) {
    m_object = object;
    m_data = data;
    m_function = function;
    return true;
}

bool ViewCallBackInfo::run() const {
    // Null data does not stop the call: the callback then receives null.
    if (!m_object || !m_function) return false;
    // Held for the call: the callback may drop this record.
    engine::RefPtr<engine::Object> object = m_object;
    engine::RefPtr<engine::Object> data = m_data;
    (object.get()->*m_function)(data.get());
    return true;
}
