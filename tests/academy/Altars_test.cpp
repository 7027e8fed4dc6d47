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
#include "academy/SkyCell.h"
#include "academy/model/AltarModel.h"
#include "academy/model/RankModel.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/PlayerInfoPanel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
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
#include "ui/BaseView.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "widgets/XCustomButton.h"
#include "widgets/XListView.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
PopUpViewManager* views() {
    return panels();
}
// The node's box in window points.
Rect worldBox(const Node* node) {
    const Point a = node->convertToWorldSpace(Point(0, 0));
    const Size size = node->getContentSize();
    // Two opposite corners are carried over and then sorted, so a node scaled by a negative factor
    // still gives a box of positive size. This fits nodes that are not rotated, as the other two
    // corners are not looked at.
    const Point b = node->convertToWorldSpace(Point(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}
// The result is null when the text does not parse to a JSON object, so a slip in a test's text
// shows up as a null record.
Dictionary* json(const char* text) {
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text));
}

class AltarsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // This balance is behind the sums in the tests: 980 after one draw at 20, 820 after ten at
        // 180.
        player()->setMcoin(1000);
        // The number of draws is static in SkyAltar and outlives the panel, so without this a
        // ten-draw test would set the mode for the next one.
        SkyAltar::setSelectNum(1);
    }
    // Opens the view for building 7 and settles, so that with a peer that replies freely the first
    // queries have had time to be answered on return. A test that wants to see them waiting holds
    // the replies before calling this. Null means that the panel did not open or is of another
    // type.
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
        // At most 400 steps are made, so a spin that did not end would fail the caller's next
        // check instead of hanging the run.
        for (int i = 0; i < 400 && altar->isSpinning(); ++i) {
            // The step is chosen anew at each turn, because the ring changes from the fast to the
            // slow tick partway through.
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
        // The list closes on the way to the altar, so the pointer is not used again after this
        // call.
        list->backtoGroundAltar();
        return dynamic_cast<GroundAltar*>(views()->getPanelById(ViewIds::kDitan));
    }
    // A draw whose answer the peer holds, past its time-out: the spin has stopped and pray is back.
    void drawUntilTimedOut(GroundAltar* altar) {
        // An ASSERT in a helper leaves only the helper, so callers wrap this one in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(pumpUntil([&] { return altar->hasCost(); }));
        // Whatever the opening asked is answered first: only the draws are held.
        settle();
        game.holdReplies(true);
        altar->gotoPray();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kDrawType) == 1; }));
        // One second past the time-out is stepped, so the request has been given up on the panel's
        // side while its answer still lies with the peer.
        stepSeconds(BaseView::requestTimeout() + 1);
        ASSERT_FALSE(altar->isSpinning());
        ASSERT_FALSE(altar->isPraying());
    }
    // The opening's one draw is spent: pray only tells so and sends no second draw.
    void expectNoDrawLeft(GroundAltar* altar) {
        altar->gotoPray();
        settle();
        // The count is exact, so this helper fits a test that has sent one draw before calling it.
        EXPECT_EQ(game.countOf(AltarDraws::kDrawType), 1u);
        EXPECT_TRUE(toastShown("今日祈福次数已用完"));
    }
    static bool toastShown(const std::string& text) {
        // The whole text has to match, and one match among the running toasts is enough.
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
};
} // namespace

// When a draw's result is read, the type under "SkyAwardType" wins over "AwardType", here 3 over
// 7; a listed record that has only "AwardType" takes that. The numbers arrive as strings and are
// read up to the largest int.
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
    // The balance neither falls below 0 (30 less 50) nor grows through a negative cost (80 with -5
    // stays 80).
    EXPECT_EQ(AltarDraws::mcoinAfter(30, 50), 0);
    EXPECT_EQ(AltarDraws::mcoinAfter(80, 50), 30);
    EXPECT_EQ(AltarDraws::mcoinAfter(80, -5), 80);
}

