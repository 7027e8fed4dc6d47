// The legion war's city over the loopback battle peer: the fortress map's entry (the battle login on a
// fresh entry, 96001 at once after a battle), its fortresses by state, the ranking, the clock, the pushes
// "211" to "213", taps and their requests (96015, 96003, 94001, 96016); the revive tip (96012); the
// fortress player list's pages (96013) and challenge (94001); the rewards' flat dictionary and panel
// (511).
#include "boss/BossViewIds.h"
#include "boss/LegRewardPanel.h"
#include "boss/LegionFightingFortress.h"
#include "boss/LegionFightingTip.h"
#include "boss/playerListPanel.h"
#include "city/EffectLayer.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/HeldScreen.h"
#include "support/IncomingScene.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButtonExt.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <memory>
#include <string>

namespace {

// Gives null when the text does not parse to an object, since the cast then fails. Callers that go
// on using the result put it in a RefPtr.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
}

// Fortress 1 empty, 2 the city's NPC, 3 a player of legion 77 ("<b>Lu</b>"), 4 the own legion's (9), 5
// empty.
const char* const kEnter =
    R"({"RestTime":120,"BattleEnd":0,"RewardInfo":{"CityId":3},"MyClub":40,)"
    R"("MineInfo":{"SideId":0,"CityId":3,"NowHP":80,"MaxHP":100,"CdTime":0,"ClubId":9},)"
    R"("ClubRank":{"1":{"ClubName":"Wei","Exploits":50},"2":{"ClubName":"Shu","Exploits":0}},)"
    R"("SideInfo":{"1":{},"2":{"isNpc":1,"ClubId":0,"UserId":101,"NowHP":500,"MaxHP":900,"SideId":2},)"
    R"("3":{"isNpc":0,"ClubId":77,"UserId":5001,"NickName":"<b>Lu</b>","UserLevel":"21","ClubName":"<i>Red</i>",)"
    R"("ClubLogoId":2,"NowHP":60,"MaxHP":100,"SideId":3},)"
    R"("4":{"isNpc":0,"ClubId":9,"UserId":5002,"NickName":"Ma","UserLevel":"19","ClubName":"Own","ClubLogoId":1,)"
    R"("NowHP":70,"MaxHP":100,"SideId":4},"5":{}}})";

// Puts the fortress map of city 3 on the running scene and talks to it through the battle peer:
// replies are set up first, then the map is entered, then pushes and taps change its state. The
// map is held by the scene and m_pMap is a plain pointer, so a test that removes the map itself
// must also set m_pMap to null.
class LegionWarMapTest : public PanelNetTest {
protected:
    void TearDown() override {
        // The map leaves the scene before the base class takes its parts down. A pointer left over
        // from a map already removed would be followed here.
        if (m_pMap) m_pMap->removeFromParentAndCleanup(true);
        m_pMap = nullptr;
        PanelNetTest::TearDown();
    }
    // The map as the scene switch makes it, its enter reply taken in.
    LegionFightingFortress* enter(int afterWin, const std::string& body = kEnter) {
        battle.accept(LegionFightingFortress::kEnterRequest, body);
        const std::size_t before = battle.countOf(LegionFightingFortress::kEnterRequest);
        m_pMap = engine::create<LegionFightingFortress>(3, afterWin);
        engine::Director::sharedDirector()->getRunningScene()->addChild(m_pMap);
        // Both conditions are needed: with a fresh entry the login goes first, and until the enter
        // request itself is counted, a map that is not pending proves nothing.
        EXPECT_TRUE(pumpUntil([&] {
            return battle.countOf(LegionFightingFortress::kEnterRequest) == before + 1 &&
                   !m_pMap->isRequestPending();
        }));
        settle();
        return m_pMap;
    }
    // A player list row of user 6123 (fortress 4) on the running scene, for the map.
    playerListCell* rowOnScene(LegionFightingFortress* map) {
        playerListCell* row = playerListCell::create(3, map);
        if (!row) return nullptr;
        engine::Director::sharedDirector()->getRunningScene()->addChild(row, 5);
        engine::RefPtr<engine::Dictionary> rows(
            json(R"({"1":{"NickName":"p","UserLevel":4,"Exploits":7,"UserId":6123,"SideId":4}})"));
        // Row index 0 reads the entry with key "1": the keys of the rows count from 1.
        row->setInfo(0, rows.get());
        settle(2);
        return row;
    }
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }
    // The newest toast is the last of the running ones; with none running the result is an empty
    // text.
    static std::string lastToast() {
        const auto toasts = runningToasts();
        return toasts.empty() ? "" : toasts.back()->getText();
    }
    LegionFightingFortress* m_pMap = nullptr;
};

// Of the three flags, 0 alone brings a login before the enter request; 1 and -1 go straight to it.
// The flag is also sent on unchanged, including the negative one.
TEST_F(LegionWarMapTest, AFreshEntryLogsInFirstAndAReturnAsksAtOnceWithItsFlag) {
    const struct {
        int afterWin;
        std::size_t logins;
    } cases[] = {{0, 1}, {1, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterWin);
        // The peer goes on counting through the loop, so each case compares with the number of
        // logins before it.
        const std::size_t logins = battle.countOf(10008);
        LegionFightingFortress* map = enter(c.afterWin);
        EXPECT_EQ(battle.countOf(10008), logins + c.logins);
        const auto sent = battle.messagesOfType(LegionFightingFortress::kEnterRequest);
        ASSERT_FALSE(sent.empty());
        // The enter request carries the city with its sign turned: city 3 goes out as -3.
        EXPECT_EQ(sent.back().paraNumber("WorldBoss"), -3);
        EXPECT_EQ(sent.back().paraNumber("AfterWin"), c.afterWin);
        EXPECT_TRUE(map->isTicking());
        // Taken off inside the loop because the next enter() would overwrite the pointer and leave
        // two maps on the scene.
        m_pMap->removeFromParentAndCleanup(true);
        m_pMap = nullptr;
    }
}

// Walks the kinds of holder found in kEnter: no one, the NPC, and a player of another legion. No
// station is set there (SideId 0), so the player counts as free.
TEST_F(LegionWarMapTest, TheFortressesShowTheirHoldersByStateWithNamesEscaped) {
    LegionFightingFortress* map = enter(1);
    // Empty: no HP, the note.
    for (int n : {1, 5}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(map->getHpHolder(n)->isVisible());
        EXPECT_EQ(text(map->getStatus(n)), panelText("notLegionOccupation"));
        EXPECT_EQ(map->getHolderLegion(n), 0);
    }
    // The NPC defender: the city's boss line, its HP.
    EXPECT_TRUE(map->isNpc(2));
    EXPECT_EQ(map->getHolderId(2), 101);
    // The trailing 3 is the city's number, not the fortress's, which is 2.
    EXPECT_EQ(text(map->getLegionName(2)), panelText("CityBoss") + "3");
    EXPECT_TRUE(map->getHpHolder(2)->isVisible());
    // A player: the legion name as sent, the name line escaped.
    EXPECT_FALSE(map->isNpc(3));
    EXPECT_EQ(map->getHolderLegion(3), 77);
    EXPECT_EQ(text(map->getLegionName(3)), "<i>Red</i>");
    ASSERT_NE(map->getNameLine(3), nullptr);
    // The legion label is plain text and shows tags as they are, while the name line is markup.
    // The name must therefore be there in its escaped form and its raw tag must not, or a player's
    // name could change how the line is drawn.
    const std::string line = map->getNameLine(3)->getString();
    EXPECT_EQ(line.find("<b>Lu"), std::string::npos) << line;
    EXPECT_NE(line.find(LanguageManager::escapeMarkup("<b>Lu</b>")), std::string::npos) << line;
    // Free: no retreat button anywhere.
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(map->getRetreatButton(n)->isVisible()) << n;
    // The ranking: a legion without exploits hides its row.
    EXPECT_TRUE(map->getRankName(0)->isVisible());
    // Rows of the ranking count from 0 and the reply's from 1: row 0 is entry "1", Wei with 50,
    // and row 1 is Shu, hidden for its 0.
    EXPECT_EQ(text(map->getRankName(0)), "Wei");
    EXPECT_EQ(text(map->getRankExploits(0)), "50");
    EXPECT_FALSE(map->getRankName(1)->isVisible());
    EXPECT_EQ(text(map->getOwnLegionLabel()), panelText("MyLegion") + "40");
}

