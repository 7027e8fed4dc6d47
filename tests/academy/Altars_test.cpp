// The altars on the sample assets against the loopback game peer: the ring's timing, one and ten heaven
// draws with the panel open and closed, a refused draw, the reward tip, the earth altar's single draw and
// the lucky-record list's pages.
#include "academy/AcademyViewIds.h"
#include "academy/AltarAward.h"
#include "academy/AltarDraws.h"
#include "academy/AltarTipCell.h"
#include "academy/AltarTipPanel.h"
#include "academy/GroundAltar.h"
#include "academy/LuckListReturn.h"
#include "academy/LuckNotice.h"
#include "academy/SkyAltar.h"
#include "academy/model/AltarModel.h"
#include "academy/model/RankModel.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/PlayerInfoPanel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "friends/FriendCardPanel.h"
#include "friends/FriendController.h"
#include "friends/FriendsViewIds.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
PopUpViewManager* views() {
    return panels();
}
Dictionary* json(const char* text) {
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text));
}

class AltarsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setMcoin(1000);
        SkyAltar::setSelectNum(1);
    }
    template <class T> T* open(int viewId) {
        views()->open(viewId, PanelArgs{.first = 7});
        T* panel = dynamic_cast<T*>(views()->getPanelById(viewId));
        if (panel) pumpUntil([&] { return !panel->getPendingKeys().empty() || true; });
        settle();
        return panel;
    }
    // Ticks the spin by hand until it stops; the seconds it ran.
    static float spinToEnd(AltarLottery* altar) {
        float t = 0;
        for (int i = 0; i < 400 && altar->isSpinning(); ++i) {
            const float dt = altar->isSlow() ? AltarLottery::kSlowStep : AltarLottery::kFastStep;
            altar->step(dt);
            t += dt;
        }
        return t;
    }
    // The earth altar by its one road in: back from its lucky-record list (building 7), which closes.
    GroundAltar* openEarthAltar() {
        LuckNotice::show(7, 2);
        auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
        if (!list) return nullptr;
        list->backtoGroundAltar();
        return dynamic_cast<GroundAltar*>(views()->getPanelById(ViewIds::kDitan));
    }
    static bool toastShown(const std::string& text) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
};
} // namespace

TEST(AltarRecords, ResultsTakeTheSkyTypeAndMissingKeysReadZero) {
    RefPtr<AltarModel> record = AltarModel::create();
    record->setData(json(R"({"SkyAwardType":"3","AwardType":"7","AwardId":"2","GainId":"2147483647"})"));
    EXPECT_EQ(record->getAwardType(), 3);
    EXPECT_EQ(record->getAwardId(), 2);
    EXPECT_EQ(record->getGainId(), 2147483647);
    RefPtr<AltarModel> listed = AltarModel::create(json(R"({"AwardType":"2","AwardId":"1"})"));
    EXPECT_EQ(listed->getAwardType(), 2);
    RefPtr<RankModel> rank = RankModel::create(json(R"({"AwardType":"2","NickName":"x"})"));
    EXPECT_EQ(rank->getUserIcon(), 0);
    EXPECT_EQ(rank->getNickName(), "x");
    EXPECT_EQ(AltarDraws::mcoinAfter(30, 50), 0);
    EXPECT_EQ(AltarDraws::mcoinAfter(80, 50), 30);
    EXPECT_EQ(AltarDraws::mcoinAfter(80, -5), 80);
}

