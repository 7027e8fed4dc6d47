// The defence reports over the loopback peers: 92009 (accepted, refused without a word or a spinner,
// after the panel closed), the rows highest id first with the first selected, four in view; the
// strike-back button by kind and "Revenge"; the rewards and losses of the selected report (drawn over
// their places; slots, order, counts, badges); the strike-back road (protection, cost, action points,
// the battle login and 93001); the make-foe road (the friend question, 19019, the reports asked again,
// the foe told of even when they are refused).
#include "arena/BattleReportPanel.h"

#include "arena/BattleReportCell.h"
#include "arena/BattleReportControl.h"
#include "arena/BattleReportList.h"
#include "arena/BattleReportLoss.h"
#include "arena/BattleReportLossCell.h"
#include "arena/BattleReportReward.h"
#include "arena/BattleReportRewardCell.h"
#include "arena/SelectionMoved.h"
#include "arena/model/BattleReportModel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "support/PanelNetTest.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

namespace {

// Numbers travel as quoted text, as in the server's replies above. The extra text goes in just
// before the closing brace, so it must begin with its own comma. The attacker is the same for each
// report made here: fighter 70 of server 3, named Lu.
std::string report(int id, int kind, int revenge, const std::string& extra = "") {
    return R"({"BattleReportId":")" + std::to_string(id) + R"(","BattleType":")" + std::to_string(kind) +
           R"(","Revenge":")" + std::to_string(revenge) +
           R"(","FighterId":"70","FighterServerId":"3","FighterName":"Lu","FighterLevel":"21","FighterIconId":"2",)"
           R"("CreateTime":"12:00","DefenseResult":"1")" +
           extra + "}";
}

// An empty vector gives a valid reply with an empty array, which is how the tests ask for a panel
// without reports.
std::string list(const std::vector<std::string>& reports) {
    std::string r;
    for (const auto& x : reports)
        r += (r.empty() ? "" : ",") + x;
    return R"({"BattleReport":[)" + r + "]}";
}

// Drives a real panel against two scripted peers: game answers the report list and the make-foe
// request, battle answers the login and the strike-back. A test scripts an answer, calls the
// panel's handler directly instead of touching a button, then pumps until the request has been
// counted and is no longer pending.
class BattleReportPanelTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // Confirmations are looked up as children of the global top layer, so one has to exist
        // before a question can be seen. An existing layer is kept; a new one is owned by the
        // running scene, and top is just a plain pointer to it.
        if (!global()->getTopLayer()) {
            top = engine::Layer::create();
            engine::Director::sharedDirector()->getRunningScene()->addChild(top);
            global()->setTopLayer(top);
        }
        // The adopted reference keeps the panel alive beside the one its parent holds. A test that
        // wants the panel gone has to give up both.
        page = engine::RefPtr<BattleReportPanel>::adopt(new BattleReportPanel());
        page->initView();
        popup->addChild(page.get());
    }
    void TearDown() override {
        battle.refuse(0);
        // The page is null here after the test that closes the panel itself.
        if (page) page->removeFromParentAndCleanup(true);
        page = nullptr;
        PanelNetTest::TearDown();
    }
    // Sets the answer, asks for the list and returns once the panel has taken it. The count is
    // compared with its earlier value because a test may refresh several times. A failed ASSERT
    // leaves just this helper and not the calling test, so the caller's own checks still run.
    void refresh(const std::string& body) {
        game.accept(BattleReportPanel::kReportRequest, body);
        const std::size_t asked = game.countOf(BattleReportPanel::kReportRequest);
        page->callBattleReportFromService();
        ASSERT_TRUE(pumpUntil([&] {
            return game.countOf(BattleReportPanel::kReportRequest) == asked + 1 && !page->isRequestPending();
        }));
    }
    static bool toastShown(const std::string& text) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    // The message of the confirmation shown, "" without one.
    static std::string tipText() {
        engine::Layer* layer = global()->getTopLayer();
        auto* tip = layer ? dynamic_cast<Tip*>(layer->getChildByTag(Tip::kTag)) : nullptr;
        return tip && tip->getMessageLabel() ? tip->getMessageLabel()->getString() : "";
    }
    // Looked up by tag at each call, and null when no question is open. Callers fetch it again
    // after a question was answered, since a handler may have put another in its place.
    static Tip* shownTip() {
        engine::Layer* layer = global()->getTopLayer();
        return layer ? dynamic_cast<Tip*>(layer->getChildByTag(Tip::kTag)) : nullptr;
    }
    engine::RefPtr<BattleReportPanel> page;
    engine::Layer* top = nullptr;
};

