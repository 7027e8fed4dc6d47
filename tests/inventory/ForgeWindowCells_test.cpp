// The forge window's lists, cells, icons and tips, touched through the dispatcher: the forging rows and
// the materials' tips, the re-roll page's two-a-row list with its wearers and lock boxes, and the
// decomposition lists with their taps, the reward window and the help tip.
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/TextureCache.h"
#include "gems/GoodsTipInfo.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/EquipDecoption.h"
#include "inventory/EquipForge.h"
#include "inventory/EquipForgeDexterous.h"
#include "inventory/EquipForgeTip.h"
#include "inventory/views/ForgeCells.h"
#include "inventory/views/ItemSlotRow.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "support/Touches.h"
#include "ui/PanelText.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xCheckBox.h"

#include "EquipNetTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Opens the forge, re-roll and decomposition pages on a popup, touches them at world points and
// reads the outcome from cells, labels, icons and the peer's request counts. Where pieces are
// needed, own() gives them to client and peer before the page is created, so both sides agree when
// it asks. The helpers go from a list to a row to a slot and give null when a step is missing, so
// a test can assert before it taps. Replies arrive only while the test pumps, which is why the
// pages with requests are waited for before they are refreshed or checked.
engine::Point centreOfIcon(XItemIcon* icon) {
    // An icon's own origin is taken as its centre, unlike the look-up button, whose centre is half
    // its content size.
    return icon->convertToWorldSpace(engine::Point(0, 0));
}

bool showsPicture(XItemIcon* icon, const char* path) {
    engine::Texture2D* logo = icon->getLogo()->getTexture();
    // The cache keeps one texture per path, so comparing pointers compares pictures. The null
    // check matters: an icon without a texture would otherwise match a path that was not loaded.
    return logo && logo == engine::TextureCache::sharedTextureCache()->textureForKey(path);
}

PathManager* paths() {
    return Singleton<PathManager>::instance();
}

// A list cell's row of slots.
ItemSlotRow* rowOf(ZZ_TableView* list, unsigned row) {
    // A missing list or a row without a cell both end in null here, which the callers below pass
    // on.
    engine::TableViewCell* cell = list ? list->cellAtIndex(row) : nullptr;
    return cell ? dynamic_cast<ItemSlotRow*>(cell->getChildByTag(ForgeCells::kRootTag)) : nullptr;
}

// The icon of a slot holder in a list cell's layout.
XItemIcon* slotIcon(ZZ_TableView* list, unsigned row, int holderTag) {
    ItemSlotRow* cells = rowOf(list, row);
    return cells ? cells->icon(holderTag) : nullptr;
}

engine::LabelTTF* cellLabel(ZZ_TableView* list, unsigned row, int tag) {
    ItemSlotRow* cells = rowOf(list, row);
    return cells ? cells->caption(tag) : nullptr;
}

// Adds nothing to the fixture; it gives the forge page's tests a suite name of their own.
class ForgeCellsTest : public EquipNetTest {};

TEST_F(ForgeCellsTest, TheForgeListShowsSixPartRowsWithTheirPiecesAndATapChoosesOne) {
    EquipForge* page = EquipForge::create();
    popup->addChild(page);
    ZZ_TableView* list = page->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getRowNumber(), 6);
    // Row 0 is the weapons: 1009 in its first slot, the rest empty.
    ASSERT_NE(cellLabel(list, 0, 13), nullptr);
    // The first row bears the caption keyed 3, so row numbers and caption keys do not run in step.
    EXPECT_EQ(std::string(cellLabel(list, 0, 13)->getString()), panelText("equipPart3"));
    XItemIcon* weapon = slotIcon(list, 0, 1);
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(showsPicture(weapon, paths()->getEqueipFilePath(1009)));
    ASSERT_NE(slotIcon(list, 0, 2), nullptr);
    EXPECT_EQ(slotIcon(list, 0, 2)->getStatus(), 0); // empty
    // Row 2 is the helmets; tapping 1007 chooses it.
    XItemIcon* helmet = slotIcon(list, 2, 1);
    ASSERT_NE(helmet, nullptr);
    testsupport::tap(1, centreOfIcon(helmet));
    // One tap sets the type, the row and the large icon together; all three are checked because
    // later steps of the page work from them.
    EXPECT_EQ(page->getChosenType(), 1007);
    EXPECT_EQ(page->getChosenRow(), 2);
    EXPECT_TRUE(showsPicture(page->getChosenIcon(), paths()->getEqueipFilePath(1007)));
    // An empty slot does nothing.
    testsupport::tap(1, centreOfIcon(slotIcon(list, 0, 2)));
    // Still the helmet: the tap on an empty slot must not clear the earlier choice either.
    EXPECT_EQ(page->getChosenType(), 1007);
}

