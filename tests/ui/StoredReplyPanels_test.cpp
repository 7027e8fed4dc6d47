// Real panels whose reply writes what the server changed, in the city's touch order: a close, a cancel
// or a tab tapped right after the send is swallowed, and the reply writes the player's records; once the
// request has timed out the same close works again.
#include "config/LegionStoreConfig.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionStore.h"
#include "support/HeldScreen.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "widgets/XmyButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class StoredReplyPanelsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->SetID(812);
        screen = std::make_unique<testsupport::HeldScreen>();
    }
    void TearDown() override {
        panels()->removeAllView();
        screen.reset();
        PanelNetTest::TearDown();
    }
    // A tap on the frame's close button of the window under viewId.
    static void tapClose(int viewId) {
        StyleCommon* frame = panels()->getViewById(viewId);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->getCloseBtn(), nullptr);
        testsupport::tap(11, frame->getCloseBtn()->convertToWorldSpace(Point(5, 5)));
    }
    static bool isOpen(int viewId) { return panels()->getViewById(viewId) != nullptr; }

    std::unique_ptr<testsupport::HeldScreen> screen;
};

// The legion store, a tab window's page: its purchase (24028) pays copper.
struct StorePage {
    xTab* tabs = nullptr;
    LegionStore* store = nullptr;
};

StorePage openStore(StoredReplyPanelsTest& test) {
    StorePage page;
    EXPECT_TRUE(panels()->open(ViewIds::kLegionStore, PanelArgs{}));
    page.tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kLegionStore));
    if (!page.tabs) return page;
    page.store = dynamic_cast<LegionStore*>(page.tabs->getViewByIndex(0));
    return page;
}

void buyCopper(LegionStore* store) {
    auto* first = dynamic_cast<LegionStoreConfig*>(store->getRows()->objectForKey(1));
    ASSERT_NE(first, nullptr);
    first->setGoodsType(3);
    first->setGoodsId(3);
    first->setGoodsNum(500);
    store->buyProp();
}

} // namespace

TEST_F(StoredReplyPanelsTest, ATabOrACloseTappedWhileAPagesPurchaseIsOutIsSwallowedAndTheReplyPays) {
    player()->setCopper(100);
    StorePage page = openStore(*this);
    ASSERT_NE(page.store, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !page.store->isRequestPending(); }));
    settle();
    game.holdReplies(true);
    buyCopper(page.store);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionStore::kBuyType) == 1; }));
    testsupport::tap(12, testsupport::centreOf(page.tabs->getTabBtnByIndex(1)));
    EXPECT_EQ(page.tabs->getCurrentIndex(), 0) << "the tab tap was swallowed";
    tapClose(ViewIds::kLegionStore);
    EXPECT_TRUE(isOpen(ViewIds::kLegionStore)) << "the close tap was swallowed";
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return player()->getCopper() == 600; }));
    EXPECT_FALSE(testsupport::screenHeld());

    // After its time-out the close works again (a late reply is then the one case left).
    game.holdReplies(true);
    buyCopper(page.store);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionStore::kBuyType) == 2; }));
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(testsupport::screenHeld());
    tapClose(ViewIds::kLegionStore);
    EXPECT_FALSE(isOpen(ViewIds::kLegionStore));
    game.holdReplies(false);
    game.releaseHeld();
    settle();
}
