// The legion workshop over the loopback game peer: the slot layout two to a cell, the slots' states,
// the actions their buttons send (24021-24023), a started production with the count that never goes
// below 0, a harvest's records and toasts, a refused action that still takes the tip away, a countdown that
// runs out asking once, and a chat link that opens the three pages on the link's page and scrolls to the
// inviter's slot.
#include "legionhall/ArmsProduction.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/EquipListModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TableViewCell.h"
#include "legion/LegionController.h"
#include "legionhall/ArmsProductionCell.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/model/ProductionModel.h"
#include "resources/LanguageManager.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButtonExt.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One slot owned by player 812 whose crop time has run out, which the page reads as kOwnReady. Its
// ProductColId is 7 although the tests find it at position 1, so the position does not come from
// the id.
constexpr const char* kReady =
    R"({"WorkshopInfo":[{"ProductType":"1","ProductColId":"7","UserId":"812","CropRest":"0","InvalidRest":"120"}]})";

// Compares the whole text, and only with the toasts that runningToasts() returns at the moment of
// the call. A toast that has ended by then counts as not shown, so call this soon after the
// action.
bool toasted(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

// The tests share one pattern: prepare the peer's replies, open the page, touch a slot through
// TouchCellCallBack, pump until the message count moves, then close the panel by id. Message
// counts are read before each step and compared as differences, because opening the page already
// sends a list request.
class ArmsProductionTest : public PanelNetTest {
protected:
    // The base set-up must come first, since game and player() are used right after it. The id 812
    // is the UserId in the replies written out in these tests, and it is what makes those slots
    // the player's own. A failed ASSERT here also keeps the test body from running.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->SetID(812);
    }
    // Opens the workshop by id and waits for the first page's slots.
    ArmsProduction* open(const PanelArgs& args = {}) {
        // Taken before the panel opens, because opening sends the list request. The wait below
        // needs both halves: without the count, a page that had not asked yet would also look idle
        // and pass at once.
        const size_t asked = game.countOf(ArmsProduction::kRequestType);
        EXPECT_TRUE(panels()->open(ViewIds::kArmsProduction, args));
        // The panel itself is the tab view, and the workshop pages are its views. Going by the
        // current index rather than 0 returns the page that a chat link selected.
        auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kArmsProduction));
        EXPECT_NE(tabs, nullptr);
        // ASSERT macros need a function returning void, so the null checks are repeated by hand,
        // and callers must test the result before using it.
        if (!tabs) return nullptr;
        auto* page = dynamic_cast<ArmsProduction*>(tabs->getViewByIndex(tabs->getCurrentIndex()));
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        EXPECT_TRUE(pumpUntil(
            [&] { return game.countOf(ArmsProduction::kRequestType) > asked && !page->isRequestPending(); }));
        return page;
    }
    // Has the page fill a new table cell, as if the table had asked for that index. Returns null
    // when the page put no ArmsProductionCell under kCellTag.
    ArmsProductionCell* cellAt(ArmsProduction* page, int index) {
        engine::TableViewCell* cell = engine::TableViewCell::create();
        // The returned cell is a child of this one, so the reference held here keeps both alive
        // while the test looks at the labels and buttons.
        kept.emplace_back(cell);
        page->tableListCellWithShowed(cell, index, true);
        return dynamic_cast<ArmsProductionCell*>(cell->getChildByTag(ArmsProduction::kCellTag));
    }
    // Finds a slot by its position, not by its place in the array, and returns null when there is
    // none. The result is a plain pointer that owns nothing.
    ProductionModel* slotAt(ArmsProduction* page, int position) {
        for (engine::Object* o : *page->getSlots())
            if (auto* s = static_cast<ProductionModel*>(o); s->getPosition() == position) return s;
        return nullptr;
    }
    // Holds each table cell made by cellAt() until the fixture is destroyed.
    std::vector<engine::RefPtr<engine::TableViewCell>> kept;
};