TEST_F(BattleReportPanelTest, TheReportsHighestIdFirstAndTheFirstSelected) {
    ASSERT_TRUE(page->isViewBuilt());
    EXPECT_FALSE(page->getStrikeBackButton()->getEnabled()) << "off on a fresh panel";
    // Sorted, these become row 0: report 9 (kind 3, no revenge), row 1: report 7 (kind 7, revenge)
    // and row 2: report 5 (kind 1, revenge). The three rows give the strike-back button its cases:
    // off for want of the flag, off because of the kind despite the flag, and on.
    refresh(list({report(5, 1, 1), report(9, 3, 0), report(7, 7, 1)}));
    ASSERT_EQ(page->getShownReports()->count(), 3u);
    ASSERT_NE(page->getList(), nullptr);
    EXPECT_FALSE(page->getList()->getIsScroll());
    const int ids[] = {9, 7, 5};
    for (int row = 0; row < 3; ++row) {
        BattleReportCell* cell = page->cellAtRow(row);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->getBattleReportID(), ids[row]) << row;
        EXPECT_EQ(cell->isSelected(), row == 0) << row;
    }
    ASSERT_NE(page->getSelected(), nullptr);
    EXPECT_EQ(page->getSelected()->getBrBattleReportId(), 9);
    EXPECT_EQ(page->getSelectedAttacker(), 70);
    // Kind 3 without "Revenge": off.
    EXPECT_FALSE(page->getStrikeBackButton()->getEnabled());
    // The titles: kind 3's text after the attacker; kind 7 leaves the title.
    EXPECT_EQ(std::string(page->cellAtRow(0)->getTitle()->getString()),
              "Lu" + panelText("reportBattleType3"));
    EXPECT_EQ(std::string(page->cellAtRow(1)->getTitle()->getString()), "");
    EXPECT_EQ(std::string(page->cellAtRow(0)->getLevel()->getString()), "21");
    // Each report made by report() carries "DefenseResult" 1, and that value shows the failure
    // picture.
    const std::string failed = page->cellAtRow(0)->getResultPicture();
    EXPECT_NE(failed.find("battlereportfailurelogo.png"), std::string::npos);
    // Kind 7: the button stays off; kind 1 with "Revenge": on.
    page->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(page->getSelected()->getBrBattleReportId(), 7);
    EXPECT_FALSE(page->getStrikeBackButton()->getEnabled());
    EXPECT_TRUE(page->cellAtRow(1)->isSelected());
    EXPECT_FALSE(page->cellAtRow(0)->isSelected());
    page->TableListCellWithSelected(nullptr, 2);
    EXPECT_TRUE(page->getStrikeBackButton()->getEnabled());
    // Five reports scroll; the table made anew holds only its own cells.
    refresh(list({report(1, 1, 1), report(2, 1, 1), report(3, 1, 1), report(4, 1, 1), report(5, 1, 1)}));
    EXPECT_TRUE(page->getList()->getIsScroll());
    EXPECT_EQ(page->getSelected()->getBrBattleReportId(), 5);
    // A refresh replaces the table instead of refilling it. Counting the children with the list's
    // tag shows that the previous table was taken out and does not lie under the new one.
    int lists = 0;
    for (engine::Object* child : *page->getChildren())
        if (static_cast<engine::Node*>(child)->getTag() == BattleReportPanel::kListTag) ++lists;
    EXPECT_EQ(lists, 1);
}