TEST_F(LegionWarMapTest, TheMapHoldsTheScenesTopLayerWhichTakesEveryTouchWhileTheSpinnerTurns) {
    Global* g = global();
    battle.accept(LegionFightingFortress::kEnterRequest, kEnter);
    // Set before the map is added, so the enter reply cannot come in before the state with the
    // spinner turning has been looked at.
    battle.holdReplies(true);
    const std::size_t before = battle.countOf(LegionFightingFortress::kEnterRequest);
    // The flag 1 skips the login, so the held reply is that of the enter request itself.
    m_pMap = engine::create<LegionFightingFortress>(3, 1);
    engine::Director::sharedDirector()->getRunningScene()->addChild(m_pMap);
    EffectLayer* top = m_pMap->getEffectLayer();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(g->getTopLayer(), top);
    EXPECT_EQ(top->getParent(), m_pMap);
    // The top layer must lie strictly above its siblings; a child with an equal z-order would
    // already fail here.
    for (engine::Object* child : *m_pMap->getChildren()) {
        if (child != top) {
            EXPECT_LT(static_cast<engine::Node*>(child)->getZOrder(), top->getZOrder());
        }
    }
    EXPECT_TRUE(top->isTouchEnabled()) << "the spinner turns: the top layer holds every touch";
    // Counts touches that nothing in front of it has claimed. It stays at 0 while the top layer
    // holds the screen and goes to 1 once the same tap gets through.
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(1000);
    engine::Director::sharedDirector()->getRunningScene()->addChild(below);
    settle(2);
    testsupport::tap(1, engine::Point(5, 5));
    EXPECT_EQ(below->began, 0);
    battle.holdReplies(false);
    battle.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] {
        return battle.countOf(LegionFightingFortress::kEnterRequest) == before + 1 &&
               !m_pMap->isRequestPending();
    }));
    EXPECT_FALSE(top->isTouchEnabled()) << "the reply is in: touches reach the map again";
    testsupport::tap(1, engine::Point(5, 5));
    EXPECT_EQ(below->began, 1);
    // A confirmation over the map lands on its top layer.
    Tip* tip = Tip::showTip("x", m_pMap, nullptr, nullptr, nullptr, false);
    // The tip is asked for with the map as its parent, yet it ends up under the top layer, where
    // it lies over everything the map shows.
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), top);
    Tip::closTip();
    // The counter hangs on the running scene, not on the map, so removing the map would leave it
    // behind.
    below->removeFromParentAndCleanup(true);
    m_pMap->removeFromParentAndCleanup(true);
    m_pMap = nullptr;
    settle();
    // The global pointer must be cleared together with the layer; otherwise later pop-ups would be
    // given a parent that is gone.
    EXPECT_EQ(g->getTopLayer(), nullptr) << "the top layer went with the map";
}

// One run through the stations, in an order that matters: free, stationed in fortress 1, free
// again, then two refused challenges. The value of getiSideId() decides what a tap does: 0 means
// free, any other number is the fortress the player stands in.
TEST_F(LegionWarMapTest, TapsFollowTheRulesAndSendTheirRoomsKeys) {
    LegionFightingFortress* map = enter(1);
    // The own legion's fortress.
    map->callFuncFighting(4);
    // Fortress 4 has ClubId 9, the same as the player's own in MineInfo, so the tap ends in a
    // toast.
    EXPECT_EQ(lastToast(), panelText("PleaseRetreatNow", {panelText("FortressName") + "4"}));
    // An empty one: occupied without stopping the clock.
    battle.accept(LegionFightingFortress::kOccupyRequest,
                  R"({"1":{"NickName":"Me","UserLevel":"30","ClubName":"Own","ClubLogoId":1,"NowHP":80,)"
                  R"("MaxHP":100,"ClubId":9}})");
    map->callFuncFighting(1);
    ASSERT_TRUE(pumpUntil([&] { return map->getiSideId() == 1; }));
    auto sent = battle.messagesOfType(LegionFightingFortress::kOccupyRequest);
    ASSERT_EQ(sent.size(), 1u);
    // The key is spelled "sideId" here and in the NPC's challenge but "SideId" in the player's
    // challenge; the two spellings are not interchangeable.
    EXPECT_EQ(sent[0].paraNumber("sideId"), 1);
    EXPECT_EQ(sent[0].paraNumber("WorldBoss"), -3);
    EXPECT_TRUE(map->isTicking());
    EXPECT_TRUE(map->getRetreatButton(1)->isVisible());
    // The holder comes from the reply's ClubId 9, so the map shows the new owner without entering
    // again.
    EXPECT_EQ(map->getHolderLegion(1), 9);
    // Stationed: any other fortress names the own one.
    map->callFuncFighting(3);
    EXPECT_EQ(lastToast(), panelText("PleaseRetreat", {panelText("FortressName") + "1"}));
    // A push for the own fortress hides its retreat button and keeps the station.
    ASSERT_TRUE(battle.push(211, R"({"1":{"NickName":"Other","UserLevel":"3","ClubName":"X","ClubLogoId":2,)"
                                 R"("NowHP":5,"MaxHP":9,"UserId":8,"ClubId":55}})"));
    // Legion 55 now holds fortress 1 on the map, while the player's station stays 1 until a
    // retreat is answered.
    ASSERT_TRUE(pumpUntil([&] { return map->getHolderLegion(1) == 55; }));
    EXPECT_FALSE(map->getRetreatButton(1)->isVisible());
    EXPECT_EQ(map->getiSideId(), 1);
    // The retreat: 96016, then fortress 1 is empty and the player free.
    map->callFuncRetreat(engine::Integer::create(1));
    ASSERT_TRUE(pumpUntil([&] { return map->getiSideId() == 0 && !map->isRequestPending(); }));
    EXPECT_EQ(battle.messagesOfType(LegionFightingFortress::kRetreatRequest)[0].paraNumber("WorldBoss"), -3);
    EXPECT_EQ(text(map->getStatus(1)), panelText("notLegionOccupation"));
    // The entry for fortress 1 stays in the table after the retreat; it is emptied, not removed.
    EXPECT_EQ(map->getFortressTable()->objectForKey("1") != nullptr, true);
    // Free again: a refused challenge of the player's fortress (94001 with the city itself) restarts the
    // clock; the NPC's (96003) carries the negated city.
    battle.refuse(LegionFightingFortress::kPlayerChallengeRequest);
    map->callFuncFighting(3);
    EXPECT_FALSE(map->isTicking()) << "a challenge stops the clock first";
    ASSERT_TRUE(pumpUntil([&] { return !map->isRequestPending(); }));
    sent = battle.messagesOfType(LegionFightingFortress::kPlayerChallengeRequest);
    ASSERT_EQ(sent.size(), 1u);
    // The sign tells the two challenges apart: against a player the city goes out as 3, against
    // the NPC further down as -3.
    EXPECT_EQ(sent[0].paraNumber("WorldBoss"), 3);
    EXPECT_EQ(sent[0].paraNumber("SideId"), 3);
    // This is the UserId of fortress 3's holder in kEnter.
    EXPECT_EQ(sent[0].paraNumber("OpUserId"), 5001);
    EXPECT_TRUE(map->isTicking()) << "a refused challenge restarts the clock";
    battle.refuse(LegionFightingFortress::kNpcChallengeRequest);
    map->callFuncFighting(2);
    ASSERT_TRUE(pumpUntil([&] { return !map->isRequestPending(); }));
    sent = battle.messagesOfType(LegionFightingFortress::kNpcChallengeRequest);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("WorldBoss"), -3);
    EXPECT_EQ(sent[0].paraNumber("sideId"), 2);
    battle.refuse(0);
}