// The keys fall into two equal halves, odd positions in the first and even ones in the second.
// Five slots are filled up to six, so keys 1 to 3 hold 1, 3, 5 and keys 4 to 6 hold 2, 4 and the
// filler. Cell i then shows keys i + 1 and i + 1 + half.
TEST_F(ArmsProductionTest, SlotsLieTwoToACellOddPositionsFirstWithAFillerAtTheEnd) {
    const struct {
        int n;
        std::vector<std::string> keys; // the position under key 1, 2, ... (0: the filler)
    } cases[] = {{0, {}},
                 {1, {"1", "0"}},
                 {2, {"1", "2"}},
                 {3, {"1", "3", "2", "0"}},
                 {4, {"1", "3", "2", "4"}},
                 {5, {"1", "3", "5", "2", "4", "0"}}};
    for (const auto& c : cases) {
        engine::RefPtr<engine::Array> slots(engine::Array::create());
        // The models are added without a position, so the numbers checked below are those layOut()
        // gives them.
        for (int i = 0; i < c.n; ++i)
            slots->addObject(ProductionModel::create());
        engine::RefPtr<engine::Dictionary> laid(engine::Dictionary::create());
        ArmsProduction::layOut(slots.get(), laid.get());
        // An empty list stays empty: the filler is added for an odd count, not for zero.
        ASSERT_EQ(laid->count(), c.keys.size()) << c.n;
        for (size_t k = 0; k < c.keys.size(); ++k) {
            // The filler is a real model with position 0, not a missing entry, so a null under one
            // of the expected keys is a failure.
            auto* slot = dynamic_cast<ProductionModel*>(laid->objectForKey(std::to_string(k + 1)));
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(std::to_string(slot->getPosition()), c.keys[k]) << c.n << " key " << k + 1;
        }
    }
    // Two positions share a cell, so the expected index is (position - 1) / 2 in whole numbers: 4
    // gives 1 and 5 gives 2.
    const int cells[][2] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}};
    for (const auto& c : cells)
        EXPECT_EQ(ArmsProduction::cellOfPosition(c[0]), c[1]) << c[0];
}

TEST_F(ArmsProductionTest, TheRepliesSlotsShowTheirStatesAndCountdowns) {
    // Created before the page opens, so that it is in place while the panel and its cells are
    // built.
    engine::AssetMisses misses;
    ArmsProduction* page = open();
    ASSERT_NE(page, nullptr);
    // The filler belongs to the layout only and is not among getSlots(), which is why three slots
    // still need two rows.
    ASSERT_EQ(page->getSlots()->count(), 3u);
    EXPECT_EQ(page->getTable()->getRowNumber(), 2) << "three slots and the filler in two cells";
    EXPECT_TRUE(page->isCounting());
    EXPECT_EQ(slotAt(page, 1)->getProductionFlag(), ProductionModel::kFree);
    EXPECT_EQ(slotAt(page, 2)->getProductionFlag(), ProductionModel::kOwnProducing);
    EXPECT_EQ(slotAt(page, 3)->getProductionFlag(), ProductionModel::kAssistable);

    // Cell 0 shows positions 1 and 2 as slot(0) and slot(1); cell 1 shows position 3 and the
    // filler.
    ArmsProductionCell* first = cellAt(page, 0);
    ASSERT_NE(first, nullptr);
    // The leading :: is needed because the local variable hides the function of the same name,
    // even within its own initializer.
    LanguageManager* texts = ::texts();
    EXPECT_EQ(std::string(first->slot(0).owner->getString()),
              texts->getLanguageByKey("Workshopidle", nullptr, nullptr));
    EXPECT_EQ(std::string(first->slot(0).button->getButtonText()->getString()),
              texts->getLanguageByKey("Production", nullptr, nullptr));
    EXPECT_FALSE(first->slot(0).time->isVisible()) << "a free slot has no countdown";
    // The player's own running production offers an invitation, while the free slot beside it
    // offers to produce.
    EXPECT_EQ(std::string(first->slot(1).button->getButtonText()->getString()),
              texts->getLanguageByKey("Invitation", nullptr, nullptr));
    EXPECT_EQ(std::string(first->slot(1).time->getString()), "01:00:00");
    EXPECT_EQ(std::string(first->slot(1).name1->getString()), "曹仁");
    EXPECT_EQ(std::string(first->slot(1).name2->getString()), "") << "a free assistant place has no name";
    ArmsProductionCell* second = cellAt(page, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->slot(0).picture->isVisible());
    EXPECT_FALSE(second->slot(1).picture->isVisible()) << "the filler is hidden";
    // Checked apart from the picture: a hidden place whose button still worked could send an
    // action for a slot that does not exist.
    EXPECT_FALSE(second->slot(1).button->getEnabled());
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
    panels()->close(ViewIds::kArmsProduction);
}

