// The gem bag over loopback: filled from 16015, sorted and paged, the chosen gems ticked, a gem focused by
// a tap, sold (16016), put on (16014) and chosen for synthesis and refining, accepted and refused, with
// the registry, the peer's gems and the player's copper checked after.
#include "gems/TreasureLib.h"

#include "core/PlayerInfo.h"
#include "core/model/GeneralModel.h"
#include "core/model/NewTreasureModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "gems/GemCostTables.h"
#include "gems/TreasureLibCell.h"
#include "gems/TreasureReplies.h"
#include "gems/TreasureRules.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "net/CitySocket.h"
#include "net/base/CJsonReader.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/TouchClaim.h"
#include "support/Touches.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using Gem = GemPeerState::Gem;

class TreasureLibTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        game.gems().setGenerals({{.id = 11, .type = 101, .level = 20, .advance = 1}});
    }
    // Gems 1 (grade 4) and 2 (grade 3) on the server, the sale table loaded and 1000 copper.
    void twoGemsForSale() {
        game.gems().setGems({{.id = 1, .type = 2, .grade = 4}, {.id = 2, .type = 2, .grade = 3}});
        loadSaleTable();
        player()->setCopper(1000);
    }
    TaskIndexController* registry() { return tasks(); }
    // The sale table of the slots reply: copper 50 a grade.
    void loadSaleTable() {
        ASSERT_TRUE(loadGemCostTables([this](const std::function<bool()>& pred) { return pumpUntil(pred); }));
    }
    TreasureLib* open(int generalId, int mode, std::size_t expected) {
        TreasureLib* bag = TreasureLib::create(generalId, mode, 3);
        EXPECT_NE(bag, nullptr);
        popup->addChild(bag);
        bag->refresh();
        EXPECT_TRUE(pumpUntil([&] { return !bag->isRequestPending(); }));
        EXPECT_EQ(bag->getGemList()->count(), expected);
        return bag;
    }
    static std::vector<int> listed(TreasureLib* bag) {
        std::vector<int> out;
        for (engine::Object* o : *bag->getGemList())
            out.push_back(static_cast<NewTreasureModel*>(o)->getGemId());
        return out;
    }
    static NewTreasureModel* gemOf(TreasureLib* bag, int id) {
        for (engine::Object* o : *bag->getGemList())
            if (static_cast<NewTreasureModel*>(o)->getGemId() == id) return static_cast<NewTreasureModel*>(o);
        return nullptr;
    }
    // Puts the focus on a gem as a tap on it does.
    static void focus(TreasureLib* bag, int id) { bag->clicklibCellCallBack(gemOf(bag, id)); }
    static std::string lastToast() {
        auto toasts = runningToasts();
        return toasts.empty() ? std::string() : toasts.back()->getText();
    }
    engine::RefPtr<NewTreasureModel> held(int id, int type, int grade) {
        engine::RefPtr<NewTreasureModel> m(new NewTreasureModel());
        m->release();
        m->setGemId(id);
        m->setGemType(type);
        m->setGemGrade(grade);
        m->setGemSort(1);
        return m;
    }
};

TEST_F(TreasureLibTest, GemsGoByGradeThenStarsInWholePagesOfSixteen) {
    game.gems().setGems({{.id = 1, .type = 2, .grade = 3, .stars = 1},
                         {.id = 2, .type = 2, .grade = 5, .stars = 2},
                         {.id = 3, .type = 2, .grade = 5, .stars = 4}});
    TreasureLib* bag = open(0, 1, 3);
    EXPECT_EQ(listed(bag), (std::vector<int>{3, 2, 1}));
    ASSERT_EQ(bag->getSlots().size(), 16u);
    EXPECT_EQ(bag->slotRecord(1)->getGemId(), 3);
    EXPECT_EQ(bag->slotRecord(4)->getGemType(), -1);
    EXPECT_EQ(bag->slotRecord(16)->getGemType(), -1);
    ASSERT_NE(bag->getGemTable(), nullptr);
    EXPECT_EQ(bag->getGemTable()->getRowNumber(), 4);
    EXPECT_FALSE(bag->getGemTable()->getIsScroll());
    // The first gem is in focus: grade 5, its name line and its grade and wear lines.
    EXPECT_EQ(bag->getSelectedGemId(), 3);
    EXPECT_TRUE(bag->getDetail()->isVisible());
    EXPECT_EQ(std::string(bag->getGradeLabel()->getString()).rfind("5", 0), 0u);

    std::vector<Gem> many;
    for (int i = 0; i < 17; ++i)
        many.push_back({.id = 100 + i, .type = 2, .grade = 2});
    game.gems().setGems(many);
    bag->refresh();
    ASSERT_TRUE(pumpUntil([&] { return bag->getGemList()->count() == 17; }));
    EXPECT_EQ(bag->getSlots().size(), 32u);
    EXPECT_EQ(bag->getGemTable()->getRowNumber(), 8);
    EXPECT_TRUE(bag->getGemTable()->getIsScroll());
    // Equal gems keep the reply's order.
    EXPECT_EQ(listed(bag).front(), 100);
    EXPECT_EQ(listed(bag).back(), 116);
}

