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

std::size_t classOf(std::size_t size) {
    return (size + SmallObjectPool::kStep - 1) / SmallObjectPool::kStep - 1;
}

// The cells of ended threads, and every block ever carved (held, so that the memory stays reachable).
struct Reserve {
    std::mutex mutex;
    Cell* free[kClasses] = {};
    std::vector<void*> blocks;
};

Reserve& reserve() {
    // Never destroyed: objects are still released while other statics go.
    static Reserve* r = new Reserve();
    return *r;
}

// Plain per-thread lists, readable by releases that run after the thread's guard is gone.
thread_local Cell* t_free[kClasses] = {};
thread_local bool t_ended = false;

void pushAll(Cell*& to, Cell* list) {
    if (!list) return;
    Cell* last = list;
    while (last->next)
        last = last->next;
    last->next = to;
    to = list;
}

// Hands the thread's cells to the reserve when the thread ends.
struct ThreadGuard {
    ~ThreadGuard() {
        Reserve& r = reserve();
        std::lock_guard<std::mutex> lock(r.mutex);
        for (std::size_t c = 0; c < kClasses; ++c) {
            pushAll(r.free[c], t_free[c]);
            t_free[c] = nullptr;
        }
        t_ended = true;
    }
};

void watchThreadEnd() {
    thread_local ThreadGuard guard;
    (void)guard;
}

Cell* refill(std::size_t c) {
    watchThreadEnd();
    Reserve& r = reserve();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (Cell* taken = r.free[c]) {
        r.free[c] = nullptr;
        return taken;
    }
    const std::size_t cellSize = (c + 1) * SmallObjectPool::kStep;
    const std::size_t count = kBlockBytes / cellSize;
    char* block = static_cast<char*>(::operator new(cellSize* count));
    r.blocks.push_back(block);
    Cell* list = nullptr;
    for (std::size_t i = count; i-- > 0;) {
        auto* cell = reinterpret_cast<Cell*>(block + i * cellSize);
        cell->next = list;
        list = cell;
    }
    return list;
}

// The slow roads apart, so that taking and giving back a cell stay a few instructions.
[[gnu::noinline]] void* allocateRefilling(std::size_t c) {
    Cell* cell = refill(c);
    if (t_ended) {
        // A thread past its end keeps nothing: the rest goes back at once.
        Reserve& r = reserve();
        std::lock_guard<std::mutex> lock(r.mutex);
        pushAll(r.free[c], cell->next);
        return cell;
    }
    t_free[c] = cell->next;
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