// The reply is held while the ring is stepped by hand, so the tick at which it comes is known. The
// ring keeps the fast tick until the reply is there and 1.5 seconds are over; the slow part then
// leads to the winning slot.
TEST_F(AltarsTest, TheRingSpinsFastUntilTheReplyAndOneAndAHalfSecondsThenStopsOnTheReplysSlot) {
    // Reply after 0.2 s, 2 s and 3.5 s (late): slow from max(1.5 s, reply), then on the winner.
    for (int replyTicks : {4, 40, 70}) {
        SCOPED_TRACE(replyTicks);
        views()->removeAllView();
        // Each round pays for a draw, so the purse is filled again before the next.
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
        // Without a reply the ring stays fast, even after 70 ticks or 3.5 seconds.
        EXPECT_FALSE(altar->isSlow());
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return altar->getResults()->count() == 1; }));
        int fastTicks = 0;
        // The limit of 100 ticks ends the loop even if the ring did not slow down; the time check
        // below would then fail.
        while (!altar->isSlow() && fastTicks < 100) {
            altar->step(AltarLottery::kFastStep);
            t += AltarLottery::kFastStep;
            ++fastTicks;
        }
        // With 4 ticks the reply is early and the slow part is due at 1.5 s. With 40 ticks it is
        // due at 2 s plus one tick of 0.05, that is 2.05, and with 70 at 3.55. The tolerance is
        // one tick and a little more for the rounding of the sum.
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
    // The balance has changed while the ring still spins: the charge belongs to the reply, whereas
    // the record joins the list after the spin and the flight.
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
    // In spite of its name, oneClick turns the mode from one draw to ten, and tenClick turns it
    // back. Ten draws cost 180, less than ten times the single price of 20.
    altar->oneClick();
    EXPECT_EQ(SkyAltar::getSelectNum(), 10);
    EXPECT_EQ(altar->getModeCost(), 180);
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return altar->getResults()->count() == 10; }));
    EXPECT_EQ(game.messagesOfType(AltarDraws::kDrawType)[0].paraNumber("Grade"), 10);
    EXPECT_EQ(player()->getMcoin(), 820);
    spinToEnd(altar);
    // The tip is a child of the popup layer under a tag and not a view of the manager, so it is
    // looked up by tag here and getViewById below finds nothing.
    auto* tip = dynamic_cast<AltarTipPanel*>(popup->getChildByTag(79798));
    ASSERT_NE(tip, nullptr);
    // Laid unframed, its drawn box centred on the window (to the truncated half point).
    const Size win = Director::sharedDirector()->getWinSize();
    const Rect box = worldBox(tip);
    EXPECT_GT(box.size.width, 0);
    EXPECT_LT(box.size.width, win.width);
    // Half a point is allowed because the position is cut to half points when the tip is centred.
    EXPECT_NEAR(box.getMidX(), win.width / 2, 0.5f);
    EXPECT_NEAR(box.getMidY(), win.height / 2, 0.5f);
    EXPECT_EQ(panels()->getViewById(ViewIds::kAltarTip), nullptr);
    EXPECT_EQ(tip->getEntries()->count(), 10u);
    EXPECT_TRUE(tip->getTable()->getIsScroll());
    tip->closeMyself();
    EXPECT_EQ(popup->getChildByTag(79798), nullptr);
    // Ten and no more: the results are put into the list once, although both the end of the spin
    // and the close of the tip have passed by now.
    ASSERT_EQ(altar->getRecords()->count(), 10u);
    EXPECT_EQ(dynamic_cast<AltarModel*>(altar->getRecords()->objectAtIndex(9))->getGainId(), 1711);
}

TEST_F(AltarsTest, ADrawWithThePanelClosedStillCharges) {
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
    game.holdReplies(true);
    altar->gotoPray();
    // The test waits until the peer has the request, since a panel closed sooner might not have
    // sent it.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kDrawType) == 1; }));
    // From here on altar is not used again. The charge is made by AltarDraws, which does not need
    // the panel to be open.
    views()->close(ViewIds::kSkyAltar);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return player()->getMcoin() == 980; }));
}

TEST_F(AltarsTest, AGoldEarthAwardWithThePanelClosedIsLoggedAndAdded) {
    // The fixture's altar table has an earth gold row (type 5, id 1) of 20.
    FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_TEST_DATA) + "/gems/altar/", true);
    game.accept(AltarDraws::kDrawType, R"({"AwardType":5,"AwardId":1,"Cost":0,"Result":{"GainId":0}})");
    player()->setGold(100);
    // The capture has to stand before the draw, or the line logged when the award comes in would
    // be missed.
    LogCapture capture;
    // The draw is asked from the hub itself with no altar open. The award row is worth 20 gold, so
    // 100 becomes 120, and a Cost of 0 takes no mcoin.
    Singleton<AltarDraws>::instance()->drawGround(7);
    ASSERT_TRUE(pumpUntil([&] { return player()->getGold() == 120; }));
    EXPECT_EQ(capture.count("黄金需要"), 1);
}

TEST_F(AltarsTest, ARefusedDrawStopsTheSpinAndGivesPrayBack) {
    game.refuse(AltarDraws::kDrawType, R"({"-15021001":"祈福失败"})");
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
    altar->gotoPray();
    // The spin starts with the click, before any reply, so a refusal has to stop it. The balance
    // is still 1000, as nothing is charged ahead of the answer.
    ASSERT_TRUE(pumpUntil([&] { return !altar->isSpinning(); }));
    EXPECT_FALSE(altar->isPraying());
    EXPECT_EQ(player()->getMcoin(), 1000);
    EXPECT_TRUE(toastShown("祈福失败"));
    // Without the script the peer gives its usual answer again. The next click spins at once,
    // which shows that the refusal left nothing blocked.
    game.clearScript(AltarDraws::kDrawType);
    altar->gotoPray();
    EXPECT_TRUE(altar->isSpinning());
}