// Goes through three states in turn: alive, dead, and after the war. The dead state has to be
// ended by hand in the middle, so that what the last part sees comes from the war's end alone.
TEST_F(LegionWarMapTest, TouchesClaimOnlyAreasAndNothingWhileDeadOrAfterTheWar) {
    LegionFightingFortress* map = enter(1);
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(1000);
    engine::Director::sharedDirector()->getRunningScene()->addChild(below);
    settle(2);
    // Off every area: the touch goes on.
    testsupport::tap(1, engine::Point(5, 5));
    EXPECT_EQ(below->began, 1);
    // The info toggle flips the panels.
    testsupport::tap(2, testsupport::centreOf(map->getInfoToggle()));
    // The count is still 1, so the map has claimed this touch on its toggle and not let it
    // through.
    EXPECT_EQ(below->began, 1);
    EXPECT_FALSE(map->isInfoShown());
    // The info panels and the ranking take turns: hiding the first shows the second.
    EXPECT_TRUE(map->getRankingPanel()->isVisible());
    // Dead: nothing is claimed, a second "212" is ignored.
    ASSERT_TRUE(battle.push(212, R"({"CdTime":30,"ReliveFee":40})"));
    ASSERT_TRUE(pumpUntil([&] { return map->getReviveTip() != nullptr; }));
    LegionFightingTip* tip = map->getReviveTip();
    ASSERT_TRUE(battle.push(212, R"({"CdTime":99,"ReliveFee":1})"));
    settle();
    EXPECT_EQ(map->getReviveTip(), tip);
    // Still the 30 of the first push and not the 99 of the second. The frames run by settle() must
    // stay short of the tip's first one-second tick for this to hold.
    EXPECT_EQ(tip->getSecondsLeft(), 30);
    testsupport::tap(3, testsupport::centreOf(map->getInfoToggle()));
    EXPECT_FALSE(map->isInfoShown()) << "no toggle while dead";
    // Ends the dead state without a revival, so no request is involved.
    map->removeCountdown();
    EXPECT_EQ(map->getReviveTip(), nullptr);
    // The war's end: the rewards open, the map takes no touch and its close does nothing.
    testsupport::EventCounter left;
    GameEventListener::shareGameEventListener()->addEventListener(
        &left, callfuncO_selector(testsupport::EventCounter::onEvent), "CHANGE_SCENE_EX", nullptr);
    ASSERT_TRUE(battle.push(213, R"({"CityId":3,"Rewards":{},"HoldInfo":{"ClubName":"Wei"}})"));
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kLegReward) != nullptr; }));
    EXPECT_FALSE(map->isTicking());
    ASSERT_NE(map->getEndLayer(), nullptr);
    // adopt() takes over the reference that new gives, so no extra release is needed, unlike with
    // the plain RefPtr constructor.
    engine::RefPtr<engine::Touch> touch = engine::RefPtr<engine::Touch>::adopt(new engine::Touch());
    // Touches carry view coordinates, so the toggle's centre is converted first, and the window
    // height goes along for turning them back.
    touch->setTouchInfo(9, testsupport::toView(testsupport::centreOf(map->getInfoToggle())),
                        engine::TouchDispatcher::sharedDispatcher()->getWindowHeight());
    // Asked directly instead of by a tap, because the rewards now lie over the map and could take
    // a tapped touch before it gets there.
    EXPECT_FALSE(map->ccTouchBegan(touch.get(), nullptr)) << "after the war the map takes no touch";
    map->closePanel();
    EXPECT_EQ(left.count, 0);
    GameEventListener::shareGameEventListener()->removeEventListener(&left, "CHANGE_SCENE_EX");
    panels()->close(ViewIds::kLegReward);
    below->removeFromParentAndCleanup(true);
}

// The rewards need two things, the enter reply that says the war is over and the event that the
// scene change is complete. Either may come first; the one that comes last opens the panel, and a
// repeated event must not open a second one.
TEST_F(LegionWarMapTest, ABattleEndAfterABattleOpensTheRewardsOnceWhicheverComesLast) {
    // The 13 is the length of the text "BattleEnd":0 with its quotes and colon (11 + 1 + 1); a
    // changed value of another length would need another count.
    const std::string ended =
        std::string(kEnter).replace(std::string(kEnter).find("\"BattleEnd\":0"), 13, "\"BattleEnd\":1");
    for (const bool changeFirst : {false, true}) {
        SCOPED_TRACE(changeFirst);
        battle.accept(LegionFightingFortress::kEnterRequest, ended);
        // Holding starts before the map exists, so that in this order the event is certain to come
        // before the reply.
        if (changeFirst) battle.holdReplies(true);
        m_pMap = engine::create<LegionFightingFortress>(3, 1);
        engine::Director::sharedDirector()->getRunningScene()->addChild(m_pMap);
        if (!changeFirst) {
            // Waiting for the flag shows the reply has been taken in, so the missing panel is down
            // to the missing event and not to a slow reply.
            ASSERT_TRUE(pumpUntil([&] { return m_pMap->isWarEnded(); }));
            EXPECT_EQ(panels()->getPanelById(ViewIds::kLegReward), nullptr) << "the transition has not gone";
        }
        GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_BATTLE_SCENE_CHANGE_COMPLETE",
                                                                     nullptr);
        if (changeFirst) {
            settle();
            EXPECT_EQ(panels()->getPanelById(ViewIds::kLegReward), nullptr) << "the reply has not come";
            battle.holdReplies(false);
            battle.releaseHeld();
        }
        ASSERT_TRUE(pumpUntil([&] { return m_pMap->isWarEnded(); }));
        // Remembered to compare by address: the second event must leave this very panel in place,
        // not close it and open another.
        BaseView* shown = panels()->getPanelById(ViewIds::kLegReward);
        EXPECT_NE(shown, nullptr);
        GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_BATTLE_SCENE_CHANGE_COMPLETE",
                                                                     nullptr);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kLegReward), shown) << "opened once";
        panels()->close(ViewIds::kLegReward);
        m_pMap->removeFromParentAndCleanup(true);
        m_pMap = nullptr;
    }
    // A fresh entry never opens the rewards from its reply.
    enter(0, ended);
    EXPECT_TRUE(m_pMap->isWarEnded());
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_BATTLE_SCENE_CHANGE_COMPLETE",
                                                                 nullptr);
    settle();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kLegReward), nullptr);
}

