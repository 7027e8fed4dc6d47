#include "engine/SmallObjectPool.h"
#include "engine/SmallObjectArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kClasses = SmallObjectPool::kMaxPooled / SmallObjectPool::kStep;
// About this many bytes of cells are carved at once.
constexpr std::size_t kBlockBytes = 64 * 1024;

struct Cell {
    Cell* next;
};

// The part of a block not handed out yet. A new block's cells are handed out in address order as they
// are asked for, not threaded into a list at once: a class of which a run takes a few cells touches only
// their pages, not the whole block's (at start-up, hundreds of pages of cells nobody asked for).
struct Region {
    char* next = nullptr;
    char* end = nullptr;
};

std::size_t classOf(std::size_t size) {
    return (size + SmallObjectPool::kStep - 1) / SmallObjectPool::kStep - 1;
}

std::size_t cellSizeOf(std::size_t c) {
    return (c + 1) * SmallObjectPool::kStep;
}

// The cells of ended threads and the regions they had not handed out, and every block ever carved
// (held, so that the memory stays reachable).
struct Reserve {
    std::mutex mutex;
    Cell* free[kClasses] = {};
    std::vector<Region> regions[kClasses];
    std::vector<void*> blocks;
};

Reserve& reserve() {
    // Never destroyed: objects are still released while other statics go.
    static Reserve* r = new Reserve();
    return *r;
}

// Plain per-thread lists and regions, readable by releases that run after the thread's guard is gone.
thread_local Cell* t_free[kClasses] = {};
thread_local Region t_carve[kClasses] = {};
thread_local bool t_ended = false;

void pushAll(Cell*& to, Cell* list) {
    if (!list) return;
    Cell* last = list;
    while (last->next)
        last = last->next;
    last->next = to;
    to = list;
}

// Hands the thread's cells and regions to the reserve when the thread ends.
struct ThreadGuard {
    ~ThreadGuard() {
        Reserve& r = reserve();
        std::lock_guard<std::mutex> lock(r.mutex);
        for (std::size_t c = 0; c < kClasses; ++c) {
            pushAll(r.free[c], t_free[c]);
            t_free[c] = nullptr;
            if (t_carve[c].next != t_carve[c].end) r.regions[c].push_back(t_carve[c]);
            t_carve[c] = Region();
        }
        t_ended = true;
    }
};

void watchThreadEnd() {
    thread_local ThreadGuard guard;
    (void)guard;
}

// The slow roads apart, so that taking and giving back a cell stay a few instructions. In order: the
// thread's region, the reserve's cells, a region of the reserve, a new block.
[[gnu::noinline]] void* allocateRefilling(std::size_t c) {
    const std::size_t cellSize = cellSizeOf(c);
    Region& carve = t_carve[c];
    if (!t_ended && carve.next != carve.end) {
        void* cell = carve.next;
        carve.next += cellSize;
        return cell;
    }
    watchThreadEnd();
    Reserve& r = reserve();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (Cell* taken = r.free[c]) {
        // A thread past its end keeps nothing: the rest stays in the reserve.
        r.free[c] = t_ended ? taken->next : nullptr;
        if (!t_ended) t_free[c] = taken->next;
        return taken;
    }
    Region region;
    if (!r.regions[c].empty()) {
        region = r.regions[c].back();
        r.regions[c].pop_back();
    } else {
        const std::size_t count = kBlockBytes / cellSize;
        char* block = static_cast<char*>(::operator new(cellSize* count));
        r.blocks.push_back(block);
        region = Region{block, block + cellSize * count};
    }
    void* cell = region.next;
    region.next += cellSize;
    if (t_ended) {
        if (region.next != region.end) r.regions[c].push_back(region);
    } else {
        carve = region;
    }
    return cell;
}

[[gnu::noinline]] void releaseSlowly(Cell* cell, std::size_t c) {
    if (t_ended) {
        Reserve& r = reserve();
        std::lock_guard<std::mutex> lock(r.mutex);
        cell->next = r.free[c];
        r.free[c] = cell;
        return;
    }
    watchThreadEnd(); // a thread that only frees must hand its cells on too
    cell->next = t_free[c];
    t_free[c] = cell;
}

// The arena's chunks: cut in turn from one range of address space reserved at first use (its pages are
// only backed once touched), so that a release tells an arena cell by its address alone.
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kArenaBytes = std::size_t(1) << 30;
// In a scope, blocks up to this size come from the chunks too (the entries of a row of many fields), so
// that they lie beside the row's cells.
constexpr std::size_t kArenaMaxCell = 16 * 1024;

