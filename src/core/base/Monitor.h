// Monitor: one subscription of the event bus (target, selector, event name, filter object).
//
// The target is held weakly, and strongly during each call, so a subscription whose target died
// without unsubscribing is skipped instead of calling freed memory. Disarming (setTarget(nullptr))
// is how the bus retires a subscription that was removed while a delivery was running.
// The filter is compared by identity only; it is held weakly too, so a dead filter is never handed
// to a callback. The bus owns its monitors outright and never counts references on them.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

#include <string>

class Monitor : public engine::Object {
public:
    Monitor(engine::Object* target, engine::SEL_CallFuncO selector, const char* name, engine::Object* param);

    // The live target; null when disarmed or when the target has been destroyed.
    engine::Object* getTarget() const { return m_callback.target(); }
    engine::SEL_CallFuncO getSelector() const { return m_callback.selector(); }
    const char* getName() const { return m_sName.c_str(); }
    // The filter as given, for identity comparisons; use getLiveParam() to pass it on.
    engine::Object* getParam() const { return m_param.raw(); }
    engine::Object* getLiveParam() const { return m_param.get(); }

    // Subscribed and not yet disarmed.
    bool isArmed() const { return m_callback.rawTarget() != nullptr; }
    // Armed but its target was destroyed without unsubscribing.
    bool isOrphaned() const { return isArmed() && !m_callback.alive(); }

    // Only used to disarm: any target given is ignored and the subscription reads as disarmed.
    void setTarget(engine::Object* target);

    // One delivery: the object when given, else the filter. Returns whether a callback ran.
    bool callBackFun(engine::Object* object);

private:
    engine::CallFuncO m_callback;
    std::string m_sName;
    engine::WeakPtr<engine::Object> m_param;
};