// The choice boxes go off with a draw: a draw that times out or is refused gives them back, and an answer
// after the time-out still lands (the hub charged it) with the boxes off while it spins.
TEST_F(AltarsTest, AHeavenDrawThatFailsGivesTheBoxesBackAndALateAnswerStillLands) {
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
    ASSERT_TRUE(altar->getOneBox()->getEnabled());
    game.holdReplies(true);
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kDrawType) == 1; }));
    EXPECT_FALSE(altar->getOneBox()->getEnabled());
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(altar->isSpinning());
    EXPECT_FALSE(altar->isPraying());
    EXPECT_TRUE(altar->getOneBox()->getEnabled());
    game.holdReplies(false);
    // One answer was held, so the time-out did not make the panel send the draw a second time.
    EXPECT_EQ(game.releaseHeld(), 1u);
    // The panel had given up waiting, yet the late result starts a new spin and turns the boxes
    // off again until its record is in the list.
    ASSERT_TRUE(pumpUntil([&] { return altar->getResults()->count() == 1; }));
    EXPECT_TRUE(altar->isSpinning());
    EXPECT_FALSE(altar->getOneBox()->getEnabled());
    spinToEnd(altar);
    ASSERT_TRUE(driveUntil([&] { return altar->getRecords()->count() == 1 && !altar->isPraying(); }));
    // 980 and not 960: a draw that timed out and was answered late is paid once.
    EXPECT_EQ(player()->getMcoin(), 980);
    EXPECT_TRUE(altar->getOneBox()->getEnabled());

    game.refuse(AltarDraws::kDrawType, R"({"-15021001":"祈福失败"})");
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return !altar->isPraying(); }));
    EXPECT_TRUE(altar->getOneBox()->getEnabled());
}

// A draw of one mode, the other mode chosen after its time-out, then the late answer: the spin ends as
// the draw it answers (one flies into the list, ten show the tip), not as the mode chosen now; a late
// refusal shows nothing and leaves the mode chosen.
TEST_F(AltarsTest, ALateHeavenAnswerEndsAsTheDrawItAnswers) {
    struct Case {
        const char* name;
        int drawn;
        bool accepted;
    };
    const Case cases[] = {{"one, then ten chosen", 1, true},
                          {"ten, then one chosen", 10, true},
                          {"one, then ten chosen, refused", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is static, so it can be set before the panel exists and the panel then opens in
        // it.
        SkyAltar::setSelectNum(c.drawn);
        if (!c.accepted) game.refuse(AltarDraws::kDrawType, R"({"-15021001":"祈福失败"})");
        SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
        ASSERT_NE(altar, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
        // Requests and records are counted from here, because the peer's count runs on from case
        // to case.
        const std::size_t before = game.countOf(AltarDraws::kDrawType);
        const unsigned records = altar->getRecords()->count();
        game.holdReplies(true);
        altar->gotoPray();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kDrawType) == before + 1; }));
        stepSeconds(BaseView::requestTimeout() + 1);
        ASSERT_FALSE(altar->isPraying());
        // The mode can be changed at this point because the time-out has given the boxes back,
        // while the answer to the earlier draw is still held.
        if (c.drawn == 1)
            altar->oneClick();
        else
            altar->tenClick();
        ASSERT_NE(SkyAltar::getSelectNum(), c.drawn);
        game.holdReplies(false);
        game.releaseHeld();
        if (!c.accepted) {
            // A refusal that comes late has no visible effect to wait for, so the test settles and
            // then checks that nothing has changed.
            settle();
            EXPECT_FALSE(altar->isSpinning());
            EXPECT_EQ(altar->getRecords()->count(), records);
            EXPECT_EQ(popup->getChildByTag(79798), nullptr);
            EXPECT_NE(SkyAltar::getSelectNum(), c.drawn) << "the mode chosen stays";
            game.clearScript(AltarDraws::kDrawType);
            views()->close(ViewIds::kSkyAltar);
            continue;
        }
        // The number of results follows the draw that was sent, 1 or 10, although the mode now
        // chosen is the other one.
        ASSERT_TRUE(
            pumpUntil([&] { return altar->getResults()->count() == static_cast<unsigned>(c.drawn); }));
        spinToEnd(altar);
        if (c.drawn == 1) {
            ASSERT_TRUE(driveUntil([&] { return altar->getRecords()->count() == records + 1; }))
                << "flown into the list";
            EXPECT_EQ(popup->getChildByTag(79798), nullptr);
        } else {
            auto* tip = dynamic_cast<AltarTipPanel*>(popup->getChildByTag(79798));
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->getEntries()->count(), 10u);
            tip->closeMyself();
            EXPECT_EQ(altar->getRecords()->count(), 10u);
        }
        views()->close(ViewIds::kSkyAltar);
        settle();
    }
}

TEST_F(AltarsTest, PrayWaitsForTheCostsAndShortMcoinSendsNothing) {
    // The replies are held before the panel opens, so the costs cannot arrive and the first click
    // is made without them.
    game.holdReplies(true);
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    altar->gotoPray();
    EXPECT_FALSE(altar->isSpinning());
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
    // This is one less than the price of 20, so the click brings the toast and no request.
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
    // A single running action means that the loop was started once.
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
    // The first step of 0.01 s keeps each check inside a frame and off its edge. The times reached
    // are 0.01, 0.07, 0.79, 0.85 and 0.91 s: 0.79 lies in the 14th frame, from 0.78 to 0.84, and
    // 0.85 is 0.01 s into the second loop.
    for (const auto& c : cases) {
        stepFrames(1, c.step);
        EXPECT_TRUE(shows(c.frame)) << c.frame;
    }
    EXPECT_EQ(SkyAltar::runEffect(9, 14, 0.06f), nullptr) << "a row without frames";
}

