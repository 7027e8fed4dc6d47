// Singleton<T>: the lazily built process-wide instance of T, reached as Singleton<T>::instance().
//
// - instance() builds T with its default constructor on first use and again after every release.
// - releaseSelf() destroys the instance (when there is one) and clears the pointer, so the next
//   instance() builds a fresh object; that is how controllers and models are reset.
// - The instance is a plain heap object owned by this template, never auto-released. When T is an
//   engine object its one reference is dropped instead of deleting it outright, so a callback that
//   is running on it (the scheduler and the bus hold their target during each call) finishes first.
// - Every live instance is listed in SingletonRegistry so tests can release them all between cases.
// - Main thread only; no locking.
#pragma once

#include "core/base/SingletonRegistry.h"
#include "engine/Object.h"

#include <type_traits>

template <typename T> class Singleton {
public:
    static T* instance() {
        if (!_instance) {
            _instance = new T();
            SingletonRegistry::add(&Singleton<T>::releaseInstance);
        }
        return _instance;
    }

    // True while an instance exists; does not build one.
    static bool hasInstance() { return _instance != nullptr; }

    void releaseSelf() { releaseInstance(); }

    static void releaseInstance() {
        if (!_instance || s_releasing) return;
        s_releasing = true;
        SingletonRegistry::remove(&Singleton<T>::releaseInstance);
        // The pointer stays valid while the destructor runs, for code it calls that still reads it.
        T* dying = _instance;
        if constexpr (std::is_base_of_v<engine::Object, T>)
            static_cast<engine::Object*>(dying)->release();
        else
            delete dying;
        _instance = nullptr;
        s_releasing = false;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    inline static T* _instance = nullptr;
    inline static bool s_releasing = false;
};