TEST_F(AltarsTest, TheRingSpinsFastUntilTheReplyAndOneAndAHalfSecondsThenStopsOnTheReplysSlot) {
    // Reply after 0.2 s, 2 s and 3.5 s (late): slow from max(1.5 s, reply), then on the winner.
    for (int replyTicks : {4, 40, 70}) {
        SCOPED_TRACE(replyTicks);
        views()->removeAllView();
        player()->setMcoin(1000);
        SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
        ASSERT_NE(altar, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
        game.holdReplies(true);
        altar->gotoPray();
        ASSERT_TRUE(altar->isSpinning());
        float t = 0;
        for (int i = 0; i < replyTicks; ++i) {
            altar->step(AltarLottery::kFastStep);
            t += AltarLottery::kFastStep;
        }
        EXPECT_FALSE(altar->isSlow());
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return altar->getResults()->count() == 1; }));
        int fastTicks = 0;
        while (!altar->isSlow() && fastTicks < 100) {
            altar->step(AltarLottery::kFastStep);
            t += AltarLottery::kFastStep;
            ++fastTicks;
        }
        EXPECT_NEAR(t, std::max(1.5f, replyTicks * 0.05f) + 0.05f * (replyTicks * 0.05f >= 1.5f ? 1 : 0),
                    0.051f);
        const float slow = spinToEnd(altar);
        EXPECT_LE(slow, AltarLottery::kSlowMost);
        // The one draw's award number is 2: award view 1's ring position.
        EXPECT_EQ(altar->getLit(), altar->ringPositionOf(1));
        EXPECT_TRUE(altar->getAltarAward(1)->isLit());
    }
}

TEST_F(AltarsTest, OneDrawChargesThroughTheHubAndFliesIntoTheList) {
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
    EXPECT_EQ(altar->getModeCost(), 20);
    EXPECT_EQ(altar->getRecords()->count(), 0u);
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return altar->getResults()->count() == 1; }));
    const auto sent = game.messagesOfType(AltarDraws::kDrawType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("Grade"), 1);
    EXPECT_EQ(sent[0].paraNumber("AltarType"), 1);
    EXPECT_EQ(sent[0].paraNumber("BuildingId"), 7);
    EXPECT_EQ(player()->getMcoin(), 980);
    spinToEnd(altar);
    ASSERT_TRUE(driveUntil([&] { return altar->getRecords()->count() == 1; }));
    EXPECT_FALSE(altar->isPraying());
    auto* record = dynamic_cast<AltarModel*>(altar->getRecords()->objectAtIndex(0));
    EXPECT_EQ(record->getAwardType(), 2);
    EXPECT_EQ(record->getGainId(), 1711);
}

TEST_F(AltarsTest, TenDrawsShowTheTipAndItsCloseLeavesExactlyThoseResults) {
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
    altar->oneClick();
    EXPECT_EQ(SkyAltar::getSelectNum(), 10);
    EXPECT_EQ(altar->getModeCost(), 180);
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return altar->getResults()->count() == 10; }));
    EXPECT_EQ(game.messagesOfType(AltarDraws::kDrawType)[0].paraNumber("Grade"), 10);
    EXPECT_EQ(player()->getMcoin(), 820);
    spinToEnd(altar);
    auto* tip = dynamic_cast<AltarTipPanel*>(popup->getChildByTag(79798));
    ASSERT_NE(tip, nullptr);
    // Laid unframed at the window's centre, by its middle.
    const Size win = Director::sharedDirector()->getWinSize();
    EXPECT_EQ(tip->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(tip->getPosition(), Point(static_cast<int>(win.width / 2), static_cast<int>(win.height / 2)));
    EXPECT_EQ(panels()->getViewById(ViewIds::kAltarTip), nullptr);
    EXPECT_EQ(tip->getEntries()->count(), 10u);
    EXPECT_TRUE(tip->getTable()->getIsScroll());
    tip->closeMyself();
    EXPECT_EQ(popup->getChildByTag(79798), nullptr);
    ASSERT_EQ(altar->getRecords()->count(), 10u);
    EXPECT_EQ(dynamic_cast<AltarModel*>(altar->getRecords()->objectAtIndex(9))->getGainId(), 1711);
}

TEST_F(AltarsTest, ADrawWithThePanelClosedStillCharges) {
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
    game.holdReplies(true);
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kDrawType) == 1; }));
    views()->close(ViewIds::kSkyAltar);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return player()->getMcoin() == 980; }));
}

TEST_F(AltarsTest, ARefusedDrawStopsTheSpinAndGivesPrayBack) {
    game.refuse(AltarDraws::kDrawType, R"({"-15021001":"祈福失败"})");
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return !altar->isSpinning(); }));
    EXPECT_FALSE(altar->isPraying());
    EXPECT_EQ(player()->getMcoin(), 1000);
    EXPECT_TRUE(toastShown("祈福失败"));
    game.clearScript(AltarDraws::kDrawType);
    altar->gotoPray();
    EXPECT_TRUE(altar->isSpinning());
}