TEST_F(BattleReportPanelTest, ARefusedListKeepsWhatIsShownAndAnEmptyListSelectsNothing) {
    refresh(list({report(5, 1, 1)}));
    game.refuse(BattleReportPanel::kReportRequest, R"({"-92009001":"busy"})");
    const std::size_t asked = game.countOf(BattleReportPanel::kReportRequest);
    // The answer is held back so that the spinner can be looked at while the request is still out;
    // after the answer it would be too late to tell. The reply is then released for the checks on
    // what a refusal leaves behind.
    game.holdReplies(true);
    page->callBattleReportFromService();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BattleReportPanel::kReportRequest) == asked + 1; }));
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading()) << "the refresh shows no spinner";
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    settle();
    EXPECT_TRUE(runningToasts().empty()) << "a refused refresh says nothing";
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_EQ(page->getShownReports()->count(), 1u);
    EXPECT_EQ(page->getSelected()->getBrBattleReportId(), 5);
    refresh(list({}));
    EXPECT_EQ(page->getSelected(), nullptr);
    EXPECT_EQ(page->getList()->getRowNumber(), 0);
    EXPECT_EQ(page->getRewardList()->getList()->getRowNumber(), 4) << "four blank slots";
    // Without a report the strike-back asks nothing past the protection question.
    page->clickOkButton();
    EXPECT_EQ(tipText(), "");
}

// The box a list last drew and clipped, in world points.
engine::Rect drawnBox(ZZ_TableView* table) {
    if (!table || !table->getChildren()) return engine::Rect();
    for (engine::Object* child : *table->getChildren())
        if (auto* grid = dynamic_cast<engine::ScrollView*>(child)) return grid->getLastScissorRect();
    return engine::Rect();
}

TEST_F(BattleReportPanelTest, TheRewardAndLossListsAreDrawnOverTheirPlaces) {
    refresh(list({report(5, 1, 1, R"(,"FighterReward":[{"GoodsId":"1","GoodsNum":"2","RewardType":"3"}])")}));
    // One frame is drawn so that both lists have a clip box to read.
    stepFrames(1, 0);
    BattleReportList* lists[] = {page->getRewardList(), page->getLossList()};
    for (BattleReportList* shown : lists) {
        ASSERT_NE(shown, nullptr);
        engine::Node* place = shown->getPlaceholder();
        ASSERT_NE(place, nullptr);
        ASSERT_NE(place->getParent(), nullptr);
        // Four slots fill the place exactly.
        const engine::Rect area(place->getParent()->convertToWorldSpace(place->getPosition()),
                                place->getContentSize());
        // Guards the comparison below: a place without a size could otherwise equal the empty box
        // returned when nothing was drawn.
        ASSERT_GT(area.size.width, 0.0f);
        EXPECT_EQ(drawnBox(shown->getList()), area);
    }
    EXPECT_NE(page->getRewardList()->getPlaceholder()->getPosition(),
              page->getLossList()->getPlaceholder()->getPosition())
        << "two places, two boxes";
}

TEST_F(BattleReportPanelTest, RewardCounts) {
    const struct {
        int count;
        // Shortening begins above 100000, not at it. Beyond that the count is divided by 10000 and
        // cut down: 100001 gives 10 and 250000 gives 25, each followed by the unit text. The sign
        // is dropped, so -500 reads x500.
        std::string text;
    } cases[] = {{100000, "x100000"},
                 {100001, "x10" + panelText("MillionContent")},
                 {250000, "x25" + panelText("MillionContent")},
                 {-500, "x500"},
                 {0, "x0"}};
    for (const auto& c : cases)
        EXPECT_EQ(BattleReportRewardCell::countText(c.count), c.text) << c.count;
}