TEST_F(LegionWarMapTest, AnEnterReplyStillDeadOpensTheReviveTipAndTimeOverOpensTheRetreats) {
    std::string dead = kEnter;
    // The replaced text is 10 characters long with its quotes and colon. The new value has a
    // fraction on purpose: 2.7 must end up as 2 whole seconds, not 3.
    dead.replace(dead.find("\"CdTime\":0"), 10, "\"CdTime\":2.7");
    // "RestTime":120 has 14 characters. One second is left to the war, so it can run out within
    // this test.
    dead.replace(dead.find("\"RestTime\":120"), 14, "\"RestTime\":1");
    LegionFightingFortress* map = enter(1, dead);
    ASSERT_NE(map->getReviveTip(), nullptr);
    EXPECT_EQ(map->getReviveMarker(), 2);
    EXPECT_EQ(map->getReviveTip()->getSecondsLeft(), 2);
    map->removeCountdown();
    // Steps of half a second over 2.5 seconds take the clock well past its single second; it must
    // stop at zero and not go below.
    stepSeconds(2.5, 0.5f);
    EXPECT_FALSE(map->isTicking());
    EXPECT_EQ(text(map->getTimeLabel()), "00:00:00");
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(map->getRetreatButton(n)->getEnabled()) << n;
    // Once the time is over the player list can no longer be opened, while the retreat buttons can
    // all be pressed.
    EXPECT_FALSE(map->getPlayerList()->getToggle()->getEnabled());
}

// --- the revive tip --------------------------------------------------------------------------------

TEST_F(LegionWarMapTest, TheReviveTipCountsDownAndRevivesOnlyWithTheGoldForTheDiscountedFee) {
    LegionFightingFortress* map = enter(1);
    ASSERT_TRUE(battle.push(212, R"({"CdTime":3,"ReliveFee":100})"));
    ASSERT_TRUE(pumpUntil([&] { return map->getReviveTip() != nullptr; }));
    LegionFightingTip* tip = map->getReviveTip();
    // The tip asks for the discounted price, cut to a whole number, so the expected value is
    // worked out the same way rather than written as 100.
    const int fee = static_cast<int>(global()->getGoldDiscount(100.0f));
    EXPECT_EQ(tip->getFee(), fee);
    EXPECT_EQ(text(tip->getFeeLabel()), panelText("LegionFightingTipResurrection", {std::to_string(fee)}));
    // Short of gold: the toast, nothing sent.
    player()->setGold(fee - 1);
    tip->callFuncBtn(engine::Integer::create(LegionFightingTip::kRevive));
    EXPECT_EQ(lastToast(), panelText("noenoughgold"));
    settle();
    EXPECT_EQ(battle.countOf(LegionFightingTip::kReviveRequest), 0u);
    EXPECT_FALSE(tip->isBusy());
    // Refused: usable again.
    player()->setGold(fee);
    battle.refuse(LegionFightingTip::kReviveRequest);
    tip->callFuncBtn(engine::Integer::create(LegionFightingTip::kRevive));
    // Busy is set within the press itself, before any reply, which is what makes the second press
    // below harmless.
    EXPECT_TRUE(tip->isBusy());
    tip->callFuncBtn(engine::Integer::create(LegionFightingTip::kRevive));
    ASSERT_TRUE(pumpUntil([&] { return !tip->isBusy(); }));
    EXPECT_EQ(battle.countOf(LegionFightingTip::kReviveRequest), 1u)
        << "a second press while pending does nothing";
    EXPECT_EQ(battle.messagesOfType(LegionFightingTip::kReviveRequest)[0].paraNumber("WorldBoss"), -3);
    // Ends the refusal set above, so that the accepted reply can take effect.
    battle.refuse(0);
    // Accepted: the fee charged, the dead state over.
    battle.accept(LegionFightingTip::kReviveRequest, R"({"ReliveFee":30})");
    engine::WeakPtr<LegionFightingTip> gone(tip);
    tip->callFuncBtn(engine::Integer::create(LegionFightingTip::kRevive));
    // The map drops the tip together with the dead state, so the tip pointer must not be used
    // after this line.
    ASSERT_TRUE(pumpUntil([&] { return map->getReviveTip() == nullptr; }));
    // The amount taken is the 30 of the reply, not the fee the tip showed.
    EXPECT_EQ(player()->getGold(), fee - 30);
    EXPECT_EQ(map->getReviveMarker(), 0);
}

// A count of 3 shows 2, 1 and 0 on its first three ticks, and the tip is still there at 0. Only
// the tick after that removes it, so the player waits one second longer than the pushed number.
TEST_F(LegionWarMapTest, TheReviveCountEndsTheDeadStateOnItsFourthTickFromThree) {
    LegionFightingFortress* map = enter(1);
    ASSERT_TRUE(battle.push(212, R"({"CdTime":3,"ReliveFee":1})"));
    ASSERT_TRUE(pumpUntil([&] { return map->getReviveTip() != nullptr; }));
    LegionFightingTip* tip = map->getReviveTip();
    // Ticks of the tip's own one-second schedule, counted as they change the label.
    for (const char* shown : {"2", "1", "0"}) {
        // Frames are driven until the label changes, so the test depends on the order of the ticks
        // and not on how many frames a second takes.
        ASSERT_TRUE(driveUntil([&] { return std::string(tip->getSecondsLabel()->getString()) == shown; }))
            << shown;
        ASSERT_NE(map->getReviveTip(), nullptr);
        EXPECT_EQ(tip->getSecondsLeft(), std::stoi(shown));
    }
    ASSERT_TRUE(driveUntil([&] { return map->getReviveTip() == nullptr; })) << "the fourth tick ends it";
}

// The count running out while a paid revive is out leaves the tip, whose going would drop the reply
// that takes the fee: the count stays at 0; an accepted revive ends the dead state with its fee taken,
// one that did not go through leaves it to the first tick after its end.
TEST_F(LegionWarMapTest, TheReviveCountWaitsAtZeroWhileARevivalIsOut) {
    // Both outcomes start alike, with the count at 0 and the reply still out. They differ in what
    // ends the dead state: the accepted reply itself, or the next tick once the tip is no longer
    // busy.
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {{"accepted", true}, {"refused", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LegionFightingFortress* map = enter(1);
        ASSERT_TRUE(battle.push(212, R"({"CdTime":1,"ReliveFee":100})"));
        ASSERT_TRUE(pumpUntil([&] { return map->getReviveTip() != nullptr; }));
        LegionFightingTip* tip = map->getReviveTip();
        // More than the fee, so the press passes the gold check and the later sums show exactly
        // what was taken.
        const int gold = tip->getFee() + 50;
        player()->setGold(gold);
        if (c.accepted)
            battle.accept(LegionFightingTip::kReviveRequest, R"({"ReliveFee":30})");
        else
            battle.refuse(LegionFightingTip::kReviveRequest);
        const std::size_t sent = battle.countOf(LegionFightingTip::kReviveRequest);
        battle.holdReplies(true);
        tip->callFuncBtn(engine::Integer::create(LegionFightingTip::kRevive));
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(LegionFightingTip::kReviveRequest) == sent + 1; }));
        // Four ticks of the tip's one-second schedule: the count passes 0 three times over.
        stepSeconds(4, 0.5f);
        ASSERT_EQ(map->getReviveTip(), tip) << "the tip stays while its revive is out";
        EXPECT_EQ(tip->getSecondsLeft(), 0);
        EXPECT_STREQ(tip->getSecondsLabel()->getString(), "0");
        EXPECT_EQ(player()->getGold(), gold);
        battle.holdReplies(false);
        // Exactly one held reply: the ticks at 0 have not sent a request of their own.
        EXPECT_EQ(battle.releaseHeld(), 1u);
        if (c.accepted) {
            ASSERT_TRUE(pumpUntil([&] { return map->getReviveTip() == nullptr; }));
            EXPECT_EQ(player()->getGold(), gold - 30) << "the fee taken once";
        } else {
            ASSERT_TRUE(pumpUntil([&] { return !tip->isBusy(); }));
            // This has to be checked before more time is driven, because the very next tick may
            // remove the tip.
            EXPECT_EQ(map->getReviveTip(), tip) << "the refusal itself removes nothing";
            EXPECT_EQ(player()->getGold(), gold);
            ASSERT_TRUE(driveUntil([&] { return map->getReviveTip() == nullptr; }))
                << "the next tick ends it";
        }
        EXPECT_EQ(map->getReviveMarker(), 0);
        battle.refuse(0);
        m_pMap->removeFromParentAndCleanup(true);
        m_pMap = nullptr;
    }
}

