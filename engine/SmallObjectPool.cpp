#include "engine/SmallObjectPool.h"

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

} // namespace

void* SmallObjectPool::allocate(std::size_t size) {
    if (size - 1 >= kMaxPooled) return ::operator new(size); // 0 too
    const std::size_t c = classOf(size);
    Cell* cell = t_free[c];
    if (!cell) return allocateRefilling(c);
    t_free[c] = cell->next;
    return cell;
}

void SmallObjectPool::release(void* p, std::size_t size) {
    if (!p) return;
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
