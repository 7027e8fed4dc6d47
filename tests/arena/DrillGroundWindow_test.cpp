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
        int storeFlag; // args.second
        bool arenaListed, rewardsListed, fullScreenStore;
        int storeRefreshes;
    } cases[] = {
        {PlayPorceView::kArenaPage, 0, true, false, true, 0},
        {PlayPorceView::kArenaPage, PlayPorceView::kStoreInFrame, true, false, false, 0},
        // The second tab's callback is the store's, so the rewards page is refreshed after the switch.
        {PlayPorceView::kRewardsPage, 0, false, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page * 10 + c.storeFlag);
        ASSERT_TRUE(panels()->open(ViewIds::kPlayPorce, PanelArgs{.first = c.page, .second = c.storeFlag}));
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
        EXPECT_EQ(store->getFlag(), c.fullScreenStore);
        EXPECT_EQ(arena->getTable() != nullptr, c.arenaListed);
        EXPECT_EQ(rewards->getTable() != nullptr, c.rewardsListed);
        EXPECT_EQ(store->getCoinRefreshes(), c.storeRefreshes);
        EXPECT_LT(window->getReturnViewId(), 1);
        panels()->close(ViewIds::kPlayPorce);
    }
}

} // namespace