TEST_F(TreasureLibTest, ChosenGemsAreTickedOnlyInTheChoosingModes) {
    game.gems().setGems({{.id = 1, .type = 2, .grade = 3}, {.id = 2, .type = 2, .grade = 3}});
    auto chosen = held(2, 2, 3);
    registry()->updateTreasureDic(chosen.get(), 3);
    TreasureLib* choosing = open(0, TreasureRules::kModeMaterial, 2);
    EXPECT_EQ(gemOf(choosing, 2)->getIsGow(), 1);
    EXPECT_EQ(gemOf(choosing, 1)->getIsGow(), 0);
    TreasureLib* putting = open(11, TreasureRules::kModePutOn, 2);
    EXPECT_EQ(gemOf(putting, 2)->getIsGow(), 0);
}

TEST_F(TreasureLibTest, ATapFocusesAGemAndADragDoesNot) {
    game.gems().setGems({{.id = 1, .type = 2, .grade = 5}, {.id = 2, .type = 2, .grade = 3}});
    TreasureLib* bag = open(0, 1, 2);
    engine::Director::sharedDirector()->step(0);
    TreasureLibCell* row = bag->rowCell(0);
    ASSERT_NE(row, nullptr);
    engine::Scale9Sprite* frame = row->getFrame(1);
    ASSERT_NE(frame, nullptr);
    const engine::Rect box = frame->boundingBox();
    const engine::Point at = frame->getParent()->convertToWorldSpace(
        engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    // Moved 8 points: a drag of the list.
    testsupport::touchBegan(1, at);
    testsupport::touchEnded(1, at + engine::Point(0, 8));
    EXPECT_EQ(bag->getSelectedGemId(), 1);
    // Moved 7 points: a tap on the second gem.
    testsupport::touchBegan(2, at);
    testsupport::touchEnded(2, at + engine::Point(0, -7));
    EXPECT_EQ(bag->getSelectedGemId(), 2);
    EXPECT_EQ(bag->getSelectedKey(), 2);
    EXPECT_EQ(row->getClickedColumn(), 1);
    EXPECT_EQ(registry()->getTreasureClick(), 1);
    EXPECT_EQ(gemOf(bag, 2)->getclickCellIndex(), 1);
    // A touch that begins on a placeholder is declined.
    engine::Scale9Sprite* empty = row->getFrame(3);
    const engine::Rect emptyBox = empty->boundingBox();
    const engine::Point onEmpty =
        empty->getParent()->convertToWorldSpace(engine::Point(emptyBox.origin.x + 5, emptyBox.origin.y + 5));
    testsupport::touchBegan(3, onEmpty);
    testsupport::touchEnded(3, onEmpty);
    EXPECT_EQ(bag->getSelectedGemId(), 2);
}

// A row claims a touch only while it and every node above it are shown.
TEST_F(TreasureLibTest, ARowInAHiddenNodeClaimsNoTouch) {
    game.gems().setGems({{.id = 1, .type = 2, .grade = 5}});
    TreasureLib* bag = open(0, 1, 1);
    engine::Director::sharedDirector()->step(0);
    TreasureLibCell* row = bag->rowCell(0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getParent(), nullptr);
    engine::Scale9Sprite* frame = row->getFrame(0); // the gem's column
    ASSERT_NE(frame, nullptr);
    const engine::Rect box = frame->boundingBox();
    const engine::Point at = frame->getParent()->convertToWorldSpace(
        engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    EXPECT_TRUE(testsupport::claimsAt(row, at, 1)) << "shown, on a gem";
    row->getParent()->setVisible(false);
    EXPECT_FALSE(testsupport::claimsAt(row, at, 2)) << "inside a hidden node";
    row->getParent()->setVisible(true);
    EXPECT_TRUE(testsupport::claimsAt(row, at, 3)) << "shown again";
}

// The sale's reply is what adds the copper and drops the gem from the registry (testsupport::HeldRows).
TEST_F(TreasureLibTest, ASaleHoldsTheScreenUntilItsReplyDropsTheGem) {
    const testsupport::HeldScreen screen;
    engine::RefPtr<NewTreasureModel> chosen;
    TreasureLib* bag = nullptr;
    expectHeld(
        {"the sale", TreasureReplies::kSellType,
         [&] {
             twoGemsForSale();
             chosen = held(1, 2, 4);
             registry()->updateTreasureDic(chosen.get(), 1);
             bag = open(0, 2, 2);
         },
         [&] { bag->sureOrNotTreasure(); },
         [this] { return registry()->getTreasureModel(1) == nullptr && player()->getCopper() == 1200; }});
}

TEST_F(TreasureLibTest, ASaleAddsTheCopperAndDropsTheGemEverywhere) {
    twoGemsForSale();
    auto chosen = held(1, 2, 4);
    registry()->updateTreasureDic(chosen.get(), 1);
    TreasureLib* bag = open(0, 2, 2);
    bag->sureOrNotTreasure();
    // The focus moves before the reply: the reply still acts on the gem sold.
    focus(bag, 2);
    ASSERT_TRUE(pumpUntil([&] { return !bag->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(TreasureReplies::kSellType).back().paraNumber("GemId"), 1);
    EXPECT_FALSE(game.gems().gem(1).has_value());
    EXPECT_EQ(listed(bag), (std::vector<int>{2}));
    EXPECT_EQ(player()->getCopper(), 1200);
    EXPECT_EQ(registry()->getTreasureModel(1), nullptr);
    EXPECT_EQ(bag->getSelectedKey(), 1);
    EXPECT_EQ(bag->getSelectedGemId(), 2);

    // A refused sale changes nothing.
    game.refuseWith(TreasureReplies::kSellType, 2, R"({"-16016001":"No"})");
    bag->sureOrNotTreasure();
    ASSERT_TRUE(pumpUntil([&] { return !bag->isRequestPending(); }));
    EXPECT_EQ(listed(bag), (std::vector<int>{2}));
    EXPECT_EQ(player()->getCopper(), 1200);
    EXPECT_EQ(lastToast(), "No");

    // Selling the last gem leaves the empty bag: nothing in focus and both buttons off.
    game.gems().setGems({{.id = 2, .type = 2, .grade = 3}});
    game.accept(TreasureReplies::kSellType, "{}");
    bag->sureOrNotTreasure();
    ASSERT_TRUE(pumpUntil([&] { return bag->getGemList()->count() == 0; }));
    EXPECT_FALSE(bag->getDetail()->isVisible());
    EXPECT_FALSE(bag->getSellButton()->getEnabled());
    EXPECT_FALSE(bag->getSecondButton()->getEnabled());
    EXPECT_EQ(bag->getGemTable()->getRowNumber(), 0);
    EXPECT_EQ(bag->getPropTable()->getRowNumber(), 0);
}

// A sale removes and pays for the gem it was sent for. The focus moves while it is out; for a late answer
// a second sale goes after its time-out and is answered after it; each reply removes its own gem and
// pays its own price, once. A refusal removes nothing and pays nothing.
TEST_F(TreasureLibTest, EachSaleRemovesAndPaysForItsOwnGem) {
    const struct {
        const char* name;
        bool late, refused;
        std::vector<int> left;
        int copper;
    } cases[] = {{"answered", false, false, {2, 3}, 1200},
                 {"late, then another sale", true, false, {3}, 1350},
                 {"refused", false, true, {1, 2, 3}, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gem 1 (grade 4) sells for 200 copper, gem 2 (grade 3) for 150.
        game.gems().setGems({{.id = 1, .type = 2, .grade = 4},
                             {.id = 2, .type = 2, .grade = 3},
                             {.id = 3, .type = 2, .grade = 2}});
        loadSaleTable();
        player()->setCopper(1000);
        registry()->updateTreasureDic(nullptr, 0);
        auto chosen1 = held(1, 2, 4);
        auto chosen2 = held(2, 2, 3);
        registry()->updateTreasureDic(chosen1.get(), 1);
        registry()->updateTreasureDic(chosen2.get(), 2);
        if (c.refused)
            game.refuseWith(TreasureReplies::kSellType, 2, R"({"-16016001":"No"})");
        else
            game.clearScript(TreasureReplies::kSellType);
        TreasureLib* bag = open(0, 2, 3);
        ASSERT_EQ(bag->getSelectedGemId(), 1);
        const std::size_t sent = game.countOf(TreasureReplies::kSellType);
        game.holdReplies(true);
        bag->sureOrNotTreasure();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(TreasureReplies::kSellType) == sent + 1; }));
        focus(bag, 2);
        if (c.late) {
            stepSeconds(BaseView::requestTimeout() + 1);
            bag->sureOrNotTreasure();
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(TreasureReplies::kSellType) == sent + 2; }));
        }
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), c.late ? 2u : 1u);
        settle();
        EXPECT_EQ(listed(bag), c.left);
        EXPECT_EQ(player()->getCopper(), c.copper);
        EXPECT_EQ(registry()->getTreasureModel(1) == nullptr, !c.refused);
        EXPECT_EQ(registry()->getTreasureModel(2) == nullptr, c.late);
        EXPECT_FALSE(bag->isRequestPending());
        bag->removeFromParentAndCleanup(true);
    }
}

