// Puts the engine's shared state back to a fresh start, between tests.
// Each facility with shared state adds its reset to resetForTests (EngineReset.cpp), in teardown order.
#pragma once

namespace engine {

// Main thread, with no worker running: the shared caches, the director with its scenes, scheduler and
// action manager, the dispatchers, the audio engine, the pool, the stored settings (unflushed) and the
// file utilities are dropped; the system clock is restored and the assertion count cleared.
void resetForTests();

} // namespace engine
