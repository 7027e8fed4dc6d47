// Puts the engine's shared state back to a fresh start, between tests.
// A facility with shared state adds its teardown to engine::shutdown (EngineShutdown.cpp), in teardown
// order; what only tests need undone (process-wide picture settings, the clock) goes here.
#pragma once

namespace engine {

// Main thread, with no worker running: the stored settings are dropped unflushed (a test's teardown
// writes no file), then engine::shutdown() runs; the picture hooks and defaults, the view's keyboard state
// and the keyboard clients are restored, the system clock is put back and the assertion count cleared.
void resetForTests();

} // namespace engine