// A free slot starts a production, while an own running one and one open to assistance both send
// kInviteType. The third action, the harvest, has tests of its own.
TEST_F(ArmsProductionTest, EachStateSendsItsActionWithTheSlotsKindAndId) {
    ArmsProduction* page = open();
    ASSERT_NE(page, nullptr);
    const struct {
        int position;
        int type;
    } cases[] = {{1, ArmsProduction::kProduceType},
                 {2, ArmsProduction::kInviteType},
                 {3, ArmsProduction::kInviteType}};
    for (const auto& c : cases) {
        const size_t before = game.countOf(c.type);
        // The slot is looked up again on each pass, because the accepted action before it made the
        // page ask for its list anew.
        page->TouchCellCallBack(slotAt(page, c.position));
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(c.type) == before + 1; })) << c.position;
        const auto sent = game.messagesOfType(c.type).back();
        EXPECT_EQ(sent.paraNumber("ProductType"), 1);
        // The loaded replies number their slots 1 to 3, so here the id equals the position.
        EXPECT_EQ(sent.paraNumber("ProductColId"), c.position);
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        // Every accepted action asks for the slots again.
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending() && page->getSlots()->count() == 3; }));
        // Between the end of the action and the new list request the page can be idle for a
        // moment. Settling before the last wait keeps that gap from being taken for the end.
        settle();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    }
    EXPECT_TRUE(toasted(texts()->getLanguageByKey("haveinvited", nullptr, nullptr)));
    panels()->close(ViewIds::kArmsProduction);
}

// Starting from 2 the count must become 1; starting from 0 it must stay 0 although the production
// is accepted.
TEST_F(ArmsProductionTest, AStartedProductionLowersTheCountButNeverBelowZero) {
    for (int count : {2, 0}) {
        Singleton<LegionController>::instance()->setProductionNum(count);
        ArmsProduction* page = open();
        ASSERT_NE(page, nullptr);
        const size_t before = game.countOf(ArmsProduction::kProduceType);
        page->TouchCellCallBack(slotAt(page, 1));
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(ArmsProduction::kProduceType) == before + 1; }));
        // With a count of 0 no change can be waited for, so this passes at once. The settling and
        // the idle wait below then give the reply time to be handled before the count is checked.
        ASSERT_TRUE(pumpUntil([&] {
            return Singleton<LegionController>::instance()->getProductionNum() != count || count == 0;
        }));
        settle();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        EXPECT_EQ(Singleton<LegionController>::instance()->getProductionNum(), count > 0 ? count - 1 : 0);
        panels()->close(ViewIds::kArmsProduction);
    }
}