// --- the player list -------------------------------------------------------------------------------

std::string page(int first, int count, int cur, int max) {
    std::string rows;
    for (int k = 1; k <= count; ++k) {
        const int id = first + k - 1;
        if (k > 1) rows += ",";
        rows += "\"" + std::to_string(k) + "\":{\"NickName\":\"p" + std::to_string(id) +
                "\",\"UserLevel\":10,\"Exploits\":" + std::to_string(id) +
                ",\"UserId\":" + std::to_string(6000 + id) + ",\"SideId\":" + std::to_string(id % 5 + 1) +
                ",\"CdTime\":0}";
    }
    return "{\"RoomInfo\":{" + rows + "},\"MaxPage\":" + std::to_string(max) +
           ",\"CurPage\":" + std::to_string(cur) + "}";
}

TEST_F(LegionWarMapTest, ThePlayerListAsksPageOneAndTheNextWhenItsLastRowShows) {
    LegionFightingFortress* map = enter(1);
    playerListPanel* list = map->getPlayerList();
    ASSERT_NE(list, nullptr);
    // Two rows a page, three pages: the last row shows at once, so page 2 follows the first table.
    battle.setScript(playerListPanel::kPageRequest, [](const WirePeer::Message& m) {
        const int asked = static_cast<int>(m.paraNumber("Page"));
        // With two rows a page, page 1 starts at id 1, page 2 at id 3 and page 3 at id 5.
        return std::vector<std::string>{WirePeer::replyJson(m, 1, page(2 * asked - 1, 2, asked, 3))};
    });
    list->callFuncPlayerList();
    EXPECT_TRUE(list->isShow());
    ASSERT_TRUE(pumpUntil([&] { return list->getRows()->count() >= 4; }));
    auto sent = battle.messagesOfType(playerListPanel::kPageRequest);
    // At least two and not exactly two: the third page may already have been asked for by the time
    // four rows are in.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0].paraNumber("Page"), 1);
    EXPECT_EQ(sent[0].paraNumber("WorldBoss"), -3);
    EXPECT_EQ(sent[1].paraNumber("Page"), 2);
    // Page 2 sends this row with key "1"; in the list it stands under "3", after the two rows of
    // page 1. Without renumbering it would replace the first row.
    auto* third = dynamic_cast<engine::Dictionary*>(list->getRows()->objectForKey("3"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->valueForKey("UserId")->intValue(), 6003) << "page 2's rows are numbered on";
    // Reopening forgets the rows and asks page 1 again.
    settle();
    // The same callback opens and closes the list, so this call closes it and the one below opens
    // it afresh.
    list->callFuncPlayerList();
    EXPECT_FALSE(list->isShow());
    // The script is dropped first so that the fixed reply below answers the next page request.
    battle.clearScript(playerListPanel::kPageRequest);
    battle.accept(playerListPanel::kPageRequest, page(1, 1, 1, 1));
    const std::size_t asked = battle.countOf(playerListPanel::kPageRequest);
    list->callFuncPlayerList();
    ASSERT_TRUE(pumpUntil(
        [&] { return battle.countOf(playerListPanel::kPageRequest) == asked + 1 && list->getTable(); }));
    settle();
    EXPECT_EQ(list->getRows()->count(), 1u);
    EXPECT_EQ(battle.messagesOfType(playerListPanel::kPageRequest).back().paraNumber("Page"), 1);
    // Page 1 of 1 shows its last row at once, just as in the first half, but with no page left
    // nothing more is asked.
    EXPECT_EQ(battle.countOf(playerListPanel::kPageRequest), asked + 1) << "one page of one: no more asked";
}

TEST_F(LegionWarMapTest, ARefusedPageIsAskedAgainWithScrollingBack) {
    LegionFightingFortress* map = enter(1);
    playerListPanel* list = map->getPlayerList();
    battle.accept(playerListPanel::kPageRequest, page(1, 1, 1, 2));
    // Page 1's accepted reply is made and held first, then the refusal is set, then the reply is
    // let go. That way page 1 succeeds and page 2, asked for as soon as its table shows, is the
    // one refused.
    battle.holdReplies(true);
    list->callFuncPlayerList();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(playerListPanel::kPageRequest) == 1; }));
    settle();
    battle.refuse(playerListPanel::kPageRequest);
    battle.holdReplies(false);
    battle.releaseHeld();
    ASSERT_TRUE(pumpUntil(
        [&] { return battle.countOf(playerListPanel::kPageRequest) == 2 && !list->isRequestPending(); }));
    settle();
    // The page number moves on only with a good reply. Counting the refused page would make the
    // next request skip to page 3 and lose page 2's rows.
    EXPECT_EQ(list->getCurrentPage(), 1) << "the refused page is not counted";
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_TRUE(list->getTable()->getIsScroll());
    battle.refuse(0);
    battle.accept(playerListPanel::kPageRequest, page(2, 1, 2, 2));
    // Does what showing the last row does: it asks for the page after the current one, here 2
    // again.
    list->updateCell();
    ASSERT_TRUE(pumpUntil([&] { return list->getRows()->count() == 2; }));
    EXPECT_EQ(battle.messagesOfType(playerListPanel::kPageRequest).back().paraNumber("Page"), 2);
}