TEST_F(BattleReportPanelTest, TheSelectedReportsRewardsAndLosses) {
    // Report 5 has three rewards and three kinds of lost soldiers, one short of the four slots in
    // view, so each list ends in a blank slot. Report 4 has six losses and no rewards, which tries
    // the opposite cases: a list that scrolls and one that is blank throughout.
    refresh(list(
        {report(
             5, 1, 1,
             R"(,"FighterReward":[{"GoodsId":"1","GoodsNum":"-500","RewardType":"3"},)"
             R"({"GoodsId":"3","GoodsNum":"7","RewardType":"3"},{"GoodsId":"1","GoodsNum":"2","RewardType":"3"}],)"
             R"("FighterSoldierLost":{"12":"40","3":"5","101":"9"},"FighterSoldierTech":{"3":"3"})"),
         report(4, 1, 1, R"(,"FighterSoldierLost":{"1":"1","2":"1","3":"1","4":"1","5":"1","6":"1"})")}));
    BattleReportReward* rewards = page->getRewardList();
    ASSERT_NE(rewards->getList(), nullptr);
    EXPECT_EQ(rewards->getList()->getRowNumber(), 4) << "three rewards, four slots";
    EXPECT_FALSE(rewards->getList()->getIsScroll());
    auto rewardAt = [&](int i) {
        engine::TableViewCell* cell = rewards->getList()->cellAtIndex(static_cast<unsigned>(i));
        // The table hands out an outer cell, and the cell with the reward is its child with tag 0.
        // Null means that the row has no cell at the moment, hence the ASSERT before the first use
        // of a row.
        return cell ? dynamic_cast<BattleReportRewardCell*>(cell->getChildByTag(0)) : nullptr;
    };
    ASSERT_NE(rewardAt(0), nullptr);
    EXPECT_EQ(std::string(rewardAt(0)->getCountLabel()->getString()), "x500");
    // Rewards fill slots 0 to 2, so slot 3 is padding: it has a cell of its own, with the
    // placeholder picture and an empty count.
    ASSERT_NE(rewardAt(3), nullptr);
    EXPECT_EQ(std::string(rewardAt(3)->getCountLabel()->getString()), "");
    engine::SpriteFrame* placeholder =
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("equip_Placeholder.png");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(rewardAt(3)->getIcon()->isFrameDisplayed(placeholder));
    BattleReportLoss* losses = page->getLossList();
    // The keys arrive as the texts 12, 3 and 101 and are ordered as numbers. Ordered as text they
    // would come out as 101, 12, 3.
    EXPECT_EQ(losses->getTypes(), (std::vector<int>{3, 12, 101}));
    EXPECT_EQ(losses->getList()->getRowNumber(), 4);
    auto lossAt = [&](int i) {
        engine::TableViewCell* cell = losses->getList()->cellAtIndex(static_cast<unsigned>(i));
        return cell ? dynamic_cast<BattleReportLossCell*>(cell->getChildByTag(0)) : nullptr;
    };
    ASSERT_NE(lossAt(0), nullptr);
    EXPECT_EQ(std::string(lossAt(0)->getCountLabel()->getString()), "x5");
    engine::SpriteFrame* badge6 =
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("Level3_6.png");
    ASSERT_NE(badge6, nullptr);
    EXPECT_TRUE(lossAt(0)->getTech()->isFrameDisplayed(badge6)) << "level 3";
    engine::SpriteFrame* badge0 =
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("Level3_0.png");
    ASSERT_NE(badge0, nullptr);
    EXPECT_TRUE(lossAt(1)->getTech()->isFrameDisplayed(badge0)) << "no level: 0";
    EXPECT_EQ(std::string(lossAt(2)->getCountLabel()->getString()), "x9");
    EXPECT_EQ(std::string(lossAt(3)->getCountLabel()->getString()), "");
    EXPECT_FALSE(lossAt(3)->getTech()->isVisible());
    // The second report's six losses: six slots, scrolling.
    page->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(losses->getList()->getRowNumber(), 6);
    EXPECT_TRUE(losses->getList()->getIsScroll());
    EXPECT_EQ(rewards->getList()->getRowNumber(), 4) << "no rewards: four blank slots";
}

