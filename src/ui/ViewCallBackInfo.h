// ViewCallBackInfo: the close record of a view id: a target, its one-object callback and the argument
// handed to it. The record holds both objects, so a panel may close the target's own owner.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

class ViewCallBackInfo : public engine::Object {
public:
    // Holds object and data when given; an empty function stays empty.
    static ViewCallBackInfo* create(engine::Object* object, engine::SEL_CallFuncO function,
                                    engine::Object* data);
    bool init(engine::Object* object, engine::SEL_CallFuncO function, engine::Object* data);

    engine::Object* getCloseCallBackObject() const { return m_object.get(); }
    engine::Object* getCloseCallBackData() const { return m_data.get(); }
    engine::SEL_CallFuncO getCloseCallBackFunc() const { return m_function; }
    // Calls the function on the object with the data when both are set; whether it was called.
    bool run() const;

private:
    engine::RefPtr<engine::Object> m_object;
    engine::RefPtr<engine::Object> m_data;
    engine::SEL_CallFuncO m_function = nullptr;
};