struct Chunk {
    const void* owner; // the thread whose scopes cut it (the address of its t_arenaOwner)
    std::size_t inUse; // cells not given back, plus one while it is its thread's current chunk
    Chunk* nextSpare;
};
// The first cell keeps the general allocator's alignment.
constexpr std::size_t kChunkHeader =
    (sizeof(Chunk) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

std::atomic<char*> g_arenaBase{nullptr};
std::atomic<std::size_t> g_arenaCut{0};
std::once_flag g_arenaReserved;

thread_local int t_arenaDepth = 0;
thread_local Chunk* t_chunk = nullptr;
thread_local char* t_next = nullptr;
thread_local char* t_end = nullptr;
thread_local Chunk* t_spare = nullptr;
thread_local char t_arenaOwner = 0;

char* arenaBase() {
    std::call_once(g_arenaReserved, [] {
        void* m = ::mmap(nullptr, kArenaBytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (m != MAP_FAILED) g_arenaBase.store(static_cast<char*>(m));
    });
    return g_arenaBase.load();
}

bool inArena(const void* p) {
    const auto base = reinterpret_cast<std::uintptr_t>(g_arenaBase.load(std::memory_order_relaxed));
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    return base && at - base < kArenaBytes;
}

Chunk* chunkOf(void* p) {
    char* base = g_arenaBase.load(std::memory_order_relaxed);
    const auto offset = static_cast<std::size_t>(static_cast<char*>(p) - base);
    return reinterpret_cast<Chunk*>(base + offset / kChunkBytes * kChunkBytes);
}

void spareChunk(Chunk* chunk) {
    chunk->nextSpare = t_spare;
    t_spare = chunk;
}

// The thread lets go of its current chunk: reused once its last cell comes back.
void leaveChunk() {
    Chunk* chunk = t_chunk;
    if (!chunk) return;
    t_chunk = nullptr;
    t_next = t_end = nullptr;
    if (--chunk->inUse == 0) spareChunk(chunk);
}

[[gnu::noinline]] bool enterChunkSlowly() {
    leaveChunk();
    Chunk* chunk = t_spare;
    if (chunk) {
        t_spare = chunk->nextSpare;
    } else {
        char* base = arenaBase();
        if (!base) return false;
        const std::size_t at = g_arenaCut.fetch_add(kChunkBytes, std::memory_order_relaxed);
        if (at > kArenaBytes - kChunkBytes) return false;
        chunk = reinterpret_cast<Chunk*>(base + at);
    }
    chunk->owner = &t_arenaOwner;
    chunk->inUse = 1;
    chunk->nextSpare = nullptr;
    t_chunk = chunk;
    t_next = reinterpret_cast<char*>(chunk) + kChunkHeader;
    t_end = reinterpret_cast<char*>(chunk) + kChunkBytes;
    return true;
}

// Cells are cut to 8 bytes, the alignment of the objects and entries read into them; a size that is a
// whole number of 16 bytes starts on 16 bytes, as any type aligned to 16 has such a size.
void* arenaAllocate(std::size_t size) {
    const std::size_t cellSize = (size + 7) & ~std::size_t(7);
    std::size_t pad = cellSize % 16 == 0 ? reinterpret_cast<std::uintptr_t>(t_next) & 15 : 0;
    if (static_cast<std::size_t>(t_end - t_next) < pad + cellSize) {
        if (!enterChunkSlowly()) return nullptr;
        pad = 0;
    }
    char* cell = t_next + pad;
    t_next = cell + cellSize;
    ++t_chunk->inUse;
    return cell;
}

void arenaRelease(void* p) {
    Chunk* chunk = chunkOf(p);
    // Counted by its own thread only; a chunk whose cell came back elsewhere stays in use for good.
    if (chunk->owner != &t_arenaOwner) return;
    if (--chunk->inUse == 0) spareChunk(chunk);
}

} // namespace

SmallObjectArena::Scope::Scope() {
    ++t_arenaDepth;
}

SmallObjectArena::Scope::~Scope() {
    --t_arenaDepth;
}

bool SmallObjectArena::owns(const void* p) {
    return p && inArena(p);
}

std::size_t SmallObjectArena::chunksCut() {
    return std::min(g_arenaCut.load(std::memory_order_relaxed), kArenaBytes) / kChunkBytes;
}

void* SmallObjectPool::allocate(std::size_t size) {
    if (t_arenaDepth > 0 && size - 1 < kArenaMaxCell) {
        if (void* cell = arenaAllocate(size)) return cell;
    }
    if (size - 1 >= kMaxPooled) return ::operator new(size); // 0 too
    const std::size_t c = classOf(size);
    Cell* cell = t_free[c];
    if (!cell) return allocateRefilling(c);
    t_free[c] = cell->next;
    return cell;
}

void SmallObjectPool::release(void* p, std::size_t size) {
    if (!p) return;
    if (inArena(p)) {
        arenaRelease(p);
        return;
    }
    if (size - 1 >= kMaxPooled) {
        ::operator delete(p);
        return;
    }
    const std::size_t c = classOf(size);
    auto* cell = static_cast<Cell*>(p);
    if (!t_free[c] || t_ended) {
        releaseSlowly(cell, c);
        return;
    }
    cell->next = t_free[c];
    t_free[c] = cell;
}

} // namespace engine