TEST_F(AltarsTest, TheLatestAwardsAcceptedGiveTheCostsAndRefusedLeavePrayWaiting) {
    const struct { bool refused; } cases[] = {{false}, {true}};
    // The accepted case has to run first, since the refusal stays scripted once it is set.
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
        // The costs come in the same answer as the latest awards, so a refused list also leaves
        // the panel without a price.
        EXPECT_EQ(altar->hasCosts(), !c.refused);
        if (c.refused) {
            EXPECT_TRUE(toastShown("稍后再试"));
            // Without a price the click sends nothing. The accepted case did not draw either, so
            // the count must still be 0.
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
    // The record names its award but no amount, so the 20 comes from that award's row in the altar
    // table.
    EXPECT_EQ(std::string(cell->getCount()->getString()), "x20");
}

// The price of 20 brings 1000 to 980 when the reply comes, and the one draw of the opening is
// counted down to 0 once the award is in the list. A further click then tells that none is left.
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
    expectNoDrawLeft(altar);
}

TEST_F(AltarsTest, TheEarthAltarsOpeningQueriesGoTogetherAndTheirRefusalsSayNothing) {
    game.refuse(AltarDraws::kLatestType, "最近祈福记录暂不可用");
    game.refuse(AltarDraws::kCountType, "祈福次数暂不可用");
    GroundAltar* altar = openEarthAltar();
    ASSERT_NE(altar, nullptr);
    // The cost query is not refused, so the altar still learns its price although the other two
    // queries fail.
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCost(); }));
    settle();
    // Each query goes out exactly once: a refusal does not lead to a second try, and none of them
    // waits for another to succeed.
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
    // 100 covers the price of 20 that the opening gives, so the draw is sent. The reply then costs
    // 500, and the hub stops the balance at 0 instead of going to -400.
    player()->setMcoin(100);
    GroundAltar* altar = openEarthAltar();
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCost(); }));
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return toastShown("祈福币不足"); }));
    // The hub charged down to 0; the panel counts nothing down and keeps the draw.
    EXPECT_EQ(player()->getMcoin(), 0);
    spinToEnd(altar);
    // The award is shown and listed all the same; what is left out is the counting of the draw.
    ASSERT_TRUE(driveUntil([&] { return altar->getRecords()->count() == 1; }));
    EXPECT_EQ(altar->getRemainTimes(), 1);
    EXPECT_EQ(std::string(altar->getuserMoney()->getString()), "0");
}

// A draw the server answers after its time-out was real: the hub charged it, so the panel spins again,
// shows the award, applies it (type 10: the player's experience) and counts the draw.
TEST_F(AltarsTest, AnEarthDrawAnsweredAfterItsTimeOutIsShownAppliedAndCounted) {
    FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_TEST_DATA) + "/gems/altar/", true);
    game.accept(AltarDraws::kDrawType, R"({"AwardType":10,"AwardId":1,"Cost":20,
        "NextLoterryPay":{"NextCost":20},"Result":{"GainId":0,"AddNum":1}})");
    player()->setUserExp(100);
    GroundAltar* altar = openEarthAltar();
    ASSERT_NE(altar, nullptr);
    ASSERT_NO_FATAL_FAILURE(drawUntilTimedOut(altar));
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    // The charge comes as soon as the late answer is in, and the spin starts again with it. The
    // experience is checked after the award has landed.
    ASSERT_TRUE(pumpUntil([&] { return player()->getMcoin() == 980; }));
    EXPECT_TRUE(altar->isSpinning());
    EXPECT_TRUE(altar->isPraying());
    spinToEnd(altar);
    ASSERT_TRUE(
        driveUntil([&] { return altar->getRecords()->count() == 1 && altar->getRemainTimes() == 0; }));
    // The award adds one point of experience, and adds it once: 100 becomes 101.
    EXPECT_EQ(player()->getUserExp(), 101);
    EXPECT_FALSE(altar->isPraying());
    EXPECT_EQ(std::string(altar->getuserMoney()->getString()), "980");
    // Counted.
    expectNoDrawLeft(altar);
}

// The first draw timed out and the player drew again; both were real. The first answer ends the spin
// that runs and is counted; the second waits its turn, then lands with the draws-left tip and counts
// nothing down, as no draw is left.
TEST_F(AltarsTest, ASecondEarthAnswerWaitsItsTurnAndFindsNoDrawLeft) {
    GroundAltar* altar = openEarthAltar();
    ASSERT_NE(altar, nullptr);
    ASSERT_NO_FATAL_FAILURE(drawUntilTimedOut(altar));
    // The first draw timed out before it was counted, so the panel lets the player draw again.
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kDrawType) == 2; }));
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 2u);
    // Both answers are charged on arrival, 1000 - 2 × 20 = 960, whereas they are shown one at a
    // time, so one of them is waiting.
    ASSERT_TRUE(pumpUntil([&] { return player()->getMcoin() == 960; }));
    EXPECT_EQ(altar->waitingDraws(), 1u);
    spinToEnd(altar);
    // One record in the list together with a running ring means that the second answer has taken
    // its turn.
    ASSERT_TRUE(driveUntil([&] { return altar->getRecords()->count() == 1 && altar->isSpinning(); }));
    EXPECT_EQ(altar->getRemainTimes(), 0);
    EXPECT_EQ(altar->waitingDraws(), 0u);
    spinToEnd(altar);
    ASSERT_TRUE(driveUntil([&] { return altar->getRecords()->count() == 2 && !altar->isPraying(); }));
    // The count stays at 0 and does not go down to -1 for the second draw.
    EXPECT_EQ(altar->getRemainTimes(), 0);
    EXPECT_TRUE(toastShown("今日祈福次数已用完"));
    EXPECT_EQ(std::string(altar->getuserMoney()->getString()), "960");
}

