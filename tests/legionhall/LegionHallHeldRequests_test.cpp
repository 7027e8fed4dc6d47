// The legion hall's requests whose reply writes what the server changed hold the screen while they are
// out, and their reply, once let through, still writes it: the workshop's production (24021, the day's
// count) and harvest (24023, the equipment and the harvest mark), the procurement's collection and a
// patrol reward (24026, the reward's copper), a hand-in (24025, the copper handed in) and a store
// purchase (24028, the copper bought); the same requests answered after their time-out, once the window
// shows another tab, still write their change, once.
#include "config/LegionStoreConfig.h"
#include "core/PlayerInfo.h"
#include "core/model/EquipListModel.h"
#include "engine/Layer.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "legionhall/ArmsProduction.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionReward.h"
#include "legionhall/LegionStore.h"
#include "legionhall/model/ProductionModel.h"
#include "support/HeldRows.h"
#include "support/HeldScreen.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XmyButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LegionController* legion() {
    return Singleton<LegionController>::instance();
}

class LegionHallHeldRequestsTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->SetID(812);
    }
    // The tab window's page index, its loads answered; the window and the tab are kept.
    template <class Page> Page* page(int viewId, int index) {
        m_viewId = viewId;
        m_index = index;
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
    LegionStoreConfig* rewardRow(unsigned int i) const {
        return static_cast<LegionStoreConfig*>(m_pReward->getRows()->objectAtIndex(i));
    }
    // The hall's storing requests, each on the page that sends it.
    std::vector<testsupport::HeldRow> storingRows() {
        return {
            {"the workshop's production", ArmsProduction::kProduceType,
             [&] {
                 legion()->setProductionNum(2);
                 m_pWorkshop = page<ArmsProduction>(ViewIds::kArmsProduction, 0);
             },
             [&] {
                 for (engine::Object* o : *m_pWorkshop->getSlots())
                     if (auto* slot = static_cast<ProductionModel*>(o); slot->getPosition() == 1)
                         m_pWorkshop->TouchCellCallBack(slot);
             },
             [&] { return legion()->getProductionNum() == 1; }},
            {"the workshop's harvest", ArmsProduction::kHarvestType,
             [&] {
                 game.accept(ArmsProduction::kRequestType,
                             R"({"WorkshopInfo":[{"ProductType":"1","ProductColId":"7","UserId":"812",)"
                             R"("CropRest":"0","InvalidRest":"120"}]})");
                 game.accept(ArmsProduction::kHarvestType,
                             R"({"CropInfo":{"GoodsId":"3","RewardType":"1","Mailed":"0","Gain":["9301"]}})");
                 m_pWorkshop = page<ArmsProduction>(ViewIds::kArmsProduction, 0);
                 // Harvested, the slot is free when the page asks again.
                 game.accept(ArmsProduction::kRequestType,
                             R"({"WorkshopInfo":[{"ProductType":"1","ProductColId":"7"}]})");
             },
             [&] {
                 auto* ready = static_cast<ProductionModel*>(m_pWorkshop->getSlots()->objectAtIndex(0));
                 m_pWorkshop->TouchCellCallBack(ready);
             },
             [&] {
                 return legion()->getIsCrop() == 0 &&
                        Singleton<EquipListModel>::instance()->getEquipModelById(9301) != nullptr;
             }},
            {"the procurement's collection", LegionReward::kAwardType,
             [&] {
                 player()->setCopper(0);
                 m_pReward = page<LegionReward>(ViewIds::kLegionReward, 0);
             },
             [&] { m_pReward->taskgetaward(); }, [&] { return player()->getCopper() == 500; }},
            {"a patrol reward", LegionReward::kAwardType,
             [&] {
                 player()->setCopper(0);
                 m_pReward = page<LegionReward>(ViewIds::kLegionReward, 1);
             },
             [&] {
                 LegionStoreConfig* copper = rewardRow(2);
                 copper->setGoodsType(3);
                 copper->setGoodsId(3);
                 m_pReward->TouchCellCallBack(copper);
             },
             [&] { return player()->getCopper() == 500; }},
            {"a hand-in", LegionReward::kOfferType,
             [&] {
                 player()->setCopper(300);
                 m_pReward = page<LegionReward>(ViewIds::kLegionReward, 0);
             },
             [&] {
                 m_pReward->TouchCellCallBack(rewardRow(1));
                 m_pReward->onPanelCBEnterUse(engine::Integer::create(2));
             },
             [&] { return player()->getCopper() == 298; }},
            {"a store purchase", LegionStore::kBuyType,
             [&] {
                 player()->setCopper(100);
                 m_pStore = page<LegionStore>(ViewIds::kLegionStore, 0);
             },
             [&] {
                 auto* first = dynamic_cast<LegionStoreConfig*>(m_pStore->getRows()->objectForKey(1));
                 first->setGoodsType(3);
                 first->setGoodsId(3);
                 first->setGoodsNum(500);
                 m_pStore->buyProp();
             },
             [&] { return player()->getCopper() == 600; }},
        };
    }
    // The list a window's page asks for when its tab is shown.
    static long long listOf(int viewId) {
        return viewId == ViewIds::kArmsProduction ? ArmsProduction::kRequestType
               : viewId == ViewIds::kLegionReward ? LegionReward::kTaskType
                                                  : LegionStore::kListType;
    }

    ArmsProduction* m_pWorkshop = nullptr;
    LegionReward* m_pReward = nullptr;
    LegionStore* m_pStore = nullptr;
    int m_viewId = 0; // the window and tab page() opened last
    int m_index = 0;
};

