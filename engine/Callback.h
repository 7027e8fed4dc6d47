// Callbacks: a target object and a member-function pointer ("selector") of engine::Object.
//
// Forms: no argument, one object, node, node + data, float dt, menu sender, control (sender, event).
// A Callback holds its target weakly and strongly during each call: a call to a destroyed target is
// dropped (invoke returns false). Two callbacks are equal when target and selector are identical; the
// target is compared by object id, so an object that later takes a dead target's address is not mistaken
// for it.
#pragma once

#include "engine/Object.h"

namespace engine {

class Node;

using SEL_CallFunc = void (Object::*)();
using SEL_CallFuncO = void (Object::*)(Object*);
using SEL_CallFuncN = void (Object::*)(Node*);
using SEL_CallFuncND = void (Object::*)(Node*, void*);
using SEL_SCHEDULE = void (Object::*)(float);
using SEL_MenuHandler = void (Object::*)(Object*);
using SEL_ControlHandler = void (Object::*)(Object*, unsigned int);

template <typename Sel> struct SelectorArgs;
template <typename... Args> struct SelectorArgs<void (Object::*)(Args...)> {
    template <typename... Call> static void call(Object* target, void (Object::*sel)(Args...), Call&&... a) {
        (target->*sel)(std::forward<Call>(a)...);
    }
};

template <typename Sel> class Callback {
public:
    Callback() = default;
    Callback(Object* target, Sel selector)
        : m_target(target), m_targetId(target ? target->getObjectId() : 0), m_selector(selector) {}

    Object* target() const { return m_target.get(); }
    // The target pointer it was made with, for identity even after the target is gone.
    Object* rawTarget() const { return m_target.raw(); }
    Sel selector() const { return m_selector; }
    bool isSet() const { return m_target.raw() != nullptr && m_selector != nullptr; }
    bool alive() const { return m_target.get() != nullptr && m_selector != nullptr; }

    // Calls the selector when the target is alive; returns whether it was called.
    template <typename... Args> bool invoke(Args&&... args) const {
        Object* t = m_target.get();
        if (!t || !m_selector) return false;
        RefPtr<Object> hold(t);
        SelectorArgs<Sel>::call(t, m_selector, std::forward<Args>(args)...);
        return true;
    }

    // Whether target (a live object, or one being destroyed) is this callback's target.
    bool hasTarget(const Object* target) const {
        return target != nullptr && m_target.raw() == target && target->getObjectId() == m_targetId;
    }
    bool matches(const Object* target, Sel selector) const {
        return hasTarget(target) && m_selector == selector;
    }
    bool operator==(const Callback& o) const {
        return m_target.raw() == o.m_target.raw() && m_targetId == o.m_targetId && m_selector == o.m_selector;
    }

private:
    WeakPtr<Object> m_target;
    uint64_t m_targetId = 0;
    Sel m_selector = nullptr;
};

using CallFunc = Callback<SEL_CallFunc>;
using CallFuncO = Callback<SEL_CallFuncO>;
using CallFuncN = Callback<SEL_CallFuncN>;
using CallFuncND = Callback<SEL_CallFuncND>;
using ScheduleCallback = Callback<SEL_SCHEDULE>;
using ControlCallback = Callback<SEL_ControlHandler>;

} // namespace engine

// Selector casts, as game code writes them: callfuncO_selector(MailPanel::onReply).
#define callfunc_selector(f) static_cast<engine::SEL_CallFunc>(&f)
#define callfuncO_selector(f) static_cast<engine::SEL_CallFuncO>(&f)
#define callfuncN_selector(f) static_cast<engine::SEL_CallFuncN>(&f)
#define callfuncND_selector(f) static_cast<engine::SEL_CallFuncND>(&f)
#define schedule_selector(f) static_cast<engine::SEL_SCHEDULE>(&f)
#define menu_selector(f) static_cast<engine::SEL_MenuHandler>(&f)
#define control_selector(f) static_cast<engine::SEL_ControlHandler>(&f)
