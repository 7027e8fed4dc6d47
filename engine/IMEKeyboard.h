// The soft keyboard's state between the engine's keyboard glue and the host. g_nIsOpenedKeyboard is
// non-zero while the keyboard is open: the glue stores the requested state, the host's keyboard-hidden
// native sets it to 0, and text inputs compare it with their own copy every frame.
// The flag: any thread (atomic). The requests: main thread.
#pragma once

#include <atomic>
#include <cstdint>

extern std::atomic<std::int32_t> g_nIsOpenedKeyboard;

namespace engine {

// Stores the state and asks the host's GL surface view to open or close the keyboard.
void setIMEKeyboardState(bool open);
// The host's isIMEKeyboardActive() == 1; false when the method is missing.
bool isIMEKeyboardActiveJNI();

} // namespace engine
