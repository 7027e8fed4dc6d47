// Cells cut in turn from the arena's chunks while a scope lives, chunks taken up again once every cell of
// theirs came back on their own thread, and never while a cell of theirs came back on another.
#include "engine/SmallObjectArena.h"
#include "engine/SmallObjectPool.h"

#include "engine/Dictionary.h"
#include "engine/PropertyList.h"
#include "engine/String.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

using engine::SmallObjectArena;
using engine::SmallObjectPool;

namespace {
constexpr std::size_t kCell = 1008; // a whole number of 16-byte steps, 64 to a chunk

std::vector<void*> cut(std::size_t count, std::size_t size = kCell) {
    std::vector<void*> cells;
    SmallObjectArena::Scope scope;
    for (std::size_t i = 0; i < count; ++i)
        cells.push_back(SmallObjectPool::allocate(size));
    return cells;
}

void giveBack(const std::vector<void*>& cells, std::size_t size = kCell) {
    for (void* p : cells)
        SmallObjectPool::release(p, size);
}

std::uintptr_t address(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}
} // namespace

TEST(SmallObjectArenaTest, InAScopeCellsAreCutInTurnAndOutsideFromThePool) {
    std::vector<void*> cells;
    {
        SmallObjectArena::Scope scope;
        for (std::size_t size : {24u, 72u, 1u, 1024u, 3000u, 16u * 1024u})
            cells.push_back(SmallObjectPool::allocate(size));
        // Nested scopes go on cutting; a block past 16 KiB is the general allocator's.
        SmallObjectArena::Scope inner;
        void* large = SmallObjectPool::allocate(16 * 1024 + 1);
        EXPECT_FALSE(SmallObjectArena::owns(large));
        SmallObjectPool::release(large, 16 * 1024 + 1);
    }
    void* outside = SmallObjectPool::allocate(72);
    EXPECT_FALSE(SmallObjectArena::owns(outside));
    SmallObjectPool::release(outside, 72);
    const std::size_t sizes[] = {24, 72, 1, 1024, 3000, 16 * 1024};
    const bool arena = SmallObjectArena::owns(cells[0]);
    if (arena) {
        // Each cell right after the one before, rounded to 8 bytes (and 8 more where a cell of a whole
        // number of 16 bytes starts on 16): the six fit in two chunks, so at most one pair is apart.
        int inTurn = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_TRUE(SmallObjectArena::owns(cells[i])) << i;
            EXPECT_EQ(address(cells[i]) % (sizes[i] % 16 == 0 ? 16 : 8), 0u) << i;
            if (i == 0) continue;
            const std::uintptr_t step = address(cells[i]) - address(cells[i - 1]);
            const std::size_t cell = (sizes[i - 1] + 7) / 8 * 8;
            inTurn += step == cell || (sizes[i] % 16 == 0 && step == cell + 8);
        }
        EXPECT_GE(inTurn, 4);
        for (std::size_t i = 0; i < cells.size(); ++i)
            std::memset(cells[i], static_cast<int>(i + 1), sizes[i]);
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(static_cast<unsigned char*>(cells[i])[sizes[i] - 1], i + 1) << i;
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        SmallObjectPool::release(cells[i], sizes[i]);
    if (!arena) GTEST_SKIP() << "no address range for the arena on this machine";
}

TEST(SmallObjectArenaTest, ChunksWhoseCellsAllCameBackAreCutAgain) {
    giveBack(cut(4 * 64)); // spare chunks from the start
    const std::size_t before = SmallObjectArena::chunksCut();
    for (int round = 0; round < 5; ++round) {
        const std::vector<void*> cells = cut(3 * 64);
        std::set<void*> distinct(cells.begin(), cells.end());
        EXPECT_EQ(distinct.size(), cells.size());
        giveBack(cells);
    }
    EXPECT_EQ(SmallObjectArena::chunksCut(), before);
}

TEST(SmallObjectArenaTest, AChunkWithACellGivenBackOnAnotherThreadIsNeverCutAgain) {
    giveBack(cut(4 * 64));
    const std::vector<void*> cells = cut(3 * 64);
    if (!SmallObjectArena::owns(cells[0])) GTEST_SKIP() << "no address range for the arena on this machine";
    // The chunk of the first cell: the cells up to the first jump of address.
    std::vector<void*> firstChunk{cells[0]};
    for (std::size_t i = 1; i < cells.size() && address(cells[i]) == address(cells[i - 1]) + kCell; ++i)
        firstChunk.push_back(cells[i]);
    std::thread([&] { SmallObjectPool::release(cells[0], kCell); }).join();
    giveBack(std::vector<void*>(cells.begin() + 1, cells.end()));
    const std::set<void*> taken(firstChunk.begin(), firstChunk.end());
    for (int round = 0; round < 3; ++round) {
        const std::vector<void*> again = cut(4 * 64);
        for (void* p : again)
            EXPECT_EQ(taken.count(p), 0u);
        giveBack(again);
    }
}

TEST(SmallObjectArenaTest, ADocumentReadInAScopeLiesInTheArenaAndReadsAsOutside) {
    const std::string text = "<plist><dict><key>1</key><dict><key>A</key><string>x</string>"
                             "<key>B</key><integer>12</integer></dict><key>2</key><array><string>y</string>"
                             "</array></dict></plist>";
    engine::Dictionary* inside = nullptr;
    {
        SmallObjectArena::Scope scope;
        inside = engine::PropertyList::dictionaryFromData(reinterpret_cast<const unsigned char*>(text.data()),
                                                          text.size(), "inside");
    }
    engine::Dictionary* outside = engine::PropertyList::dictionaryFromData(
        reinterpret_cast<const unsigned char*>(text.data()), text.size(), "outside");
    ASSERT_EQ(inside->count(), 2u);
    auto* row = dynamic_cast<engine::Dictionary*>(inside->objectForKey("1"));
    ASSERT_NE(row, nullptr);
    auto* b = dynamic_cast<engine::String*>(row->objectForKey("B"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getString(), "12");
    EXPECT_EQ(engine::PropertyList::toXml(inside), engine::PropertyList::toXml(outside));
    if (SmallObjectPool::enabled()) {
        EXPECT_TRUE(SmallObjectArena::owns(inside));
        EXPECT_TRUE(SmallObjectArena::owns(row));
        EXPECT_TRUE(SmallObjectArena::owns(b));
        EXPECT_FALSE(SmallObjectArena::owns(outside));
    }
    engine::AutoreleasePool::current().drain();
}
