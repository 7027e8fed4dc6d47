// The gem window's pages over loopback: my gems (16012 slots, take-off 16014, hand-over to the other
// tabs), synthesis (merge and one-key merge, 16013, the preview and the grade list), refining (16013
// with "IsRefine", auto select 16017, the cost in Scoin), the help tips and the gem detail dialog.
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/NewTreasureModel.h"
#include "core/views/CustomTip.h"
#include "core/views/ShopTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "gems/GemCostTables.h"
#include "gems/GemsViewIds.h"
#include "gems/NewTreasureDialog.h"
#include "gems/Refined.h"
#include "gems/Synthesis.h"
#include "gems/SynthesisDan.h"
#include "gems/SynthesisDanCell.h"
#include "gems/Treasure.h"
#include "gems/TreasureDes.h"
#include "gems/TreasureLib.h"
#include "gems/TreasureReplies.h"
#include "gems/TreasureRules.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "net/CitySocket.h"
#include "net/base/CJsonReader.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/TipTap.h"
#include "support/Touches.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

class GemPagesTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        guide = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(guide, 10);
        global()->setGuideLayer(guide);
        game.gems().setGenerals({{.id = 11, .type = 101, .level = 20},
                                 {.id = 12, .type = 102, .level = 5},
                                 {.id = 13, .type = 103, .level = 9}});
        game.gems().setGems({
            {.id = 1,
             .type = 3,
             .grade = 3,
             .sort = 1,
             .stars = 3,
             .general = 11,
             .force = 9,
             .props = {101, 205, 310}},
            {.id = 2, .type = 3, .grade = 3, .sort = 1, .stars = 2, .props = {103, 312}},
            {.id = 3, .type = 3, .grade = 3, .sort = 1, .stars = 1, .props = {102}},
            {.id = 4, .type = 6, .grade = 1, .sort = 2, .stars = 1, .general = 12},
            {.id = 5, .type = 6, .grade = 5, .sort = 2, .stars = 7, .props = {108, 301}},
        });
        // The roster: 13 in the formation, 12 assisting, 11 idle.
        const char* roster = R"([{"GeneralId":11,"GeneralType":101,"GeneralLevel":20,"GeneralState":2},)"
                             R"({"GeneralId":12,"GeneralType":102,"GeneralLevel":5,"GeneralState":3},)"
                             R"({"GeneralId":13,"GeneralType":103,"GeneralLevel":9,"GeneralState":1}])";
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
            dynamic_cast<engine::Array*>(CJsonReader::CJsonToObject(roster, std::strlen(roster))));
        loadCosts();
    }
    void loadCosts() {
        ASSERT_TRUE(loadGemCostTables([this](const std::function<bool()>& pred) { return pumpUntil(pred); }));
    }
    TaskIndexController* registry() { return tasks(); }
    // A record of the peer's gem, as the gem bag leaves it in the registry.
    engine::RefPtr<NewTreasureModel> gemOf(int id) {
        engine::RefPtr<NewTreasureModel> m(new NewTreasureModel());
        m->release();
        const std::string json = GemPeerState::gemJson(*game.gems().gem(id));
        m->retainData(
            dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(json.c_str(), json.size())));
        return m;
    }
    template <class Page> Page* add(Page* page) {
        EXPECT_NE(page, nullptr);
        popup->addChild(page);
        return page;
    }
    static std::string lastToast() {
        auto toasts = runningToasts();
        return toasts.empty() ? std::string() : toasts.back()->getText();
    }
    // The grade list opened, the row of a grade chosen, the list folded: as the player chooses it.
    static void chooseGrade(Synthesis* page, int grade) {
        SynthesisDan* list = page->getGradeList();
        ASSERT_NE(list, nullptr);
        list->roundin(nullptr);
        const int row = 10 - grade;
        list->getGradeTable()->offsetByIndex(row, false);
        engine::TableViewCell* cell = list->getGradeTable()->cellAtIndex(static_cast<unsigned>(row));
        ASSERT_NE(cell, nullptr) << grade;
        list->TableListCellWithSelected(cell, row);
        list->openUp(nullptr);
        ASSERT_EQ(page->getChosenGrade(), grade);
    }
    static NewTreasureModel* slotOf(Treasure* page, int generalId) {
        for (engine::Object* o : *page->getRecords())
            if (static_cast<NewTreasureModel*>(o)->getGeneralId() == generalId)
                return static_cast<NewTreasureModel*>(o);
        return nullptr;
    }
    // Holds the replies, runs send until one more request of type reached the peer, runs moveNow while
    // it is out and, for a late answer, moveLater after its time-out; then answers it.
    void answerAfterMoves(long long type, const std::function<void()>& send,
                          const std::function<void()>& moveNow, bool late,
                          const std::function<void()>& moveLater) {
        const std::size_t sent = game.countOf(type);
        game.holdReplies(true);
        send();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == sent + 1; }));
        moveNow();
        if (late) {
            stepSeconds(BaseView::requestTimeout() + 1);
            moveLater();
        }
        game.holdReplies(false);
        EXPECT_GE(game.releaseHeld(), 1u);
        settle();
    }
    engine::Layer* guide = nullptr;
};

TEST_F(GemPagesTest, MyGemsListsTheFormationFirstAndShowsTheSelectedGeneralsGem) {
    Treasure* page = add(Treasure::create(0));
    page->refresh();
    ASSERT_TRUE(pumpUntil([&] { return page->getRecords()->count() == 3; }));
    std::vector<int> order;
    for (engine::Object* o : *page->getRecords())
        order.push_back(static_cast<NewTreasureModel*>(o)->getGeneralId());
    EXPECT_EQ(order, (std::vector<int>{13, 12, 11}));
    // Three generals: a table three cells wide that does not scroll.
    ASSERT_NE(page->getGeneralTable(), nullptr);
    EXPECT_FALSE(page->getGeneralTable()->getIsScroll());
    // Row 0 (general 13) has no gem: nothing shown.
    EXPECT_FALSE(page->getNameGroup()->isVisible());
    // General 11's gem: three stars, its three properties.
    page->TableListCellWithSelected(page->getGeneralTable()->cellAtIndex(2), 2);
    EXPECT_EQ(page->getSelectedGeneralId(), 11);
    EXPECT_TRUE(page->getNameGroup()->isVisible());
    EXPECT_EQ(page->starCount(), 3);
    EXPECT_EQ(page->propertyRows(), (std::vector<int>{101, 205, 310}));
    EXPECT_EQ(page->getPropTable()->getRowNumber(), 3);
    // The name in its quality's colour as the fill, no tint over the layout's own.
    AwardConfig* award = goods()->getAwardConfigByClassAndType(5, 3);
    ASSERT_NE(award, nullptr);
    const engine::Color3B quality = style()->getColorValue(award->getAwardQualityColor());
    ASSERT_NE(quality, style()->getColorValue(32)) << "unlike the layout's own fill";
    EXPECT_EQ(page->getName()->getFontFillColor(), quality);
    EXPECT_EQ(page->getName()->getColor(), engine::Color3B(255, 255, 255)) << "no tint";
    // A gem with fewer stars after it leaves exactly its stars.
    page->TableListCellWithSelected(page->getGeneralTable()->cellAtIndex(1), 1);
    EXPECT_EQ(page->starCount(), 1);
}