TEST_F(BattleReportPanelTest, TheStrikeBackRoad) {
    engine::Dictionary* cost = engine::Dictionary::create();
    cost->setObject(engine::String::create("5"), "NeedPoint");
    // The price is read from the shared configuration under the fight type as text. It is global
    // state, so the test takes the entry out again at its end.
    global()->getPvxCfg()->setObject(cost, std::to_string(BattleReportPanel::kStrikeBackFightType));
    refresh(list({report(5, 1, 1)}));
    PlayerInfo* player = ::player();
    // Protection left: the question comes first, then the cost.
    player->setProtectEndTime(Singleton<TimerManager>::instance()->getServerTime() + 60);
    page->helpClick();
    EXPECT_EQ(tipText(), panelText("gongChengTip"));
    ASSERT_NE(shownTip(), nullptr);
    shownTip()->sureHandler();
    // Agreeing to the first question opens the second, so the frames stepped here let the cost
    // question take its place before its text is read.
    settle(2);
    EXPECT_EQ(tipText(), panelText("BBfangkangTip", {"5"}));
    Tip::closTip();
    settle(2);
    // No protection: straight to the cost.
    player->setProtectEndTime(0);
    page->helpClick();
    EXPECT_EQ(tipText(), panelText("BBfangkangTip", {"5"}));
    Tip::closTip();
    settle(2);
    // One point short: the toast, no login.
    player->setProtectEndTime(0);
    // The cost is 5, so 4 points fall short and 5 are just enough. beginPVC is called directly,
    // which passes over both questions and leaves the points as the thing being tried.
    player->setActionPoint(4);
    const std::size_t logins = battle.countOf(10008);
    page->beginPVC();
    settle();
    EXPECT_TRUE(toastShown(panelText("xingdonglibugouTip0")));
    EXPECT_EQ(battle.countOf(10008), logins);
    // Exactly the cost: the login, then 93001 naming the attacker and the report; refused, no battle.
    battle.refuse(BattleReportPanel::kStrikeBackRequest);
    player->setActionPoint(5);
    page->beginPVC();
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(BattleReportPanel::kStrikeBackRequest) == 1; }));
    EXPECT_EQ(battle.countOf(10008), logins + 1);
    const auto sent = battle.messagesOfType(BattleReportPanel::kStrikeBackRequest).back();
    EXPECT_EQ(sent.paraNumber("targetUserId"), 70);
    EXPECT_EQ(sent.paraNumber("targetServerId"), 3);
    EXPECT_EQ(sent.paraNumber("fromType"), 2);
    EXPECT_EQ(sent.paraNumber("BattleReportId"), 5);
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    EXPECT_NE(player->getCurrScene(), kSceneBattle) << "refused: no battle";
    global()->getPvxCfg()->removeObjectForKey(std::to_string(BattleReportPanel::kStrikeBackFightType));
}

TEST_F(BattleReportPanelTest, AReplyAfterThePanelWentReachesNobody) {
    game.accept(BattleReportPanel::kReportRequest, list({report(5, 1, 1)}));
    game.holdReplies(true);
    page->callBattleReportFromService();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BattleReportPanel::kReportRequest) == 1; }));
    // Removing the panel drops its parent's reference and clearing the pointer drops the test's
    // own, so the panel is gone while its request is still unanswered.
    page->removeFromParentAndCleanup(true);
    page = nullptr;
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    // The released reply was not read into the shared control either, so a closed panel leaves no
    // reports behind in it.
    EXPECT_EQ(Singleton<BattleReportControl>::instance()->getBattleReportModelList()->count(), 0u);
}

TEST_F(BattleReportPanelTest, MakingAFoeSendsTheAttackerAndAsksTheReportsAgain) {
    ASSERT_NE(page->getFoeButton(), nullptr);
    EXPECT_FALSE(page->getFoeButton()->getEnabled()) << "off without a selected report";
    refresh(list({report(5, 1, 1)}));
    EXPECT_TRUE(page->getFoeButton()->getEnabled());
    game.accept(BattleReportPanel::kMakeFoeRequest, "{}");
    // The list the server sends back after the foe is made: one report more.
    game.accept(BattleReportPanel::kReportRequest, list({report(5, 1, 1), report(8, 2, 0)}));
    // Despite its name this starts the make-foe road: it asks a question when the selected report
    // is marked as a friend's, and otherwise sends the request at once.
    page->isFriend();
    EXPECT_EQ(shownTip(), nullptr) << "no question for an attacker who is no friend";
    // The first list request was the refresh, and the second follows the accepted foe. Waiting for
    // both the count and the end of the request means that the rebuilt list is already in place
    // for the checks.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BattleReportPanel::kReportRequest) == 2 && !page->isRequestPending(); }));
    ASSERT_EQ(game.countOf(BattleReportPanel::kMakeFoeRequest), 1u);
    const auto sent = game.messagesOfType(BattleReportPanel::kMakeFoeRequest)[0];
    EXPECT_EQ(sent.paraText("UserId"), "70");
    const cJSON* id = sent.para("UserId");
    ASSERT_NE(id, nullptr);
    EXPECT_TRUE(cJSON_IsString(id)) << "the id as decimal text";
    EXPECT_TRUE(toastShown(panelText("becomeEnemiesTip", {"Lu"})));
    EXPECT_EQ(page->getShownReports()->count(), 2u) << "the list rebuilt from the second 92009";
    ASSERT_NE(page->getSelected(), nullptr);
    // A rebuilt list selects its first row again, so the selection goes from report 5 to the
    // newcomer 8 with the higher id.
    EXPECT_EQ(page->getSelected()->getBrBattleReportId(), 8);
}

