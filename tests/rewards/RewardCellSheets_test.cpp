// The reward rows whose layouts name frames of their own sheet: built first, on a frame cache that has
// not read that sheet (the panel opened by id, before any row set its info), the layout finds every
// frame it names.
#include "engine/AssetMisses.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"
#include "rewards/GalleryCell.h"
#include "rewards/LoginRewardCell_Top.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct SheetRow {
    const char* name;
    std::function<engine::Node*()> make;
};

class RewardCellSheetsTest : public PanelNetTest, public ::testing::WithParamInterface<SheetRow> {};

TEST_P(RewardCellSheetsTest, ALayoutBuiltOnAColdFrameCacheFindsItsFrames) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
    engine::AssetMisses misses;
    engine::Node* cell = GetParam().make();
    ASSERT_NE(cell, nullptr);
    popup->addChild(cell);
    EXPECT_TRUE(testsupport::noAssetMisses(misses)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RewardCellSheetsTest,
    ::testing::Values(SheetRow{"LoginRewardCell_Top", [] { return LoginRewardCell_Top::create(); }},
                      SheetRow{"GalleryCell", [] { return GalleryCell::create(nullptr); }}),
    [](const ::testing::TestParamInfo<SheetRow>& info) { return std::string(info.param.name); });

} // namespace