// The box a list last drew and clipped, in world points.
engine::Rect drawnBox(ZZ_TableView* table) {
    if (!table || !table->getChildren()) return engine::Rect();
    for (engine::Object* child : *table->getChildren())
        if (auto* grid = dynamic_cast<engine::ScrollView*>(child)) return grid->getLastScissorRect();
    return engine::Rect();
}

engine::Rect worldBox(engine::Node* node) {
    return node ? engine::Rect(node->convertToWorldSpace(engine::Point(0, 0)), node->getContentSize())
                : engine::Rect();
}

TEST_F(GemPagesTest, EachGemListIsDrawnInItsArea) {
    Treasure* mine = add(Treasure::create(0));
    mine->refresh();
    ASSERT_TRUE(pumpUntil([&] { return mine->getRecords()->count() == 3; }));
    mine->TableListCellWithSelected(mine->getGeneralTable()->cellAtIndex(2), 2); // general 11's gem
    TreasureLib* bag = add(TreasureLib::create(0, TreasureRules::kModeFirst, 3));
    bag->refresh();
    ASSERT_TRUE(pumpUntil([&] { return !bag->isRequestPending(); }));
    // Sixteen slots in four rows fill the grid; the other lists hold fewer rows than they show, so
    // they end short of the area's far edge (the bottom of a list, the right of the strip).
    struct Case {
        const char* name;
        ZZ_TableView* table;
        engine::Node* area;
        bool vertical;
        bool full;
    };
    const Case cases[] = {{"general strip", mine->getGeneralTable(), mine->getListArea(), false, false},
                          {"my gem's properties", mine->getPropTable(), mine->getPropArea(), true, false},
                          {"gem bag", bag->getGemTable(), bag->getGridArea(), true, true},
                          {"gem bag's properties", bag->getPropTable(), bag->getPropArea(), true, false}};
    stepFrames(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.table, nullptr);
        ASSERT_NE(c.area, nullptr);
        const engine::Rect drawn = drawnBox(c.table);
        const engine::Rect area = worldBox(c.area);
        ASSERT_GT(area.size.width, 0.0f);
        if (c.full) {
            EXPECT_EQ(drawn, area);
            continue;
        }
        EXPECT_FLOAT_EQ(drawn.getMinX(), area.getMinX());
        EXPECT_FLOAT_EQ(drawn.getMaxY(), area.getMaxY());
        if (c.vertical) {
            EXPECT_FLOAT_EQ(drawn.size.width, area.size.width);
            EXPECT_GT(drawn.getMinY(), area.getMinY());
        } else {
            EXPECT_FLOAT_EQ(drawn.getMinY(), area.getMinY());
            EXPECT_LT(drawn.getMaxX(), area.getMaxX());
        }
    }
}

TEST_F(GemPagesTest, TheGradeTableIsDrawnInItsAreaOfTheList) {
    Synthesis* page = add(Synthesis::create());
    SynthesisDan* list = page->getGradeList();
    ASSERT_NE(list, nullptr);
    // The area moved off the list's corner: the table follows it.
    list->getTableArea()->setPosition(engine::Point(6, 12));
    list->updateShowDanCell();
    list->roundin(nullptr);
    stepFrames(1, 0);
    ASSERT_TRUE(list->getListPart()->isVisible());
    EXPECT_EQ(drawnBox(list->getGradeTable()), worldBox(list->getTableArea()));
}

TEST_F(GemPagesTest, TheHelpAndFoldButtonsComeFromTheSharedSheetAtTheirPlaces) {
    Synthesis* merge = add(Synthesis::create());
    Refined* refine = add(Refined::create(0));
    const std::string shared = "1024_768/skin1024_768/component.plist";
    for (auto [button, place] : {std::pair{merge->getHelpButton(), merge->getHelpPlace()},
                                 std::pair{refine->getHelpButton(), refine->getHelpPlace()}}) {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(button->getSheetPath(), shared);
        EXPECT_EQ(button->getParent(), place->getParent());
        EXPECT_EQ(button->getPosition(), place->getPosition());
    }
    SynthesisDan* list = merge->getGradeList();
    ASSERT_NE(list, nullptr);
    for (XCustomButton* button : {list->getFoldButton(), list->getUnfoldButton()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getSheetPath(), shared);
    }
}

