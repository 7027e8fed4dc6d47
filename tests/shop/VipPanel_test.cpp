// The VIP panel (view 234) over the loopback game peer: the level, progress and note from 13052, the
// level list with its privileges and gift box, and the gift tip with its grid.
#include "shop/VipPanel.h"
#include "shop/VipPanelLeft.h"
#include "shop/VipPanelRight.h"
#include "shop/VipPanelTip.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "resources/LanguageManager.h"
#include "shop/ShopViewIds.h"
#include "support/PanelNetTest.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Opens the VIP panel through the panel manager and compares what its parts show with sample
// tables and replies scripted on the game peer. Opening the panel sends its info request, so a
// scripted reply or refusal has to be in place first. Levels are picked through the left list's
// own selection handler; the privilege list, gift box and gift title then follow the chosen level,
// and the gift tip opens and closes by one toggling call. Views are removed before the base
// fixture is torn down.
class VipPanelTest : public PanelNetTest {
protected:
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Returns null when no panel stands under the id or it is of another type, because the cast of
    // either gives null.
    VipPanel* openVip() {
        panels()->open(ViewIds::kVip, {});
        return dynamic_cast<VipPanel*>(panels()->getPanelById(ViewIds::kVip));
    }
    // Calls the list's selection handler directly, with no touch involved. Rows count from 0 and
    // levels from 1, so row 1 chooses level 2.
    static void choose(VipPanel* vip, int row) {
        VipPanelLeft* left = vip->getLevelList();
        left->TableListCellWithSelected(left->getTable()->cellAtIndex(static_cast<unsigned int>(row)), row);
    }
    static std::string textOf(LabelTTF* label) { return label ? label->getString() : "<none>"; }
    static std::string tenThousand() {
        return texts()->getCCStringByKeyChar("TenThousand", nullptr, nullptr);
    }
};

// The first two fields go into the reply; the others are what the panel must show for them.
struct InfoCase {
    int level;
    int total;
    // Written as paid/threshold. The test also takes the bar's expected maximum from the part
    // after the slash.
    std::string progress;
    bool top;
    std::string left; // the recharge still needed, shown in the note
    // Differs from level when the reply names a level above the table's top: 9 is shown as 5.
    int shownLevel;
};

// The threshold after the current level is the goal: at level 3 with 320 paid it is 1000, so 1000
// - 320 = 680 is still needed. At the top level the goal stays 2000 and the paid part is capped
// there, so 2500 reads 2000/2000. Level 9 is treated as level 5, yet its smaller total of 50 is
// shown as it is.
TEST_F(VipPanelTest, TheLevelProgressAndNoteFollowTheThresholdsOfTheTable) {
    // Sample thresholds: 0, 100, 300, 500, 1000, 2000 (top level 5).
    const InfoCase cases[] = {
        {3, 320, "320/1000", false, "680", 3},
        {0, 0, "0/100", false, "100", 0},
        {5, 2500, "2000/2000", true, "", 5},
        {9, 50, "50/2000", true, "", 5},
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(c.progress);
        game.accept(VipPanel::kVipInfoType, R"({"VipLevel":)" + std::to_string(c.level) +
                                                R"(,"VipTotalPay":)" + std::to_string(c.total) + "}");
        VipPanel* vip = openVip();
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->getTopLevel(), 5);
        // The count belongs to one panel: it must reach 1 again in each round, since each round
        // opens a new panel.
        ASSERT_TRUE(pumpUntil([&] { return vip->getInfoReplies() == 1; }));
        EXPECT_EQ(textOf(vip->getProgressText()), c.progress);
        ASSERT_NE(vip->getProgressBar(), nullptr);
        const std::string max = c.progress.substr(c.progress.find('/') + 1);
        EXPECT_EQ(vip->getProgressBar()->getMaxValue(), std::stof(max));
        ASSERT_NE(vip->getLevelFigure(), nullptr);
        EXPECT_EQ(std::string(vip->getLevelFigure()->getString()), "V" + std::to_string(c.shownLevel));
        ASSERT_NE(vip->getRichNote(), nullptr);
        // At the top the plain note carries the text, the rich note is emptied and the next
        // level's figure is hidden. Below it, the rich note names the missing amount.
        if (c.top) {
            EXPECT_EQ(textOf(vip->getNote()), vip->text("MaxVip"));
            EXPECT_EQ(std::string(vip->getRichNote()->getString()), "");
            EXPECT_FALSE(vip->getNextLevelFigure()->isVisible());
        } else {
            // Looks for the amount alone, so the wording around it may change with the language.
            EXPECT_NE(std::string(vip->getRichNote()->getString()).find(c.left), std::string::npos);
            ASSERT_NE(vip->getNextLevelFigure(), nullptr);
            EXPECT_TRUE(vip->getNextLevelFigure()->isVisible());
            EXPECT_EQ(std::string(vip->getNextLevelFigure()->getString()), "V" + std::to_string(c.level + 1));
        }
        // Without this the next round could meet the old panel, whose reply count already stands
        // at 1.
        panels()->removeAllView();
    }
}

