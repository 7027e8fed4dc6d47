// The internal-affairs page against the loopback game peer (15110): rows by type, the scroll from five,
// a row's texts and bar, a refusal that keeps the rows, a page gone before its reply; the academy window
// 171 with the page beside the technologies.
#include "buildings/BuildingsViewIds.h"
#include "buildings/InternalAffairsCell.h"
#include "buildings/InternalAffairsPanel.h"

#include "buildings/model/InternalAffairsModelList.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Texture2D.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The parts of type 1 add up to 0.6 while its "Total" is 0.155, so a row that summed the parts
// instead of reading the total would show a different percentage.
const char* const kFour = R"({"1":{"Vip":"0.1","Tech":"0.5","General":"0","Total":"0.155"},)"
                          R"("2":{"Total":"0.2"},"3":{"Total":"0.3"},"4":{"Total":"0.4"}})";
const char* const kFive = R"({"1":{"Total":"0.1"},"2":{"Total":"0.2"},"3":{"Total":"0.3"},)"
                          R"("4":{"Total":"0.4"},"5":{"Total":"0.5"}})";

class InternalAffairsPanelTest : public PanelNetTest {
protected:
    // The answer is registered before the page exists because creating the page is enough to send
    // the request. The helper returns once the request is no longer pending, so callers can look
    // at the rows at once. It uses EXPECT since a function that returns a value can't hold gtest's
    // ASSERT; callers therefore check the page themselves.
    RefPtr<InternalAffairsPanel> openPage(const char* body) {
        game.accept(InternalAffairsPanel::kListType, body);
        RefPtr<InternalAffairsPanel> page = InternalAffairsPanel::create(0);
        EXPECT_TRUE(page);
        if (page) {
            popup->addChild(page.get());
            EXPECT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        }
        return page;
    }
    InternalAffairsModelList* list() { return Singleton<InternalAffairsModelList>::instance(); }
    static std::string textOf(LabelTTF* label) { return label ? label->getString() : "<none>"; }
};
} // namespace