TEST_F(BattleReportPanelTest, AFriendIsAskedAboutFirst) {
    refresh(list({report(5, 1, 1, R"(,"IsFriend":"1")")}));
    game.accept(BattleReportPanel::kMakeFoeRequest, "{}");
    page->isFriend();
    ASSERT_NE(shownTip(), nullptr);
    EXPECT_EQ(tipText(), panelText("isFriend", {"Lu"}));
    shownTip()->cancelHandler();
    settle();
    EXPECT_EQ(game.countOf(BattleReportPanel::kMakeFoeRequest), 0u) << "cancelled: nothing sent";
    page->isFriend();
    ASSERT_NE(shownTip(), nullptr);
    shownTip()->sureHandler();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BattleReportPanel::kReportRequest) == 2 && !page->isRequestPending(); }));
    EXPECT_EQ(game.countOf(BattleReportPanel::kMakeFoeRequest), 1u);
}

TEST_F(BattleReportPanelTest, AFoeMadeIsToldEvenWhenTheListAskedAgainIsRefused) {
    refresh(list({report(5, 1, 1), report(9, 3, 0)}));
    game.accept(BattleReportPanel::kMakeFoeRequest, "{}");
    // The refusal has to be set after the refresh, which needs its own list accepted. From here on
    // the foe request succeeds and the list asked for after it fails, so the two outcomes can be
    // told apart.
    game.refuse(BattleReportPanel::kReportRequest, R"({"-92009001":"busy"})");
    page->isFriend();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BattleReportPanel::kReportRequest) == 2 && !page->isRequestPending(); }));
    settle();
    EXPECT_TRUE(toastShown(panelText("becomeEnemiesTip", {"Lu"})));
    EXPECT_EQ(page->getShownReports()->count(), 2u) << "the list kept";
    ASSERT_NE(page->getSelected(), nullptr);
    EXPECT_EQ(page->getSelected()->getBrBattleReportId(), 9);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_TRUE(page->getFoeButton()->getEnabled());
}

TEST_F(BattleReportPanelTest, ARefusedFoeAsksNothingMoreAndKeepsTheList) {
    refresh(list({report(5, 1, 1), report(9, 3, 0)}));
    game.refuse(BattleReportPanel::kMakeFoeRequest, R"({"-19019001":"no"})");
    page->isFriend();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(BattleReportPanel::kMakeFoeRequest) == 1 && !page->isRequestPending(); }));
    // Gives a wrongly sent second list request time to arrive; checked at once, the count could
    // still be 1 by being early.
    settle();
    EXPECT_EQ(game.countOf(BattleReportPanel::kReportRequest), 1u) << "no second 92009 after a refusal";
    EXPECT_FALSE(toastShown(panelText("becomeEnemiesTip", {"Lu"})));
    EXPECT_EQ(page->getShownReports()->count(), 2u);
    EXPECT_TRUE(page->getFoeButton()->getEnabled()) << "the button works again";
}

} // namespace

namespace {

// A report of kind 1 that may be struck back at, by attacker fighter (named name).
std::string reportBy(int id, int fighter, const std::string& name) {
    return R"({"BattleReportId":")" + std::to_string(id) +
           R"(","BattleType":"1","Revenge":"1","FighterId":")" + std::to_string(fighter) +
           R"(","FighterServerId":"3","FighterName":")" + name +
           R"(","FighterLevel":"21","FighterIconId":"2","CreateTime":"12:00","DefenseResult":"1"})";
}

} // namespace