TEST_F(GemPagesTest, ATakeOffClearsTheSlotAndRefusalsChangeNothing) {
    Treasure* page = add(Treasure::create(2));
    page->refresh();
    ASSERT_TRUE(pumpUntil([&] { return page->getRecords()->count() == 3; }));
    NewTreasureModel* slot = page->selectedRecord();
    ASSERT_EQ(slot->getGeneralId(), 11);
    game.refuseWith(TreasureReplies::kWearType, 2, R"({"-16014009":"Not now"})");
    page->toDropTreasure(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(slot->getGemId(), 1);
    EXPECT_EQ(lastToast(), "Not now");
    game.gems().setGenerals({{.id = 11, .type = 101, .level = 20},
                             {.id = 12, .type = 102, .level = 5},
                             {.id = 13, .type = 103, .level = 9}});
    // The refusal's script stays; a fresh peer answer for the take-off.
    game.accept(TreasureReplies::kWearType, "{}");
    page->toDropTreasure(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(TreasureReplies::kWearType).back().paraNumber("GemId"), 0);
    EXPECT_EQ(game.messagesOfType(TreasureReplies::kWearType).back().paraNumber("GeneralId"), 11);
    EXPECT_EQ(slot->getGemId(), 0);
    EXPECT_EQ(slot->getGemType(), 0);
    EXPECT_EQ(slot->getGemGrade(), 0);
    EXPECT_EQ(slot->getProNum(), 0);
    EXPECT_EQ(slot->getAdvanceNum(), 0);
    EXPECT_TRUE(slot->propertyIds().empty());
    EXPECT_EQ(slot->getGeneralId(), 11);
    EXPECT_FALSE(page->getNameGroup()->isVisible());
    EXPECT_FALSE(page->getPicture()->isVisible());
}

// A take-off empties the slot of the general it was sent for. The selection moves to another general
// while it is out, and for a late answer again after its time-out; the reply still takes that general's
// gem off and no other; a refusal takes none off.
TEST_F(GemPagesTest, ATakeOffEmptiesTheSlotOfTheGeneralItWasSentFor) {
    const struct {
        const char* name;
        bool late, refused;
    } cases[] = {{"answered", false, false}, {"answered late", true, false}, {"refused", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.gems().setGems({{.id = 1, .type = 3, .grade = 3, .general = 11},
                             {.id = 4, .type = 6, .grade = 1, .general = 12}});
        if (c.refused)
            game.refuseWith(TreasureReplies::kWearType, 2, R"({"-16014009":"Not now"})");
        else
            game.clearScript(TreasureReplies::kWearType);
        // Rows: 13 (in the formation), 12 (assisting), 11.
        Treasure* page = add(Treasure::create(2));
        page->refresh();
        ASSERT_TRUE(pumpUntil([&] { return page->getRecords()->count() == 3; }));
        ASSERT_EQ(page->getSelectedGeneralId(), 11);
        auto select = [page](int row) {
            page->TableListCellWithSelected(page->getGeneralTable()->cellAtIndex(static_cast<unsigned>(row)),
                                            row);
        };
        answerAfterMoves(
            TreasureReplies::kWearType, [&] { page->toDropTreasure(nullptr); }, [&] { select(1); }, c.late,
            [&] { select(0); });
        EXPECT_EQ(game.messagesOfType(TreasureReplies::kWearType).back().paraNumber("GeneralId"), 11);
        EXPECT_EQ(page->getSelectedGeneralId(), c.late ? 13 : 12);
        EXPECT_EQ(slotOf(page, 11)->getGemId(), c.refused ? 1 : 0);
        EXPECT_EQ(slotOf(page, 12)->getGemId(), 4);
        EXPECT_EQ(slotOf(page, 12)->getGemGrade(), 1);
        EXPECT_EQ(game.gems().gem(4)->general, 12);
        // The general on show shows its own gem, in its own frame.
        EXPECT_EQ(page->getNameGroup()->isVisible(), !c.late);
        EXPECT_EQ(
            page->getFrame()->getSpriteFrame() ==
                engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("equip_Unselected.png"),
            c.late);
        page->removeFromParentAndCleanup(true);
    }
}

// The gem bag opens for what its request was for: the synthesis material, the refining slot or the gem
// window's general of the press, though the other button was pressed while it was out (turned away) and,
// for a late answer, another request went after its time-out and was answered first.
TEST_F(GemPagesTest, TheGemBagOpensForWhatItsRequestWasFor) {
    enum class Page { Synthesis, Refined, Treasure };
    const struct {
        const char* name;
        Page page;
        bool late;
        int mode, generalId;
    } cases[] = {{"synthesis", Page::Synthesis, false, TreasureRules::kModeFirst, 0},
                 {"synthesis, late", Page::Synthesis, true, TreasureRules::kModeFirst, 0},
                 {"refining", Page::Refined, false, TreasureRules::kModeMain, 0},
                 {"refining, late", Page::Refined, true, TreasureRules::kModeMain, 0},
                 {"my gems", Page::Treasure, false, TreasureRules::kModePutOn, 11},
                 {"my gems, late", Page::Treasure, true, TreasureRules::kModePutOn, 11}};
    auto main = gemOf(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        registry()->updateTreasureDic(nullptr, 0);
        registry()->updateTreasureDic(main.get(), 3);
        std::function<void()> first, other;
        BaseView* page = nullptr;
        if (c.page == Page::Synthesis) {
            Synthesis* s = add(Synthesis::create());
            first = [s] { s->selectLib1(); };
            other = [s] { s->selectLib2(); };
            page = s;
        } else if (c.page == Page::Refined) {
            Refined* r = add(Refined::create(0));
            first = [r] { r->selectLib1(); };
            other = [r] { r->selectLib2(); };
            page = r;
        } else {
            Treasure* t = add(Treasure::create(2));
            t->refresh();
            ASSERT_TRUE(pumpUntil([&] { return t->getRecords()->count() == 3 && !t->isRequestPending(); }));
            ASSERT_EQ(t->getSelectedGeneralId(), 11);
            first = [t] { t->mytreasure(); };
            // Another general, then the bag asked for it.
            other = [t] {
                t->TableListCellWithSelected(t->getGeneralTable()->cellAtIndex(1), 1);
                t->mytreasure();
            };
            page = t;
        }
        const std::size_t sent = game.countOf(TreasureReplies::kBagType);
        game.holdReplies(true);
        first();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(TreasureReplies::kBagType) == sent + 1; }));
        if (c.late) {
            stepSeconds(BaseView::requestTimeout() + 1);
            // The other request goes and is answered before the late one (a material's bag then asks
            // for its list itself).
            game.holdReplies(false);
            other();
            ASSERT_TRUE(pumpUntil([&] {
                return game.countOf(TreasureReplies::kBagType) >= sent + 2 && !page->isRequestPending();
            }));
        } else {
            other();
            game.holdReplies(false);
            EXPECT_EQ(game.countOf(TreasureReplies::kBagType), sent + 1);
        }
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        auto* bag = dynamic_cast<TreasureLib*>(panels()->getPanelById(ViewIds::kTreasureLib));
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(bag->getMode(), c.mode);
        EXPECT_EQ(bag->getGeneralId(), c.generalId);
        panels()->removeAllView();
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(GemPagesTest, HandingTheGemToSynthesisAndRefining) {
    Treasure* page = add(Treasure::create(1));
    page->refresh();
    ASSERT_TRUE(pumpUntil([&] { return page->getRecords()->count() == 3; }));
    // General 12 wears gem 4, grade 1: refining refuses it, synthesis takes it.
    page->refined();
    EXPECT_EQ(lastToast(), page->text("twoRefined"));
    EXPECT_EQ(registry()->getTreasureModel(3), nullptr);
    page->synthesis();
    ASSERT_NE(registry()->getTreasureModel(1), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(1)->getGemId(), 4);
    // A general without a gem goes nowhere for refining.
    page->TableListCellWithSelected(page->getGeneralTable()->cellAtIndex(0), 0);
    page->refined();
    EXPECT_EQ(registry()->getTreasureModel(3), nullptr);
}

TEST_F(GemPagesTest, SynthesisShowsTheMergePreviewAndMerges) {
    auto first = gemOf(1);
    auto second = gemOf(2);
    registry()->updateTreasureDic(first.get(), 1);
    Synthesis* page = add(Synthesis::create());
    page->refresh();
    EXPECT_EQ(page->getDisplayKey(), 1);
    registry()->updateTreasureDic(second.get(), 2);
    page->refresh();
    EXPECT_EQ(page->getDisplayKey(), 5);
    // The first (3 stars) is the base: 103, 312 and a question mark.
    EXPECT_EQ(page->listOf(5), (std::vector<int>{103, 312, 0}));
    ASSERT_NE(registry()->getTreasureModel(5), nullptr);
    EXPECT_TRUE(registry()->getTreasureModel(5)->isPreview());
    EXPECT_EQ(registry()->getTreasureModel(5)->getGemId(), 3);
    // The preview's id is gem 3's: it takes nobody's place.
    EXPECT_EQ(registry()->getTreasureModel(1), first.get());

    // Only the second slot: its gem is shown.
    registry()->updateTreasureDic(nullptr, 1);
    page->refresh();
    EXPECT_EQ(page->getDisplayKey(), 2);
    EXPECT_EQ(page->propertyRows(), (std::vector<int>{103, 312}));

    // The merge over loopback.
    game.gems().setGems(
        {{.id = 2, .type = 3, .grade = 3, .sort = 1}, {.id = 3, .type = 3, .grade = 3, .sort = 1}});
    auto a = gemOf(2);
    auto b = gemOf(3);
    registry()->updateTreasureDic(a.get(), 1);
    registry()->updateTreasureDic(b.get(), 2);
    page->synthesis();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    const WirePeer::Message sent = game.messagesOfType(TreasureReplies::kMergeType).back();
    EXPECT_EQ(sent.paraNumber("GemId1"), 2);
    EXPECT_EQ(sent.paraNumber("GemId2"), 3);
    EXPECT_EQ(sent.paraNumber("IsRefine"), 0);
    ASSERT_NE(registry()->getTreasureModel(1), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(1)->getGemGrade(), 4);
    EXPECT_EQ(registry()->getTreasureModel(2), nullptr);
    EXPECT_EQ(page->getDisplayKey(), 1);
    EXPECT_NE(guide->getChildByTag(NewTreasureDialog::kTag), nullptr);
}

TEST_F(GemPagesTest, ARefusedMergeChangesNothingAndAnEmptySlotSendsNothing) {
    auto a = gemOf(2);
    registry()->updateTreasureDic(a.get(), 1);
    Synthesis* page = add(Synthesis::create());
    page->synthesis();
    settle();
    EXPECT_EQ(game.countOf(TreasureReplies::kMergeType), 0u);
    auto b = gemOf(3);
    registry()->updateTreasureDic(b.get(), 2);
    game.refuseWith(TreasureReplies::kMergeType, 2, R"({"-16013001":"Busy"})");
    page->synthesis();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(registry()->getTreasureModel(1), a.get());
    EXPECT_EQ(registry()->getTreasureModel(2), b.get());
    EXPECT_EQ(lastToast(), "Busy");
    EXPECT_EQ(guide->getChildByTag(NewTreasureDialog::kTag), nullptr);
}

// One-key synthesis's reply is what drops the merged gems (testsupport::HeldRows).
TEST_F(GemPagesTest, OneKeySynthesisHoldsTheScreenUntilItsReplyDropsTheGems) {
    const testsupport::HeldScreen screen;
    auto a = gemOf(2); // grade 3
    Synthesis* page = nullptr;
    expectHeld({"one-key synthesis of grade 4", TreasureReplies::kMergeType,
                [&] {
                    registry()->updateTreasureDic(a.get(), 1);
                    page = add(Synthesis::create());
                    SynthesisDan* list = page->getGradeList();
                    list->roundin(nullptr);
                    list->TableListCellWithSelected(list->getGradeTable()->cellAtIndex(6), 6);
                    list->openUp(nullptr);
                },
                [&] { page->onkeysynthesisSendData(); },
                [this] { return registry()->getTreasureModel(1) == nullptr; }});
}

TEST_F(GemPagesTest, OneKeySynthesisDropsTheChosenGemsOfTheGradeBelow) {
    auto a = gemOf(2); // grade 3
    auto c = gemOf(5); // grade 5
    registry()->updateTreasureDic(a.get(), 1);
    registry()->updateTreasureDic(c.get(), 4);
    Synthesis* page = add(Synthesis::create());
    // The grade list: unfold, choose grade 4 (row 6), fold.
    SynthesisDan* list = page->getGradeList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getGradeTable()->getRowNumber(), 9);
    list->TableListCellWithSelected(list->getGradeTable()->cellAtIndex(6), 6);
    EXPECT_EQ(page->getChosenGrade(), 2); // folded: no choice
    list->roundin(nullptr);
    EXPECT_TRUE(page->isListOpen());
    list->TableListCellWithSelected(list->getGradeTable()->cellAtIndex(6), 6);
    EXPECT_EQ(page->getChosenGrade(), 4);
    list->openUp(nullptr);
    EXPECT_FALSE(page->isListOpen());
    page->onkeysynthesisSendData();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(TreasureReplies::kMergeType).back().paraNumber("MerageGrade"), 4);
    // Gems 2 and 3 were the pair of grade 3.
    EXPECT_EQ(lastToast(), page->text("OneKeysynthsisSuccess", {"4", "1"}));
    EXPECT_EQ(registry()->getTreasureModel(1), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(4), c.get());
    // Nothing left to merge.
    page->onkeysynthesisSendData();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(lastToast(), page->text("OneKeysynthsisFalse"));
}

