// The gallery over the loopback game peer: the row of boxes from the box info and each box's state
// (openable, waiting, day-long, done), the countdowns across a day's length, opening a box by its button
// (the touches swallowed until the reply, one opening at a time, the row rebuilt, the effect, the
// rewards and their tip) and refusals.
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "gems/BigTipPanel.h"
#include "rewards/Gallery.h"
#include "rewards/GalleryCell.h"
#include "rewards/RewardsViewIds.h"
#include "support/PanelNetTest.h"
#include "support/TempDir.h"
#include "ui/CellRow.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

namespace {

std::string shown(engine::LabelTTF* l) {
    return l ? l->getString() : "<none>";
}

bool toastShown(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

std::string box(int received, int max, int need, int next) {
    return R"({"ReceiveTimes":")" + std::to_string(received) + R"(","MaxReceiveTimes":")" +
           std::to_string(max) + R"(","NeedTime":")" + std::to_string(need) + R"(","NextReceiveTime":")" +
           std::to_string(next) + R"(","Over":"0"})";
}

class GalleryTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        Singleton<TimerManager>::instance()->openTimer();
        top = engine::Layer::create();
        popup->getParent()->addChild(top);
        global()->setTopLayer(top);
        player()->setGold(1000);
    }
    Gallery* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kGallery));
        auto* panel = dynamic_cast<Gallery*>(panels()->getPanelById(ViewIds::kGallery));
        EXPECT_NE(panel, nullptr);
        if (panel) {
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        return panel;
    }
    static GalleryCell* cellOf(Gallery* panel, int index) {
        if (!panel->getRow()) return nullptr;
        engine::TableViewCell* cell = panel->getRow()->cellAtIndex(static_cast<unsigned int>(index));
        return cell ? dynamic_cast<GalleryCell*>(cell->getChildByTag(kCellRowTag)) : nullptr;
    }
    engine::Layer* top = nullptr;
};

TEST_F(GalleryTest, TheBoxInfoBuildsOneCellABoxWithItsState) {
    Gallery* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getRow(), nullptr);
    EXPECT_EQ(panel->getRow()->getRowNumber(), 4);
    EXPECT_FALSE(panel->getRow()->getIsScroll());
    const struct {
        bool open, counting;
        std::string times, time;
    } cells[] = {
        {true, true, "（0/3）", ""},
        {false, true, "（1/3）", ""},
        {false, true, "", ""},
        {false, false, "（2/2）", panelText("GalleryTimeEnd")},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        GalleryCell* cell = cellOf(panel, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getOpenButton()->getEnabled(), cells[i].open);
        EXPECT_EQ(cell->canOpenNow(), cells[i].open);
        EXPECT_EQ(cell->isCounting(), cells[i].counting);
        EXPECT_EQ(shown(cell->getTimesLabel()), cells[i].times);
        if (!cells[i].time.empty()) {
            EXPECT_EQ(shown(cell->getTimeLabel()), cells[i].time);
        }
        EXPECT_EQ(shown(cell->getNameLabel()), panelText("GalleryRewardType" + std::to_string(i + 1)));
    }
    // The player's state keeps the box info and knows a box can be opened.
    EXPECT_TRUE(player()->getCanOpenBaiXiang());
    panels()->close(ViewIds::kGallery);
}