// The strike-back's login answered after another report was chosen: 93001 names the report the login
// was for; a refused login strikes nothing and the player can strike again.
TEST_F(BattleReportPanelTest, AStrikeBackGoesToTheReportItsLoginWasFor) {
    engine::Dictionary* cost = engine::Dictionary::create();
    cost->setObject(engine::String::create("5"), "NeedPoint");
    global()->getPvxCfg()->setObject(cost, std::to_string(BattleReportPanel::kStrikeBackFightType));
    // Each strike-back is refused so that no battle opens and the same panel can go through all
    // the cases.
    battle.refuse(BattleReportPanel::kStrikeBackRequest);
    player()->setProtectEndTime(0);
    player()->setActionPoint(50);
    for (const SelectionMoved& c : kSelectionMoved) {
        SCOPED_TRACE(c.name);
        refresh(list({reportBy(9, 70, "Lu"), reportBy(5, 71, "Cao")}));
        answerBattleLogins(battle, c.flag);
        const std::size_t logins = battle.countOf(10008);
        const std::size_t strikes = battle.countOf(BattleReportPanel::kStrikeBackRequest);
        // The login stays unanswered while the selection moves from report 9 (fighter 70) to
        // report 5 (fighter 71). A panel that read its selection only when the login came back
        // would strike at the wrong one.
        battle.holdReplies(true);
        page->beginPVC();
        ASSERT_TRUE(pumpUntil([&] { return battle.countOf(10008) == logins + 1; }));
        page->TableListCellWithSelected(nullptr, 1);
        ASSERT_EQ(page->getSelected()->getBrBattleReportId(), 5);
        answerAfterTheMove(
            battle, c, [&](double s) { stepSeconds(s, 0.5f); }, [&] { return page->isRequestPending(); });
        if (c.flag == 1) {
            ASSERT_TRUE(pumpUntil(
                [&] { return battle.countOf(BattleReportPanel::kStrikeBackRequest) == strikes + 1; }));
            const auto sent = battle.messagesOfType(BattleReportPanel::kStrikeBackRequest).back();
            EXPECT_EQ(sent.paraNumber("BattleReportId"), 9);
            EXPECT_EQ(sent.paraNumber("targetUserId"), 70);
        }
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        settle();
        // Counted again after settling, so a strike sent twice or after a refused login would
        // show. An accepted login adds one here and the strike-back below makes it two; a refused
        // login adds none and the one below is the first.
        EXPECT_EQ(battle.countOf(BattleReportPanel::kStrikeBackRequest), strikes + (c.flag == 1 ? 1 : 0));
        EXPECT_EQ(page->getSelected()->getBrBattleReportId(), 5) << "the row chosen since stays chosen";
        EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
        // The player goes on: a strike-back at the report chosen since.
        answerBattleLogins(battle, 1);
        page->beginPVC();
        ASSERT_TRUE(pumpUntil([&] {
            return battle.countOf(BattleReportPanel::kStrikeBackRequest) == strikes + (c.flag == 1 ? 2 : 1);
        }));
        EXPECT_EQ(
            battle.messagesOfType(BattleReportPanel::kStrikeBackRequest).back().paraNumber("BattleReportId"),
            5);
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        settle();
    }
    global()->getPvxCfg()->removeObjectForKey(std::to_string(BattleReportPanel::kStrikeBackFightType));
}