TEST_F(ArmsProductionTest, AHarvestRecordsGainedEquipmentUnlessMailedAndClearsTheMark) {
    // The two cases use different equipment ids, so a record left by the first cannot satisfy or
    // spoil the check of the second.
    const struct {
        const char* crop;
        bool recorded;
        const char* toastKey;
    } cases[] = {
        {R"({"CropInfo":{"GoodsId":"3","RewardType":"1","Mailed":"0","Gain":["9101","9102","9103"]}})", true,
         "succharvestGood"},
        {R"({"CropInfo":{"GoodsId":"3","RewardType":"1","Mailed":"1","Gain":["9201"]}})", false,
         "Tipbackpack"},
    };
    for (const auto& c : cases) {
        // Both replies must be set before open(), which sends the list request itself.
        game.accept(ArmsProduction::kRequestType, kReady);
        game.accept(ArmsProduction::kHarvestType, c.crop);
        ArmsProduction* page = open();
        ASSERT_NE(page, nullptr);
        ProductionModel* slot = slotAt(page, 1);
        ASSERT_NE(slot, nullptr);
        // Own user, CropRest 0 and InvalidRest still above 0 together give the ready state.
        EXPECT_EQ(slot->getProductionFlag(), ProductionModel::kOwnReady);
        EXPECT_EQ(Singleton<LegionController>::instance()->getIsCrop(), 1)
            << "a ready slot marks the harvest";
        const size_t before = game.countOf(ArmsProduction::kHarvestType);
        // Harvested, the slot is free again when the page asks once more.
        game.accept(ArmsProduction::kRequestType,
                    R"({"WorkshopInfo":[{"ProductType":"1","ProductColId":"7"}]})");
        // The list reply was changed just before this touch, because an accepted harvest asks for
        // the slots again. With the ready slot still in the reply, the mark would be set once more
        // and the wait for 0 could miss it.
        page->TouchCellCallBack(slot);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(ArmsProduction::kHarvestType) == before + 1; }));
        ASSERT_TRUE(pumpUntil([&] { return Singleton<LegionController>::instance()->getIsCrop() == 0; }));
        // 9102 is the second of three ids, so recording only the first would not be enough.
        const int id = c.recorded ? 9102 : 9201;
        EXPECT_EQ(Singleton<EquipListModel>::instance()->getEquipModelById(id) != nullptr, c.recorded)
            << c.crop;
        LanguageManager* texts = ::texts();
        // The "3" is the number of ids in Gain, not the GoodsId, which happens to be 3 as well.
        // The later harvest with two ids and the same GoodsId expects "2".
        const std::string expected =
            c.recorded ? texts->getOneTwoStringSpell("3", texts->getPropNameByType(1715), "succharvestGood")
                       : texts->getLanguageByKey("Tipbackpack", nullptr, nullptr);
        EXPECT_TRUE(toasted(expected)) << expected;
        settle();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        panels()->close(ViewIds::kArmsProduction);
    }
}

TEST_F(ArmsProductionTest, ACountdownThatRunsOutAsksOnceAndWaitsForTheReply) {
    game.accept(
        ArmsProduction::kRequestType,
        R"({"WorkshopInfo":[{"ProductType":"1","ProductColId":"1","UserId":"812","CropRest":"2","InvalidRest":"0"}]})");
    ArmsProduction* page = open();
    ASSERT_NE(page, nullptr);
    ArmsProductionCell* cell = cellAt(page, 0);
    ASSERT_NE(cell, nullptr);
    // Held only after open(), which needs its own reply to finish. From here the repeated list
    // request stays unanswered, so a second one would show in the count.
    game.holdReplies(true);
    const size_t before = game.countOf(ArmsProduction::kRequestType);
    TimerManager* clock = Singleton<TimerManager>::instance();
    // Moving the server clock by 3 takes the rest of 2 seconds past its end without waiting for
    // it. The two seconds stepped next give the timer a chance to ask twice.
    clock->setServerTime(clock->getServerTime() + 3);
    stepSeconds(2);
    settle();
    EXPECT_EQ(game.countOf(ArmsProduction::kRequestType), before + 1) << "asked once, then the timer waits";
    EXPECT_FALSE(page->isCounting());
    game.holdReplies(false);
    game.releaseHeld();
    // The reply is what starts the countdown again, so both conditions must hold together.
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending() && page->isCounting(); }));
    panels()->close(ViewIds::kArmsProduction);
}

TEST_F(ArmsProductionTest, ARefusedActionTakesTheTipAwayAndAsksForNothing) {
    // The tip hangs on the global top layer, so the test supplies one if none is set.
    if (!global()->getTopLayer()) {
        engine::Layer* top = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(top);
        global()->setTopLayer(top);
    }
    ArmsProduction* page = open();
    ASSERT_NE(page, nullptr);
    engine::Layer* top = global()->getTopLayer();
    // A bare node stands in for the tip, since the tag is what the test looks it up by.
    top->addChild(engine::Node::create(), 0, ArmsProduction::kTipTag);
    game.refuse(ArmsProduction::kProduceType, R"({"-24021001":"busy"})");
    // Read after open(), so the page's first list request is not counted as a repeat.
    const size_t lists = game.countOf(ArmsProduction::kRequestType);
    page->TouchCellCallBack(slotAt(page, 1));
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(ArmsProduction::kProduceType) == 1 && !page->isRequestPending(); }));
    settle();
    EXPECT_EQ(top->getChildByTag(ArmsProduction::kTipTag), nullptr) << "the tip went on the refusal";
    EXPECT_TRUE(toasted("busy"));
    EXPECT_EQ(game.countOf(ArmsProduction::kRequestType), lists) << "nothing asked again";
    panels()->close(ViewIds::kArmsProduction);
}

