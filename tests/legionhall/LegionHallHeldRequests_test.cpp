// The legion hall's requests whose reply writes what the server changed hold the screen while they are
// out, and their reply, once let through, still writes it: the workshop's production (24021, the day's
// count), the procurement's collection and a patrol reward (24026, the reward's copper), a hand-in (24025,
// the copper handed in) and a store purchase (24028, the copper bought).
#include "config/LegionStoreConfig.h"
#include "core/PlayerInfo.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "legionhall/ArmsProduction.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionReward.h"
#include "legionhall/LegionStore.h"
#include "legionhall/model/ProductionModel.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LegionHallHeldRequestsTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->SetID(812);
    }
    // The tab window's page index, its loads answered.
    template <class Page> Page* page(int viewId, int index) {
        EXPECT_TRUE(panels()->open(viewId, PanelArgs{}));
        auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(viewId));
        if (!tabs) return nullptr;
        if (index) tabs->switchTo(index);
        auto* shown = dynamic_cast<Page*>(tabs->getViewByIndex(index));
        EXPECT_NE(shown, nullptr);
        settle();
        EXPECT_TRUE(pumpUntil([&] { return shown && !shown->isRequestPending(); }));
        return shown;
    }
};

LegionController* legion() {
    return Singleton<LegionController>::instance();
}

TEST_F(LegionHallHeldRequestsTest, EachStoringRequestHoldsTheScreenUntilItsReplyWritesItsChange) {
    ArmsProduction* workshop = nullptr;
    LegionReward* reward = nullptr;
    LegionStore* store = nullptr;
    const auto rewardRow = [&](unsigned int i) {
        return static_cast<LegionStoreConfig*>(reward->getRows()->objectAtIndex(i));
    };
    const std::vector<testsupport::HeldRow> rows = {
        {"the workshop's production", ArmsProduction::kProduceType,
         [&] {
             legion()->setProductionNum(2);
             workshop = page<ArmsProduction>(ViewIds::kArmsProduction, 0);
         },
         [&] {
             for (engine::Object* o : *workshop->getSlots())
                 if (auto* slot = static_cast<ProductionModel*>(o); slot->getPosition() == 1)
                     workshop->TouchCellCallBack(slot);
         },
         [&] { return legion()->getProductionNum() == 1; }},
        {"the procurement's collection", LegionReward::kAwardType,
         [&] {
             player()->setCopper(0);
             reward = page<LegionReward>(ViewIds::kLegionReward, 0);
         },
         [&] { reward->taskgetaward(); }, [&] { return player()->getCopper() == 500; }},
        {"a patrol reward", LegionReward::kAwardType,
         [&] {
             player()->setCopper(0);
             reward = page<LegionReward>(ViewIds::kLegionReward, 1);
         },
         [&] {
             LegionStoreConfig* copper = rewardRow(2);
             copper->setGoodsType(3);
             copper->setGoodsId(3);
             reward->TouchCellCallBack(copper);
         },
         [&] { return player()->getCopper() == 500; }},
        {"a hand-in", LegionReward::kOfferType,
         [&] {
             player()->setCopper(300);
             reward = page<LegionReward>(ViewIds::kLegionReward, 0);
         },
         [&] {
             reward->TouchCellCallBack(rewardRow(1));
             reward->onPanelCBEnterUse(engine::Integer::create(2));
         },
         [&] { return player()->getCopper() == 298; }},
        {"a store purchase", LegionStore::kBuyType,
         [&] {
             player()->setCopper(100);
             store = page<LegionStore>(ViewIds::kLegionStore, 0);
         },
         [&] {
             auto* first = dynamic_cast<LegionStoreConfig*>(store->getRows()->objectForKey(1));
             first->setGoodsType(3);
             first->setGoodsId(3);
             first->setGoodsNum(500);
             store->buyProp();
         },
         [&] { return player()->getCopper() == 600; }},
    };
    checkHeldRows(rows);
}

} // namespace
