// The small-object pool on its own (engine objects use it only where the build does not ask the
// sanitizers to see every object): cells by size class, reused on the thread that freed them, and
// handed on when a thread ends.
#include "engine/SmallObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

using engine::SmallObjectPool;

TEST(SmallObjectPoolTest, CellsAreAlignedApartAndHoldTheirSize) {
    std::vector<std::pair<void*, std::size_t>> live;
    for (std::size_t size = 1; size <= SmallObjectPool::kMaxPooled + 64; size += 7) {
        void* p = SmallObjectPool::allocate(size);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
        std::memset(p, static_cast<int>(size & 0xFF), size);
        live.emplace_back(p, size);
    }
    // Every cell still holds what was written into it: none overlaps another.
    for (const auto& [p, written] : live) {
        const auto* bytes = static_cast<const unsigned char*>(p);
        const std::size_t size = written;
        EXPECT_TRUE(std::all_of(bytes, bytes + size, [&](unsigned char b) { return b == (size & 0xFF); }))
            << size;
    }
    for (const auto& [p, size] : live)
        SmallObjectPool::release(p, size);
}

TEST(SmallObjectPoolTest, AFreedCellServesTheNextAllocationOfItsClassOnTheSameThread) {
    void* a = SmallObjectPool::allocate(72);
    void* b = SmallObjectPool::allocate(72);
    EXPECT_NE(a, b);
    SmallObjectPool::release(a, 72);
    EXPECT_EQ(SmallObjectPool::allocate(72 - 5), a); // the same class of sizes
    void* other = SmallObjectPool::allocate(200);
    EXPECT_NE(other, a);
    SmallObjectPool::release(other, 200);
    SmallObjectPool::release(a, 67);
    SmallObjectPool::release(b, 72);
}

TEST(SmallObjectPoolTest, TheCellsOfAThreadThatEndedServeOtherThreads) {
    // A size no other test or object here uses, so that the reserve holds only this thread's cells.
    constexpr std::size_t kSize = SmallObjectPool::kMaxPooled - 8;
    std::set<void*> freedThere;
    std::thread([&] {
        std::vector<void*> cells;
        for (int i = 0; i < 50; ++i)
            cells.push_back(SmallObjectPool::allocate(kSize));
        for (void* p : cells) {
            freedThere.insert(p);
            SmallObjectPool::release(p, kSize);
        }
    }).join();
    std::vector<void*> taken;
    std::thread([&] {
        for (int i = 0; i < 50; ++i)
            taken.push_back(SmallObjectPool::allocate(kSize));
        for (void* p : taken)
            SmallObjectPool::release(p, kSize);
    }).join();
    for (void* p : taken)
        EXPECT_EQ(freedThere.count(p), 1u);
}

TEST(SmallObjectPoolTest, ACellFreedOnAnotherThreadJoinsThatThreadsCells) {
    constexpr std::size_t kSize = SmallObjectPool::kMaxPooled - 24;
    void* made = SmallObjectPool::allocate(kSize);
    void* reused = nullptr;
    std::thread([&] {
        SmallObjectPool::release(made, kSize);
        reused = SmallObjectPool::allocate(kSize);
        SmallObjectPool::release(reused, kSize);
    }).join();
    EXPECT_EQ(reused, made);
}

TEST(SmallObjectPoolTest, LargerSizesGoToTheGeneralAllocator) {
    constexpr std::size_t kSize = SmallObjectPool::kMaxPooled + 1;
    void* p = SmallObjectPool::allocate(kSize);
    std::memset(p, 1, kSize);
    SmallObjectPool::release(p, kSize); // an ordinary delete: the sanitizer build checks the pair
}