TEST_F(TreasureLibTest, AnEmptyBagReplyEmptiesTheGrid) {
    game.gems().setGems({{.id = 1, .type = 2, .grade = 4}});
    TreasureLib* bag = open(0, 1, 1);
    game.gems().setGems({});
    bag->refresh();
    ASSERT_TRUE(pumpUntil([&] { return !bag->isRequestPending(); }));
    EXPECT_TRUE(bag->getSlots().empty());
    EXPECT_EQ(bag->getGemTable()->getRowNumber(), 0);
    EXPECT_FALSE(bag->getSellButton()->getEnabled());
}

TEST_F(TreasureLibTest, PuttingOnNeedsTheAdvanceAndLeavesForTheFirstPage) {
    game.gems().setGems(
        {{.id = 1, .type = 2, .grade = 4, .advance = 2}, {.id = 2, .type = 2, .grade = 3, .advance = 1}});
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    roster->updateGeneralListInfo(dynamic_cast<engine::Array*>(CJsonReader::CJsonToObject(
        R"([{"GeneralId":11,"GeneralType":101,"GeneralLevel":20,"AdvanceNum":1}])",
        std::strlen(R"([{"GeneralId":11,"GeneralType":101,"GeneralLevel":20,"AdvanceNum":1}])"))));
    ASSERT_NE(roster->getGeneralInfo(11), nullptr);
    TreasureLib* bag = open(11, 0, 2);
    // Gem 1 (in focus, grade 4) needs advance 2: a toast, no request.
    bag->equipTreasure();
    settle();
    EXPECT_EQ(game.countOf(TreasureReplies::kWearType), 0u);
    focus(bag, 2);
    engine::RefPtr<TreasureLib> hold(bag);
    bag->equipTreasure();
    ASSERT_TRUE(pumpUntil([&] { return bag->getLeave().left; }));
    EXPECT_EQ(game.gems().gem(2)->general, 11);
    EXPECT_EQ(bag->getLeave().page, 0);
    EXPECT_EQ(bag->getLeave().generalRow, 3);
    EXPECT_EQ(bag->getLeave().previousMode, 0);
}

