// The defeated-players page over the loopback peers: the list (15124) with each row's status and button,
// the protection countdown, the make-vassal request (15122, one at a time, exactly its row removed) and
// the snatch: only an accepted battle login sends 93001 and closes the vassal window.
#include "arena/DefeatedGeneral.h"

#include "GameHooks.h"
#include "arena/DefeatedCell.h"
#include "arena/model/DefeatedModel.h"
#include "buildings/BuildingsViewIds.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

class DefeatedGeneralTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        std::vector<std::string> paths = FileUtils::sharedFileUtils()->getSearchPaths();
        paths.push_back(std::string(VELMO_TEST_DATA) + "/scenes/");
        FileUtils::sharedFileUtils()->setSearchPaths(paths);
        city = CityScene::create();
        Director::sharedDirector()->getRunningScene()->addChild(city.get());
        Singleton<CityContext>::instance()->setCityScene(city.get());
        page = new DefeatedGeneral(44);
        page->release();
        popup->addChild(page.get());
        page->refresh();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    }
    void TearDown() override {
        page = nullptr;
        Singleton<CityContext>::instance()->setCityScene(nullptr);
        city = nullptr;
        PanelNetTest::TearDown();
    }
    int toastsOf(const std::string& text) {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == text ? 1 : 0;
        return n;
    }
    RefPtr<CityScene> city;
    RefPtr<DefeatedGeneral> page;
};

TEST_F(DefeatedGeneralTest, EachRowShowsItsStatusAndButton) {
    ASSERT_EQ(page->getRows()->count(), 3u);
    EXPECT_EQ(page->getTable()->getRowNumber(), 3);
    EXPECT_FALSE(page->getTable()->getIsScroll());
    const struct Case {
        int row;
        std::string status;
        const char* frame;
        bool counting;
    } cases[] = {
        {0, panelText("tiaoting") + "01:02:05", "listButton_setvassal.png", true},
        // "HolderId" 1 is no holder.
        {1, panelText("freebody"), "listButton_setvassal.png", false},
        {2, panelText("whoVassal", {"Cao Cao"}), "listButton_grab.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        DefeatedCell* cell = page->cellAt(c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getIdentify()->getString(), c.status);
        EXPECT_EQ(cell->getButtonFrame(), c.frame);
        EXPECT_EQ(cell->isCounting(), c.counting);
    }
    EXPECT_STREQ(page->cellAt(0)->getName()->getString(), "Lu Bu");
    EXPECT_STREQ(page->cellAt(0)->getLevel()->getString(), "21");
}

TEST_F(DefeatedGeneralTest, TheProtectionCountsDownAndThenTheRowMayBeTaken) {
    DefeatedCell* cell = page->cellAt(0);
    ASSERT_NE(cell, nullptr);
    page->tosetMyvassal(Integer::create(0));
    settle();
    EXPECT_EQ(toastsOf(panelText("tiaotingzhong", {"Lu Bu"})), 1);
    EXPECT_EQ(game.countOf(DefeatedGeneral::kMakeVassalType), 0u);

    // Each reply sets the clock from its server time, so the countdown is read against the row's end.
    const int end = page->rowAt(0)->getProtectHoldTimeSum();
    Singleton<TimerManager>::instance()->setServerTime(end - 1);
    cell->updateTime(1);
    EXPECT_EQ(cell->getIdentify()->getString(), panelText("tiaoting") + "00:00:01");
    Singleton<TimerManager>::instance()->setServerTime(end);
    cell->updateTime(1);
    EXPECT_EQ(cell->getIdentify()->getString(), panelText("freebody"));
    EXPECT_FALSE(cell->isCounting());

    page->tosetMyvassal(Integer::create(0));
    page->tosetMyvassal(Integer::create(0));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    const auto sent = game.messagesOfType(DefeatedGeneral::kMakeVassalType);
    ASSERT_EQ(sent.size(), 1u) << "two quick presses send one request";
    EXPECT_EQ(sent[0].paraNumber("BuildingId"), 44);
    EXPECT_EQ(sent[0].paraNumber("SlaveUID"), 901);
    EXPECT_EQ(sent[0].paraNumber("SlaveSID"), 3);
    ASSERT_EQ(page->getRows()->count(), 2u);
    EXPECT_EQ(page->rowAt(0)->getPeerUID(), 902);
    EXPECT_EQ(page->rowAt(1)->getPeerUID(), 903);
    EXPECT_EQ(page->getTable()->getRowNumber(), 2);
}

TEST_F(DefeatedGeneralTest, ARefusedMakeVassalKeepsTheRowAndAHeldPlayerSendsNothing) {
    page->tosetMyvassal(Integer::create(2));
    settle();
    EXPECT_EQ(game.countOf(DefeatedGeneral::kMakeVassalType), 0u);

    game.refuse(DefeatedGeneral::kMakeVassalType, R"({"-15122001":"no"})");
    page->tosetMyvassal(Integer::create(1));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(DefeatedGeneral::kMakeVassalType) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(page->getRows()->count(), 3u);
}

TEST_F(DefeatedGeneralTest, ARefusedListKeepsTheRows) {
    game.refuse(DefeatedGeneral::kListType, R"({"-15124001":"no"})");
    page->refresh();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(DefeatedGeneral::kListType) == 2; }));
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_EQ(page->getRows()->count(), 3u);
}

TEST_F(DefeatedGeneralTest, TheOwnVassalOnlyToasts) {
    player()->SetID(7001);
    page->tosnatchVassal(Integer::create(2));
    settle();
    EXPECT_EQ(toastsOf(panelText("ownVassal")), 1);
    EXPECT_EQ(battle.countOf(10008), 0u);
}

TEST_F(DefeatedGeneralTest, OnlyAnAcceptedLoginStartsTheSnatch) {
    ASSERT_TRUE(panels()->open(ViewIds::kMyVassal, PanelArgs{.first = 44, .second = 1}));
    battle.refuse(10008);
    page->clickOkButton();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == 1; }));
    settle();
    EXPECT_EQ(battle.countOf(93001), 0u);
    EXPECT_NE(panels()->getPanelById(ViewIds::kMyVassal), nullptr);

    battle.refuse(0);
    page->tosnatchVassal(Integer::create(2));
    page->clickOkButton();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(93001) == 1; }));
    const WirePeer::Message sent = battle.messagesOfType(93001).at(0);
    EXPECT_EQ(sent.paraNumber("targetUserId"), 7001);
    EXPECT_EQ(sent.paraNumber("targetServerId"), 5);
    EXPECT_EQ(sent.paraNumber("fromType"), 4);
    EXPECT_EQ(sent.paraNumber("defeaterSID"), 5);
    EXPECT_EQ(sent.paraNumber("defeaterUID"), 903);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kMyVassal), nullptr);
}

} // namespace