// The row is placed on the scene by hand, outside any list, so its own touch handling is tested
// without the table's. Its station is set directly through setSideId().
TEST_F(LegionWarMapTest, ARowsChallengeNeedsTheButtonPressedAndReleasedWhileFree) {
    LegionFightingFortress* map = enter(1);
    playerListCell* row = rowOnScene(map);
    ASSERT_NE(row, nullptr);
    const engine::Point on = testsupport::centreOf(row->getChallengeNode());
    // Standing in fortress 3: refused with the toast.
    row->setSideId(3);
    testsupport::tap(1, on);
    EXPECT_EQ(lastToast(), panelText("PleaseRetreat", {panelText("FortressName") + "3"}));
    settle();
    EXPECT_EQ(battle.countOf(playerListCell::kChallengeRequest), 0u);
    // Free: a press that leaves the button sends nothing.
    row->setSideId(0);
    testsupport::touchBegan(2, on);
    // The release is far from the button: a press counts only when it both begins and ends on it.
    testsupport::touchEnded(2, engine::Point(1, 1));
    settle();
    EXPECT_EQ(battle.countOf(playerListCell::kChallengeRequest), 0u);
    // A whole press: the map's clock stops, 94001 with the row's ids; refused, the row takes presses again.
    battle.refuse(playerListCell::kChallengeRequest);
    testsupport::tap(3, on);
    EXPECT_FALSE(map->isTicking());
    EXPECT_TRUE(row->isChallengePending());
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading()) << "the challenge shows no spinner";
    // The first challenge is still out, so this whole press must be ignored; the single message
    // counted below shows it.
    testsupport::tap(4, on);
    ASSERT_TRUE(pumpUntil([&] { return !row->isChallengePending(); }));
    const auto sent = battle.messagesOfType(playerListCell::kChallengeRequest);
    ASSERT_EQ(sent.size(), 1u) << "a second press while pending does nothing";
    // Both ids come from the row's data: user 6123, standing in fortress 4.
    EXPECT_EQ(sent[0].paraNumber("OpUserId"), 6123);
    EXPECT_EQ(sent[0].paraNumber("SideId"), 4);
    battle.refuse(0);
    row->removeFromParentAndCleanup(true);
}

// Whatever the map stops or holds back for a request, an unanswered one gives back at its time-out: the
// war's clock after a fortress's or a row's challenge, the row's button, the revive tip's buttons, and
// the player list's scrolling and page (its late answer adds its rows once).
TEST_F(LegionWarMapTest, AnUnansweredRequestGivesTheMapBackAtItsTimeOut) {
    LegionFightingFortress* map = enter(1);
    // Shared by the three requests below: wait until the request has gone out, let the frames
    // settle, then run one second past the time-out so that it is certain to have fired.
    auto timeOut = [&](long long type) {
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(type) == 1; }));
        settle();
        stepSeconds(BaseView::requestTimeout() + 1);
    };
    // A fortress's challenge.
    battle.setSilent(LegionFightingFortress::kPlayerChallengeRequest);
    map->callFuncFighting(3);
    EXPECT_FALSE(map->isTicking());
    timeOut(LegionFightingFortress::kPlayerChallengeRequest);
    EXPECT_TRUE(map->isTicking()) << "the clock goes on";

    // A row's challenge.
    playerListCell* row = rowOnScene(map);
    ASSERT_NE(row, nullptr);
    battle.setSilent(playerListCell::kChallengeRequest);
    testsupport::tap(1, testsupport::centreOf(row->getChallengeNode()));
    EXPECT_TRUE(row->isChallengePending());
    EXPECT_FALSE(map->isTicking());
    timeOut(playerListCell::kChallengeRequest);
    EXPECT_FALSE(row->isChallengePending()) << "the row takes presses again";
    EXPECT_TRUE(map->isTicking());
    row->removeFromParentAndCleanup(true);

    // The revive.
    ASSERT_TRUE(battle.push(212, R"({"CdTime":100,"ReliveFee":100})"));
    ASSERT_TRUE(pumpUntil([&] { return map->getReviveTip() != nullptr; }));
    LegionFightingTip* tip = map->getReviveTip();
    player()->setGold(tip->getFee());
    battle.setSilent(LegionFightingTip::kReviveRequest);
    tip->callFuncBtn(engine::Integer::create(LegionFightingTip::kRevive));
    EXPECT_TRUE(tip->isBusy());
    timeOut(LegionFightingTip::kReviveRequest);
    ASSERT_EQ(map->getReviveTip(), tip);
    EXPECT_FALSE(tip->isBusy()) << "the tip takes presses again";
}

TEST_F(LegionWarMapTest, AnUnansweredPageGivesTheScrollingBackAndItsLateAnswerAddsItsRowsOnce) {
    LegionFightingFortress* map = enter(1);
    playerListPanel* list = map->getPlayerList();
    ASSERT_NE(list, nullptr);
    battle.setScript(playerListPanel::kPageRequest, [](const WirePeer::Message& m) {
        const int asked = static_cast<int>(m.paraNumber("Page"));
        // One row a page, so each page's last row shows at once and the next page is asked for
        // without scrolling.
        return std::vector<std::string>{WirePeer::replyJson(m, 1, page(asked, 1, asked, 2))};
    });
    // Page 1 let through; page 2, which its table asks at once, held.
    battle.holdReplies(true);
    list->callFuncPlayerList();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(playerListPanel::kPageRequest) == 1; }));
    // Lets go of what is held so far, which is page 1 alone. Holding stays on, so the request for
    // page 2 that follows is held in its turn.
    EXPECT_EQ(battle.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(playerListPanel::kPageRequest) == 2; }));
    settle();
    ASSERT_NE(list->getTable(), nullptr);
    // Scrolling is switched off for as long as a page is out, so a page that never came would
    // leave the list stuck if the time-out did not switch it on again.
    EXPECT_FALSE(list->getTable()->getIsScroll()) << "still while the page is out";
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_EQ(list->getCurrentPage(), 1) << "the unanswered page is not counted";
    EXPECT_TRUE(list->getTable()->getIsScroll());
    // The player can go on: the last row asks the page again; with the late answer, it comes twice and
    // adds its row once.
    list->updateCell();
    // Three requests in all: page 1, the unanswered page 2 and its repeat.
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(playerListPanel::kPageRequest) == 3; }));
    EXPECT_EQ(battle.messagesOfType(playerListPanel::kPageRequest).back().paraNumber("Page"), 2);
    battle.holdReplies(false);
    EXPECT_GE(battle.releaseHeld(), 2u) << "the two pages (and the ranking polls held meanwhile)";
    ASSERT_TRUE(pumpUntil([&] { return list->getCurrentPage() == 2; }));
    settle();
    // Two rows, not three: both answers to page 2 carry the same row, and the second of them must
    // not be added under a new number.
    EXPECT_EQ(list->getRows()->count(), 2u);
    battle.clearScript(playerListPanel::kPageRequest);
}

// --- a row's challenge and the owner that stays -----------------------------------------------------

playerListCell* rowAt(playerListPanel* list, int index) {
    ZZ_TableView* table = list ? list->getTable() : nullptr;
    engine::TableViewCell* cell = table ? table->cellAtIndex(static_cast<unsigned>(index)) : nullptr;
    return cell ? dynamic_cast<playerListCell*>(cell->getChildByTag(0)) : nullptr;
}

// 94001 accepted with the challenged user in the set-up, or refused.
WirePeer::Script challengeAnswer(bool accepted) {
    return [accepted](const WirePeer::Message& m) {
        if (!accepted)
            return std::vector<std::string>{WirePeer::replyJson(m, 0, "{}", R"({"-94001001":"busy"})")};
        return std::vector<std::string>{
            WirePeer::replyJson(m, 1, R"({"Opponent":)" + std::to_string(m.paraNumber("OpUserId")) + "}")};
    };
}

// Five rows a page (four in view), two pages.
WirePeer::Script twoPages() {
    return [](const WirePeer::Message& m) {
        const int asked = static_cast<int>(m.paraNumber("Page"));
        // Page 1 runs from 5 * 1 - 4 = 1 to 5 and page 2 from 6 to 10, so the users are 6001 to
        // 6010.
        return std::vector<std::string>{WirePeer::replyJson(m, 1, page(5 * asked - 4, 5, asked, 2))};
    };
}

