// Laying what one reading makes end to end: while a SmallObjectArena::Scope lives on a thread, that
// thread's small-object allocations (engine objects, and the blocks of up to 16 KiB of the containers
// they keep from the pool) are cut in turn from 64 KiB chunks instead of from the pool's free lists, which
// after a few thousand frees hand out cells scattered over many blocks. A document read in a scope then
// lies in the order it is walked.
//
// - Cells are freed as usual (SmallObjectPool::release); a chunk counts its cells still in use, and once
//   none is, the thread takes it up again for its next scope. Chunks are never handed back to the system.
// - A cell freed on another thread than the one whose scope cut it is not counted back: its chunk is then
//   never reused (memory kept, never a cell given out twice).
// - Scopes nest; the thread's last chunk stays in use between scopes, so small readings share chunks.
// - Cells are aligned to 8 bytes, and to 16 where their size is a whole number of 16 bytes (as the size of
//   any type aligned to 16 is), so that rows of 72-byte texts waste nothing.
// - Engine objects come from the arena only where they come from the pool (not in the sanitizer builds).
//   When the address range reserved for chunks is used up or cannot be had, allocations come from the
//   pool.
#pragma once

#include <cstddef>

namespace engine {

class SmallObjectArena {
public:
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // For tests: whether p was cut from a chunk, and how many chunks the process has cut so far.
    static bool owns(const void* p);
    static std::size_t chunksCut();
};

} // namespace engine