TEST_F(AltarsTest, TheLuckyListPagesOnlyOnSuccessAndItsStoreIsChecked) {
    LuckNotice::show(7, 1);
    auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
    ASSERT_NE(list, nullptr);
    // Showing the first page's last row asks the next page.
    ASSERT_TRUE(pumpUntil([&] { return list->getRecords()->count() == 10; }));
    EXPECT_EQ(list->getTotalPage(), 2);
    EXPECT_EQ(list->getPage(), 2);
    // The list already stands at page 2 of 2. A further request may go out, but the page number
    // and the rows must stay as they are.
    list->requestOtherMember(1);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kLuckyType) >= 3; }));
    settle();
    EXPECT_EQ(list->getPage(), 2);
    EXPECT_EQ(list->getRecords()->count(), 10u);
    int building = 0, type = 0;
    // Opening the list stored its building and type, and this pair is what a later return to the
    // list goes by.
    EXPECT_TRUE(LuckListReturn::read(building, type));
    EXPECT_EQ(building, 7);
    EXPECT_EQ(type, 1);
    // 5 is not a type that the store accepts: read() then fails, and reopening from it leaves no
    // view on the screen, not even the list that was open until now.
    UserDefault::sharedUserDefault()->setIntegerForKey("LNType", 5);
    EXPECT_FALSE(LuckListReturn::read(building, type));
    LuckNotice::reopenFromStore();
    EXPECT_EQ(views()->getViewCount(), 0u);
}

namespace {
// The request time-out at 2 s while it stands, the default again after.
struct ShortTimeout {
    ShortTimeout() { BaseView::setRequestTimeout(2); }
    ~ShortTimeout() { BaseView::setRequestTimeout(0); }
};
// Builds a reply whose rows can be told apart: row i of a page has the user id page × 100 + i and
// a nickname to match, so row 3 of page 2 is user 203, "n203". Zero rows give an empty "Rank".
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
    // Scrolling is off while the page is on its way, so the offset from which the new one is
    // worked out does not move meanwhile.
    EXPECT_FALSE(list->getTable()->getIsScroll());
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return list->getRecords()->count() == 20 && !list->isRequestPending(); }));
    settle();
    // The pointer is fetched again, because adding a page may put a new table in place of the old
    // one.
    table = list->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->getIsScroll());
    // Ten rows more below: the offset is lowered by their height, the same rows stay in view.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -10 * row);
    EXPECT_EQ(game.countOf(AltarDraws::kLuckyType), 2u);
}

// A next page refused or unanswered: the same table keeps its rows and its offset and scrolls again, and
// nothing more is asked until the last row shows again, which asks for the same page.
TEST_F(AltarsTest, ANextPageThatDoesNotComeLetsTheListScrollAgainAsItStands) {
    const ShortTimeout shortTimeout;
    const struct {
        const char* name;
        bool answered;
    } cases[] = {{"unanswered", false}, {"refused", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        views()->removeAllView();
        // The refusal or silence set by the case before would also hit the first page here, so the
        // script is cleared before a new one is set.
        game.clearScript(AltarDraws::kLuckyType);
        game.accept(AltarDraws::kLuckyType, luckyPage(1, 3, 10));
        LuckNotice::show(7, 1);
        auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(
            pumpUntil([&] { return list->getRecords()->count() == 10 && !list->isRequestPending(); }));
        settle();
        ZZ_TableView* table = list->getTable();
        ASSERT_NE(table, nullptr);
        const std::size_t asked = game.countOf(AltarDraws::kLuckyType);
        if (c.answered)
            game.refuse(AltarDraws::kLuckyType, R"({"-15022009":"x"})");
        else
            game.setSilent(AltarDraws::kLuckyType);
        // Scrolled to the end: the tenth row shows and the second page is asked (its refusal held until
        // the list is seen waiting).
        game.holdReplies(true);
        table->setContentOffset(Point(0, 0), false);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kLuckyType) == asked + 1; }));
        EXPECT_FALSE(table->getIsScroll());
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        // Three seconds pass the two-second time-out. A refusal ends the request by itself and
        // needs no time to go by.
        if (!c.answered) stepSeconds(3, 0.5f);
        EXPECT_FALSE(list->isRequestPending());
        // The same pointer means the same table, so the rows and the offset were kept and not
        // built again.
        ASSERT_EQ(list->getTable(), table) << "the list is not made again";
        EXPECT_TRUE(table->getIsScroll());
        EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);
        EXPECT_EQ(list->getPage(), 1);
        EXPECT_EQ(list->getRecords()->count(), 10u);
        settle();
        // The tenth row is still in view after the failure, so asking whenever it is in view would
        // repeat the failed request without end.
        EXPECT_EQ(game.countOf(AltarDraws::kLuckyType), asked + 1) << "nothing is asked again at once";
        // Back up and down to the end again: page 2 once more, which now comes.
        game.clearScript(AltarDraws::kLuckyType);
        game.accept(AltarDraws::kLuckyType, luckyPage(2, 3, 10));
        // With ten rows and seven in view, an offset of -3 rows is the top of the list. The tenth
        // row leaves the view there, and going back to 0 shows it anew.
        table->setContentOffset(Point(0, -3.0f * static_cast<float>(table->getRowHeight())), false);
        settle();
        table->setContentOffset(Point(0, 0), false);
        ASSERT_TRUE(
            pumpUntil([&] { return list->getRecords()->count() == 20 && !list->isRequestPending(); }));
        // The page number moves on success, so the new try asks for page 2 and not for page 3.
        EXPECT_EQ(game.messagesOfType(AltarDraws::kLuckyType).back().paraNumber("Page"), 2);
        EXPECT_EQ(list->getPage(), 2);
    }
    views()->removeAllView();
    game.clearScript(AltarDraws::kLuckyType);
}

