// A count for holders of many weak handles (WeakPtr): how many objects that had handed out a weak handle
// this thread has destroyed. While it stays, every handle the thread has seen alive still is, so a
// holder need not look at each of its handles to learn that none went.
#pragma once

#include <cstdint>

namespace engine {

uint64_t weakHandlesCleared();

} // namespace engine