// One-key synthesis holds the screen while it is out, and after its time-out the grade list is the
// player's again. The reply names the grade sent and drops the chosen gems of the grade below that one,
// whatever grade is chosen (by the page's own calls) while it is out and again after its time-out; a
// refusal drops none.
TEST_F(GemPagesTest, OneKeySynthesisActsOnTheGradeSentWhateverGradeIsChosenSince) {
    const struct {
        const char* name;
        bool late, refused;
    } cases[] = {{"answered", false, false}, {"answered late", true, false}, {"refused late", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gems 2 and 3 are the one pair of grade 3.
        game.gems().setGems({{.id = 2, .type = 3, .grade = 3},
                             {.id = 3, .type = 3, .grade = 3},
                             {.id = 5, .type = 6, .grade = 5}});
        auto a = gemOf(2); // grade 3
        auto b = gemOf(5); // grade 5
        registry()->updateTreasureDic(nullptr, 0);
        registry()->updateTreasureDic(a.get(), 1);
        registry()->updateTreasureDic(b.get(), 4);
        if (c.refused)
            game.refuseWith(TreasureReplies::kMergeType, 2, R"({"-16013001":"Busy"})");
        else
            game.clearScript(TreasureReplies::kMergeType);
        Synthesis* page = add(Synthesis::create());
        chooseGrade(page, 4);
        answerAfterMoves(
            TreasureReplies::kMergeType, [&] { page->onkeysynthesisSendData(); },
            [&] { chooseGrade(page, 6); }, c.late, [&] { chooseGrade(page, 8); });
        EXPECT_EQ(game.messagesOfType(TreasureReplies::kMergeType).back().paraNumber("MerageGrade"), 4);
        if (c.refused) {
            EXPECT_EQ(lastToast(), "Busy");
            EXPECT_EQ(registry()->getTreasureModel(1), a.get());
        } else {
            EXPECT_EQ(lastToast(), page->text("OneKeysynthsisSuccess", {"4", "1"}));
            EXPECT_EQ(registry()->getTreasureModel(1), nullptr);
        }
        // The gem of grade 5 is not of the grade below any grade sent.
        EXPECT_EQ(registry()->getTreasureModel(4), b.get());
        EXPECT_EQ(page->getChosenGrade(), c.late ? 8 : 6);
        EXPECT_FALSE(page->isRequestPending());
        page->removeFromParentAndCleanup(true);
    }
}

// The synthesis and refining pages in their gem window keep a late reply across a tab switch: each
// request is answered after its time-out, with the window on the my-gems tab by then. The reply writes its
// gems (and the refining's Scoin) once, opens nothing over the other tab, and shown again the page draws
// what the reply left.
TEST_F(GemPagesTest, ALateSynthesisReplyAfterATabSwitchWritesItsGemsOnceAndOpensNothing) {
    const struct {
        const char* name;
        int tab; // the page's: 1 synthesis, 2 refining
        long long type;
        std::function<void(TreasureSlotPage*)> act;
        std::function<bool()> written; // the slots as the reply leaves them
        std::size_t successToasts;     // of the one-key merge
        int shownKey;                  // what the page shows again: nothing, the first slot, the preview
    } rows[] = {
        {"one-key synthesis of grade 4", 1, TreasureReplies::kMergeType,
         [](TreasureSlotPage* page) { static_cast<Synthesis*>(page)->onkeysynthesisSendData(); },
         [this] {
             return registry()->getTreasureModel(1) == nullptr && registry()->getTreasureModel(2) == nullptr;
         },
         1, 0},
        {"synthesis of two gems", 1, TreasureReplies::kMergeType,
         [](TreasureSlotPage* page) { static_cast<Synthesis*>(page)->synthesis(); },
         [this] {
             NewTreasureModel* merged = registry()->getTreasureModel(1);
             return merged && merged->getGemGrade() == 4 && registry()->getTreasureModel(2) == nullptr;
         },
         0, Synthesis::kFirstKey},
        {"the gem bag for the first material", 1, TreasureReplies::kBagType,
         [](TreasureSlotPage* page) { static_cast<Synthesis*>(page)->selectLib1(); },
         [this] {
             return registry()->getTreasureModel(1) != nullptr && registry()->getTreasureModel(2) != nullptr;
         },
         0, Synthesis::kPreviewKey},
        // Main gem 5 (grade 5: 500 Scoin) refined with gem 2; 1000 Scoin before.
        {"refining", 2, TreasureReplies::kMergeType,
         [](TreasureSlotPage* page) { static_cast<Refined*>(page)->refined(); },
         [this] {
             NewTreasureModel* main = registry()->getTreasureModel(Refined::kMainKey);
             return main && main->getGemId() == 5 && main->getRefineGrade() == 1 &&
                    registry()->getTreasureModel(Refined::kMaterialKey) == nullptr &&
                    player()->getScoin() == 500;
         },
         0, Refined::kMainKey},
        {"the gem bag for the main gem", 2, TreasureReplies::kBagType,
         [](TreasureSlotPage* page) { static_cast<Refined*>(page)->selectLib1(); },
         [this] {
             return registry()->getTreasureModel(Refined::kMainKey) != nullptr &&
                    registry()->getTreasureModel(Refined::kMaterialKey) != nullptr &&
                    player()->getScoin() == 1000;
         },
         0, Refined::kPreviewKey},
        // With no material chosen, the server's one candidate (gem 2) becomes the material.
        {"auto select", 2, TreasureReplies::kAutoSelectType,
         [](TreasureSlotPage* page) {
             tasks()->updateTreasureDic(nullptr, Refined::kMaterialKey);
             static_cast<Refined*>(page)->AutoSelect();
         },
         [this] {
             NewTreasureModel* material = registry()->getTreasureModel(Refined::kMaterialKey);
             return material && material->getGemId() == 2 && player()->getScoin() == 1000;
         },
         0, Refined::kPreviewKey},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        registry()->updateTreasureDic(nullptr, 0);
        for (int key : {1, 2, Refined::kMainKey, Refined::kMaterialKey, Refined::kPreviewKey})
            registry()->updateTreasureDic(nullptr, key);
        player()->setScoin(1000);
        if (row.tab == 1) {
            // Gems 2 and 3 are the one pair of grade 3, in the two slots.
            game.gems().setGems(
                {{.id = 2, .type = 3, .grade = 3, .sort = 1}, {.id = 3, .type = 3, .grade = 3, .sort = 1}});
        } else {
            game.gems().setGems({{.id = 5, .type = 6, .grade = 5, .props = {108}},
                                 {.id = 2, .type = 3, .grade = 3, .props = {103}}});
        }
        auto a = gemOf(row.tab == 1 ? 2 : 5);
        auto b = gemOf(row.tab == 1 ? 3 : 2);
        registry()->updateTreasureDic(a.get(), row.tab == 1 ? 1 : Refined::kMainKey);
        registry()->updateTreasureDic(b.get(), row.tab == 1 ? 2 : Refined::kMaterialKey);
        ASSERT_TRUE(panels()->open(ViewIds::kTreasure, {.first = row.tab}));
        auto* tab = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kTreasure));
        ASSERT_NE(tab, nullptr);
        auto* synthesis = dynamic_cast<Synthesis*>(tab->getViewByIndex(1));
        ASSERT_NE(synthesis, nullptr);
        auto* page = dynamic_cast<TreasureSlotPage*>(tab->getViewByIndex(row.tab));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(tab->getCurrentIndex(), row.tab);
        if (row.tab == 1) chooseGrade(synthesis, 4);
        answerAfterMoves(
            row.type, [&] { row.act(page); }, [] {}, true,
            [&] { tab->clickLabelHadler(tab->getTabBtnByIndex(0)); });
        ASSERT_EQ(tab->getCurrentIndex(), 0);
        EXPECT_TRUE(row.written());
        std::size_t successes = 0;
        for (CustomTip* toast : runningToasts())
            if (toast->getText() == synthesis->text("OneKeysynthsisSuccess", {"4", "1"})) ++successes;
        EXPECT_EQ(successes, row.successToasts);
        // Nothing opened over the other tab: no detail dialog, no gem bag; the window stays.
        EXPECT_EQ(guide->getChildByTag(NewTreasureDialog::kTag), nullptr);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kTreasureLib), nullptr);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kTreasure), tab);
        // Shown again, the page draws the slots as the reply left them.
        tab->clickLabelHadler(tab->getTabBtnByIndex(row.tab));
        EXPECT_EQ(page->getDisplayKey(), row.shownKey);
        EXPECT_FALSE(page->isRequestPending());
        panels()->removeAllView();
        settle();
    }
}

