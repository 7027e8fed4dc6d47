// The list of live process-wide instances, kept so that tests can start each case from nothing.
//
// Every Singleton<T> adds its releaser when its instance is built and takes it out when released;
// other holders of process-wide state (the event bus, settings overrides) add a reset of their own.
// The game never calls releaseAllForTests: singletons live until their owners release them.
// Main thread only.
#pragma once

#include <cstddef>

class SingletonRegistry {
public:
    using Releaser = void (*)();

    // Adds a releaser once; a second add of the same one is ignored.
    static void add(Releaser releaser);
    static void remove(Releaser releaser);
    static bool contains(Releaser releaser);
    static std::size_t count();

    // Runs every releaser, newest first, until none is left (a releaser may build or release others).
    static void releaseAllForTests();
};