// The three ways a row can disappear while its challenge is out: closed by the player, replaced
// when the table is rebuilt, or closed by the map.
enum class RowGoes { Toggle, NextPage, MapClosesList };

// The name also becomes the test's name with everything but letters and digits dropped, so two
// names must differ in more than spaces or punctuation.
struct RowCase {
    const char* name;
    RowGoes goes;
    bool afterTimeOut;
    bool accepted;
};

// Builds on the map's fixture, so enter() and the clean-up are the same and only the parameter is
// added.
class RowChallengeTest : public LegionWarMapTest, public testing::WithParamInterface<RowCase> {};

// A row's challenge, its row let go while the challenge is out (the list's toggle closes the list, the
// next page rebuilds the table, the map closes the list), and again after its time-out; then the answer:
// accepted, the battle against the player of that row, with the city; refused, the map's clock goes on
// and the list challenges again.
TEST_P(RowChallengeTest, TheAnswerReachesTheMapAfterTheRowHasGone) {
    const RowCase& c = GetParam();
    LegionFightingFortress* map = enter(1);
    playerListPanel* list = map->getPlayerList();
    ASSERT_NE(list, nullptr);
    battle.setScript(playerListPanel::kPageRequest, twoPages());
    battle.setScript(playerListCell::kChallengeRequest, challengeAnswer(c.accepted));
    list->callFuncPlayerList();
    // Row 1 is the second row of page 1. Waiting for it and for no pending page makes sure that
    // the table is not rebuilt between finding the row and tapping it.
    ASSERT_TRUE(pumpUntil([&] { return rowAt(list, 1) != nullptr && !list->isRequestPending(); }));
    settle();
    playerListCell* row = rowAt(list, 1);
    ASSERT_NE(row, nullptr);
    // Copied now, because the row is gone by the time the battle's data is compared with it.
    const int user = row->getUserId();
    ASSERT_EQ(user, 6002);
    // The challenge held; what follows is answered at once.
    battle.holdReplies(true);
    testsupport::tap(1, testsupport::centreOf(row->getChallengeNode()));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(playerListCell::kChallengeRequest) == 1; }));
    // Ends the holding for new requests only; the challenge's reply already held stays back until
    // releaseHeld(). Without this, the next page could not be answered and would never rebuild the
    // table.
    battle.holdReplies(false);
    EXPECT_TRUE(row->isChallengePending());
    EXPECT_FALSE(map->isTicking());
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading()) << "the toggle takes taps meanwhile";
    // Turns null when the row is destroyed, so the test can check that the row has really gone
    // without touching it.
    engine::WeakPtr<playerListCell> shown(row);
    if (c.afterTimeOut) {
        stepSeconds(BaseView::requestTimeout() + 1);
        EXPECT_TRUE(map->isTicking()) << "the time-out gives the clock back";
    }
    switch (c.goes) {
    case RowGoes::Toggle:
        list->callFuncPlayerList();
        break;
    case RowGoes::NextPage: // scrolled to its last row, the list asks page 2, whose answer rebuilds it
        list->getTable()->setContentOffset(engine::Point(0, 0), false);
        // Ten rows are both pages of five, so page 2 has been taken in.
        ASSERT_TRUE(pumpUntil([&] { return list->getRows()->count() == 10 && !list->isRequestPending(); }));
        break;
    case RowGoes::MapClosesList:
        list->closeList();
        break;
    }
    settle();
    EXPECT_EQ(shown.get(), nullptr) << "the row has gone";
    // The answer is let go only now that the row no longer exists, so it must reach the map by a
    // way that does not lead through the row.
    battle.releaseHeld();
    if (c.accepted) {
        ASSERT_TRUE(pumpUntil([&] {
            return testsupport::isCloudTo(testsupport::incomingScene(), kBattleServiceSceneCorpsFightPlayer);
        }));
        auto* cloud = dynamic_cast<CloudScene*>(testsupport::incomingScene());
        ASSERT_NE(cloud, nullptr);
        auto* body = cloud->getData()
                         ? dynamic_cast<engine::Dictionary*>(cloud->getData()->objectForKey("body"))
                         : nullptr;
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->valueForKey("Opponent")->intValue(), user) << "the battle against that row's player";
        // The reply holds nothing but the opponent; the city is added on the map's side, as text.
        EXPECT_EQ(std::string(body->valueForKey("CityId")->getCString()), "3");
        return;
    }
    ASSERT_TRUE(pumpUntil([&] { return lastToast() == "busy"; }));
    settle();
    EXPECT_TRUE(map->isTicking()) << "the map's clock goes on";
    // The list challenges again, from a row it shows.
    if (!list->isShow()) list->callFuncPlayerList();
    // Finds the first row that has a cell. The list may stand scrolled to its end, where row 0 is
    // out of view, so a fixed index would not do.
    auto shownRow = [&]() -> playerListCell* {
        const int rows = list->getTable() ? static_cast<int>(list->getRows()->count()) : 0;
        for (int r = 0; r < rows; ++r)
            if (playerListCell* cell = rowAt(list, r)) return cell;
        return nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return shownRow() != nullptr && !list->isRequestPending(); }));
    settle();
    playerListCell* again = shownRow();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isChallengePending());
    // A fresh tap must get as far as a second request: the refused challenge may not leave the map
    // believing that one is still out.
    testsupport::tap(2, testsupport::centreOf(again->getChallengeNode()));
    EXPECT_FALSE(map->isTicking()) << "stopped for the new challenge";
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(playerListCell::kChallengeRequest) == 2; }));
    settle();
}

// A chosen set, not every combination: each way of losing the row is accepted both before and
// after the time-out, and two refusals cover the clock and the second challenge.
INSTANTIATE_TEST_SUITE_P(
    RowGoes, RowChallengeTest,
    testing::Values(
        RowCase{"the toggle closes the list", RowGoes::Toggle, false, true},
        RowCase{"the toggle closes the list after the time-out", RowGoes::Toggle, true, true},
        RowCase{"the next page rebuilds the table", RowGoes::NextPage, false, true},
        RowCase{"the next page rebuilds the table after the time-out", RowGoes::NextPage, true, true},
        RowCase{"the map closes the list", RowGoes::MapClosesList, false, true},
        RowCase{"the map closes the list after the time-out", RowGoes::MapClosesList, true, true},
        RowCase{"the toggle closes the list, refused", RowGoes::Toggle, false, false},
        RowCase{"the next page rebuilds the table, refused late", RowGoes::NextPage, true, false}),
    [](const testing::TestParamInfo<RowCase>& info) {
        // Test names may hold only letters, digits and underscores, so spaces and commas are
        // dropped: "the map closes the list" becomes themapclosesthelist.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// A second challenge while a row's is out is turned away (another row's, a fortress's): the clock stays
// still, the first stays pending and the second row takes presses; the first's refusal then gives the
// clock back.
TEST_F(LegionWarMapTest, ASecondChallengeTurnedAwayLeavesTheClockStillWhileTheFirstIsOut) {
    // The map is entered anew for each case, so the second one starts with a running clock and no
    // challenge out.
    for (const bool byFortress : {false, true}) {
        SCOPED_TRACE(byFortress ? "a fortress" : "another row");
        LegionFightingFortress* map = enter(1);
        playerListPanel* list = map->getPlayerList();
        ASSERT_NE(list, nullptr);
        battle.accept(playerListPanel::kPageRequest, page(1, 2, 1, 1));
        battle.setScript(playerListCell::kChallengeRequest, challengeAnswer(false));
        list->callFuncPlayerList();
        ASSERT_TRUE(pumpUntil([&] { return rowAt(list, 1) != nullptr && !list->isRequestPending(); }));
        settle();
        // The peer's count runs on through the loop, hence the comparison with the number before
        // this case.
        const std::size_t before = battle.countOf(playerListCell::kChallengeRequest);
        battle.holdReplies(true);
        playerListCell* first = rowAt(list, 0);
        testsupport::tap(1, testsupport::centreOf(first->getChallengeNode()));
        ASSERT_TRUE(
            pumpUntil([&] { return battle.countOf(playerListCell::kChallengeRequest) == before + 1; }));
        EXPECT_FALSE(map->isTicking());
        playerListCell* second = rowAt(list, 1);
        if (byFortress)
            map->callFuncFighting(3);
        else
            testsupport::tap(2, testsupport::centreOf(second->getChallengeNode()));
        settle();
        EXPECT_EQ(battle.countOf(playerListCell::kChallengeRequest), before + 1) << "turned away";
        // Turning the second challenge away must not start the clock, as an ordinary refusal
        // would, because the first has yet to be answered.
        EXPECT_FALSE(map->isTicking()) << "the first is still out";
        EXPECT_TRUE(first->isChallengePending());
        EXPECT_FALSE(second->isChallengePending());
        battle.holdReplies(false);
        battle.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return !first->isChallengePending(); }));
        EXPECT_TRUE(map->isTicking()) << "the first's refusal gives the clock back";
        battle.clearScript(playerListCell::kChallengeRequest);
        m_pMap->removeFromParentAndCleanup(true);
        m_pMap = nullptr;
    }
}

