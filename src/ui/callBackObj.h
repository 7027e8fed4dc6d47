// callBackObj: one action of the player action menu: a target and its selector, called with the data.
// The target is held weakly (a call to a gone target is dropped); the data is kept.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

class callBackObj : public engine::Object {
public:
    static callBackObj* create(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* data);
    bool init(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* data);

    // Calls the target's selector with the data; false when the target is gone or none was given.
    bool executeCallBack();

    engine::Object* getTarget() const { return m_callback.target(); }
    engine::Object* getData() const { return m_pData.get(); }

private:
    engine::CallFuncO m_callback;
    engine::RefPtr<engine::Object> m_pData;
};
