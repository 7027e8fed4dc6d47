// EffectData: the pending end callback of one tagged effect: the callback (a target and a member
// function taking one object) and the object handed to it. Target and object are held weakly: a gone
// target is not called, a gone object is handed over as null. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

class EffectData : public engine::Object {
public:
    static EffectData* create();

    engine::Object* getEffectData() const { return m_pEffectData.get(); }
    void setEffectData(engine::Object* data) { m_pEffectData = data; }
    engine::Object* getTarget() const { return m_callBack.target(); }
    void setTarget(engine::Object* target) { m_callBack = engine::CallFuncO(target, m_callBack.selector()); }
    engine::SEL_CallFuncO getCallBack() const { return m_callBack.selector(); }
    void setCallBack(engine::SEL_CallFuncO callBack) {
        m_callBack = engine::CallFuncO(m_callBack.target(), callBack);
    }
    // Calls the callback with the data; false when target or callback is missing or gone.
    bool run() const { return m_callBack.invoke(m_pEffectData.get()); }

private:
    engine::WeakPtr<engine::Object> m_pEffectData;
    engine::CallFuncO m_callBack;
};
