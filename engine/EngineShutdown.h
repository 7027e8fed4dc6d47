// Ends the engine at process end: every shared facility is torn down, in an order that lets each one
// still use the facilities below it while it goes.
//
// Order:
//   0. the HTTP client: its transfer is aborted, its worker joined, undelivered replies dropped and
//      their requests (and targets) released;
//   1. the auto-release pool is drained (pooled objects may still refer to scenes);
//   2. the director: the running scene gets exit-transition-start, exit and clean-up (a transition's
//      scenes too), the scene stack goes, the scheduler and the action manager are emptied, tasks handed
//      over from other threads are dropped, and the director is released;
//   3. the touch dispatcher (after the scenes: layers unregister on exit);
//   4. the sprite-frame cache, then the texture cache (its loader thread stops; pending loads never
//      complete and let go of their targets), the kept picture checks (written to the data folder
//      when they changed), then the shader cache and the scissor stack;
//   5. the notification centre and the node loader library, then the pool again for what the
//      teardown pooled;
//   6. the audio engine;
//   7. the stored settings: flushed, then released (after everything whose teardown may store one);
//   8. the file utilities, last, since the settings and the loader read through them.
// Facilities never made are not made here. Afterwards the engine can start again: each facility is
// made afresh on its next use (the settings read their file again).
// Main thread, with no other thread using the engine.
#pragma once

namespace engine {

void shutdown();

} // namespace engine