// A foe made while another row is chosen, and another foe asked for meanwhile (turned away while the
// first is out, sent after its time-out): the player is told of each foe by its own name.
TEST_F(BattleReportPanelTest, AFoeMadeIsToldByTheNameItsRequestCarried) {
    for (const SelectionMoved& c : kSelectionMoved) {
        SCOPED_TRACE(c.name);
        refresh(list({reportBy(9, 70, "Lu"), reportBy(5, 71, "Cao")}));
        if (c.flag == 1)
            game.accept(BattleReportPanel::kMakeFoeRequest, "{}");
        else
            game.refuse(BattleReportPanel::kMakeFoeRequest, R"({"-19019001":"no"})");
        const std::size_t asked = game.countOf(BattleReportPanel::kMakeFoeRequest);
        game.holdReplies(true);
        page->isFriend();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(BattleReportPanel::kMakeFoeRequest) == asked + 1; }));
        if (c.late) {
            // Past the time-out the panel counts the request as over, although its answer is still
            // held and arrives later. That is what lets the second foe request below be sent.
            stepSeconds(BaseView::requestTimeout() + 1);
            ASSERT_FALSE(page->isRequestPending());
        }
        page->TableListCellWithSelected(nullptr, 1);
        page->isFriend();
        // With the first request still out the second is turned away, so the count stays at asked
        // + 1; after the time-out it is sent and the count reaches asked + 2.
        const std::size_t second = c.late ? 1 : 0;
        ASSERT_TRUE(pumpUntil(
            [&] { return game.countOf(BattleReportPanel::kMakeFoeRequest) == asked + 1 + second; }));
        settle();
        game.holdReplies(false);
        game.releaseHeld();
        // An accepted foe is followed by a list request, so there can be a gap with nothing
        // pending between the two. The first wait covers the foe request, settling lets the
        // follow-up go out, and the second wait covers that.
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        settle();
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        // Earlier cases left their messages in the record, at places 0 to asked - 1, so place
        // asked is the first request of this case.
        EXPECT_EQ(game.messagesOfType(BattleReportPanel::kMakeFoeRequest).at(asked).paraText("UserId"), "70");
        EXPECT_EQ(toastShown(panelText("becomeEnemiesTip", {"Lu"})), c.flag == 1);
        EXPECT_EQ(toastShown(panelText("becomeEnemiesTip", {"Cao"})), c.flag == 1 && c.late)
            << "the second foe is told only when its own request went";
        if (c.flag != 1) {
            EXPECT_EQ(page->getShownReports()->count(), 2u) << "refused: the list kept";
            EXPECT_EQ(page->getSelected()->getBrBattleReportId(), 5);
            EXPECT_TRUE(page->getFoeButton()->getEnabled()) << "the player can ask again";
        }
        // The toasts of this case go before the next.
        stepSeconds(3, 0.5f);
    }
}

// The foe made is told once, as its 19019 is accepted: already while the list asked after it is out,
// and not again at that list's answer, its refusal, or an answer after its time-out.
TEST_F(BattleReportPanelTest, AFoeMadeIsToldOnceAsItIsAccepted) {
    const std::string told = panelText("becomeEnemiesTip", {"Lu"});
    // Counts matching toasts instead of looking for one, since being told twice is the failure
    // this test is after.
    auto toasts = [&] {
        int n = 0;
        for (CustomTip* tip : runningToasts())
            n += tip->getText() == told ? 1 : 0;
        return n;
    };
    const struct {
        const char* name;
        bool refused;
        bool late;
    } cases[] = {{"the list answered", false, false},
                 {"the list refused", true, false},
                 {"the list answered after its time-out", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        refresh(list({report(5, 1, 1)}));
        game.accept(BattleReportPanel::kMakeFoeRequest, "{}");
        // The list asked after the foe is answered when the test says so.
        game.setSilent(BattleReportPanel::kReportRequest);
        const std::size_t asked = game.countOf(BattleReportPanel::kReportRequest);
        page->isFriend();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(BattleReportPanel::kReportRequest) == asked + 1; }));
        settle();
        EXPECT_EQ(toasts(), 1) << "told as the foe is made";
        if (c.late) {
            // Long enough for the request to time out and the first toast to go, so a toast seen
            // after the late answer could only be a second one.
            stepSeconds(BaseView::requestTimeout() + 1, 0.5f);
            ASSERT_FALSE(page->isRequestPending());
            ASSERT_EQ(toasts(), 0) << "the first toast has gone";
        }
        const auto sent = game.messagesOfType(BattleReportPanel::kReportRequest).back();
        ASSERT_TRUE(game.sendJson(c.refused ? WirePeer::replyJson(sent, 0, "{}", R"({"-92009001":"busy"})")
                                            : WirePeer::replyJson(sent, 1, list({report(8, 2, 0)}))));
        settle();
        EXPECT_EQ(toasts(), c.late ? 0 : 1) << "never told again";
        EXPECT_EQ(page->getShownReports()->count(), 1u);
        // Both lists hold one report, so the count alone cannot tell them apart; the id does. A
        // refusal keeps report 5, while an answer brings report 8, even one that comes after the
        // time-out.
        EXPECT_EQ(page->getSelected()->getBrBattleReportId(), c.refused ? 5 : 8);
        // Takes the silence off again before the next case.
        game.clearScript(BattleReportPanel::kReportRequest);
        stepSeconds(3, 0.5f); // the toasts of this case go before the next
    }
}