TEST(SmallObjectPoolTest, TheCellsOfAThreadThatOnlyFreedServeOtherThreads) {
    constexpr std::size_t kSize = SmallObjectPool::kMaxPooled - 40;
    std::set<void*> made;
    for (int i = 0; i < 20; ++i)
        made.insert(SmallObjectPool::allocate(kSize));
    std::thread([&] {
        for (void* p : made)
            SmallObjectPool::release(p, kSize);
    }).join();
    std::vector<void*> taken;
    std::thread([&] {
        for (std::size_t i = 0; i < made.size(); ++i)
            taken.push_back(SmallObjectPool::allocate(kSize));
        for (void* p : taken)
            SmallObjectPool::release(p, kSize);
    }).join();
    for (void* p : taken)
        EXPECT_EQ(made.count(p), 1u);
}

namespace {
// Made before the thread's first use of the pool, so destroyed after the pool has handed the thread's
// cells on: what it frees or takes then must not stay with the ended thread.
struct LateUser {
    std::size_t size = 0;
    void* toFree = nullptr;
    void** taken = nullptr;
    ~LateUser() {
        if (toFree) SmallObjectPool::release(toFree, size);
        if (taken) *taken = SmallObjectPool::allocate(size);
    }
};

void* firstTakenOnANewThread(std::size_t size) {
    void* p = nullptr;
    std::thread([&] { p = SmallObjectPool::allocate(size); }).join();
    return p;
}
} // namespace

TEST(SmallObjectPoolTest, ACellFreedAfterItsThreadEndedGoesToTheReserve) {
    constexpr std::size_t kSize = SmallObjectPool::kMaxPooled - 56;
    void* late = SmallObjectPool::allocate(kSize);
    std::thread([&] {
        thread_local LateUser user;
        user.size = kSize;
        user.toFree = late;
        SmallObjectPool::release(SmallObjectPool::allocate(kSize), kSize); // the pool watches from here
    }).join();
    // Freed last, it stands first in the reserve: the next thread's first cell.
    void* next = firstTakenOnANewThread(kSize);
    EXPECT_EQ(next, late);
    SmallObjectPool::release(next, kSize);
}

TEST(SmallObjectPoolTest, ACellTakenAfterItsThreadEndedLeavesTheRestInTheReserve) {
    constexpr std::size_t kSize = SmallObjectPool::kMaxPooled - 72;
    void* first = nullptr;
    void* second = nullptr;
    void* takenLate = nullptr;
    std::thread([&] {
        thread_local LateUser user;
        user.size = kSize;
        user.taken = &takenLate;
        first = SmallObjectPool::allocate(kSize);
        second = SmallObjectPool::allocate(kSize);
        SmallObjectPool::release(first, kSize);
        SmallObjectPool::release(second, kSize); // the thread's cells: second, first, the rest
    }).join();
    // The late take had the thread's cells back from the reserve, kept the first of them and returned
    // the others at once.
    EXPECT_EQ(takenLate, second);
    void* next = firstTakenOnANewThread(kSize);
    EXPECT_EQ(next, first);
    SmallObjectPool::release(next, kSize);
    SmallObjectPool::release(takenLate, kSize);
}

// A block's cells are handed out one after another as they are asked for, not threaded into a list
// up front (which touched every page of the block): what a thread has not taken of its block when it
// ends serves the next thread, from the cell after its last one.
TEST(SmallObjectPoolTest, TheUntakenRestOfAnEndedThreadsBlockServesTheNextThread) {
    constexpr std::size_t kSize = SmallObjectPool::kMaxPooled - 88;
    constexpr std::size_t kCell =
        (kSize + SmallObjectPool::kStep - 1) / SmallObjectPool::kStep * SmallObjectPool::kStep;
    std::vector<char*> first;
    std::thread([&] {
        for (int i = 0; i < 3; ++i)
            first.push_back(static_cast<char*>(SmallObjectPool::allocate(kSize)));
    }).join();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1], first[0] + kCell);
    EXPECT_EQ(first[2], first[1] + kCell);
    char* next = static_cast<char*>(firstTakenOnANewThread(kSize));
    EXPECT_EQ(next, first[2] + kCell);
    for (char* p : first)
        SmallObjectPool::release(p, kSize);
    SmallObjectPool::release(next, kSize);
}