TEST_F(GemPagesTest, TheGradeListRunsFromTenToTwo) {
    Synthesis* page = add(Synthesis::create());
    SynthesisDan* list = page->getGradeList();
    ASSERT_NE(list->getGradeTable(), nullptr);
    list->getGradeTable()->reloadData();
    ASSERT_NE(list->rowCell(0), nullptr);
    EXPECT_EQ(std::string(list->rowCell(0)->getLabel()->getString()), "10" + page->text("gradejie"));
    EXPECT_FALSE(list->rowCell(0)->isShownSelected());
    list->roundin(nullptr);
    // The row of the current grade (row 8, grade 2) changes nothing.
    list->TableListCellWithSelected(list->getGradeTable()->cellAtIndex(8), 8);
    EXPECT_EQ(page->getChosenGrade(), 2);
    EXPECT_TRUE(list->getListPart()->isVisible());
    // A touch outside the list's background folds it.
    engine::Director::sharedDirector()->step(0);
    testsupport::tap(1, engine::Point(1000, 700));
    EXPECT_FALSE(list->isOpen());
    EXPECT_FALSE(list->getListPart()->isVisible());
}

TEST_F(GemPagesTest, TheGradeTableSlidesAwayAndBackAndANewSlideStopsTheLast) {
    Synthesis* page = add(Synthesis::create());
    SynthesisDan* list = page->getGradeList();
    ZZ_TableView* table = list->getGradeTable();
    ASSERT_NE(table, nullptr);
    engine::Node* container = table->getContainer();
    const float height = list->getTableArea()->getContentSize().height;
    ASSERT_GT(height, 0);
    const engine::Point start = container->getPosition();
    // Not shown yet: hiding changes nothing.
    list->showTaskItem(false);
    stepSeconds(0.3, 0.05f);
    EXPECT_FLOAT_EQ(container->getPositionY(), start.y);
    // Shown: the table is up at once, slides by the area's height, then hides.
    list->showTaskItem(true);
    EXPECT_TRUE(table->isVisible());
    stepSeconds(0.3, 0.05f);
    EXPECT_FLOAT_EQ(container->getPositionY(), height);
    EXPECT_FALSE(table->isVisible());
    list->showTaskItem(true); // the same state: nothing
    EXPECT_FALSE(table->isVisible());
    // Back: to (0, 0), then shown at offset (0, 0).
    list->showTaskItem(false);
    stepSeconds(0.3, 0.05f);
    EXPECT_TRUE(table->isVisible());
    EXPECT_FLOAT_EQ(container->getPositionX(), 0);
    EXPECT_FLOAT_EQ(container->getPositionY(), 0);
    // Turned back half-way: the first slide stops, so its end (hiding at 0.2 s) never runs.
    list->showTaskItem(true);
    stepSeconds(0.1, 0.05f);
    list->showTaskItem(false);
    stepSeconds(0.15, 0.05f);
    EXPECT_TRUE(table->isVisible());
    EXPECT_LT(container->getPositionY(), height);
    stepSeconds(0.2, 0.05f);
    EXPECT_TRUE(table->isVisible());
    EXPECT_FLOAT_EQ(container->getPositionY(), 0);
}