// The reply must be matched to the slot that sent the action, not to the last one touched. Running
// the production branch here would lower the count from 2 to 1 and leave the equipment unrecorded.
TEST_F(ArmsProductionTest, AnActionsReplyRunsTheBranchOfItsOwnSlotThoughAnotherWasTouchedMeanwhile) {
    game.accept(ArmsProduction::kRequestType,
                R"({"WorkshopInfo":[{"ProductType":"1","ProductColId":"1","UserId":"812","CropRest":"0",)"
                R"("InvalidRest":"120"},{"ProductType":"1","ProductColId":"2"}]})");
    game.accept(ArmsProduction::kHarvestType,
                R"({"CropInfo":{"GoodsId":"3","RewardType":"1","Mailed":"0","Gain":["9301","9302"]}})");
    LegionController* legion = Singleton<LegionController>::instance();
    legion->setProductionNum(2);
    ArmsProduction* page = open();
    ASSERT_NE(page, nullptr);
    ProductionModel* ready = slotAt(page, 1);
    ProductionModel* free = slotAt(page, 2);
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(free, nullptr);
    ASSERT_EQ(ready->getProductionFlag(), ProductionModel::kOwnReady);
    ASSERT_EQ(free->getProductionFlag(), ProductionModel::kFree);
    const size_t harvests = game.countOf(ArmsProduction::kHarvestType);
    const size_t productions = game.countOf(ArmsProduction::kProduceType);
    // Keeps the harvest unanswered, so that the second touch surely falls while the page is still
    // waiting.
    game.holdReplies(true);
    page->TouchCellCallBack(ready);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ArmsProduction::kHarvestType) == harvests + 1; }));
    // The free slot's production is turned away while the harvest is out.
    page->TouchCellCallBack(free);
    settle();
    EXPECT_EQ(game.countOf(ArmsProduction::kProduceType), productions);
    // Harvested, both slots are free when the page asks once more (a ready slot would mark it again).
    game.accept(
        ArmsProduction::kRequestType,
        R"({"WorkshopInfo":[{"ProductType":"1","ProductColId":"1"},{"ProductType":"1","ProductColId":"2"}]})");
    game.holdReplies(false);
    // Exactly one held reply confirms that the harvest was the only request out.
    EXPECT_EQ(game.releaseHeld(), 1u);
    // Answered as the harvest it was: its equipment and message, and the production count as it was.
    ASSERT_TRUE(pumpUntil([&] { return legion->getIsCrop() == 0; }));
    EXPECT_NE(Singleton<EquipListModel>::instance()->getEquipModelById(9302), nullptr);
    LanguageManager* texts = ::texts();
    // Two ids in Gain give "2", although GoodsId is 3.
    EXPECT_TRUE(toasted(texts->getOneTwoStringSpell("2", texts->getPropNameByType(1715), "succharvestGood")));
    EXPECT_EQ(legion->getProductionNum(), 2);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    panels()->close(ViewIds::kArmsProduction);
}