TEST_F(GalleryTest, CountdownsRunForBoxesWithOpeningsLeftAndForDayLongOnesAndStopAtZero) {
    const struct {
        const char* name;
        int received, max, need, next;
        bool counting, openAtEnd;
        std::string label;
    } cases[] = {
        {"day-long, openings left", 0, 1, 86400, 2, true, true, "00:00:00"},
        // The end of a wait enables the button whatever the openings say; the icon still asks for one.
        {"day-long, none left", 1, 1, 86400, 2, true, true, "00:00:00"},
        {"under a day, none left", 1, 1, 86399, 2, false, false, "GalleryTimeEnd"},
        {"under a day, openings left", 1, 2, 86399, 2, true, true, "00:00:00"},
        {"waiting an hour", 0, 2, 3600, 3600, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.accept(Gallery::kInfoRequest, "{\"1\":" + box(c.received, c.max, c.need, c.next) + "}");
        Gallery* panel = open();
        ASSERT_NE(panel, nullptr);
        GalleryCell* cell = cellOf(panel, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isCounting(), c.counting);
        EXPECT_FALSE(cell->getOpenButton()->getEnabled());
        stepSeconds(4);
        EXPECT_EQ(cell->getOpenButton()->getEnabled(), c.openAtEnd);
        if (!c.label.empty()) {
            EXPECT_EQ(shown(cell->getTimeLabel()), c.counting ? c.label : panelText(c.label));
        }
        EXPECT_GE(cell->getCountdown(), 0);
        // A second a tick: three or four of the four seconds stepped (the first may only start the clock).
        if (c.counting && c.next > 10) {
            EXPECT_GE(cell->getCountdown(), c.next - 4);
            EXPECT_LE(cell->getCountdown(), c.next - 3);
        }
        panels()->close(ViewIds::kGallery);
    }
}

TEST_F(GalleryTest, OpeningByTheButtonSwallowsTouchesUntilTheReplyThenRewardsAndTips) {
    Gallery* panel = open();
    ASSERT_NE(panel, nullptr);
    GalleryCell* first = cellOf(panel, 0);
    ASSERT_NE(first, nullptr);
    game.holdReplies(true);
    first->callServer();
    settle();
    ASSERT_EQ(game.countOf(Gallery::kOpenRequest), 1u);
    EXPECT_EQ(game.messagesOfType(Gallery::kOpenRequest).back().paraNumber("BoxId"), 1);
    EXPECT_TRUE(top->isTouchEnabled());
    // One opening at a time: the icon's way sends nothing meanwhile.
    panel->callFuncServer(1, false);
    settle();
    EXPECT_EQ(game.countOf(Gallery::kOpenRequest), 1u);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    // The row is rebuilt from the reply: box 1 now waits 600 s.
    GalleryCell* rebuilt = cellOf(panel, 0);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(rebuilt->canOpenNow());
    EXPECT_EQ(shown(rebuilt->getTimesLabel()), "（1/3）");
    // The effect plays, then the rewards are applied and listed.
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_TRUE(driveUntil([&] { return popup->getChildByTag(Gallery::kTipTag) != nullptr; }));
    EXPECT_EQ(player()->getGold(), 1100);
    // The opening effect swallowed the touches while it played; now they are free.
    EXPECT_FALSE(top->isTouchEnabled());
    panels()->close(ViewIds::kGallery);
}

// Box 2 opened while box 1's opening is out (turned away), and again after its time-out (sent), then
// the answers: each accepted opening plays its effect at its own box's marker, and the tip after box 1's
// effect shows box 1; a refused one plays nothing and leaves the row as it was.
TEST_F(GalleryTest, EachOpeningsReplyPlaysAtItsOwnBoxAndTipsItsOwnBox) {
    const std::string opened =
        R"({"Result":{"BoxInfo":{"1":)" + box(1, 3, 600, 600) + R"(,"2":)" + box(2, 3, 1800, 0) +
        R"(},"RewardInfo":[{"GoodsId":"1","GoodsNum":"100","RewardType":"3","Gain":["100"],"Mailed":"0"}]}})";
    for (const TwoAsks& c : kTwoAsks) {
        SCOPED_TRACE(c.name);
        player()->setGold(1000);
        game.accept(Gallery::kInfoRequest,
                    R"({"1":)" + box(0, 3, 600, 0) + R"(,"2":)" + box(1, 3, 1800, 0) + "}");
        const bool secondAccepted = c.secondAccepted;
        game.setScript(Gallery::kOpenRequest, [&opened, secondAccepted](const WirePeer::Message& m) {
            if (m.paraNumber("BoxId") == 2 && !secondAccepted)
                return std::vector<std::string>{
                    WirePeer::replyJson(m, 0, "{}", R"({"-23019001":"not yet"})")};
            return std::vector<std::string>{WirePeer::replyJson(m, 1, opened)};
        });
        Gallery* panel = open();
        ASSERT_NE(panel, nullptr);
        const engine::Point at1 = panel->markerPoint(1), at2 = panel->markerPoint(2);
        ASSERT_FALSE(at1 == at2);
        ASSERT_TRUE(askTwice(
            game, Gallery::kOpenRequest, [&] { panel->callFuncServer(1, false); },
            [&] { panel->callFuncServer(2, false); }, c.afterTimeOut));
        // The effects playing now, at the markers of the boxes their openings were for.
        std::vector<engine::Point> effects;
        for (engine::Object* child : *top->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) effects.push_back(sprite->getPosition());
        const std::size_t expected = c.secondTaken() ? 2u : 1u;
        ASSERT_EQ(effects.size(), expected);
        EXPECT_TRUE(effects[0] == at1);
        if (c.secondTaken()) {
            EXPECT_TRUE(effects[1] == at2);
        }
        ASSERT_TRUE(driveUntil([&] { return popup->getChildByTag(Gallery::kTipTag) != nullptr; }));
        auto* tip = dynamic_cast<BigTipPanel*>(popup->getChildByTag(Gallery::kTipTag));
        ASSERT_NE(tip, nullptr);
        if (!c.secondTaken()) {
            EXPECT_EQ(shown(tip->getTitleLabel()), panelText("GalleryRewardType1"));
        }
        stepSeconds(1, 0.05f);
        EXPECT_EQ(player()->getGold(), 1000 + 100 * static_cast<int>(expected));
        game.clearScript(Gallery::kOpenRequest);
        panels()->close(ViewIds::kGallery);
        popup->removeAllChildrenWithCleanup(true);
    }
}

// An accepted opening whose effect is cut off: the gallery closing while it plays, or an effect sheet
// that does not load (so the effect never ends). The rewards are applied once all the same.
TEST_F(GalleryTest, AnOpeningWhoseEffectIsCutOffStillAppliesItsRewardsOnce) {
    for (bool sheetMissing : {true, false}) {
        SCOPED_TRACE(sheetMissing ? "the effect's sheet does not load" : "the gallery closes mid-effect");
        player()->setGold(1000);
        Gallery* panel = open();
        ASSERT_NE(panel, nullptr);
        testsupport::TempDir empty;
        // Nothing to load from here on: the effect cannot start.
        if (sheetMissing) engine::FileUtils::sharedFileUtils()->setSearchPaths({empty.path() + "/"});
        panel->callFuncServer(1, false);
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        if (!sheetMissing) {
            stepFrames(2, 0.05f);
            ASSERT_EQ(player()->getGold(), 1000) << "the effect is still playing";
            panels()->close(ViewIds::kGallery);
        }
        EXPECT_EQ(player()->getGold(), 1100);
        stepSeconds(2, 0.05f);
        EXPECT_EQ(player()->getGold(), 1100) << "applied once";
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        panels()->close(ViewIds::kGallery);
        popup->removeAllChildrenWithCleanup(true);
        top->removeAllChildrenWithCleanup(true);
    }
}

TEST_F(GalleryTest, ARefusedOpeningKeepsTheRowAndFreesTheTouches) {
    game.refuse(Gallery::kOpenRequest, R"({"-23019001":"not yet"})");
    Gallery* panel = open();
    ASSERT_NE(panel, nullptr);
    cellOf(panel, 0)->callServer();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_TRUE(toastShown("not yet"));
    EXPECT_FALSE(top->isTouchEnabled());
    EXPECT_TRUE(cellOf(panel, 0)->canOpenNow());
    stepSeconds(1, 0.05f);
    EXPECT_EQ(popup->getChildByTag(Gallery::kTipTag), nullptr);
    EXPECT_EQ(player()->getGold(), 1000);
    panels()->close(ViewIds::kGallery);
}

TEST_F(GalleryTest, ARefusedBoxInfoBuildsNoRowAndMoreBoxesThanFitScroll) {
    game.refuse(Gallery::kInfoRequest, R"({"-23018001":"closed"})");
    Gallery* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRow(), nullptr);
    panels()->close(ViewIds::kGallery);
    std::string six;
    for (int n = 1; n <= 6; ++n)
        six += std::string(n > 1 ? "," : "") + "\"" + std::to_string(n) + "\":" + box(0, 1, 60, 0);
    game.accept(Gallery::kInfoRequest, "{" + six + "}");
    panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getRow(), nullptr);
    EXPECT_EQ(panel->getRow()->getRowNumber(), 6);
    EXPECT_TRUE(panel->getRow()->getIsScroll());
    panels()->close(ViewIds::kGallery);
}

} // namespace