TEST_F(GemPagesTest, RefiningPreviewCostAndRefining) {
    auto main = gemOf(5);     // grade 5, stars 7, props 108, 301
    auto material = gemOf(2); // grade 3, props 103, 312
    registry()->updateTreasureDic(main.get(), 3);
    Refined* page = add(Refined::create(0));
    page->refresh();
    EXPECT_EQ(page->getDisplayKey(), 3);
    // The peer's table: 100 Scoin a grade.
    EXPECT_EQ(page->getCost(), 500);
    registry()->updateTreasureDic(material.get(), 4);
    page->refresh();
    EXPECT_EQ(page->getDisplayKey(), 6);
    EXPECT_EQ(page->listOf(6), (std::vector<int>{108, 312}));
    ASSERT_NE(registry()->getTreasureModel(6), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(6)->getGemType(), 6);
    EXPECT_EQ(registry()->getTreasureModel(6)->getGemGrade(), 5);

    // One Scoin short: refused before sending.
    PlayerInfo* player = ::player();
    player->setScoin(499);
    page->refined();
    settle();
    EXPECT_EQ(game.countOf(TreasureReplies::kMergeType), 0u);
    EXPECT_EQ(lastToast(), page->text("NotEnoughScoin"));
    // Exactly the cost: sent.
    player->setScoin(500);
    page->refined();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    const WirePeer::Message sent = game.messagesOfType(TreasureReplies::kMergeType).back();
    EXPECT_EQ(sent.paraNumber("GemId1"), 5);
    EXPECT_EQ(sent.paraNumber("GemId2"), 2);
    EXPECT_EQ(sent.paraNumber("IsRefine"), 1);
    EXPECT_EQ(player->getScoin(), 0);
    ASSERT_NE(registry()->getTreasureModel(3), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(3)->getRefineGrade(), 1);
    EXPECT_EQ(registry()->getTreasureModel(4), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(6), nullptr);
    EXPECT_EQ(page->getDisplayKey(), 3);
    EXPECT_FALSE(game.gems().gem(2).has_value());
    EXPECT_NE(guide->getChildByTag(NewTreasureDialog::kTag), nullptr);
}