TEST_F(AltarsTest, AFailedFirstPageShowsItsMessage) {
    game.refuse(AltarDraws::kLuckyType, R"({"-15022009":"暂无记录"})");
    LuckNotice::show(7, 2);
    ASSERT_TRUE(pumpUntil([&] { return toastShown("暂无记录"); }));
    auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
    ASSERT_NE(list, nullptr);
    // Page 0 means that no page has come in yet; the list stays open all the same.
    EXPECT_EQ(list->getPage(), 0);
}

TEST_F(AltarsTest, EveryonesFirstPageTakesTheShadeDownWhenRefusedOrUnanswered) {
    const ShortTimeout shortTimeout;
    Layer* guide = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(guide);
    // The shade is put on the guide layer, so that layer has to be set before the list opens.
    global()->setGuideLayer(guide);
    const struct {
        const char* name;
        bool answered;
    } cases[] = {{"refused", true}, {"unanswered", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        views()->removeAllView();
        if (c.answered)
            game.refuse(AltarDraws::kLuckyType, R"({"-15022009":"x"})");
        else
            game.setSilent(AltarDraws::kLuckyType);
        const std::size_t asked = game.countOf(AltarDraws::kLuckyType);
        LuckNotice::show(7, 1);
        auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
        ASSERT_NE(list, nullptr);
        // The shade stands over the list while its first page is out.
        EXPECT_NE(guide->getChildByTag(113), nullptr);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kLuckyType) == asked + 1; }));
        settle();
        if (!c.answered) {
            // With a silent peer nothing happens until the time-out, so the shade is looked for
            // once more before three seconds are stepped.
            EXPECT_NE(guide->getChildByTag(113), nullptr);
            stepSeconds(3, 0.5f);
        }
        EXPECT_EQ(guide->getChildByTag(113), nullptr);
        EXPECT_EQ(views()->getPanelById(ViewIds::kLuckNotice), list);
    }
    // Closed while its first page is out: the shade goes with the list.
    views()->removeAllView();
    // The peer is still silent from the last case, so the first page is sure to be out when the
    // list is closed.
    LuckNotice::show(7, 1);
    ASSERT_NE(guide->getChildByTag(113), nullptr);
    views()->close(ViewIds::kLuckNotice);
    EXPECT_EQ(guide->getChildByTag(113), nullptr);
    game.clearScript(AltarDraws::kLuckyType);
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
    // The winner's id is read before the tap, as the list is closed once the card opens.
    const int winner = dynamic_cast<RankModel*>(list->getRecords()->objectAtIndex(3))->getUserId();
    // The stored type is spoiled on purpose, so the valid pair read further down shows that the
    // tap stored it again.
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
    // An empty list has no selected winner, so a tap on the head has no one else's card to open.
    testsupport::tap(3, testsupport::centreOf(list->getusericon()));
    settle();
    EXPECT_EQ(views()->getPanelById(ViewIds::kLuckNotice), nullptr);
    EXPECT_NE(dynamic_cast<PlayerInfoPanel*>(views()->getPanelById(ViewIds::kPlayerInfo)), nullptr);
    views()->removeAllView();
}