TEST_F(ForgeCellsTest, AMaterialsIconOpensItsTipAndTheLookUpButtonTheForgePreview) {
    // Gives a piece of 1010 and the two goods whose icons are looked at; the page opens on 1009
    // without a tap.
    own({piece(31, 1010)}, {{1716, 3}, {1719, 1}});
    EquipForge* page = EquipForge::create();
    popup->addChild(page);
    // 1009: material 2 is goods 1716, material 3 goods 1719.
    ASSERT_EQ(page->getTipKey(2), (std::pair<int, int>{2, 1716}));
    XItemIcon* second = page->getMaterialIcon(2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(showsPicture(second, paths()->getGoodsFilePath(1716)));
    GoodsTipInfo* tips = Singleton<GoodsTipInfo>::instance();
    // The tip object is a singleton that may have counted earlier showings, so the test compares
    // with this number instead of with 0 and 1.
    const int before = tips->getShownCount();
    testsupport::tap(1, {2, 2}); // outside every icon
    EXPECT_EQ(tips->getShownCount(), before);
    testsupport::tap(1, centreOfIcon(second));
    EXPECT_EQ(tips->getShownCount(), before + 1);
    EXPECT_EQ(tips->getLastGoodsId(), 1716);
    testsupport::tap(1, {2, 2}); // the item tip takes this touch and goes

    XCustomButton* lookUp = page->getLookUpButton();
    ASSERT_NE(lookUp, nullptr);
    const engine::Size size = lookUp->getContentSize();
    // The conversion uses half the content size because the button's local origin is its corner.
    testsupport::tap(1, lookUp->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    auto* tip = dynamic_cast<EquipForgeTip*>(top->getChildByTag(EquipForge::kTipTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getEquipId(), 1009);
    // The preview opened from the button has mode 2; the tip of a piece tapped in the re-roll list
    // has mode 1.
    EXPECT_EQ(tip->getMode(), 2);
    page->showSuitTip(); // a second one replaces the first
    // The tips hang on the top layer, so one child there proves that the first was removed and not
    // just covered.
    EXPECT_EQ(top->getChildrenCount(), 1u);
    testsupport::tap(1, {2, 2}); // and the next touch takes it away
    EXPECT_EQ(top->getChildByTag(EquipForge::kTipTag), nullptr);
}

class ForgeRerollCellsTest : public EquipNetTest {
protected:
    // Creates the page, waits for its opening request to reach the peer and settles before the
    // refresh, so that the lists are built from the answer. Pieces have to be owned before the
    // call.
    EquipForgeDexterous* openReroll() {
        EquipForgeDexterous* page = EquipForgeDexterous::create();
        popup->addChild(page);
        // An EXPECT and not an ASSERT, since the fatal form cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(pumpUntil([&] { return game.countOf(EquipForgeDexterous::kHeldType) == 1; }));
        settle();
        page->onPanelFresh();
        return page;
    }
};

TEST_F(ForgeRerollCellsTest, PiecesStandTwoARowWithTheirWearers) {
    // The general must be known before the page opens: piece 41 names only general 11, and the
    // name shown comes from that general's type 101.
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        CJsonReader::CJsonToObjectHaveInt(R"([{"GeneralId":"11","GeneralType":"101","HelmetId":"41"}])")));
    own({piece(41, 1007, 11, {3, 5, 7}), piece(42, 1008, 0, {3, 0, 0}), piece(43, 1009, 0, {3, 5, 0}),
         piece(44, 1001)},
        {{1719, 2}});
    EquipForgeDexterous* page = openReroll();
    ZZ_TableView* list = page->getList();
    ASSERT_NE(list, nullptr);
    // Four pieces are owned but 1001 is no suit piece, and the remaining three fill two rows of
    // two.
    EXPECT_EQ(list->getRowNumber(), 2); // three suit pieces
    ASSERT_NE(cellLabel(list, 0, 5), nullptr);
    EXPECT_EQ(std::string(cellLabel(list, 0, 5)->getString()),
              "(" + texts()->getGeneralNameByType(101) + ")");
    EXPECT_EQ(std::string(cellLabel(list, 0, 6)->getString()), panelText("EquipActivate2"));
    // Piece 43 has no wearer, so its caption is blank.
    EXPECT_EQ(std::string(cellLabel(list, 1, 4)->getString()), "");
    // The second slot of the last row has no piece left to show.
    EXPECT_EQ(slotIcon(list, 1, 2)->getStatus(), 0);
    // The first piece is shown, worn by general 11.
    EXPECT_EQ(page->getChosenId(), 41);
    EXPECT_EQ(std::string(page->getWearerLabel()->getString()), texts()->getGeneralNameByType(101));
    // The count of goods 1719 given above, which the page shows as held.
    EXPECT_EQ(std::string(page->getHeldLabel()->getString()), "2");
}

TEST_F(ForgeRerollCellsTest, LockBoxesShowWhatThePieceHasAndATapOnAnotherPieceClearsThem) {
    own({piece(41, 1007, 0, {3, 5, 7}), piece(42, 1008, 0, {3, 5, 0})}, {{1719, 2}});
    EquipForgeDexterous* page = openReroll();
    // Piece 41 has all three properties, so each of them can be locked.
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(page->getLockBox(k)->isVisible()) << k;
    testsupport::tap(1, page->getLockBox(1)->convertToWorldSpace(engine::Point(0, 0)));
    testsupport::tap(1, page->getLockBox(3)->convertToWorldSpace(engine::Point(0, 0)));
    // One digit per property, from the first to the third: 1 keeps it and 0 lets it be re-rolled.
    EXPECT_EQ(page->getLocks().keepText(), "101");
    // With two of three locked the remaining box goes off, which leaves one property to re-roll.
    EXPECT_FALSE(page->getLockBox(2)->isEnabled());
    // The cost follows the locks: 54 with two of them here, and 0 below once they are gone.
    EXPECT_EQ(std::string(page->getCostLabel()->getString()), "54");
    // The locks survive a return to the tab while the first piece is still the locked one.
    page->onPanelFresh();
    EXPECT_EQ(page->getLocks().keepText(), "101");
    // The second piece, chosen in the list: two properties, no locks.
    XItemIcon* second = slotIcon(page->getList(), 0, 2);
    ASSERT_NE(second, nullptr);
    testsupport::tap(1, centreOfIcon(second));
    EXPECT_EQ(page->getChosenId(), 42);
    // Locks belong to the piece they were set on; carried over, they would keep properties of 42
    // that nobody chose.
    EXPECT_EQ(page->getLocks().keepText(), "000");
    // Its third property is 0, so there is nothing to lock.
    EXPECT_FALSE(page->getLockBox(3)->isVisible());
    // On again, as the two locks that had switched it off were cleared.
    EXPECT_TRUE(page->getLockBox(2)->isEnabled());
    EXPECT_EQ(std::string(page->getCostLabel()->getString()), "0");
    // A tap on the picture also opens the piece's tip.
    auto* tip = dynamic_cast<EquipForgeTip*>(page->getTip());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getEquipId(), 42);
    EXPECT_EQ(tip->getMode(), 1);
    testsupport::tap(1, {2, 2});
    EXPECT_EQ(top->getChildByTag(133), nullptr);
}

