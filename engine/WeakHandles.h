// A count for holders of many weak handles (WeakPtr): how many objects that had handed out a weak handle
// this thread has destroyed. While it stays, every handle the thread has seen alive still is, so a
// holder need not look at each of its handles to learn that none went.
#pragma once

#include <cstdint>

namespace engine {

uint64_t weakHandlesCleared();
// The same count for the objects an action manager ever took actions for (Object::hadActions): the
// managers look for gone targets only when it moved, not at every object with handles that went.
uint64_t actionTargetsCleared();

} // namespace engine