TEST_F(AltarsTest, PrayWaitsForTheCostsAndShortMcoinSendsNothing) {
    game.holdReplies(true);
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    altar->gotoPray();
    EXPECT_FALSE(altar->isSpinning());
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
    player()->setMcoin(19);
    altar->gotoPray();
    settle();
    EXPECT_EQ(game.countOf(AltarDraws::kDrawType), 0u);
    EXPECT_TRUE(toastShown("祈福币不足"));
}

TEST_F(AltarsTest, ThePrayMarkersEffectLoopsTheFourteenFortuneFrames) {
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    ASSERT_NE(altar, nullptr);
    Sprite* effect = altar->getEffect();
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->numberOfRunningActions(), 1u);
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    auto shows = [&](int n) {
        return effect->isFrameDisplayed(
            frames->spriteFrameByName("FortuneEffect_3_" + std::to_string(n) + ".png"));
    };
    // 0.06 s a frame; after the 14th the first comes again.
    const struct {
        float step;
        int frame;
    } cases[] = {{0.01f, 1}, {0.06f, 2}, {0.06f * 12, 14}, {0.06f, 1}, {0.06f, 2}};
    for (const auto& c : cases) {
        stepFrames(1, c.step);
        EXPECT_TRUE(shows(c.frame)) << c.frame;
    }
    EXPECT_EQ(SkyAltar::runEffect(9, 14, 0.06f), nullptr) << "a row without frames";
}

TEST_F(AltarsTest, TheLatestAwardsAcceptedGiveTheCostsAndRefusedLeavePrayWaiting) {
    const struct { bool refused; } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        if (c.refused) game.refuse(AltarDraws::kLatestType, R"({"-15023001":"稍后再试"})");
        const std::size_t asked = game.countOf(AltarDraws::kLatestType);
        SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
        ASSERT_NE(altar, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kLatestType) == asked + 1; }));
        EXPECT_EQ(game.messagesOfType(AltarDraws::kLatestType).back().paraNumber("AltarType"), 1);
        ASSERT_TRUE(pumpUntil([&] { return !altar->isRequestPending(); }));
        settle();
        EXPECT_EQ(altar->hasCosts(), !c.refused);
        if (c.refused) {
            EXPECT_TRUE(toastShown("稍后再试"));
            altar->gotoPray();
            settle();
            EXPECT_EQ(game.countOf(AltarDraws::kDrawType), 0u);
        } else {
            EXPECT_GT(altar->getOneCost(), 0);
            EXPECT_GT(altar->getTenCost(), altar->getOneCost());
        }
        views()->removeAllView();
    }
}

TEST_F(AltarsTest, TheTipCellCountsTheAwardNum) {
    RefPtr<AltarTipCell> cell = AltarTipCell::create(0);
    ASSERT_NE(cell, nullptr);
    RefPtr<AltarModel> record = AltarModel::create(json(R"({"AwardType":"3","AwardId":"2"})"));
    cell->setInfo(0, record.get());
    EXPECT_EQ(std::string(cell->getCount()->getString()), "x20");
}

TEST_F(AltarsTest, TheEarthAltarDrawsOnceAnOpeningAndGetsItsEquipment) {
    GroundAltar* altar = openEarthAltar();
    ASSERT_NE(altar, nullptr);
    EXPECT_EQ(views()->getPanelById(ViewIds::kLuckNotice), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCost(); }));
    EXPECT_EQ(altar->getDrawPrice(), 20);
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return player()->getMcoin() == 980; }));
    spinToEnd(altar);
    ASSERT_TRUE(
        driveUntil([&] { return altar->getRecords()->count() == 1 && altar->getRemainTimes() == 0; }));
    EXPECT_EQ(std::string(altar->getPrayNum()->getString()), "剩余次数：0");
    altar->gotoPray();
    settle();
    EXPECT_EQ(game.countOf(AltarDraws::kDrawType), 1u);
    EXPECT_TRUE(toastShown("今日祈福次数已用完"));
}