TEST_F(VipPanelTest, ARefusedInfoChangesNothing) {
    game.refuse(VipPanel::kVipInfoType, R"({"-13052001":"no"})");
    VipPanel* vip = openVip();
    ASSERT_NE(vip, nullptr);
    // A refusal does not raise the reply count, so the wait is on the end of the request instead.
    ASSERT_TRUE(pumpUntil([&] { return !vip->isAsking(); }));
    EXPECT_EQ(vip->getInfoReplies(), 0);
    // The bar is made only from an accepted reply, so it is still null here, while the progress
    // label already exists and is empty.
    EXPECT_EQ(vip->getProgressBar(), nullptr);
    EXPECT_EQ(textOf(vip->getProgressText()), "");
}

TEST_F(VipPanelTest, ChoosingALevelShowsItsPrivilegesAndTheGiftBoxOnlyForALevelWithGifts) {
    VipPanel* vip = openVip();
    ASSERT_NE(vip, nullptr);
    // Gift levels read "5", "2", "3" and are kept in order.
    EXPECT_EQ(vip->getGiftLevels(), (std::vector<int>{2, 3, 5}));
    VipPanelLeft* left = vip->getLevelList();
    ASSERT_NE(left, nullptr);
    // Five rows for levels 1 to 5: level 0 has none.
    EXPECT_EQ(left->getRowCount(), 5);
    auto* first = dynamic_cast<VipPanelLeftCell*>(left->getTable()->cellAtIndex(0)->getChildByTag(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(first->getLevelLabel()), vip->text("legionIconVip") + "1");
    EXPECT_TRUE(first->isSelected());
    // Level 1 first: two privilege lines, no gifts.
    EXPECT_EQ(vip->getPrivilegeList()->getLineCount(), 2);
    EXPECT_FALSE(vip->getGiftBox()->isVisible());
    EXPECT_EQ(textOf(vip->getGiftTitle()), "");
    // The box's picture comes from the shared component sheet.
    EXPECT_EQ(vip->getGiftBox()->getSheetPath(), "1024_768/skin1024_768/component.plist");
    ASSERT_NE(vip->getGiftBox()->getFace(), nullptr);
    SpriteFrame* chest = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("chest.png");
    // A frame is found by name only when its sheet is in the cache; a null here would make the
    // comparison below meaningless.
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(vip->getGiftBox()->getFace()->isFrameDisplayed(chest));

    struct ChoiceCase {
        int row;
        int lines;
        bool gifts;
    };
    // The order makes the box appear, vanish and appear again, so a state left over from the
    // previous choice would show. Level 4 has neither lines nor gifts. The last choice, level 3,
    // leaves the one line that is read after the loop.
    for (const ChoiceCase& c : {ChoiceCase{1, 3, true}, ChoiceCase{3, 0, false}, ChoiceCase{2, 1, true}}) {
        SCOPED_TRACE(c.row);
        choose(vip, c.row);
        EXPECT_EQ(left->getSelectedRow(), c.row);
        EXPECT_FALSE(first->isSelected());
        // The box's level follows the choice even while the box is hidden: row 3 gives 4.
        EXPECT_EQ(vip->getBoxLevel(), c.row + 1);
        EXPECT_EQ(vip->getPrivilegeList()->getLineCount(), c.lines);
        EXPECT_EQ(vip->getGiftBox()->isVisible(), c.gifts);
        EXPECT_EQ(textOf(vip->getGiftTitle()),
                  c.gifts ? vip->text("VipGift", {std::to_string(c.row + 1)}) : "");
    }
    auto* line = dynamic_cast<VipPanelRightCell*>(
        vip->getPrivilegeList()->getTable()->cellAtIndex(0)->getChildByTag(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(textOf(line->getText()), "每日可购买体力4次");
}

// gifts is the number in the level's own list, entries the number in the tip's filled copy. The
// grid has four to a row and at least two rows: 3 gifts fill up to 8, 10 to 12, and 8 stay 8. It
// scrolls from the third row on.
struct TipCase {
    int row;
    int gifts;
    unsigned int entries;
    int rows;
    bool scrolls;
};

TEST_F(VipPanelTest, TheGiftTipFillsItsOwnCopyToWholeRowsAndTheBoxOpensAndClosesIt) {
    VipPanel* vip = openVip();
    ASSERT_NE(vip, nullptr);
    for (const TipCase& c :
         {TipCase{1, 3, 8, 2, false}, TipCase{2, 10, 12, 3, true}, TipCase{4, 8, 8, 2, false}}) {
        SCOPED_TRACE(c.gifts);
        choose(vip, c.row);
        // The second opening would start from a longer list if the first had put its fillers into
        // the panel's own gifts.
        for (int twice = 0; twice < 2; ++twice) {
            vip->callVipGift();
            VipPanelTip* tip = vip->getTip();
            ASSERT_NE(tip, nullptr);
            // The tip hangs on the popup layer and not on the panel, so it does not vanish merely
            // because the panel's children do.
            EXPECT_EQ(tip->getParent(), popup);
            EXPECT_EQ(textOf(tip->getTitle()), vip->text("VipGift", {std::to_string(c.row + 1)}));
            EXPECT_EQ(tip->getGiftCount(), c.gifts);
            EXPECT_EQ(tip->getGifts()->count(), c.entries);
            EXPECT_EQ(tip->getTable()->getRowNumber(), c.rows);
            EXPECT_EQ(tip->getTable()->getIsScroll(), c.scrolls);
            // The panel's own gifts are never filled up.
            auto* own = dynamic_cast<Array*>(vip->getGifts()->objectForKey(std::to_string(c.row + 1)));
            ASSERT_NE(own, nullptr);
            // For level 2 this stays 3 while the tip's copy holds 8.
            EXPECT_EQ(own->count(), static_cast<unsigned int>(c.gifts));
            // The same call that opened the tip closes it.
            vip->callVipGift();
            EXPECT_EQ(vip->getTip(), nullptr);
        }
    }
}

TEST_F(VipPanelTest, AGiftShowsItsCountInTenThousandsFromTenThousandAndAnEmptyEntryShowsNothing) {
    VipPanel* vip = openVip();
    choose(vip, 1);
    vip->callVipGift();
    VipPanelTip* tip = vip->getTip();
    ASSERT_NE(tip, nullptr);
    auto* row = dynamic_cast<VipPanelTipCell*>(tip->getTable()->cellAtIndex(0)->getChildByTag(0));
    ASSERT_NE(row, nullptr);
    // Level 2: 3 of goods 1710, 15000 of goods 1712, an entry of class 0; then fillers.
    EXPECT_EQ(textOf(row->getCount(0)), "x3");
    // 15000 / 10000 = 1.5, followed by the language's word for ten thousand.
    EXPECT_EQ(textOf(row->getCount(1)), "x1.5" + tenThousand());
    // Slot 2 is a real entry counted among the three gifts, but its class 0 leaves count, name and
    // icon empty. Slot 3 is the first filler, and there the frame is hidden too.
    EXPECT_EQ(textOf(row->getCount(2)), "");
    EXPECT_EQ(textOf(row->getName(2)), "");
    EXPECT_FALSE(row->getIcon(2)->isVisible());
    EXPECT_FALSE(row->getFrame(3)->isVisible());
    EXPECT_NE(textOf(row->getName(0)), "");
    // 9999 is the last count written out in full.
    EXPECT_EQ(VipPanelTipCell::countText(9999), "x9999");
}

TEST_F(VipPanelTest, ATouchOutsideTheTipClosesItAndLeavingThePanelToo) {
    VipPanel* vip = openVip();
    choose(vip, 1);
    vip->callVipGift();
    VipPanelTip* tip = vip->getTip();
    ASSERT_NE(tip, nullptr);
    const Size win = Director::sharedDirector()->getWinSize();
    // Turns y over against the window height before filling the touch, so callers can pass world
    // points such as the tip's position.
    auto touchAt = [&](const Point& screen) {
        RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
        touch->setTouchInfo(1, Point(screen.x, win.height - screen.y), win.height);
        return touch;
    };
    // A node's position is given in its parent's space, so the parent does the conversion.
    const Point centre = tip->getParent()->convertToWorldSpace(tip->getPosition());
    RefPtr<Touch> inside = touchAt(centre);
    // A touch on the tip is left unclaimed and the tip stays open.
    EXPECT_FALSE(vip->ccTouchBegan(inside.get(), nullptr));
    EXPECT_NE(vip->getTip(), nullptr);
    RefPtr<Touch> outside = touchAt(Point(2, 2));
    // The claim comes at the start of the touch, and the tip is gone once the touch has ended, so
    // both calls are made in that order.
    ASSERT_TRUE(vip->ccTouchBegan(outside.get(), nullptr));
    vip->ccTouchEnded(outside.get(), nullptr);
    EXPECT_EQ(vip->getTip(), nullptr);

    vip->callVipGift();
    ASSERT_NE(vip->getTip(), nullptr);
    vip->close();
    EXPECT_EQ(vip->getTip(), nullptr);
    // Without a tip a touch is not claimed.
    EXPECT_FALSE(vip->ccTouchBegan(outside.get(), nullptr));
}

} // namespace
