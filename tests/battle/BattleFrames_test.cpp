// The frame names of effects and soldiers: written as snprintf writes them into a buffer of the same
// size, for every pattern the battle uses and for the ones it does not.
#include "battle/view/BattleFrames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A row needs one, two or four values, because byFrames() reads four in its default branch. The
// capacity counts the terminating zero, so 12 leaves room for 11 characters.
struct Case {
    const char* pattern;
    std::vector<int> values;
    std::size_t capacity;
};

std::string bySnprintf(const Case& c) {
    std::vector<char> buffer(c.capacity);
    // Four arguments are passed for every pattern, with 0 for the missing ones; snprintf ignores
    // those its pattern does not use.
    auto at = [&](std::size_t i) { return i < c.values.size() ? c.values[i] : 0; };
    std::snprintf(buffer.data(), buffer.size(), c.pattern, at(0), at(1), at(2), at(3));
    return buffer.data();
}

std::string byFrames(const Case& c) {
    // formatInts() takes a braced list, whose length is fixed when compiled, so each count needs a
    // call of its own.
    switch (c.values.size()) {
    case 1:
        return BattleFrames::formatInts(c.pattern, {c.values[0]}, c.capacity);
    case 2:
        return BattleFrames::formatInts(c.pattern, {c.values[0], c.values[1]}, c.capacity);
    default:
        return BattleFrames::formatInts(c.pattern, {c.values[0], c.values[1], c.values[2], c.values[3]},
                                        c.capacity);
    }
}

TEST(BattleFramesTest, NamesAreWhatSnprintfWrites) {
    const Case cases[] = {
        {"jian_%d.png", {3}, 128},
        {"banyue%d", {12}, 128},
        {"J_%03d_T.plist", {7}, 128},
        {"J_%03d_T_%%02d.png", {5}, 128},
        {"J_%03d_T_%%02d.png", {1234}, 128},
        {"B_%03d_W_%d/B_%03d_W_%d_%%d.png", {11, 2, 11, 2}, 96},
        {"B_%03d_S_%d.png", {-7, 5, -7, 5}, 96},
        {"Icon%d.png", {-2147483647 - 1}, 128},
        {"%5d|%05d|%-4d|%+d", {42, -42, 7, 9}, 64},
        {"%5d|%05d", {42, -42}, 64},
        {"%x and %d", {255, 1}, 64},
        {"100%% of %d%%", {3}, 64},
        {"no conversion", {1}, 64},
        {"trailing %", {1}, 64},
        {"cut at the buffer: %d", {123456}, 12},
        {"%d%d%d%d", {1, -2, 30, -40}, 6},
        {"%012d", {-5}, 64},
        {"%3d|%1d|%d", {-5, 0, 0, 0}, 64},
    };
    // Cut names count too: 1, -2, 30, -40 in 6 bytes leaves "1-230".
    for (const Case& c : cases)
        EXPECT_EQ(byFrames(c), bySnprintf(c)) << c.pattern << " into " << c.capacity << " bytes";
}

TEST(BattleFramesTest, OneValueFillsThePatternsOfTheEffects) {
    // Effect names are built in two passes: %% comes out of the first as a single %, so its result
    // is the pattern for the frame number in the second.
    EXPECT_EQ(BattleFrames::format("J_%03d_T_%%02d.png", 9), "J_009_T_%02d.png");
    EXPECT_EQ(BattleFrames::format(BattleFrames::format("J_%03d_T_%%02d.png", 9).c_str(), 4),
              "J_009_T_04.png");
}

} // namespace