class DecompositionCellsTest : public EquipNetTest {
protected:
    // Gives back the page once its first data is under way and the refresh has built the lists.
    // Pieces have to be owned before the call.
    EquipDecoption* openPage() {
        EquipDecoption* page = EquipDecoption::create();
        popup->addChild(page);
        // Either sign will do: the treasures are already read, or the bag request has at least
        // reached the peer. settle() then lets what is still open come in.
        EXPECT_TRUE(
            pumpUntil([&] { return page->hasTreasures() || game.countOf(EquipDecoption::kBagType) > 0; }));
        settle();
        page->onPanelFresh();
        return page;
    }
};

TEST_F(DecompositionCellsTest, ListCountsFollowTheirContents) {
    struct Case {
        // Both lists show at least three cells and scroll from three entries on. The preview then
        // adds one cell, so 3 gives 4 and 5 gives 6, while the reward list keeps to the number
        // itself.
        int n, preview, reward;
        bool previewScrolls, rewardScrolls;
    };
    const Case cases[] = {
        {0, 3, 3, false, false}, {2, 3, 3, false, false}, {3, 4, 3, true, true}, {5, 6, 5, true, true}};
    for (const Case& c : cases) {
        // Reset for each case, so that a true from an earlier one cannot pass for this one's
        // result.
        bool ps = false, rs = false;
        EXPECT_EQ(EquipDecoption::previewCells(c.n, &ps), c.preview) << c.n;
        EXPECT_EQ(EquipDecoption::rewardCells(c.n, &rs), c.reward) << c.n;
        EXPECT_EQ(ps, c.previewScrolls) << c.n;
        EXPECT_EQ(rs, c.rewardScrolls) << c.n;
    }
}