// An ask that was turned away must not be lost. The action may end by a refusal or by its
// time-out, and neither brings a new list by itself, so the countdown has to keep running and try
// again.
TEST_F(ArmsProductionTest,
       ACountdownThatRunsOutWhileAnActionIsOutAsksAgainOnceTheActionHasEndedHoweverItEnded) {
    const struct {
        const char* name;
        bool refused; // else unanswered until its time-out
    } cases[] = {{"refused", true}, {"unanswered", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Slot 1 is free, to send the production; slot 2 has 2 seconds left, to run out while that
        // production is out.
        game.accept(ArmsProduction::kRequestType,
                    R"({"WorkshopInfo":[{"ProductType":"1","ProductColId":"1"},{"ProductType":"1",)"
                    R"("ProductColId":"2","UserId":"812","CropRest":"2","InvalidRest":"0"}]})");
        ArmsProduction* page = open();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(cellAt(page, 0), nullptr);
        ASSERT_TRUE(page->isCounting());
        game.refuse(ArmsProduction::kProduceType, R"({"-24021001":"busy"})");
        game.holdReplies(true);
        const size_t lists = game.countOf(ArmsProduction::kRequestType);
        const size_t productions = game.countOf(ArmsProduction::kProduceType);
        page->TouchCellCallBack(slotAt(page, 1));
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(ArmsProduction::kProduceType) == productions + 1; }));
        // The run-out slot's ask is turned away while the production is out; the countdown runs on.
        TimerManager* clock = Singleton<TimerManager>::instance();
        clock->setServerTime(clock->getServerTime() + 3);
        stepSeconds(2);
        EXPECT_EQ(game.countOf(ArmsProduction::kRequestType), lists);
        // Unlike the case where the list request went out, the countdown does not pause here:
        // without it, nothing would ask later.
        EXPECT_TRUE(page->isCounting());
        if (c.refused) {
            game.holdReplies(false);
            EXPECT_EQ(game.releaseHeld(), 1u);
            ASSERT_TRUE(pumpUntil([&] { return toasted("busy"); }));
        } else {
            // Replies are still held, so stepping through the whole time-out is what ends the
            // action in this case.
            stepSeconds(BaseView::requestTimeout());
        }
        // The next tick asks for the slots.
        stepSeconds(1);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(ArmsProduction::kRequestType) == lists + 1; }));
        // In the refused case replies already flow again. In the unanswered one the list reply is
        // still held and must be let go before the page can become idle.
        game.holdReplies(false);
        game.releaseHeld();
        // The count is checked again with the idle state, so a further list request caused by the
        // released replies would fail the test.
        ASSERT_TRUE(pumpUntil([&] {
            return !page->isRequestPending() && game.countOf(ArmsProduction::kRequestType) == lists + 1;
        }));
        panels()->close(ViewIds::kArmsProduction);
        settle();
    }
}

TEST_F(ArmsProductionTest, ARefusedListShowsTheMessageAndRunsNoCountdown) {
    game.refuse(ArmsProduction::kRequestType, R"({"-24020001":"no workshop"})");
    // Default arguments carry no link, so the page under test is the first tab.
    ASSERT_TRUE(panels()->open(ViewIds::kArmsProduction, PanelArgs{}));
    auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kArmsProduction));
    ASSERT_NE(tabs, nullptr);
    auto* page = dynamic_cast<ArmsProduction*>(tabs->getViewByIndex(0));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    // Without a list there is no slot to count down, and hasData() tells this state from a list
    // that arrived.
    EXPECT_FALSE(page->isCounting());
    EXPECT_FALSE(page->hasData());
    EXPECT_TRUE(toasted("no workshop"));
    panels()->close(ViewIds::kArmsProduction);
}

TEST_F(ArmsProductionTest, AChatLinkOpensItsPageFirstAndScrollsToTheInvitersSlotOnce) {
    std::string slots = R"({"WorkshopInfo":[)";
    // Builds six slots of kind 2, of which only the fourth belongs to the inviter 301; the others
    // carry user id 0.
    for (int i = 1; i <= 6; ++i)
        slots += std::string(i > 1 ? "," : "") + R"({"ProductType":"2","ProductColId":")" +
                 std::to_string(i) + R"(","UserId":")" + (i == 4 ? "301" : "0") + R"(","CropRest":"100"})";
    game.accept(ArmsProduction::kRequestType, slots + "]}");
    // first is the kind of page to show and second the inviter's user id.
    ArmsProduction* page = open(PanelArgs{.first = 2, .second = 301});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getKind(), 2) << "the link's page is shown first";
    // Position 4 of six lies under key 5; with three keys a half that is cell 1.
    EXPECT_EQ(page->getScrolledCell(), 1);
    // The id is back at 0 after the scroll, so a later list reply has no inviter left to scroll
    // to.
    EXPECT_EQ(page->getUserid(), 0) << "the inviter is scrolled to once";
    panels()->close(ViewIds::kArmsProduction);
}

} // namespace