// A refining is charged the cost shown when it was sent. Another main gem (as the gem bag leaves one)
// changes the cost shown while it is out; for a late answer a second refining goes after its time-out at
// that other cost; each reply takes its own refining's cost, once. A refusal takes nothing.
TEST_F(GemPagesTest, ARefiningIsChargedItsOwnCostLateOrNot) {
    const struct {
        const char* name;
        bool late, refused;
        int scoin, mainGem, refined5, refined7;
    } cases[] = {{"answered", false, false, 500, 5, 1, 0},
                 {"late, then another refining", true, false, 200, 7, 1, 1},
                 {"refused", false, true, 1000, 7, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Main gems 5 (grade 5: 500 Scoin) and 7 (grade 3: 300), materials 2 and 8.
        game.gems().setGems({{.id = 5, .type = 6, .grade = 5, .props = {108}},
                             {.id = 2, .type = 3, .grade = 3, .props = {103}},
                             {.id = 7, .type = 4, .grade = 3, .props = {205}},
                             {.id = 8, .type = 2, .grade = 2, .props = {201}}});
        auto main5 = gemOf(5);
        auto main7 = gemOf(7);
        auto material2 = gemOf(2);
        auto material8 = gemOf(8);
        registry()->updateTreasureDic(nullptr, 0);
        registry()->updateTreasureDic(main5.get(), 3);
        registry()->updateTreasureDic(material2.get(), 4);
        player()->setScoin(1000);
        if (c.refused)
            game.refuseWith(TreasureReplies::kMergeType, 2, R"({"-16013001":"Busy"})");
        else
            game.clearScript(TreasureReplies::kMergeType);
        Refined* page = add(Refined::create(0));
        page->refresh();
        ASSERT_EQ(page->getCost(), 500);
        answerAfterMoves(
            TreasureReplies::kMergeType, [&] { page->refined(); },
            [&] {
                registry()->updateTreasureDic(main7.get(), 3);
                page->refresh();
                ASSERT_EQ(page->getCost(), 300);
            },
            c.late,
            [&] {
                registry()->updateTreasureDic(material8.get(), 4);
                page->refresh();
                page->refined();
                ASSERT_TRUE(pumpUntil([&] { return game.countOf(TreasureReplies::kMergeType) == 2; }));
            });
        EXPECT_EQ(player()->getScoin(), c.scoin);
        EXPECT_EQ(game.gems().gem(5)->refine, c.refined5);
        EXPECT_EQ(game.gems().gem(7)->refine, c.refined7);
        ASSERT_NE(registry()->getTreasureModel(3), nullptr);
        EXPECT_EQ(registry()->getTreasureModel(3)->getGemId(), c.mainGem);
        EXPECT_FALSE(page->isRequestPending());
        page->removeFromParentAndCleanup(true);
    }
}

// The rare-material prompt is shown for the two gems in the slots. An auto select asked before it (late
// after its time-out) can come while it is up and put its candidate in the material slot; OK then refines
// the gems the prompt was shown for while they are still there, else nothing goes.
TEST_F(GemPagesTest, TheRareMaterialPromptsOkRefinesTheGemsItWasShownFor) {
    const struct {
        const char* name;
        int candidate; // of the late auto select
        bool refines;
    } cases[] = {{"the shown material comes again", 9, true}, {"another material comes", 2, false}};
    // The tip lies on the top layer, as in the city.
    engine::Layer* top = engine::Layer::create();
    engine::Director::sharedDirector()->getRunningScene()->addChild(top, 100);
    global()->setTopLayer(top);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Main gem 5 (grade 5: 500 Scoin), material 9 of seven stars, gem 2 a plain material.
        game.gems().setGems({{.id = 5, .type = 6, .grade = 5, .props = {108}},
                             {.id = 9, .type = 3, .grade = 3, .stars = 7, .props = {103}},
                             {.id = 2, .type = 3, .grade = 3, .props = {103}}});
        auto main = gemOf(5);
        auto rare = gemOf(9);
        registry()->updateTreasureDic(nullptr, 0);
        registry()->updateTreasureDic(main.get(), Refined::kMainKey);
        registry()->updateTreasureDic(nullptr, Refined::kMaterialKey);
        player()->setScoin(1000);
        Refined* page = add(Refined::create(0));
        page->refresh();
        const std::size_t refinings = game.countOf(TreasureReplies::kMergeType);
        WirePeer::Message first;
        ASSERT_TRUE(leaveUnanswered(
            TreasureReplies::kAutoSelectType, [&] { page->AutoSelect(); }, first));
        ASSERT_FALSE(page->isRequestPending());
        // The material chosen from the bag meanwhile.
        registry()->updateTreasureDic(rare.get(), Refined::kMaterialKey);
        page->refresh();
        page->refined();
        auto* tip = dynamic_cast<Tip*>(top->getChildByTag(Tip::kTag));
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(game.sendJson(
            WirePeer::replyJson(first, 1,
                                R"({"GemList":{")" + std::to_string(c.candidate) + R"(":)" +
                                    GemPeerState::gemJson(*game.gems().gem(c.candidate)) + "}}")));
        ASSERT_TRUE(pumpUntil([&] {
            NewTreasureModel* material = registry()->getTreasureModel(Refined::kMaterialKey);
            return page->getCandidates()->count() == 1 && material && material->getGemId() == c.candidate;
        })) << "the late candidate is the material";
        testsupport::tapSure(tip);
        settle();
        if (c.refines) {
            ASSERT_TRUE(
                pumpUntil([&] { return game.countOf(TreasureReplies::kMergeType) == refinings + 1; }));
            const WirePeer::Message sent = game.messagesOfType(TreasureReplies::kMergeType).back();
            EXPECT_EQ(sent.paraNumber("GemId1"), 5);
            EXPECT_EQ(sent.paraNumber("GemId2"), 9);
            ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
            settle();
            EXPECT_EQ(player()->getScoin(), 500);
        } else {
            EXPECT_EQ(game.countOf(TreasureReplies::kMergeType), refinings) << "nothing goes";
            EXPECT_EQ(player()->getScoin(), 1000);
        }
        Tip::closTip();
        page->removeFromParentAndCleanup(true);
        settle();
    }
    global()->setTopLayer(nullptr);
    top->removeFromParentAndCleanup(true);
}