// Row 8 selected, "mine" ticked, then unticked: each first page selects its first record, which the
// header shows and the head's card opens; a page without records shows the player's own header.
TEST_F(AltarsTest, EachFirstPageOfTheLuckyListShowsAndOpensItsFirstRecord) {
    player()->setNickName("me");
    const struct {
        const char* name;
        int ownRows;
    } cases[] = {{"own records", 3}, {"no own record", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int ownRows = c.ownRows;
        // The script answers by the message's Flag: 2 gets the own rows, numbered from 200, and
        // other values get ten rows numbered from 100. ownRows is captured by value, since the
        // script stays set after this turn of the loop ends.
        game.setScript(AltarDraws::kLuckyType, [ownRows](const WirePeer::Message& m) {
            const bool own = m.paraNumber("Flag") == 2;
            return std::vector<std::string>{
                WirePeer::replyJson(m, 1, own ? luckyPage(2, 1, ownRows) : luckyPage(1, 1, 10))};
        });
        views()->removeAllView();
        LuckNotice::show(7, 1);
        auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(
            pumpUntil([&] { return list->getRecords()->count() == 10 && !list->isRequestPending(); }));
        // Row 8 of everyone's page is "n108". The own page must not inherit this selection: with
        // three rows it would point past the end.
        list->TableListCellWithSelected(nullptr, 8);
        EXPECT_EQ(std::string(list->getUsername()->getString()), "n108");
        // In spite of its name, NoMyRecord turns the list to the player's own records, mode 2, and
        // MyRecord turns it back to everyone's.
        list->NoMyRecord();
        ASSERT_TRUE(pumpUntil([&] {
            // Mode, pending flag and count are waited for together, so the header is read after
            // the own page has taken the place of the earlier one.
            return list->getMode() == 2 && !list->isRequestPending() &&
                   list->getRecords()->count() == static_cast<unsigned>(ownRows);
        }));
        settle();
        EXPECT_EQ(std::string(list->getUsername()->getString()), ownRows ? "n200" : "me");
        // 0 stands for the player's own card. With own rows the test goes back to everyone's list
        // before the tap, so the card expected in the end is 100.
        int card = ownRows ? 200 : 0;
        if (ownRows) {
            list->MyRecord();
            ASSERT_TRUE(
                pumpUntil([&] { return list->getRecords()->count() == 10 && !list->isRequestPending(); }));
            settle();
            EXPECT_EQ(std::string(list->getUsername()->getString()), "n100");
            card = 100;
        }
        testsupport::tap(5, testsupport::centreOf(list->getusericon()));
        settle();
        EXPECT_EQ(views()->getPanelById(ViewIds::kLuckNotice), nullptr);
        if (card) {
            auto* friendCard = dynamic_cast<FriendCardPanel*>(views()->getPanelById(ViewIds::kFriendCard));
            ASSERT_NE(friendCard, nullptr);
            EXPECT_EQ(friendCard->getUserId(), card);
        } else {
            EXPECT_NE(dynamic_cast<PlayerInfoPanel*>(views()->getPanelById(ViewIds::kPlayerInfo)), nullptr);
        }
    }
    game.clearScript(AltarDraws::kLuckyType);
    views()->removeAllView();
}

namespace {
// Finds the node tagged tag under node, depth first.
Node* findTagged(Node* node, int tag) {
    // The node passed in is not compared itself, just its descendants. A node without a child
    // array ends its branch, and when a tag occurs twice the first match in child order wins.
    if (!node || !node->getChildren()) return nullptr;
    for (Object* o : *node->getChildren()) {
        auto* child = static_cast<Node*>(o);
        if (child->getTag() == tag) return child;
        if (Node* found = findTagged(child, tag)) return found;
    }
    return nullptr;
}
// A 15023 body with count latest awards and the costs 20 and 180.
std::string latestAwards(int count) {
    // A count of 0 gives an empty list but still carries the costs, so an altar can become ready
    // to draw with no awards to show.
    std::string list;
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"AwardType":2,"AwardId":1,"GainNum":1,"GainId":1711})";
    return R"({"LotteryList":[)" + list + R"(],"NextLoterryPay":{"NextCost":20,"TenCost":180}})";
}
} // namespace

TEST_F(AltarsTest, QualityFramesStretchOverTheirLayoutBoxes) {
    // Award 2/1 is a quality-2 row of the altar table standing for goods 1711 of quality 6.
    RefPtr<AltarModel> record = AltarModel::create(json(R"({"AwardType":"2","AwardId":"1"})"));
    RefPtr<AltarTipCell> tipCell = AltarTipCell::create(0);
    ASSERT_NE(tipCell, nullptr);
    tipCell->setInfo(0, record.get());
    RefPtr<SkyCell> listCell = SkyCell::create(0, 1);
    ASSERT_NE(listCell, nullptr);
    listCell->updateAltar(record.get(), 1, 0);
    LuckNotice::show(7, 1);
    auto* list = dynamic_cast<LuckNotice*>(views()->getPanelById(ViewIds::kLuckNotice));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return list->getRecords()->count() > 0; }));
    settle();
    // The header shows the first listed record, so this checks that it is award 1, the one given
    // to the two cells above.
    ASSERT_EQ(dynamic_cast<RankModel*>(list->getRecords()->objectAtIndex(0))->getAwardId(), 1);
    const struct {
        const char* name;
        Scale9Sprite* frame;
        Size box;            // the layout's size
        const char* picture; // the table row's quality, the header the goods item's
    } cases[] = {
        {"reward tip cell", tipCell->getFrame(), Size(80, 80), "e_GreenUnselected.png"},
        {"latest awards row", listCell->getbgicon(), Size(70, 70), "e_GreenUnselected.png"},
        {"lucky list header", list->getawardbg(), Size(90, 90), "e_RedUnSelected.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.frame, nullptr);
        SpriteFrame* want = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(c.picture);
        ASSERT_NE(want, nullptr);
        // The picture's own size must differ from the box, or the equal sizes checked below would
        // hold without any stretching.
        EXPECT_NE(want->getOriginalSize(), c.box);
        EXPECT_EQ(c.frame->getSpriteFrame(), want);
        EXPECT_EQ(c.frame->getContentSize(), c.box);
    }
    views()->removeAllView();
}