TEST_F(InternalAffairsPanelTest, FourTypesStayFiveScroll) {
    // Created before the page so that assets looked up while it is being built are counted too.
    AssetMisses misses;
    RefPtr<InternalAffairsPanel> page = openPage(kFour);
    ASSERT_TRUE(page && page->getTable());
    EXPECT_EQ(page->getTable()->getRowNumber(), 4);
    EXPECT_FALSE(page->getTable()->getIsScroll());
    EXPECT_EQ(page->getTable()->getRowHeight(), 85) << "a quarter of the holder's 340";
    EXPECT_EQ(textOf(page->geticonText()), panelText("internalIcon"));
    EXPECT_EQ(textOf(page->getstText()), panelText("internalEffect"));
    EXPECT_EQ(textOf(page->geteffectText()), "");
    // Rows count from 0 while the types in this body start at 1, so index 2 is type 3.
    EXPECT_EQ(InternalAffairsPanel::getTydeByIndex(2), 3);

    RefPtr<InternalAffairsPanel> five = openPage(kFive);
    ASSERT_TRUE(five && five->getTable());
    EXPECT_EQ(five->getTable()->getRowNumber(), 5);
    // Five rows at a quarter of the holder each would need 5 x 85 = 425 of its 340, so the table
    // has to scroll.
    EXPECT_TRUE(five->getTable()->getIsScroll());
    EXPECT_EQ(game.countOf(InternalAffairsPanel::kListType), 2u) << "each page asks again";
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(InternalAffairsPanelTest, ARowShowsItsTruncatedPerCentAndWeighsTechnologyAgainstVip) {
    AssetMisses misses;
    PlayerInfo* player = ::player();
    // The two maximum levels weigh the parts in the bar and together form its maximum, 10 + 5 =
    // 15; they are set before the row is filled.
    player->setMaxLevel_Inter(10);
    player->setMaxLevel_Vip(5);
    RefPtr<InternalAffairsPanel> page = openPage(kFour);
    ASSERT_TRUE(page);
    // The cell is made by hand so that one row can be filled directly, without the table asking
    // for it; adopt takes over the reference that new already holds, so the count isn't raised
    // twice.
    RefPtr<TableViewCell> cell = RefPtr<TableViewCell>::adopt(new TableViewCell());
    page->tableListCellWithShowed(cell.get(), 0, true);
    // This pointer is used again after the second fill below, so refilling a cell must update the
    // row it already has and not put a new one in its place.
    auto* row = dynamic_cast<InternalAffairsCell*>(cell->getChildByTag(InternalAffairsPanel::kCellTag));
    ASSERT_NE(row, nullptr);
    // 0.155 is 15 per cent, not 16.
    EXPECT_EQ(textOf(row->getScienceTech()), "15%");
    EXPECT_EQ(textOf(row->getName()), panelText("interTechName1"));
    EXPECT_EQ(textOf(row->getEffect()), "产量+15%%");
    ASSERT_NE(row->getScienceTechBar(), nullptr);
    // 0.5 x 10 + 0.1 x 5 of 15.
    EXPECT_FLOAT_EQ(row->getScienceTechBar()->getCurValue(), 5.5f);
    EXPECT_FLOAT_EQ(row->getScienceTechBar()->getMaxValue(), 15);
    // The texture is checked first because the next expectation divides by its width: the icon is
    // scaled to the width of its holder, so a 100 wide texture in a 50 wide holder would get 0.5.
    ASSERT_NE(row->getIcon()->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(row->getIcon()->getScale(), row->getnode()->getContentSize().width /
                                                    row->getIcon()->getTexture()->getContentSize().width);
    // The reused cell rewrites everything for another type.
    page->tableListCellWithShowed(cell.get(), 3, false);
    // Index 3 is type 4, whose total of 0.4 gives 40 per cent.
    EXPECT_EQ(textOf(row->getScienceTech()), "40%");
    EXPECT_EQ(textOf(row->getName()), panelText("interTechName4"));
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(InternalAffairsPanelTest, PerCentsAreTruncated) {
    const struct {
        float total;
        int percent;
    } rows[] = {{0.155f, 15}, {0.0f, 0}, {0.999f, 99}, {1.0f, 100}, {-0.155f, -15}, {1e30f, 0}};
    // Truncation goes towards zero on both sides: 0.999 gives 99, and -0.155 gives -15 where
    // rounding down would give -16. 1e30 times 100 doesn't fit an int, and converting it would be
    // undefined behaviour, so the expected answer there is 0.
    for (const auto& row : rows)
        EXPECT_EQ(InternalAffairsCell::percentOf(row.total), row.percent) << row.total;
}

TEST_F(InternalAffairsPanelTest, ARefusalOrAnEmptyBodyKeepsTheRows) {
    RefPtr<InternalAffairsPanel> page = openPage(kFive);
    ASSERT_TRUE(page);
    game.refuseWith(InternalAffairsPanel::kListType, 0, "busy");
    // Built without openPage, which would register an accepting answer for the same type and undo
    // the refusal.
    RefPtr<InternalAffairsPanel> refused = InternalAffairsPanel::create(0);
    popup->addChild(refused.get());
    ASSERT_TRUE(pumpUntil([&] { return !refused->isRequestPending(); }));
    // The records live in the shared list, not in the page: the five from the first page survive
    // the refusal, while the refused page's own table has no rows because no successful reply
    // filled it.
    EXPECT_EQ(list()->getInternalAffairsListInfo()->count(), 5u);
    EXPECT_EQ(refused->getTable()->getRowNumber(), 0);
}

TEST_F(InternalAffairsPanelTest, APageGoneBeforeItsReplyGetsNothing) {
    // Replies are held before the page is created, so none can arrive while the page is still
    // alive.
    game.holdReplies(true);
    game.accept(InternalAffairsPanel::kListType, kFour);
    WeakPtr<InternalAffairsPanel> weak;
    {
        // The page isn't added to the popup, so no parent keeps it alive once this scope ends.
        RefPtr<InternalAffairsPanel> page = InternalAffairsPanel::create(0);
        weak = page.get();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(InternalAffairsPanel::kListType) == 1; }));
    }
    // Drops any reference still waiting in the autorelease pool; the weak pointer then shows that
    // the outstanding request doesn't keep the page alive.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weak.get(), nullptr);
    // Capturing starts before the held reply is released, so its log line can't be missed.
    LogCapture log;
    game.holdReplies(false);
    game.releaseHeld();
    // With the page gone there is no pending flag to wait on, so the log tells when the reply has
    // come in. Without this wait the empty list below could simply mean that nothing had arrived
    // yet.
    ASSERT_TRUE(pumpUntil([&] { return log.contains("received type=15110"); }));
    settle(10);
    EXPECT_EQ(list()->getInternalAffairsListInfo()->count(), 0u);
}