TEST_F(GemPagesTest, AutoSelectCyclesThroughTheCandidates) {
    game.gems().setGems({{.id = 5, .type = 6, .grade = 5},
                         {.id = 21, .type = 2, .grade = 2},
                         {.id = 22, .type = 2, .grade = 3},
                         {.id = 23, .type = 2, .grade = 4}});
    Refined* page = add(Refined::create(3));
    page->AutoSelect();
    EXPECT_EQ(lastToast(), page->text("selectMainTreasure"));
    auto main = gemOf(5);
    registry()->updateTreasureDic(main.get(), 3);
    page->AutoSelect();
    ASSERT_TRUE(pumpUntil([&] { return page->getCandidates()->count() == 3; }));
    EXPECT_EQ(page->getEntryMode(), 0);
    std::vector<int> shown{registry()->getTreasureModel(4)->getGemId()};
    for (int i = 0; i < 4; ++i) {
        page->AutoSelect();
        shown.push_back(registry()->getTreasureModel(4)->getGemId());
    }
    EXPECT_EQ(shown, (std::vector<int>{21, 22, 23, 21, 22}));
    EXPECT_EQ(game.countOf(TreasureReplies::kAutoSelectType), 1u);
}

TEST_F(GemPagesTest, TakingTheMainGemOutTakesTheMaterialToo) {
    auto main = gemOf(5);
    auto material = gemOf(2);
    registry()->updateTreasureDic(main.get(), 3);
    registry()->updateTreasureDic(material.get(), 4);
    Refined* page = add(Refined::create(0));
    page->refresh();
    engine::Director::sharedDirector()->step(0);
    engine::Scale9Sprite* frame = page->getSlotFrame(0);
    ASSERT_NE(frame, nullptr);
    const engine::Rect box = frame->boundingBox();
    testsupport::tap(1, frame->getParent()->convertToWorldSpace(engine::Point(
                            box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2)));
    EXPECT_EQ(page->getTouchedSlot(), 3);
    page->toDropTreasure();
    EXPECT_EQ(registry()->getTreasureModel(3), nullptr);
    EXPECT_EQ(registry()->getTreasureModel(4), nullptr);
    EXPECT_EQ(page->getDisplayKey(), 0);
    EXPECT_FALSE(page->getInfo()->isVisible());
    // A material alone is dropped by the next rebuild.
    registry()->updateTreasureDic(material.get(), 4);
    page->refresh();
    EXPECT_EQ(registry()->getTreasureModel(4), nullptr);
}

TEST_F(GemPagesTest, HelpTipsShowTheirLinesAndCloseOnTheNextTouch) {
    TreasureDes* synthesisHelp = TreasureDes::create(1);
    ASSERT_NE(synthesisHelp, nullptr);
    EXPECT_EQ(std::string(synthesisHelp->getLine(1)->getString()), panelText("sysTip1"));
    EXPECT_EQ(std::string(synthesisHelp->getLine(8)->getString()), panelText("sysTip8"));
    EXPECT_EQ(std::string(synthesisHelp->getLine(9)->getString()), "");
    TreasureDes* refiningHelp = TreasureDes::create(2);
    EXPECT_EQ(std::string(refiningHelp->getLine(9)->getString()), panelText("refinedTip9"));
    EXPECT_NE(panelText("sysTip1"), "sysTip1");

    Synthesis* page = add(Synthesis::create());
    page->helpMess();
    ASSERT_NE(page->getHelpTip(), nullptr);
    EXPECT_EQ(page->getHelpTip()->getParent(), page);
    EXPECT_FALSE(page->getFirstButton()->getEnabled());
    EXPECT_FALSE(page->getOneKeyButton()->getEnabled());
    engine::Director::sharedDirector()->step(0);
    testsupport::tap(1, engine::Point(2, 2));
    EXPECT_EQ(page->getHelpTip(), nullptr);
    EXPECT_TRUE(page->getFirstButton()->getEnabled());
}

TEST_F(GemPagesTest, TheDetailDialogSlidesInReplacesAnEarlierOneAndClosesOnATouchInside) {
    auto gem = gemOf(5);
    NewTreasureDialog* first = NewTreasureDialog::create(gem.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), guide);
    EXPECT_FALSE(first->getStar()->isVisible());
    engine::WeakPtr<NewTreasureDialog> weakFirst(first);
    NewTreasureDialog* second = NewTreasureDialog::create(gem.get());
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(weakFirst.get(), nullptr);
    EXPECT_EQ(guide->getChildByTag(NewTreasureDialog::kTag), second);
    // The stars show once the slide of 0.3 s is over.
    stepFrames(12, 1.0f / 60); // 0.2 s
    EXPECT_FALSE(second->getStar()->isVisible());
    stepFrames(9, 1.0f / 60);
    EXPECT_TRUE(second->getStar()->isVisible());
    // A touch outside is taken and ignored; one inside closes it.
    testsupport::tap(1, engine::Point(1, 1));
    EXPECT_EQ(guide->getChildByTag(NewTreasureDialog::kTag), second);
    const engine::Rect box = second->getRoot()->boundingBox();
    testsupport::tap(2, second->getRoot()->getParent()->convertToWorldSpace(engine::Point(
                            box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2)));
    EXPECT_EQ(guide->getChildByTag(NewTreasureDialog::kTag), nullptr);
    // Without a guide layer nothing is shown.
    global()->setGuideLayer(nullptr);
    EXPECT_EQ(NewTreasureDialog::create(gem.get()), nullptr);
}

} // namespace

namespace {

TEST_F(GemPagesTest, TouchingTheGemSlotOpensTheGemTipAndItsTakeOff) {
    Treasure* page = add(Treasure::create(2));
    page->refresh();
    ASSERT_TRUE(pumpUntil([&] { return page->getRecords()->count() == 3; }));
    engine::Director::sharedDirector()->step(0);
    const engine::Rect box = page->getFrame()->boundingBox();
    const engine::Point onSlot = page->getFrame()->getParent()->convertToWorldSpace(
        engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    testsupport::tap(1, onSlot);
    auto* tip = dynamic_cast<ShopTip*>(page->getChildByTag(ShopTip::kTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getKind(), 1);
    // Gem 1: force bonus first among the four values.
    ASSERT_NE(tip->getAttributeValue(0), nullptr);
    EXPECT_EQ(std::string(tip->getAttributeValue(0)->getString()), "+9");
    // A touch elsewhere only closes it.
    testsupport::tap(2, engine::Point(2, 2));
    EXPECT_EQ(page->getChildByTag(ShopTip::kTag), nullptr);
    // A general without a gem: the slot takes the touch and opens nothing.
    page->TableListCellWithSelected(page->getGeneralTable()->cellAtIndex(0), 0);
    testsupport::tap(3, onSlot);
    EXPECT_EQ(page->getChildByTag(ShopTip::kTag), nullptr);
}

} // namespace