TEST_F(AltarsTest, TheFlyingAwardStartsAtHalfSizeAndGrowsByAThird) {
    SkyAltar* altar = open<SkyAltar>(ViewIds::kSkyAltar);
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
    altar->gotoPray();
    ASSERT_TRUE(pumpUntil([&] { return altar->getResults()->count() == 1; }));
    spinToEnd(altar);
    auto* icon = dynamic_cast<Sprite*>(findTagged(altar, AltarLottery::kFlyTag));
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
    // The award's own picture is in it (goods 1711's icon), not the placeholder's.
    RefPtr<Sprite> placeholder = Sprite::create(AltarLottery::kFlyPlaceholder);
    ASSERT_NE(placeholder, nullptr);
    // The textures are compared because the node exists from the start of the flight and could
    // still carry the placeholder.
    EXPECT_NE(icon->getTexture(), placeholder->getTexture());
    // Past the growth (0.3 s), on its way to the list.
    stepSeconds(0.4, 0.05f);
    // Finding the same node shows that the flight is still on, so the scale read next belongs to
    // it.
    ASSERT_EQ(findTagged(altar, AltarLottery::kFlyTag), icon);
    // The growth multiplies the scale by 1.3: 0.5 × 1.3 = 0.65.
    EXPECT_NEAR(icon->getScale(), 0.65f, 1e-4f);
    ASSERT_TRUE(driveUntil([&] { return altar->getRecords()->count() == 1; }));
}

TEST_F(AltarsTest, TheServersLatestAwardsAreShownWholeWithEachAltarsSpacing) {
    struct RestoreScale {
        // The scale factor belongs to the shared director, so the destructor puts 1 back even when
        // an ASSERT leaves the test early.
        ~RestoreScale() { Director::sharedDirector()->setContentScaleFactor(1); }
    } restore;
    // A factor of 2 is what tells the two spacings apart: the heaven altar's 10 design points
    // become 5, while the earth altar's 10 stay 10. With a factor of 1 both would be 10.
    Director::sharedDirector()->setContentScaleFactor(2);
    game.accept(AltarDraws::kLatestType, latestAwards(12));
    const struct {
        const char* name;
        bool heaven;
        float spacing; // the heaven altar's is 10 points of the design
    } cases[] = {{"heaven", true, 5}, {"earth", false, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two altars are different types, so the cast to their common base gives the
        // conditional expression one type.
        AltarLottery* altar =
            c.heaven ? static_cast<AltarLottery*>(open<SkyAltar>(ViewIds::kSkyAltar)) : openEarthAltar();
        ASSERT_NE(altar, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return altar->getRecords()->count() > 0; }));
        EXPECT_EQ(altar->getRecords()->count(), 12u);
        ASSERT_NE(altar->getListView(), nullptr);
        EXPECT_FLOAT_EQ(altar->getListView()->getPadding(), c.spacing);
        views()->removeAllView();
    }
}

TEST_F(AltarsTest, TheCostsTurnTheMcoinRedWhenShortAndOtherwiseOnlyShowTheEffect) {
    const struct {
        int mcoin;
        Color3B shown;
        bool effect;
    } cases[] = {{1000, Color3B(1, 2, 3), true}, {5, Color3B(255, 0, 0), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mcoin);
        player()->setMcoin(c.mcoin);
        const std::size_t asked = game.countOf(AltarDraws::kLatestType);
        game.holdReplies(true);
        views()->open(ViewIds::kSkyAltar, PanelArgs{.first = 7});
        auto* altar = dynamic_cast<SkyAltar*>(views()->getPanelById(ViewIds::kSkyAltar));
        ASSERT_NE(altar, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kLatestType) == asked + 1; }));
        // The label is painted in an unusual colour while the costs are held, so the check shows
        // whether their arrival touched it: with 1000 mcoin it stays, with 5 against a price of 20
        // it turns red.
        altar->getuserMoney()->setColor(Color3B(1, 2, 3));
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return altar->hasCosts(); }));
        EXPECT_EQ(altar->getuserMoney()->getColor(), c.shown);
        EXPECT_EQ(altar->getEffect()->isVisible(), c.effect);
        EXPECT_EQ(std::string(altar->getCost()->getString()), "20");
        views()->removeAllView();
    }
}

TEST_F(AltarsTest, ARefusedEarthLatestListLeavesTheAreaAsItIs) {
    const struct {
        const char* name;
        bool refused;
        bool emptyShown;
    } cases[] = {{"refused", true, false}, {"empty", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused)
            game.refuse(AltarDraws::kLatestType, R"({"-15023001":"x"})");
        else
            game.accept(AltarDraws::kLatestType, latestAwards(0));
        const std::size_t asked = game.countOf(AltarDraws::kCountType);
        game.holdReplies(true);
        GroundAltar* altar = openEarthAltar();
        ASSERT_NE(altar, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(AltarDraws::kCountType) == asked + 1; }));
        // The area is hidden by hand while the answers are held. An empty list makes it visible
        // again, a refusal leaves it hidden, and in neither case is a list view made.
        altar->getaltarbgLayer()->setVisible(false);
        game.holdReplies(false);
        game.releaseHeld();
        // The price comes from a query of its own, so it arrives in the refused case too and can
        // serve as the sign that answers are in.
        ASSERT_TRUE(pumpUntil([&] { return altar->hasCost(); }));
        settle();
        EXPECT_EQ(altar->getaltarbgLayer()->isVisible(), c.emptyShown);
        EXPECT_EQ(altar->getListView(), nullptr);
        views()->removeAllView();
    }
}
