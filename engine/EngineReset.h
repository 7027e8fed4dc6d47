// Puts the engine's shared state back to a fresh start, between tests.
// Each facility with shared state adds its reset here.
#pragma once

namespace engine {

// Main thread, with no worker running: destroys the shared director (its scenes, scheduler and action
// manager), the sprite-frame and texture caches (stopping the loader thread), the image extension table
// and raw-pixels hook, resets the touch dispatcher and the notification centre, drains the auto-release
// pool, drops the stored settings (unflushed) and the file utilities (search paths, cache, hooks,
// package), restores the system clock and clears the assertion count.
void resetForTests();

} // namespace engine