TEST_F(InternalAffairsPanelTest, TheAcademyWindowHoldsTheTechnologiesAndThePageOnTheTabAsked) {
    AssetMisses misses;
    game.accept(InternalAffairsPanel::kListType, kFour);
    PopUpViewManager* views = panels();
    ASSERT_TRUE(views->open(ViewIds::kInternalAffairs, PanelArgs{.operation = 3, .first = 1, .second = 1}));
    auto* tab = dynamic_cast<xTab*>(views->getPanelById(ViewIds::kInternalAffairs));
    ASSERT_NE(tab, nullptr);
    auto* page = dynamic_cast<InternalAffairsPanel*>(tab->getViewByIndex(1));
    ASSERT_NE(page, nullptr);
    // Both tabs have their views although only the second one is on show.
    EXPECT_NE(tab->getViewByIndex(0), nullptr);
    EXPECT_TRUE(page->isRunning()) << "opened on the second tab";
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(page->getTable()->getRowNumber(), 4);
    views->close(ViewIds::kInternalAffairs);
    EXPECT_EQ(views->getPanelById(ViewIds::kInternalAffairs), nullptr);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

// A tab switch while the list's 15110 is out forgets it; shown again, the page asks again and its rows show.
TEST_F(InternalAffairsPanelTest, ShownAgainAfterASwitchThatDroppedItsListThePageAsksAgain) {
    game.accept(InternalAffairsPanel::kListType, kFour);
    PopUpViewManager* views = panels();
    // Holding the replies keeps the first request unanswered across the tab switch, which is the
    // state under test.
    game.holdReplies(true);
    ASSERT_TRUE(views->open(ViewIds::kInternalAffairs, PanelArgs{.operation = 3, .first = 1, .second = 1}));
    auto* tab = dynamic_cast<xTab*>(views->getPanelById(ViewIds::kInternalAffairs));
    ASSERT_NE(tab, nullptr);
    auto* page = dynamic_cast<InternalAffairsPanel*>(tab->getViewByIndex(1));
    ASSERT_NE(page, nullptr);
    // The first request must have reached the peer before the switch; otherwise the count of 2
    // below wouldn't prove that the page asked a second time.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(InternalAffairsPanel::kListType) == 1; }));
    tab->clickLabelHadler(tab->getTabBtnByIndex(0));
    // Checking the index after each click makes sure the switch really took place, so the page was
    // in fact hidden and shown again.
    ASSERT_EQ(tab->getCurrentIndex(), 0);
    tab->clickLabelHadler(tab->getTabBtnByIndex(1));
    ASSERT_EQ(tab->getCurrentIndex(), 1);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return page->getTable() && page->getTable()->getRowNumber() == 4; }));
    // One request was dropped by the switch and one was sent on the return; a count of 1 would
    // mean that the page had never repeated its request.
    EXPECT_EQ(game.countOf(InternalAffairsPanel::kListType), 2u);
    // Loaded, it asks nothing more when shown again.
    tab->clickLabelHadler(tab->getTabBtnByIndex(0));
    tab->clickLabelHadler(tab->getTabBtnByIndex(1));
    // Gives an unwanted third request time to reach the peer; counting straight after the click
    // could still read 2 with one on its way.
    settle();
    EXPECT_EQ(game.countOf(InternalAffairsPanel::kListType), 2u);
    views->close(ViewIds::kInternalAffairs);
}