// --- the rewards -----------------------------------------------------------------------------------

TEST(LegRewardFlatTest, RewardsFillSlotsOneToEightAndPadWithZeros) {
    const struct {
        int rewards;
        int filled;
    } cases[] = {{0, 0}, {3, 3}, {8, 8}, {10, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        std::string text = "{";
        // Each reward's values follow from its number, so a mix-up of slots shows: reward 3 has id
        // 103 and amount 30.
        for (int k = 1; k <= c.rewards; ++k)
            text += (k > 1 ? "," : "") + std::string("\"") + std::to_string(k) +
                    "\":{\"RewardType\":3,\"GoodsId\":" + std::to_string(100 + k) +
                    ",\"GoodsNum\":" + std::to_string(k * 10) + "}";
        text += "}";
        engine::RefPtr<engine::Dictionary> rewards(json(text));
        engine::Dictionary* flat = LegRewardPanel::flatRewards(rewards.get());
        for (int n = 1; n <= 8; ++n) {
            const std::string id = flat->valueForKey("GoodsId" + std::to_string(n))->getCString();
            const std::string count = flat->valueForKey("GoodsNum" + std::to_string(n))->getCString();
            if (n <= c.filled) {
                EXPECT_EQ(id, std::to_string(100 + n)) << n;
                EXPECT_EQ(count, std::to_string(n * 10)) << n;
            } else {
                // Unused slots hold "0" and are not missing, so a reader can ask for any key from
                // 1 to 8 without checking first.
                EXPECT_EQ(id, "0") << n;
                EXPECT_EQ(std::string(flat->valueForKey("RewardType" + std::to_string(n))->getCString()), "0")
                    << n;
            }
        }
    }
}

TEST_F(LegionWarMapTest, TheRewardsPanelShowsTheHolderEscapedTheWelfareAndLeavesOnce) {
    testsupport::EventCounter left;
    GameEventListener::shareGameEventListener()->addEventListener(
        &left, callfuncO_selector(testsupport::EventCounter::onEvent), "CHANGE_SCENE_EX", nullptr);
    // The names carry markup characters and the welfare is given for two cities, so that the panel
    // has something to escape and a city to choose by.
    engine::RefPtr<engine::Dictionary> data(json(
        R"({"CityId":2,"Welfare":{"2":[],"1":[1]},"Rewards":{"1":{"RewardType":3,"GoodsId":1,"GoodsNum":5}},)"
        R"("HoldInfo":{"ClubLogoId":2,"ClubName":"<b>Wei</b>","NickName":"Cao&","ClubLevel":4}})"));
    ASSERT_TRUE(panels()->open(ViewIds::kLegReward, {.obj = data.get()}));
    auto* panel = dynamic_cast<LegRewardPanel*>(panels()->getPanelById(ViewIds::kLegReward));
    ASSERT_NE(panel, nullptr);
    // The heading's key ends in the CityId, here 2.
    EXPECT_EQ(text(panel->getRewardHeading()), panelText("LegionFightingReward2"));
    // City 2's own list is empty; the entry for city 1 must not be shown in its place.
    EXPECT_EQ(text(panel->getWelfareLabel()), "") << "an empty welfare list";
    EXPECT_EQ(panel->getLegionMarkup().find("<b>Wei"), std::string::npos);
    EXPECT_NE(panel->getLegionMarkup().find(LanguageManager::escapeMarkup("<b>Wei</b>")), std::string::npos);
    EXPECT_NE(panel->getLeaderMarkup().find(LanguageManager::escapeMarkup("Cao&")), std::string::npos);
    ASSERT_NE(panel->getTable(), nullptr);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 2);
    panel->callFuncBackCity();
    // Closing the frame is also a way of leaving, so the panel has to remember that the button has
    // already sent the event.
    panels()->close(ViewIds::kLegReward);
    EXPECT_EQ(left.count, 1) << "back, then the frame closed: one leaving";
    GameEventListener::shareGameEventListener()->removeEventListener(&left, "CHANGE_SCENE_EX");
}

} // namespace

// The revival's reply is what takes its fee: while it is out the screen takes no touch; with the reply
// the screen is free and the fee is gone.
TEST_F(LegionWarMapTest, ARevivalHoldsTheScreenUntilItsReplyTakesTheFee) {
    // Declared before the map is entered, so it is in effect for the whole test and goes last.
    testsupport::HeldScreen screen;
    LegionFightingFortress* map = enter(1);
    ASSERT_TRUE(battle.push(212, R"({"CdTime":3,"ReliveFee":100})"));
    ASSERT_TRUE(pumpUntil([&] { return map->getReviveTip() != nullptr; }));
    LegionFightingTip* tip = map->getReviveTip();
    const int gold = tip->getFee() + 50;
    player()->setGold(gold);
    battle.accept(LegionFightingTip::kReviveRequest, R"({"ReliveFee":30})");
    battle.holdReplies(true);
    tip->callFuncBtn(engine::Integer::create(LegionFightingTip::kRevive));
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(LegionFightingTip::kReviveRequest) == 1; }));
    // One second passes with the reply still held, short of the three-second count, so the tip has
    // not run out when the screen is checked.
    stepSeconds(1, 0.5f);
    EXPECT_TRUE(testsupport::screenHeld());
    battle.holdReplies(false);
    EXPECT_EQ(battle.releaseHeld(), 1u);
    // With the tip gone the dead state is over; the screen must be free by the same moment, with
    // no further frames run.
    ASSERT_TRUE(pumpUntil([&] { return map->getReviveTip() == nullptr; }));
    EXPECT_FALSE(testsupport::screenHeld());
    EXPECT_EQ(player()->getGold(), gold - 30);
}