TEST_F(AltarsTest, TheEarthAltarsOpeningQueriesGoTogetherAndTheirRefusalsSayNothing) {
    game.refuse(AltarDraws::kLatestType, "最近祈福记录暂不可用");
    game.refuse(AltarDraws::kCountType, "祈福次数暂不可用");
    GroundAltar* altar = openEarthAltar();
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCost(); }));
    settle();
    for (int type : {AltarDraws::kLatestType, AltarDraws::kCostType, AltarDraws::kCountType})
        EXPECT_EQ(game.countOf(type), 1u) << type;
    EXPECT_EQ(altar->getRecords()->count(), 0u);
    EXPECT_FALSE(toastShown("最近祈福记录暂不可用"));
    EXPECT_FALSE(toastShown("祈福次数暂不可用"));
    // Nothing of the queries holds the panel's own request back.
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return player()->getMcoin() == 980; }));
}

TEST_F(AltarsTest, AnEarthDrawThePlayerCouldNotPaySaysSoAndIsNotCounted) {
    game.accept(AltarDraws::kDrawType, R"({"AwardType":2,"AwardId":2,"Cost":500,
        "NextLoterryPay":{"NextCost":20},"Result":{"GainId":5001,"AddNum":20}})");
    player()->setMcoin(100);
    GroundAltar* altar = openEarthAltar();
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCost(); }));
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return toastShown("祈福币不足"); }));
    // The hub charged down to 0; the panel counts nothing down and keeps the draw.
    EXPECT_EQ(player()->getMcoin(), 0);
    spinToEnd(altar);
    ASSERT_TRUE(driveUntil([&] { return altar->getRecords()->count() == 1; }));
    EXPECT_EQ(altar->getRemainTimes(), 1);
    EXPECT_EQ(std::string(altar->getuserMoney()->getString()), "0");
}

TEST_F(AltarsTest, TheLuckyListPagesOnlyOnSuccessAndItsStoreIsChecked) {
    LuckNotice::show(7, 1);
    auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
    ASSERT_NE(list, nullptr);
    // Showing the first page's last row asks the next page.
    ASSERT_TRUE(pumpUntil([&] { return list->getRecords()->count() == 10; }));
    EXPECT_EQ(list->getTotalPage(), 2);
    EXPECT_EQ(list->getPage(), 2);
    list->requestOtherMember(1);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kLuckyType) >= 3; }));
    settle();
    EXPECT_EQ(list->getPage(), 2);
    EXPECT_EQ(list->getRecords()->count(), 10u);
    int building = 0, type = 0;
    EXPECT_TRUE(LuckListReturn::read(building, type));
    EXPECT_EQ(building, 7);
    EXPECT_EQ(type, 1);
    UserDefault::sharedUserDefault()->setIntegerForKey("LNType", 5);
    EXPECT_FALSE(LuckListReturn::read(building, type));
    LuckNotice::reopenFromStore();
    EXPECT_EQ(views()->getViewCount(), 0u);
}

namespace {
std::string luckyPage(int page, int total, int rows) {
    std::string rank;
    for (int i = 0; i < rows; ++i)
        rank += std::string(i ? "," : "") + R"({"AwardType":2,"AwardId":1,"AwardTime":1700000000,"UserId":)" +
                std::to_string(page * 100 + i) + R"(,"GainId":1711,"UserIcon":1,"NickName":"n)" +
                std::to_string(page * 100 + i) + "\"}";
    return R"({"TotalPage":)" + std::to_string(total) + R"(,"Page":)" + std::to_string(page) +
           R"(,"Rank":[)" + rank + "]}";
}
} // namespace

