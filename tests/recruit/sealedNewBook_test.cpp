// The sealed skill books on the sample assets against the loopback game peer: the slot books and the
// kept list of 13070, train off without a slotted book, the Scoin check, and 13073 accepted and refused.
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "recruit/sealedNewBook.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class SealedNewBookTest : public PanelNetTest {
protected:
    sealedNewBook* open() {
        Singleton<PopUpViewManager>::instance()->open(sealedNewBook::kViewId);
        auto* panel = dynamic_cast<sealedNewBook*>(
            Singleton<PopUpViewManager>::instance()->getPanelById(sealedNewBook::kViewId));
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
    static bool toastShown(const std::string& text) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
};
} // namespace

TEST_F(SealedNewBookTest, SlotBooksAreShownAndTheRestKept) {
    sealedNewBook* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSlotBooks()->count(), 1u);
    ASSERT_NE(panel->getSelected(), nullptr);
    EXPECT_EQ(panel->getSelected()->valueForKey("BookSkillId")->intValue(), 3);
    EXPECT_EQ(Singleton<GoodsConfig>::instance()->getAllSealedBook()->count(), 1u);
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
    EXPECT_EQ(panel->trainCost(4), 50);
}

TEST_F(SealedNewBookTest, TrainIsOffWithoutASlottedBook) {
    game.accept(sealedNewBook::kListType, R"({"Skills":[{"PosId":0,"BookSkillId":2,"CurLv":1}]})");
    sealedNewBook* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSelected(), nullptr);
    EXPECT_FALSE(panel->getTrainButton()->getEnabled());
    panel->sealedBookPartice();
    settle();
    EXPECT_EQ(game.countOf(sealedNewBook::kTrainType), 0u);
}

TEST_F(SealedNewBookTest, TrainingChargesScoinAndTakesTheReplysLevel) {
    Singleton<PlayerInfo>::instance()->setScoin(49);
    sealedNewBook* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->sealedBookPartice();
    settle();
    EXPECT_EQ(game.countOf(sealedNewBook::kTrainType), 0u);
    EXPECT_TRUE(toastShown("将魂不足"));
    Singleton<PlayerInfo>::instance()->setScoin(100);
    panel->sealedBookPartice();
    ASSERT_TRUE(pumpUntil([&] { return panel->getSelected()->valueForKey("CurLv")->intValue() == 5; }));
    EXPECT_EQ(game.messagesOfType(sealedNewBook::kTrainType)[0].paraNumber("SID"), 3);
    EXPECT_EQ(Singleton<PlayerInfo>::instance()->getScoin(), 50);
    EXPECT_EQ(panel->getSelected()->valueForKey("ExpValue")->intValue(), 50);
    EXPECT_TRUE(toastShown("双倍！获得40经验"));
    EXPECT_TRUE(panel->getTrainButton()->getEnabled());
}

TEST_F(SealedNewBookTest, ARefusedTrainingChangesNothing) {
    game.refuse(sealedNewBook::kTrainType, R"({"-13073002":"修炼失败"})");
    Singleton<PlayerInfo>::instance()->setScoin(100);
    sealedNewBook* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->sealedBookPartice();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(sealedNewBook::kTrainType) == 1 && !panel->isRequestPending(); }));
    EXPECT_EQ(Singleton<PlayerInfo>::instance()->getScoin(), 100);
    EXPECT_EQ(panel->getSelected()->valueForKey("CurLv")->intValue(), 4);
    EXPECT_TRUE(toastShown("修炼失败"));
}