TEST_F(DecompositionCellsTest, TapsSelectACandidateOnceAndTakeASelectedOneOut) {
    own({piece(31, 1010), piece(32, 1010)});
    EquipDecoption* page = openPage();
    ZZ_TableView* candidates = page->getList(EquipDecoption::kCandidateCells);
    ASSERT_NE(candidates, nullptr);
    // Two pieces, yet four rows: the list is filled up with empty ones.
    EXPECT_EQ(candidates->getRowNumber(), 4);
    XItemIcon* first = slotIcon(candidates, 0, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(showsPicture(first, paths()->getEqueipFilePath(1010)));
    testsupport::tap(1, centreOfIcon(first));
    // The second tap must neither add the piece again nor take it out; taking out is done in the
    // selection list.
    testsupport::tap(1, centreOfIcon(first));
    ASSERT_EQ(page->getSelection().size(), 1u);
    EXPECT_EQ(page->getSelection()[0].id, 31);
    // The selection list shows it; the preview shows its material 1716.
    XItemIcon* chosen = slotIcon(page->getList(EquipDecoption::kSelectionCells), 0, 1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(showsPicture(chosen, paths()->getEqueipFilePath(1010)));
    // Follows from the selection alone, before anything is sent to the peer.
    EXPECT_EQ(page->getPreviewIds(), (std::vector<int>{1716}));
    // In the preview's cells the icon sits in holder 3, not in holder 1 as in the other lists.
    EXPECT_TRUE(showsPicture(slotIcon(page->getList(EquipDecoption::kPreviewCells), 0, 3),
                             paths()->getGoodsFilePath(1716)));
    testsupport::tap(1, centreOfIcon(chosen));
    EXPECT_TRUE(page->getSelection().empty());
    // The preview is worked out again when a piece is taken out, so it empties along with the
    // selection.
    EXPECT_TRUE(page->getPreviewIds().empty());
}

TEST_F(DecompositionCellsTest, AnAcceptedDecompositionShowsItsMaterialsInAWindowItsButtonCloses) {
    own({piece(31, 1010), piece(32, 1010)});
    EquipDecoption* page = openPage();
    page->selectCandidate(0);
    // Selecting a piece does not take it off the candidate list, so index 1 is still the second
    // piece.
    page->selectCandidate(1);
    page->DecoptSelect();
    ASSERT_TRUE(waitRequest(page, EquipDecoption::kDecomposeType, 1));
    engine::Node* window = page->getRewardWindow();
    ASSERT_NE(window, nullptr);
    // Must stop the test when it fails, because the first reward is indexed below.
    ASSERT_FALSE(page->getRewards().empty());
    ZZ_TableView* rewards = page->getList(EquipDecoption::kRewardCells);
    ASSERT_NE(rewards, nullptr);
    // rewardCells gives three cells for anything up to three materials.
    EXPECT_EQ(rewards->getRowNumber(), 3);
    XItemIcon* material = slotIcon(rewards, 0, 1);
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(showsPicture(material, paths()->getGoodsFilePath(page->getRewards()[0].first)));
    EXPECT_EQ(std::string(material->getNumberLabel()->getString()),
              "x" + std::to_string(page->getRewards()[0].second));
    // Takes the reward window away and leaves the page itself open.
    page->ClosePanel();
    EXPECT_EQ(page->getRewardWindow(), nullptr);
}

// Select-all takes the quality-4 candidates without reloading the candidate list: a tapped candidate's
// mark stays; clearing it reloads the list, marks gone.
TEST_F(DecompositionCellsTest, SelectAllLeavesTheCandidateListAndItsMarksAndClearingReloadsIt) {
    own({piece(31, 1010), piece(32, 1010)});
    EquipDecoption* page = openPage();
    ZZ_TableView* candidates = page->getList(EquipDecoption::kCandidateCells);
    ASSERT_NE(candidates, nullptr);
    XItemIcon* first = slotIcon(candidates, 0, 1);
    ASSERT_NE(first, nullptr);
    testsupport::tap(1, centreOfIcon(first));
    ASSERT_TRUE(first->getSelectedFrame()->isVisible());
    page->clickSelectHandler();
    ASSERT_TRUE(page->isSelectAll());
    // Piece 31 was selected by the tap already and is not counted twice; select-all adds 32.
    EXPECT_EQ(page->getSelection().size(), 2u);
    ASSERT_NE(slotIcon(candidates, 0, 1), nullptr);
    EXPECT_TRUE(slotIcon(candidates, 0, 1)->getSelectedFrame()->isVisible()) << "not reloaded";
    page->clickSelectHandler();
    EXPECT_TRUE(page->getSelection().empty());
    // The icon is fetched again rather than read through the pointer from before, since a reload
    // may have given the row another cell.
    ASSERT_NE(slotIcon(candidates, 0, 1), nullptr);
    EXPECT_FALSE(slotIcon(candidates, 0, 1)->getSelectedFrame()->isVisible()) << "reloaded";
}

// The decompose button stays on while 16009 is out; each accepted decomposition's reward window goes
// over the one still open, and each close takes one away.
TEST_F(DecompositionCellsTest, TheButtonStaysOnAndEachRewardWindowStacksOverTheLast) {
    own({piece(31, 1010), piece(32, 1010)});
    EquipDecoption* page = openPage();
    XButton* decompose = nullptr;
    // Looks the button up by its class among the page's direct children; if there were several,
    // the last one would be taken.
    for (engine::Object* o : *page->getChildren())
        if (auto* b = dynamic_cast<XButton*>(o)) decompose = b;
    ASSERT_NE(decompose, nullptr);
    auto windows = [&] {
        int n = 0;
        for (engine::Object* o : *page->getChildren())
            if (static_cast<engine::Node*>(o)->getTag() == EquipDecoption::kRewardTag) ++n;
        return n;
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The piece of the first round is gone by the second, so index 0 is 31 first and 32 after
        // it.
        page->selectCandidate(0);
        ASSERT_EQ(page->getSelection().size(), 1u);
        // Keeps the reply back, so the button can be looked at while the request is out.
        game.holdReplies(true);
        page->DecoptSelect();
        ASSERT_TRUE(
            pumpUntil([&] { return game.countOf(EquipDecoption::kDecomposeType) == std::size_t(round); }));
        EXPECT_TRUE(decompose->getEnabled()) << "on while the request is out";
        // Holding ends before the kept reply is let go, so that nothing after it is held.
        game.holdReplies(false);
        game.releaseHeld();
        // Waits until the page has no request pending, by which time the reply has been handled
        // and its window added.
        ASSERT_TRUE(waitRequest(page, EquipDecoption::kDecomposeType, static_cast<std::size_t>(round)));
        // The first window is left open on purpose, so the second round has to find two.
        EXPECT_EQ(windows(), round);
    }
    page->ClosePanel();
    EXPECT_EQ(windows(), 1);
    page->ClosePanel();
    EXPECT_EQ(windows(), 0);
    // With the last window closed the page must not keep a pointer to it.
    EXPECT_EQ(page->getRewardWindow(), nullptr);
}

TEST_F(DecompositionCellsTest, TheHelpTipStaysUntilTheNextTouch) {
    EquipDecoption* page = openPage();
    page->helpContent();
    engine::Node* tip = top->getChildByTag(EquipDecoption::kHelpTag);
    ASSERT_NE(tip, nullptr);
    // The tip holds its layout's root, which holds the lines.
    ASSERT_GT(tip->getChildrenCount(), 0u);
    // One step down to the layout's root, because the line labels are its children and not the
    // tip's.
    auto* root = static_cast<engine::Node*>(tip->getChildren()->objectAtIndex(0));
    auto* first = dynamic_cast<engine::LabelTTF*>(root->getChildByTag(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->getString()), panelText("EquipDecptionPromit1"));
    // Its y is the layout root's (the page's own place does not move it).
    EXPECT_FLOAT_EQ(tip->getPositionY(), 10);
    // Moves the page, so that a tip placed relative to it would show up at another height than 10.
    page->setPositionY(50);
    page->helpContent(); // a second press replaces it
    EXPECT_EQ(top->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(top->getChildByTag(EquipDecoption::kHelpTag)->getPositionY(), 10);
    testsupport::tap(1, {3, 3});
    EXPECT_EQ(top->getChildByTag(EquipDecoption::kHelpTag), nullptr);
}

TEST_F(ForgeCellsTest, TheForgeButtonIsOffWhileTheForgeIsUnderWay) {
    // One piece and the goods that forging 1009 takes, so that the page can forge from the start.
    own({piece(31, 1010), piece(32, 1010)}, {{1716, 3}, {1719, 1}});
    EquipForge* page = EquipForge::create();
    popup->addChild(page);
    page->onPanelFresh();
    ASSERT_TRUE(pumpUntil([&] { return page->canForge(); }));
    ASSERT_TRUE(page->getForgeButton()->getEnabled());
    // Takes the one 1719 from the peer only. The client still counts it and sends the request,
    // which then fails at the peer.
    game.bag().take(2, 1719, 1); // the peer's count moved on: it refuses
    game.holdReplies(true);
    page->EquipForgeResult();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(EquipForge::kForgeType) == 1; }));
    // Off from sending until the answer, so a second press cannot send the same forge twice.
    EXPECT_FALSE(page->getForgeButton()->getEnabled());
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(waitRequest(page, EquipForge::kForgeType, 1));
    // A refusal also ends the request and has to switch the button on again.
    EXPECT_TRUE(page->getForgeButton()->getEnabled());
}

TEST_F(DecompositionCellsTest, APieceAndATreasureOfOneNumberAreBothSelectedOnce) {
    // The entry's first two zeros are overwritten by own() with the next free number; the rest is
    // kind 10, id 61, count 1, type 5.
    own({piece(61, 1010)}, {}, {{0, 0, 10, 61, 1, 5}});
    EquipDecoption* page = EquipDecoption::create();
    popup->addChild(page);
    // openPage() is not used here because it is content with a bag request on its way, while this
    // test needs the treasure itself among the candidates.
    ASSERT_TRUE(pumpUntil([&] { return page->hasTreasures(); }));
    page->onPanelFresh();
    ASSERT_EQ(page->getCandidates().size(), 2u);
    page->selectCandidate(0);
    page->selectCandidate(1);
    // Repeated to show that the same kind and id is still taken once.
    page->selectCandidate(1);
    ASSERT_EQ(page->getSelection().size(), 2u);
    // The candidates share the number 61, so a check by id alone would have refused the treasure
    // as already selected.
    EXPECT_EQ(page->getSelection()[0].kind, 1);
    EXPECT_EQ(page->getSelection()[1].kind, 10);
}

} // namespace
