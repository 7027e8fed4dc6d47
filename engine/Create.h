// engine::create: the one way to make a reference-counted object, so every class's create() is one line.
//
//   static MainUI* create() { return engine::create<MainUI>(&MainUI::init); }
//   return engine::create<EquipConfig>(&EquipConfig::init, row);
//   return engine::create<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
//   return engine::create<Hide>();
//   auto* task = engine::create<TaskCfg>(row);          // a constructor that takes arguments, no init
//
// Rules:
// - With arguments that are not an init (the first one cannot be called with T*), they go to T's
//   constructor and nothing else is called; such a create cannot fail.
// - Otherwise T is default-constructed, then init is called on it with the arguments forwarded; init is a
// member
//   function of T or of a base, or anything callable with (T*, args...) (use a lambda for an overloaded
//   init). Without init the object is only constructed.
// - An init that returns a value fails when the value is false; one that returns nothing cannot fail.
// - Success: the object goes to the current auto-release pool and comes back holding its one reference.
// - Failure: the object is released, never deleted, and null comes back. Whatever init already gave it to
//   (a parent, the scheduler, a container) still holds a live object and drops it the normal way.
// - Inside a class that has its own create(), call it qualified: engine::create<T>(...).
#pragma once

#include "engine/Object.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class T> T* create() {
    static_assert(std::is_base_of_v<Object, T>, "engine::create makes reference-counted objects");
    T* object = new T();
    object->autorelease();
    return object;
}

template <class T, class Init, class... Args>
requires std::invocable<Init, T*, Args...> T* create(Init&& init, Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "engine::create makes reference-counted objects");
    using Result = std::invoke_result_t<Init, T*, Args...>;
    static_assert(std::is_void_v<Result> || std::is_constructible_v<bool, Result>,
                  "init returns nothing or something that reads as success");
    T* object = new T();
    if constexpr (std::is_void_v<Result>) {
        std::invoke(std::forward<Init>(init), object, std::forward<Args>(args)...);
    } else if (!static_cast<bool>(
                   std::invoke(std::forward<Init>(init), object, std::forward<Args>(args)...))) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

template <class T, class First, class... Rest>
requires(!std::invocable<First, T*, Rest...> &&
         std::constructible_from<T, First, Rest...>) T* create(First&& first, Rest&&... rest) {
    static_assert(std::is_base_of_v<Object, T>, "engine::create makes reference-counted objects");
    T* object = new T(std::forward<First>(first), std::forward<Rest>(rest)...);
    object->autorelease();
    return object;
}

} // namespace engine