TEST_F(AltarsTest, ANextPageKeepsTheRowsOnScreenWhereTheyWereAndLocksTheListWhileItLoads) {
    game.accept(AltarDraws::kLuckyType, luckyPage(1, 2, 10));
    LuckNotice::show(7, 1);
    auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return list->getRecords()->count() == 10 && !list->isRequestPending(); }));
    settle();
    // Ten rows, seven in view: the last one is not shown, nothing more is asked.
    EXPECT_EQ(game.countOf(AltarDraws::kLuckyType), 1u);
    ZZ_TableView* table = list->getTable();
    ASSERT_NE(table, nullptr);
    const float row = static_cast<float>(table->getRowHeight());
    ASSERT_GT(row, 0);
    game.accept(AltarDraws::kLuckyType, luckyPage(2, 2, 10));
    game.holdReplies(true);
    // Scrolled to the end: the tenth row shows and the second page is asked.
    table->setContentOffset(Point(0, 0), false);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kLuckyType) == 2; }));
    EXPECT_EQ(game.messagesOfType(AltarDraws::kLuckyType)[1].paraNumber("Page"), 2);
    EXPECT_FALSE(list->getTable()->getIsScroll());
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return list->getRecords()->count() == 20 && !list->isRequestPending(); }));
    settle();
    table = list->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->getIsScroll());
    // Ten rows more below: the offset is lowered by their height, the same rows stay in view.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -10 * row);
    EXPECT_EQ(game.countOf(AltarDraws::kLuckyType), 2u);
}

TEST_F(AltarsTest, AFailedFirstPageShowsItsMessage) {
    game.refuse(AltarDraws::kLuckyType, R"({"-15022009":"暂无记录"})");
    LuckNotice::show(7, 2);
    ASSERT_TRUE(pumpUntil([&] { return toastShown("暂无记录"); }));
    auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getPage(), 0);
}

TEST_F(AltarsTest, TheHeadOpensTheWinnersCardWhoseCloseBringsTheListBack) {
    LuckNotice::show(7, 1);
    auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return list->getRecords()->count() == 10; }));
    settle();
    // A touch elsewhere passes; the award icon is claimed and does nothing.
    testsupport::tap(1, testsupport::centreOf(list->getawardicon()));
    settle();
    EXPECT_EQ(views()->getPanelById(ViewIds::kLuckNotice), list);

    // The head: the selected record's winner, in place of the list.
    list->TableListCellWithSelected(nullptr, 3);
    const int winner = dynamic_cast<RankModel*>(list->getRecords()->objectAtIndex(3))->getUserId();
    UserDefault::sharedUserDefault()->setIntegerForKey("LNType", 0);
    testsupport::tap(2, testsupport::centreOf(list->getusericon()));
    settle();
    EXPECT_EQ(views()->getPanelById(ViewIds::kLuckNotice), nullptr);
    auto* card = dynamic_cast<FriendCardPanel*>(views()->getPanelById(ViewIds::kFriendCard));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getUserId(), winner);
    EXPECT_EQ(Singleton<FriendController>::instance()->getLastOpenUserID(), winner);
    int building = 0, type = 0;
    ASSERT_TRUE(LuckListReturn::read(building, type)); // the pair was stored again
    EXPECT_EQ(building, 7);
    EXPECT_EQ(type, 1);
    // The frame's return button closes the card and brings the stored list back.
    ASSERT_NE(views()->getViewById(ViewIds::kFriendCard), nullptr);
    views()->getViewById(ViewIds::kFriendCard)->toClickReturnBtn();
    settle();
    EXPECT_EQ(views()->getPanelById(ViewIds::kFriendCard), nullptr);
    auto* back = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
    ASSERT_NE(back, nullptr);

    // An empty list: the player's own card.
    game.accept(AltarDraws::kLuckyType, R"({"TotalPage":1,"Page":1,"Rank":[]})");
    views()->removeAllView();
    LuckNotice::show(7, 2);
    list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !list->isRequestPending(); }));
    settle();
    ASSERT_EQ(list->getRecords()->count(), 0u);
    testsupport::tap(3, testsupport::centreOf(list->getusericon()));
    settle();
    EXPECT_EQ(views()->getPanelById(ViewIds::kLuckNotice), nullptr);
    EXPECT_NE(dynamic_cast<PlayerInfoPanel*>(views()->getPanelById(ViewIds::kPlayerInfo)), nullptr);
    views()->removeAllView();
}