TEST_F(TreasureLibTest, ChoicesFollowTheRulesAndLeaveForTheirPage) {
    game.gems().setGems({{.id = 1, .type = 2, .grade = 1},
                         {.id = 2, .type = 2, .grade = 10},
                         {.id = 3, .type = 5, .grade = 5}});
    // Refining's main gem: grade 1 is refused, and the material key is empty all the same.
    auto material = held(9, 2, 2);
    registry()->updateTreasureDic(material.get(), 4);
    TreasureLib* main = open(0, TreasureRules::kModeMain, 3);
    focus(main, 1);
    main->TreasureSelect();
    EXPECT_EQ(registry()->getTreasureModel(3), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(4), nullptr);
    EXPECT_FALSE(main->getLeave().left);
    // Grade 10 is fine as a main gem.
    focus(main, 2);
    engine::RefPtr<TreasureLib> holdMain(main);
    main->TreasureSelect();
    ASSERT_NE(registry()->getTreasureModel(3), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(3)->getGemId(), 2);
    EXPECT_TRUE(main->getLeave().left);
    EXPECT_EQ(main->getLeave().page, 2);
    EXPECT_EQ(main->getLeave().previousMode, 3);

    // Synthesis: grade 10 is refused.
    registry()->updateTreasureDic(nullptr, 0);
    TreasureLib* first = open(0, TreasureRules::kModeFirst, 3);
    focus(first, 2);
    first->TreasureSelect();
    EXPECT_EQ(registry()->getTreasureModel(1), nullptr);
    EXPECT_FALSE(first->getLeave().left);
}

TEST_F(TreasureLibTest, AMaterialWithoutAMainGemBecomesTheMainGemAndTheBagStays) {
    game.gems().setGems({{.id = 3, .type = 5, .grade = 5}});
    TreasureLib* bag = open(0, TreasureRules::kModeMaterial, 1);
    bag->TreasureSelect();
    ASSERT_NE(registry()->getTreasureModel(3), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(3)->getGemId(), 3);
    EXPECT_EQ(registry()->getTreasureModel(4), nullptr);
    EXPECT_EQ(bag->getMode(), TreasureRules::kModeMaterial);
    EXPECT_FALSE(bag->getLeave().left);
    EXPECT_EQ(bag->getParent(), popup);
}

} // namespace