TEST_F(LegionHallHeldRequestsTest, EachStoringRequestHoldsTheScreenUntilItsReplyWritesItsChange) {
    checkHeldRows(storingRows());
}

// A page keeps its replies when the window shows another tab: an action timed out, the player switches,
// the acceptance comes. The change is written, and written once (the page shown again asks for its list,
// which writes nothing more); the page off the stage opens nothing on the top layer, and a production's
// tip comes with the list the page asks for when it is shown again.
TEST_F(LegionHallHeldRequestsTest, ALateAcceptanceAfterATabSwitchIsWrittenOnce) {
    const testsupport::HeldScreen screen;
    engine::Layer* top = global()->getTopLayer();
    // The production's slot as the list after it has it: the player's, the harvest an hour away.
    const char* const produced =
        R"({"WorkshopInfo":[{"ProductType":"1","ProductColId":"1","ProductId":"11","UserId":"812",)"
        R"("NickName":"p","CropRest":"3600","InvalidRest":"0"}]})";
    for (const testsupport::HeldRow& row : storingRows()) {
        SCOPED_TRACE(row.name);
        row.show();
        auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(m_viewId));
        ASSERT_NE(tabs, nullptr);
        const int other = m_index == 0 ? 1 : 0;
        const long long list = listOf(m_viewId);
        const std::size_t sent = game.countOf(row.type);
        game.holdReplies(true);
        row.act();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(row.type) == sent + 1; })) << "the request left";
        stepSeconds(BaseView::requestTimeout() + 1);
        EXPECT_FALSE(testsupport::screenHeld()) << "the time-out ends the hold";
        EXPECT_FALSE(row.written());
        tabs->clickLabelHadler(tabs->getTabBtnByIndex(other));
        ASSERT_EQ(tabs->getCurrentIndex(), other);
        if (row.type == ArmsProduction::kProduceType) game.accept(list, produced);
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        ASSERT_TRUE(row.written()) << "the late acceptance is written";
        settle();
        EXPECT_TRUE(row.written()) << "and written once";
        EXPECT_EQ(top->getChildByTag(ArmsProduction::kTipTag), nullptr)
            << "the page off the stage opens nothing";
        const std::size_t lists = game.countOf(list);
        // Shown again: the tab asks for the list once, and nothing is written again.
        tabs->clickLabelHadler(tabs->getTabBtnByIndex(m_index));
        auto* shown = dynamic_cast<BaseView*>(tabs->getViewByIndex(m_index));
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(list) == lists + 1 && !shown->isRequestPending(); }));
        settle();
        EXPECT_TRUE(row.written()) << "nothing written again";
        EXPECT_EQ(game.countOf(row.type), sent + 1) << "nothing sent again";
        if (row.type == ArmsProduction::kProduceType) {
            EXPECT_NE(top->getChildByTag(ArmsProduction::kTipTag), nullptr)
                << "the production's tip comes with the page's own list";
        }
        panels()->removeAllView();
        settle();
    }
}

} // namespace
