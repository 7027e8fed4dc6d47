// The soft keyboard's state between the engine's keyboard glue and the host. g_nIsOpenedKeyboard is
// non-zero while the keyboard is open: the glue stores the requested state whenever the view opens or
// closes the keyboard, the host's keyboard-hidden native (the player closed it on the device, with the
// back key say) sets it to 0, and text inputs compare it with their copy every frame, detaching when it
// has turned 0. It is the one keyboard flag: the view reads it too (GLView::isKeyboardShown).
// The flag: any thread (atomic). The requests: main thread. Without a host (no Java VM) the requests
// only store the state, and the host's query answers false.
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
