// The drill ground's window (view 401) opened by id: one framing whoever opens it, its three pages full
// screen, on the page the opener names, each page refreshed as the tab callbacks say.
#include "arena/ArenaViewIds.h"
#include "arena/PlayPorceView.h"
#include "arena/RankRewardView.h"
#include "shop/HonorStoreController.h"
#include "support/PanelNetTest.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

class DrillGroundWindowTest : public PanelNetTest {};

TEST_F(DrillGroundWindowTest, ItOpensFullScreenOnTheOpenersPage) {
    const struct Case {
        int page;
        int arenaRefreshes, pointings, rewardsRefreshes, storeRefreshes;
    } cases[] = {
        {PlayPorceView::kArenaPage, 1, 1, 0, 0},
        // The second tab's callback is the store's, so the rewards page is refreshed after the switch.
        {PlayPorceView::kRewardsPage, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(panels()->open(ViewIds::kPlayPorce, PanelArgs{.first = c.page}));
        auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kPlayPorce));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(panels()->getStyleById(ViewIds::kPlayPorce), 7);
        EXPECT_EQ(panels()->getTitleById(ViewIds::kPlayPorce), "");
        EXPECT_EQ(window->getCurrentIndex(), c.page);
        auto* arena = dynamic_cast<PlayPorceView*>(window->getViewByIndex(0));
        auto* rewards = dynamic_cast<RankRewardView*>(window->getViewByIndex(1));
        auto* store = dynamic_cast<HonorStoreController*>(window->getViewByIndex(2));
        ASSERT_NE(arena, nullptr);
        ASSERT_NE(rewards, nullptr);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getKind(), kHonorStoreDrillGround);
        EXPECT_TRUE(store->getFlag());
        EXPECT_EQ(arena->getRefreshes(), c.arenaRefreshes);
        EXPECT_EQ(arena->getAttackPointings(), c.pointings);
        EXPECT_EQ(rewards->getRefreshes(), c.rewardsRefreshes);
        EXPECT_EQ(store->getCoinRefreshes(), c.storeRefreshes);
        EXPECT_LT(window->getReturnViewId(), 1);
        panels()->close(ViewIds::kPlayPorce);
    }
}

} // namespace
