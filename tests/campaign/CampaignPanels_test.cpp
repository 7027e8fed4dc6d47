// The campaign's panels over the loopback peers: the world map's markers and chests, the chapter's
// icons and arrows, the start panel's drops, cost and the battle that does not start, the chest claim,
// the sweep's rounds and the elite reset.
#include "GameHooks.h"
#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarRewardModel.h"
#include "campaign/BattleRewardPanel.h"
#include "campaign/BattleStartSaoDang.h"
#include "campaign/CampaignTest.h"
#include "campaign/CampaignViewIds.h"
#include "campaign/PassReward.h"
#include "campaign/PassRewardCell.h"
#include "campaign/RewardListItem.h"
#include "campaign/WorldMapView.h"
#include "campaign/ZhanYiView.h"
#include "core/BattleServiceSceneType.h"
#include "core/CityPort.h"
#include "core/base/GameEventListener.h"
#include "core/model/EquipListModel.h"
#include "core/views/CustomTip.h"
#include "engine/ControlButton.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "support/Touches.h"
#include "ui/BaseView.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XListView.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xSlider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

// The helpers here only prepare or read state; the checks stay in the tests. Chapters go in
// through load() before a panel is created, since the panels are built from the shared service,
// player and BattleGlobal rather than from data handed to them. War ids follow one pattern:
// chapter times 100 plus the place, with 10000 added for an elite battle, so 10201 is the first
// elite battle of chapter 2.
class CampaignPanelsTest : public CampaignTest {
protected:
    // Copies the texts out, so the result stays usable after the toasts have faded. A test looks
    // for its text among all running toasts, because an earlier step may have left another one on
    // screen.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (CustomTip* tip : runningToasts())
            out.push_back(tip->getText());
        return out;
    }
    // Expected texts are read from the same language table the panels use, so a check holds
    // whatever the wording of the loaded language is.
    static std::string lang(const char* key) { return texts()->getLanguageByKey(key, nullptr, nullptr); }
    // Builds the argument object that the map and chapter views are opened with. Kind 1 is the
    // normal campaign and 2 the elite one; the map is 1 throughout.
    static engine::Dictionary* params(int chapter, int kind = 1) {
        return json("{\"mapId\":1,\"storyId\":" + std::to_string(chapter) +
                    ",\"campaignModel\":" + std::to_string(kind) + "}");
    }
    // Five open battles with the same stars each: chapter 1 gives 101 to 105. With 3 stars each
    // that makes 15, the total at which the chapter's chest can be claimed; one star less is not
    // enough.
    static std::vector<std::string> fullChapter(int chapter, int starsEach) {
        std::vector<std::string> out;
        for (int i = 1; i <= 5; ++i)
            out.push_back(war(chapter * 100 + i, starsEach, 1));
        return out;
    }
    // A sweep of war 101 (cost 6) on the pop-up layer with these action points and rounds, started, its
    // start left unanswered by the peer until the test says; null when it did not go.
    BattleStartSaoDang* silentSweep(int points, int rounds, int warId = 101) {
        // A null result stands for failure because gtest's fatal assertions work only in functions
        // returning void. Each caller therefore asserts on the returned pointer before using it.
        if (!load({{1, {war(warId, 3, 1, 6)}}})) return nullptr;
        player()->setActionPoint(points);
        // The peer must be silenced before the start goes out. Otherwise it would play the rounds
        // and answer by itself, and the test could not send one round at a time.
        game.setSilent(BattleStartSaoDang::kStartType);
        BattleStartSaoDang* sweep = BattleStartSaoDang::create();
        popup->addChild(sweep, 0, BattleStartSaoDang::kTag);
        sweep->setData(service()->getWarSimpleModel(1, warId));
        // The slider reports its value as the width of a size, so a width of 3 chooses three
        // rounds. Calling the end of the drag directly spares the test the touch positions.
        sweep->finishDrag(engine::SizeValue::create(engine::Size(static_cast<float>(rounds), 10)), nullptr);
        // The count is taken before the start, and the wait is for one more than that. This keeps
        // the helper usable several times in one test, where earlier starts have already been
        // counted.
        const std::size_t asked = game.countOf(BattleStartSaoDang::kStartType);
        sweep->startSaoDang();
        return pumpUntil([&] { return game.countOf(BattleStartSaoDang::kStartType) == asked + 1; }) ? sweep
                                                                                                    : nullptr;
    }
    // A missing marker, holder or button all give null, so a test can expect the absence of a
    // button without first checking the levels above it.
    static engine::Node* button(engine::Node* marker, int holderTag, int tag) {
        engine::Node* holder = marker ? marker->getChildByTag(holderTag) : nullptr;
        return holder ? holder->getChildByTag(tag) : nullptr;
    }
};

// An open chapter needs only one open battle, stars or not: chapter 2 has none and still gets its
// marker. The chest follows the stars alone, which is why chapter 3 with 5 x 3 = 15 stars but no
// open battle shows one without the other.
TEST_F(CampaignPanelsTest, TheMapShowsOnlyOpenChaptersAndChestsOfEveryClaimableOne) {
    // Chapter 3 is closed but has 15 stars: its chest shows though its marker does not.
    ASSERT_TRUE(
        load({{1, {war(101, 1, 1)}},
              {2, {war(201, 0, 1)}},
              {3, {war(301, 3, 0), war(302, 3, 0), war(303, 3, 0), war(304, 3, 0), war(305, 3, 0)}}}));
    // The view is not added to any parent here, so the RefPtr is what keeps it alive through the
    // test.
    engine::RefPtr<WorldMapView> map(WorldMapView::create(params(1), 1));
    ASSERT_NE(map, nullptr);
    map->getData(nullptr);
    EXPECT_EQ(map->getLastOpenChapter(), 2);
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(map->getMarker(c)->isVisible(), c <= 2) << c;
    EXPECT_NE(button(map->getMarker(1), 4, 1), nullptr);
    EXPECT_NE(button(map->getMarker(2), 4, 2), nullptr);
    // A closed chapter has no button under its holder at all, so there is nothing to press, rather
    // than a button that is merely disabled.
    EXPECT_EQ(button(map->getMarker(3), 4, 3), nullptr);
    EXPECT_STREQ(map->getPointsLabel()->getString(), "37/120");
    EXPECT_TRUE(map->getMarker(3)->getChildByTag(5)->isVisible());
    EXPECT_FALSE(map->getMarker(1)->getChildByTag(5)->isVisible());
    // The claim is written straight into the shared record under the chapter's number as text. The
    // map does not watch that record; it looks again when the event arrives, so the dispatch has
    // to come after the write.
    Singleton<BattleGlobal>::instance()->getStoryPassDic()->setObject(engine::String::create("1"), "3");
    GameEventListener::shareGameEventListener()->dispatcherEvent("REFRECH_LIGNQUBAOXIANG", nullptr);
    EXPECT_FALSE(map->getMarker(3)->getChildByTag(5)->isVisible());
}

// Chapter 2 is open in the data, so its press being ignored can only come from the guide's state
// and not from the chapter being closed.
TEST_F(CampaignPanelsTest, DuringTheGuidedStepOnlyChapterOneOpensAndItIsNoted) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1)}}, {2, {war(201, 0, 1)}}}));
    const std::string prefix = texts()->getServerIdAndUserId();
    // The guide's state is kept per user, under keys with the server and user prefix. The step
    // tested here is the one where the third flag is set and the fourth is still 0, so both are
    // written before the map opens.
    engine::UserDefault::sharedUserDefault()->setIntegerForKey((prefix + "hand3").c_str(), 1);
    engine::UserDefault::sharedUserDefault()->setIntegerForKey((prefix + "hand4").c_str(), 0);
    PopUpViewManager* panels = ::panels();
    ASSERT_TRUE(panels->open(ViewIds::kWorldMap, PanelArgs{}));
    auto* map = dynamic_cast<WorldMapView*>(panels->getPanelById(ViewIds::kWorldMap));
    ASSERT_NE(map, nullptr);
    // The handler is called with the real button of chapter 2, since the view finds out from the
    // sender which chapter was chosen. The chapter panel must stay closed.
    map->selectZhanYi(button(map->getMarker(2), 4, 2));
    EXPECT_EQ(panels->getPanelById(ViewIds::kZhanYi), nullptr);
    map->selectZhanYi(button(map->getMarker(1), 4, 1));
    // Unlike the two flags above, this note is stored under a bare key without the user prefix.
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getIntegerForKey("worldmap"), 100);
    // Choosing a chapter replaces the map instead of covering it. The chapter remembers the map as
    // its return view, which is how the player gets back.
    EXPECT_EQ(panels->getPanelById(ViewIds::kWorldMap), nullptr);
    auto* chapter = dynamic_cast<ZhanYiView*>(panels->getPanelById(ViewIds::kZhanYi));
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->getStoryId(), 1);
    EXPECT_EQ(chapter->getReturnViewId(), ViewIds::kWorldMap);
}

// The label below node that shows text.
engine::LabelTTF* titleOf(engine::Node* node, const std::string& text) {
    // The node itself is tested before its children, then the search goes depth first and stops at
    // the first match. A null node gives null, as the cast fails and no children are read. Nodes
    // of other types are passed through, so the label may lie at any depth.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node); label && text == label->getString())
        return label;
    if (engine::Array* children = node ? node->getChildren() : nullptr)
        for (engine::Object* child : *children)
            if (engine::LabelTTF* found = titleOf(static_cast<engine::Node*>(child), text)) return found;
    return nullptr;
}

// Counts the tool bar's returns that closing a frame asks for.
class ToolBarPort : public CityPort::Default {
public:
    void showSelectedBuildToolBar() override { ++shows; }
    int shows = 0;
};

TEST_F(CampaignPanelsTest, AChapterOpensInFrameStyleFourWithItsTitleColourAndLeavesTheToolBarHidden) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1)}}}));
    ToolBarPort port;
    installCityPort(&port);
    // The game's own port back when the test ends, however it ends.
    struct GameHooksBack {
        // The port is a local object and the hooks keep a pointer to it. Locals are destroyed in
        // reverse order, so this guard, declared after the port, reinstalls the game's hooks while
        // the port still exists. Declared before it, the pointer would outlive the port for a
        // moment.
        ~GameHooksBack() { installGameHooks(); }
    } back;
    // The scene decides how the frame is dressed, so the same opening is checked from both. Style
    // 4 and the hidden tool bar must hold in each; the title's colour is checked only in the city.
    for (bool inCity : {true, false}) {
        SCOPED_TRACE(inCity ? "in the city" : "after a battle");
        player()->setCurrScene(inCity ? kSceneCity : kSceneBattle);
        ASSERT_TRUE(panels()->open(ViewIds::kZhanYi, PanelArgs{.obj = params(1)}));
        StyleCommon* frame = panels()->getViewById(ViewIds::kZhanYi);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getStyleType(), 4);
        EXPECT_FALSE(frame->getShowToolBar());
        // Colour 1026's own fill on the title bar; a frame with a return target takes the caller's colour.
        if (inCity) {
            engine::LabelTTF* title = titleOf(frame, lang("StoryName1_1"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->getFontFillColor(), engine::Color3B(255, 246, 102));
        }
        // Counted after the opening, so that only calls made by closing the frame can change the
        // result.
        const int before = port.shows;
        frame->closePanel(nullptr);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kZhanYi), nullptr);
        EXPECT_EQ(port.shows, before);
        // Clears whatever views are left, so the second pass opens its chapter on an empty
        // manager.
        panels()->removeAllView();
    }
}

TEST_F(CampaignPanelsTest, TheChapterLightsItsOpenBattlesAndArrows) {
    ASSERT_TRUE(
        load({{3, {war(301, 2, 1), war(302, 0, 1), war(303, 0, 0), war(304, 0, 0), war(305, 0, 0)}}}));
    engine::RefPtr<ZhanYiView> view(ZhanYiView::create(params(3)));
    ASSERT_NE(view, nullptr);
    // Battle 2 has no stars yet but is open, so it counts as the last open one. Everything below
    // splits at that point: 1 and 2 are lit, 3 to 5 are grey and show their tag 6 node.
    EXPECT_EQ(view->getLastOpenBattle(), 2);
    for (int i = 1; i <= 5; ++i) {
        engine::Node* iconParent = view->getBattleNode(i)->getChildByTag(0);
        EXPECT_EQ(iconParent->getChildByTag(ZhanYiView::kGreyIconTag) != nullptr, i >= 3) << i;
        EXPECT_EQ(view->getBattleNode(i)->getChildByTag(6)->isVisible(), i >= 3) << i;
    }
    // The first number in the name is the picture's kind, not the arrow's place: arrow 3 of this
    // chapter uses picture 4. The number after the underscore is the state. With battle 2 the last
    // open one, arrow 1 ends in 1 and arrows 2 to 4 end in 2.
    EXPECT_EQ(view->getArrowFrame(1), "arrow1_1.png");
    EXPECT_EQ(view->getArrowFrame(2), "arrow2_2.png");
    EXPECT_EQ(view->getArrowFrame(3), "arrow4_2.png");
    EXPECT_EQ(view->getArrowFrame(4), "arrow5_2.png");
    EXPECT_TRUE(view->getBattleNode(1)->getChildByTag(2)->isVisible()); // two stars
    EXPECT_FALSE(view->getBattleNode(2)->getChildByTag(2)->isVisible());
    // The table of kinds is also checked at its edge: chapter 10 has entries, while chapter 11
    // gives 0, meaning no picture, instead of reading past the end.
    EXPECT_EQ(ZhanYiView::arrowKind(10, 1), 10);
    EXPECT_EQ(ZhanYiView::arrowKind(10, 2), 1);
    EXPECT_EQ(ZhanYiView::arrowKind(11, 1), 0);
}

// The battle labels over their colour ids: the level's fill and outline, the name's and the number's
// fills with their outline, width 3, and one shadow (0, -2) at opacity 255, blur 2, open or locked.
TEST_F(CampaignPanelsTest, TheChaptersBattleLabelsTakeTheirOwnFillOutlineAndShadow) {
    // Battle 1 is open and battle 2 locked, and both are held to the same looks, so a locked
    // battle that lost its outline or shadow would be noticed.
    ASSERT_TRUE(load({{3, {war(301, 2, 1), war(302, 0, 0)}}}));
    engine::RefPtr<ZhanYiView> view(ZhanYiView::create(params(3)));
    ASSERT_NE(view, nullptr);
    // Child tags of a battle node with the colours expected there: 10 is the level, 4 the name and
    // 5 the number.
    const struct {
        int tag;
        engine::Color3B fill, outline;
    } looks[] = {{10, {112, 255, 112}, {0, 28, 13}},
                 {4, {59, 239, 255}, {0, 34, 48}},
                 {5, {154, 240, 255}, {0, 34, 48}}};
    for (int battle : {1, 2}) {
        for (const auto& look : looks) {
            SCOPED_TRACE(std::to_string(battle) + "/" + std::to_string(look.tag));
            auto* label =
                dynamic_cast<engine::LabelTTF*>(view->getBattleNode(battle)->getChildByTag(look.tag));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getFontFillColor(), look.fill);
            EXPECT_TRUE(label->isStrokeEnabled());
            EXPECT_EQ(label->getStrokeColor(), look.outline);
            EXPECT_FLOAT_EQ(label->getStrokeSize(), 3);
            EXPECT_TRUE(label->isShadowEnabled());
            EXPECT_EQ(label->getShadowOffset(), engine::Size(0, -2));
            EXPECT_FLOAT_EQ(label->getShadowOpacity(), 255);
            EXPECT_FLOAT_EQ(label->getShadowBlur(), 2);
        }
    }
}

// An elite chapter's battle names keep their size 18 until a sweep or a reset sets them at 15.
TEST_F(CampaignPanelsTest, AnEliteChaptersNamesStayAtEighteenUntilASweep) {
    // The normal battle 201 is loaded beside the elite ones, and the reset data is keyed by the
    // chapter's number. Kind 2 in the view's parameters is what makes it show 10201 and 10202.
    ASSERT_TRUE(load({{2, {war(201, 3, 1), war(10201, 1, 1), war(10202, 0, 0)}}},
                     ",\"resetInfo\":{\"2\":1},\"resetFee\":50"));
    engine::RefPtr<ZhanYiView> view(ZhanYiView::create(params(2, 2)));
    ASSERT_NE(view, nullptr);
    auto nameOf = [&](int battle) {
        return dynamic_cast<engine::LabelTTF*>(view->getBattleNode(battle)->getChildByTag(4));
    };
    ASSERT_NE(nameOf(1), nullptr);
    // Sizes are compared after the style's own conversion, because the label holds the converted
    // size and not the plain 18.
    EXPECT_FLOAT_EQ(nameOf(1)->getFontSize(), static_cast<float>(style()->getFontSizeOf(18)));
    EXPECT_EQ(std::string(view->getPointsLabel()->getString()),
              std::to_string(service()->getRestPoint()) + "/" + std::to_string(service()->getTotalPoint()));
    // A sweep announces its progress with this event. Sending it by hand runs the chapter's
    // refresh without a sweep, and the refresh restyles every battle's name, the locked second one
    // included.
    GameEventListener::shareGameEventListener()->dispatcherEvent("SAODANG_UPDATE_REMAIN", nullptr);
    for (int battle : {1, 2})
        EXPECT_FLOAT_EQ(nameOf(battle)->getFontSize(), static_cast<float>(style()->getFontSizeOf(15)))
            << battle;
}

TEST_F(CampaignPanelsTest, AClaimedChestIsGoneAndAClaimRemovesItAtOnce) {
    ASSERT_TRUE(load({{1, fullChapter(1, 3)}}));
    engine::RefPtr<ZhanYiView> view(ZhanYiView::create(params(1)));
    ASSERT_NE(view->getChest(), nullptr);
    // Starting from no gold makes the reward readable as the whole balance: 20 after one claim, 40
    // if it were credited twice.
    player()->setGold(0);
    view->showPassReward();
    auto* reward = dynamic_cast<PassReward*>(popup->getChildByTag(PassReward::kTag));
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(reward->getClaimButton(), nullptr);
    EXPECT_FALSE(reward->getTipLabel()->isVisible());
    // With the reply held back the claim stays in flight for as long as the test needs, which
    // makes the disabled button and the second press observable. Without it the reply could arrive
    // before they are checked.
    game.holdReplies(true);
    reward->clickGetHandler();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(PassReward::kClaimType) == 1; }));
    EXPECT_FALSE(reward->getClaimButton()->getEnabled());
    reward->clickGetHandler(); // nothing while in flight
    game.holdReplies(false);
    // Holding is switched off first, then the waiting reply is let go. The panel removes itself
    // once that reply is handled, so its disappearance is what the test waits for, and the panel's
    // pointer is not used afterwards.
    game.releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return popup->getChildByTag(PassReward::kTag) == nullptr; }));
    // Still one request: the second press, made while the first was unanswered, sent nothing.
    EXPECT_EQ(game.countOf(PassReward::kClaimType), 1u);
    EXPECT_EQ(game.messagesOfType(PassReward::kClaimType)[0].paraNumber("StoryId"), 1);
    EXPECT_EQ(player()->getGold(), 20); // the chapter's gold, once
    EXPECT_EQ(Singleton<BattleGlobal>::instance()->canGetStoryPassReward(1), BattleGlobal::kPassClaimed);
    // The chapter that was already open drops its chest on the claim, without being rebuilt. The
    // view created next finds no chest either, because the claim is kept in the shared record.
    EXPECT_EQ(view->getChest(), nullptr);
    EXPECT_NE(std::find(toasts().begin(), toasts().end(), lang("ReceiveSuccess")), toasts().end());
    engine::RefPtr<ZhanYiView> again(ZhanYiView::create(params(1)));
    EXPECT_EQ(again->getChest(), nullptr);
}

TEST_F(CampaignPanelsTest, FourteenStarsShowTheTipAndAFullBagItsText) {
    // The last battle has two stars, so the chapter stands at 4 x 3 + 2 = 14, one short of the
    // chest.
    ASSERT_TRUE(
        load({{1, {war(101, 3, 1), war(102, 3, 1), war(103, 3, 1), war(104, 3, 1), war(105, 2, 1)}}}));
    engine::RefPtr<PassReward> tip(PassReward::create());
    tip->setData(1);
    EXPECT_EQ(tip->getClaimButton(), nullptr);
    EXPECT_TRUE(tip->getTipLabel()->isVisible());
    EXPECT_EQ(tip->getRewardList()->getRowNumber(), 3);
    EXPECT_FALSE(tip->getRewardList()->getIsScroll());
    // Raising the fifth battle to three stars brings the total to 15 in the shared model. The
    // first panel was built at 14, so a new one is created to get a claim button.
    service()->getWarSimpleModel(1, 105)->setBattleGraded(3);
    game.campaign().setBagFull(1);
    PassReward* claim = PassReward::create();
    claim->setData(1);
    popup->addChild(claim, 0, PassReward::kTag);
    claim->clickGetHandler();
    // A full bag still closes the panel, unlike a refusal; the player learns of it from the toast.
    ASSERT_TRUE(pumpUntil([&] { return popup->getChildByTag(PassReward::kTag) == nullptr; }));
    EXPECT_NE(std::find(toasts().begin(), toasts().end(), lang("bagfull")), toasts().end());
    // From ten thousand on, the amount is given in whole ten thousands with the rest cut off:
    // 25000 gives 2 and the unit's text. Below that it is the plain number after an x, so 9999 is
    // the largest amount shown in full.
    EXPECT_EQ(PassRewardCell::countText(25000), "2" + lang("TenThousand"));
    EXPECT_EQ(PassRewardCell::countText(9999), "x9999");
}

TEST_F(CampaignPanelsTest, ARefusedClaimKeepsThePanelAndTheButton) {
    ASSERT_TRUE(load({{1, fullChapter(1, 3)}}));
    // The refusal maps an error code to its text. It is registered before the claim, as the peer
    // would otherwise accept it.
    game.refuse(PassReward::kClaimType, R"({"-91024001":"Not yet"})");
    PassReward* claim = PassReward::create();
    claim->setData(1);
    popup->addChild(claim, 0, PassReward::kTag);
    player()->setGold(0);
    claim->clickGetHandler();
    // The panel stays open here, so its closing cannot be waited for; the end of the pending
    // request is the sign that the refusal has been handled.
    ASSERT_TRUE(pumpUntil([&] { return !claim->isRequestPending(); }));
    EXPECT_EQ(popup->getChildByTag(PassReward::kTag), claim);
    EXPECT_TRUE(claim->getClaimButton()->getEnabled());
    EXPECT_EQ(player()->getGold(), 0);
    // The chapter remains claimable in the shared record too, so the player can press the same
    // button again.
    EXPECT_EQ(Singleton<BattleGlobal>::instance()->canGetStoryPassReward(1), BattleGlobal::kPassClaimable);
}

TEST_F(CampaignPanelsTest, TheStartPanelCentresFewDropsAndScrollsMany) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1, 6, 1)}}}));
    // The test edits this model's rewards directly. Each pass replaces them under the keys 1 to
    // the number of drops and builds a fresh panel from the result.
    WarModel* battle = service()->getWarSimpleModel(1, 101);
    // Three drops: narrowed by two cells and moved right by one; six: the whole frame, scrolling.
    for (int drops : {3, 6}) {
        battle->getRewards()->removeAllObjects();
        for (int k = 1; k <= drops; ++k)
            battle->getRewards()->setObject(WarRewardModel::create(1710, 2), std::to_string(k));
        engine::RefPtr<BattleRewardPanel> panel(BattleRewardPanel::create());
        panel->setDate(battle);
        const float frame = 500; // the layout's drops frame
        const float cell = frame / 5;
        // Five cells of 100 fill the frame of 500. Three drops leave two cells over, so the width
        // is 500 - 2 x 100 = 300; six drops keep the full 500 and scroll for the rest.
        EXPECT_FLOAT_EQ(panel->getDropsRect().size.width, drops <= 5 ? frame - (5 - drops) * cell : frame)
            << drops;
        EXPECT_EQ(panel->getDropsList()->getIsScroll(), drops > 5) << drops;
        // Drawn within the panel where its touches are read (the drops rectangle less the panel's place
        // in the window), not at the panel's corner.
        engine::Node* grid = nullptr;
        // The grid has no known tag, so it is found by its type among the list's children.
        for (engine::Object* child : *panel->getDropsList()->getChildren())
            if (auto* g = dynamic_cast<ZZ_TableGrid*>(child)) grid = g;
        ASSERT_NE(grid, nullptr);
        const engine::Point drawn =
            grid->convertToWorldSpace(engine::Point(0, 0)) - panel->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point read =
            panel->getDropsRect().origin - panels()->getTargetRelativeViewOffset(panel->getContentSize());
        EXPECT_FLOAT_EQ(drawn.x, read.x) << drops;
        EXPECT_FLOAT_EQ(drawn.y, read.y) << drops;
        // Two places that both sat at zero would also compare equal, so this makes sure the drops
        // really lie away from the panel's left edge.
        EXPECT_GT(read.x, 0.0f) << drops;
    }
    EXPECT_EQ(BattleRewardPanel::indexInChapter(battle), 1);
}

// The rule needs neither a panel nor a peer, so it is tested without the fixture.
TEST(CampaignRules, ABattlesPlaceInItsChapterHoldsForAnyChapterAndBattleId) {
    // The expected place is the war id less 100 times the chapter, and less 10000 for an elite
    // battle: 10302 - 10000 - 300 = 2. The product can leave the range of int, as 2147483647 x 100
    // does, so results beyond the range are held at INT_MIN or INT_MAX. A negative place is passed
    // on as it is.
    const struct {
        int story, war, kind, index;
    } cases[] = {
        {3, 302, 1, 2},
        {3, 10302, 2, 2},
        {2147483647, 2147483647, 1, INT_MIN},  // 100 chapters past int
        {-2147483647, 2147483647, 1, INT_MAX}, // and below it
        {0, -5, 1, -5},
    };
    for (const auto& c : cases) {
        engine::RefPtr<WarModel> battle(WarModel::create());
        battle->setStoryId(c.story);
        battle->setWarId(c.war);
        battle->setCampaignModel(c.kind);
        EXPECT_EQ(BattleRewardPanel::indexInChapter(battle.get()), c.index) << c.story << " " << c.war;
    }
}

TEST_F(CampaignPanelsTest, TheStartPanelsButtonsTakeTheirPlaceholdersSize) {
    engine::RefPtr<BattleRewardPanel> panel(BattleRewardPanel::create());
    ASSERT_NE(panel, nullptr);
    // The sample layout's placeholders are 140 and 150 wide (wider than their texts); the height is the
    // button style's.
    const struct {
        XButton* button;
        float width;
    } cases[] = {{panel->getFightButton(), 140}, {panel->getSweepButton(), 150}};
    for (const auto& c : cases) {
        ASSERT_NE(c.button, nullptr);
        EXPECT_FLOAT_EQ(c.button->getContentSize().width, c.width);
    }
}

TEST_F(CampaignPanelsTest, FightingTakesThePointsAndGivesThemBackWhenTheBattleDoesNotStart) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1, 6)}}}));
    WarModel* fought = service()->getWarSimpleModel(1, 101);
    // Too few points: the toast, nothing spent or sent.
    player()->setActionPoint(5);
    engine::RefPtr<BattleRewardPanel> panel(BattleRewardPanel::create());
    panel->setDate(fought);
    panel->beginPVE();
    EXPECT_EQ(player()->getActionPoint(), 5);
    EXPECT_FALSE(Singleton<BattleGlobal>::instance()->isPveUnderWay());
    // Exactly the cost: allowed, down to 0 at once; a refused 90001 gives them back and the button.
    player()->setActionPoint(6);
    // The script answers every battle set-up with a refusal. It is in place before the second
    // press, because the points are taken at the press and only the answer decides whether they
    // come back.
    battle.setScript(90001, [](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, 2, "{}", R"({"-90001001":"No"})")};
    });
    panel->beginPVE();
    EXPECT_EQ(player()->getActionPoint(), 0);
    EXPECT_FALSE(panel->getFightButton()->getEnabled());
    // The battle counts as under way from the press until it has failed, so this flag dropping
    // tells that the refusal was handled. The points and the button are checked only after it.
    ASSERT_TRUE(pumpUntil([&] { return !Singleton<BattleGlobal>::instance()->isPveUnderWay(); }));
    EXPECT_EQ(battle.countOf(90001), 1u);
    EXPECT_EQ(battle.messagesOfType(90001)[0].paraNumber("WarId"), 101);
    EXPECT_EQ(player()->getActionPoint(), 6);
    EXPECT_TRUE(panel->getFightButton()->getEnabled());
    // No answer at all: the time-out gives them back too.
    BaseView::setRequestTimeout(2);
    // Silence takes the place of the refusing script, so the second set-up arrives at the peer but
    // gets no answer.
    battle.setSilent(90001);
    panel->beginPVE();
    EXPECT_EQ(player()->getActionPoint(), 0);
    // The set-up's time-out counts from its send, once the login has been answered.
    ASSERT_TRUE(pumpUntil([&] { return battle.countOf(90001) == 2; }));
    stepSeconds(3, 0.5f);
    EXPECT_FALSE(Singleton<BattleGlobal>::instance()->isPveUnderWay());
    EXPECT_EQ(player()->getActionPoint(), 6);
    EXPECT_TRUE(panel->getFightButton()->getEnabled());
    BaseView::setRequestTimeout(0);
}

TEST_F(CampaignPanelsTest, AFightWhileAnotherBattleIsOnItsWayChangesNothing) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1, 6), war(102, 1, 1, 4)}}}));
    // A battle on its way passes through two waits, the login and then the set-up. A second fight
    // has to be turned away in both, so each pass stops the first battle in one of them.
    for (const bool duringSetUp : {false, true}) {
        SCOPED_TRACE(duringSetUp ? "during the set-up" : "during the login");
        player()->setActionPoint(20);
        // The peer keeps counting across the passes, so each one compares with the count at its
        // own beginning.
        const std::size_t before = battle.countOf(BattleGlobal::kPveRequest);
        battle.setScript(BattleGlobal::kPveRequest, [](const WirePeer::Message& m) {
            return std::vector<std::string>{WirePeer::replyJson(m, 2, "{}", R"({"-90001001":"No"})")};
        });
        engine::RefPtr<BattleRewardPanel> first(BattleRewardPanel::create());
        first->setDate(service()->getWarSimpleModel(1, 101));
        engine::RefPtr<BattleRewardPanel> second(BattleRewardPanel::create());
        second->setDate(service()->getWarSimpleModel(1, 102));
        // Replies are held before the first press, which stops that battle at its login.
        battle.holdReplies(true);
        first->beginPVE();
        ASSERT_TRUE(Singleton<BattleGlobal>::instance()->isPveUnderWay());
        if (duringSetUp) { // the login answered, the set-up out
            // The login's reply may not be waiting yet, so the release is repeated until something
            // was let go. Holding stays on, so the answer to the set-up that follows is caught as
            // well.
            ASSERT_TRUE(pumpUntil([&] { return battle.releaseHeld() > 0; }));
            ASSERT_TRUE(pumpUntil([&] { return battle.countOf(BattleGlobal::kPveRequest) == before + 1; }));
        }
        second->beginPVE();
        // 20 - 6 = 14. Had the second battle's 4 been taken too, 10 would be left, and the refusal
        // of the first could not give back the right amount.
        EXPECT_EQ(player()->getActionPoint(), 14) << "only the first battle's cost";
        EXPECT_EQ(service()->getCurWarID(), 101);
        EXPECT_TRUE(second->getFightButton()->getEnabled());
        battle.holdReplies(false);
        battle.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return !Singleton<BattleGlobal>::instance()->isPveUnderWay(); }));
        // Gives a second set-up sent by mistake the time to arrive before the messages are
        // counted.
        settle();
        const auto sent = battle.messagesOfType(BattleGlobal::kPveRequest);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().paraNumber("WarId"), 101);
        EXPECT_EQ(player()->getActionPoint(), 20) << "the refusal gives back all that was taken";
    }
}

TEST_F(CampaignPanelsTest, TheSweepShowsEachRoundRecordsEquipmentOnceAndEndsWithTheReply) {
    EXPECT_EQ(BattleStartSaoDang::roundsFor(7, 3), 2);
    // Too few points for one round give 0. A cost of 0 would mean a division by zero, so it gives
    // the cap instead.
    EXPECT_EQ(BattleStartSaoDang::roundsFor(2, 3), 0);
    EXPECT_EQ(BattleStartSaoDang::roundsFor(5, 0), BattleStartSaoDang::kRoundCap);
    ASSERT_TRUE(load({{1, {war(101, 3, 1, 6)}}}));
    player()->setActionPoint(20);
    BattleStartSaoDang* sweep = BattleStartSaoDang::create();
    popup->addChild(sweep, 0, BattleStartSaoDang::kTag);
    sweep->setData(service()->getWarSimpleModel(1, 101));
    // A fresh panel starts at one round, though 20 points at a cost of 6 would allow three.
    EXPECT_EQ(sweep->getRounds(), 1);
    sweep->finishDrag(engine::SizeValue::create(engine::Size(3, 3)), nullptr);
    EXPECT_STREQ(sweep->getCostValue()->getString(), "18");
    int remains = 0;
    // The listener calls a member of an engine object through a selector, so a plain lambda cannot
    // be registered. The count lives in the test and is reached through the pointer, which must be
    // set before the first event.
    struct Counter : engine::Object {
        int* n;
        void on(engine::Object*) { ++*n; }
    };
    engine::RefPtr<Counter> counter(engine::create<Counter>());
    counter->n = &remains;
    GameEventListener::shareGameEventListener()->addEventListener(
        counter.get(), callfuncO_selector(Counter::on), "SAODANG_UPDATE_REMAIN", nullptr);
    sweep->startSaoDang();
    ASSERT_TRUE(pumpUntil([&] { return sweep->isFinished(); }));
    EXPECT_EQ(game.messagesOfType(BattleStartSaoDang::kStartType)[0].paraNumber("SweepTimes"), 3);
    EXPECT_EQ(sweep->getRoundsReceived(), 3);
    EXPECT_EQ(sweep->getRows().size(), 3u);
    EXPECT_EQ(remains, 4);                      // each round and the end
    // The player had only 20 points here, so 102 cannot come from taking the cost off locally (20
    // - 18 = 2). It is the server's figure, 120 - 3 x 6, that wins.
    EXPECT_EQ(player()->getActionPoint(), 102); // the reply's "RestPoint" after three rounds from 120
    // The equipment won in the sweep is in the shared list afterwards, under its own id and with
    // its type.
    EXPECT_EQ(Singleton<EquipListModel>::instance()->getEquipTypeById(8001), 1001);
    ASSERT_NE(sweep->getLeaveButton(), nullptr);
    sweep->leaveSaoDang();
    EXPECT_EQ(popup->getChildByTag(BattleStartSaoDang::kTag), nullptr);
}

// The fighting view's battle name: the start view's name look (size 20, colour 45) with a shadow (0, -2)
// of opacity and blur 1.0, from the start and through the restyle when the fight shows.
TEST_F(CampaignPanelsTest, TheFightingViewsBattleNameHasAShadowOfOpacityAndBlurOne) {
    ASSERT_TRUE(load({{1, {war(101, 3, 1, 6)}}}));
    player()->setActionPoint(20);
    game.setSilent(BattleStartSaoDang::kStartType);
    BattleStartSaoDang* sweep = BattleStartSaoDang::create();
    popup->addChild(sweep, 0, BattleStartSaoDang::kTag);
    sweep->setData(service()->getWarSimpleModel(1, 101));
    engine::Node* root = sweep->getChildByTag(1);
    ASSERT_NE(root, nullptr);
    // The fighting view is built together with the panel but hidden, so its label can be reached
    // by tags before any sweep starts.
    engine::Node* fighting = root->getChildByTag(1) ? root->getChildByTag(1)->getChildByTag(4) : nullptr;
    ASSERT_NE(fighting, nullptr);
    auto* name = dynamic_cast<engine::LabelTTF*>(fighting->getChildByTag(3));
    ASSERT_NE(name, nullptr);
    // The same checks run twice: on the label as built, then after the start has restyled it. The
    // loop leaves in the second pass before it would start another sweep.
    for (const char* when : {"built", "fighting"}) {
        SCOPED_TRACE(when);
        EXPECT_FLOAT_EQ(name->getFontSize(), static_cast<float>(style()->getFontSizeOf(20)));
        EXPECT_EQ(name->getFontFillColor(), style()->getColorValue(45));
        EXPECT_TRUE(name->isShadowEnabled());
        EXPECT_EQ(name->getShadowOffset(), engine::Size(0, -2));
        EXPECT_FLOAT_EQ(name->getShadowOpacity(), 1.0f);
        EXPECT_FLOAT_EQ(name->getShadowBlur(), 1.0f);
        if (std::string(when) == "fighting") break;
        sweep->finishDrag(engine::SizeValue::create(engine::Size(1, 10)), nullptr);
        sweep->startSaoDang();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(BattleStartSaoDang::kStartType) == 1; }));
        ASSERT_TRUE(fighting->isVisible());
        EXPECT_EQ(std::string(name->getString()), texts()->getPveNamebyWardId(101));
    }
}

namespace {
// The body of one round's push "111" for war 101: won with rewards (basic first, then boxes) or lost.
std::string roundPush(bool won, const std::string& basic, const std::string& boxes, int rest) {
    return std::string(R"({"result":{"101":{"Result":)") + (won ? "1" : "0") + R"(,"Star":3,"bReward":[)" +
           basic + R"(],"Reward":[)" + boxes + R"(]}},"restPoint":")" + std::to_string(rest) + "\"}";
}
// These are single list entries without brackets, ready for either argument above. The amounts
// differ so that a shown text can be traced to its entry.
const char* kCopper = R"({"RewardType":3,"GoodsId":3,"GoodsNum":100})";
const char* kExperience = R"({"RewardType":7,"GoodsId":1,"GoodsNum":40})";
} // namespace

TEST_F(CampaignPanelsTest, EachRoundSlidesThroughTheAreaThenTheNextFightsAndAStopEndsWithTheList) {
    // The start is answered only when the test says: rounds come one push at a time.
    BattleStartSaoDang* sweep = silentSweep(20, 3);
    ASSERT_NE(sweep, nullptr);
    // Fighting: the animation, round 1, the stop button; the list waits out of sight.
    auto* fighting = dynamic_cast<engine::Sprite*>(sweep->getChildByTag(100));
    ASSERT_NE(fighting, nullptr);
    EXPECT_EQ(sweep->getShownRound(), 1);
    ASSERT_NE(sweep->getStopButton(), nullptr);
    EXPECT_TRUE(sweep->getStopButton()->isVisible());
    ASSERT_NE(sweep->getResultList(), nullptr);
    // The list is parked beyond the window's right edge instead of being hidden, so its position
    // is what tells whether it is on show.
    EXPECT_GT(sweep->getResultList()->getPositionX(), engine::Director::sharedDirector()->getWinSize().width);
    stepSeconds(0.5, 0.05f); // grown in, then the twelve frames loop
    EXPECT_FLOAT_EQ(fighting->getScale(), 1.0f);
    EXPECT_EQ(fighting->getOpacity(), 255);

    ASSERT_TRUE(game.push(111, roundPush(true, kCopper, "", 110)));
    ASSERT_TRUE(pumpUntil([&] { return sweep->getRoundsReceived() == 1; }));
    RewardListItem* moving = sweep->getMovingRow();
    ASSERT_NE(moving, nullptr);
    ASSERT_NE(moving->getParent(), nullptr) << "the moving row is in the area's mask";
    EXPECT_EQ(moving->getCellTexts().size(), 1u);
    EXPECT_LT(moving->getPositionY(), 0) << "below the area before it slides in";
    // The round is added to the list at once, while the list is still out of sight; the moving row
    // is only the show in front of it.
    EXPECT_EQ(sweep->getResultList()->getPageCount(), 1);
    // The steps are timed against the row's path: after 0.6 s it has arrived, after 1.1 s it is
    // still held, and after 1.6 s the hold and the slide out are over. Small frames of 0.05 s let
    // each action hand over to the next.
    stepSeconds(0.6, 0.05f);
    EXPECT_FLOAT_EQ(moving->getPositionY(), 0) << "in the area";
    stepSeconds(0.5, 0.05f);
    EXPECT_FLOAT_EQ(moving->getPositionY(), 0) << "held 0.7 s";
    EXPECT_EQ(sweep->getShownRound(), 1);
    stepSeconds(0.5, 0.05f); // then it slides out in 0.3 s and round 2 fights
    EXPECT_GT(moving->getPositionY(), 0);
    EXPECT_EQ(sweep->getShownRound(), 2);
    EXPECT_NE(sweep->getChildByTag(100), nullptr);

    // Round 2 is lost: its rows show only the failure flag. A stop while it shows ends the sweep.
    ASSERT_TRUE(game.push(111, roundPush(false, "", "", 104)));
    ASSERT_TRUE(pumpUntil([&] { return sweep->getRoundsReceived() == 2; }));
    // The same row object is filled again for each round, so the pointer taken in round 1 now
    // shows round 2, with the old reward cells cleared.
    EXPECT_NE(moving->getFailFlag(), nullptr);
    EXPECT_TRUE(moving->getCellTexts().empty());
    ASSERT_NE(sweep->getRows().back()->getFailFlag(), nullptr);
    EXPECT_FLOAT_EQ(sweep->getRows().back()->getFailFlag()->getPositionX(),
                    sweep->getRows().back()->getContentSize().width / 2);
    sweep->stopSaodang();
    ASSERT_TRUE(pumpUntil([&] { return sweep->isFinished(); }));
    EXPECT_EQ(game.countOf(BattleStartSaoDang::kStopType), 1u);
    // The sweep has ended, but the view finishes the round being shown before it changes. The
    // leave button comes only after that.
    EXPECT_EQ(sweep->getLeaveButton(), nullptr) << "the round on screen ends first";
    stepSeconds(1.5, 0.05f);
    // No round 3: the list takes the area, the leave button the stop button's place.
    ASSERT_NE(sweep->getLeaveButton(), nullptr);
    // The stop button has tag 300 and the leave button 122. Finding the one and not the other
    // shows that they were swapped and do not lie on top of each other.
    EXPECT_EQ(sweep->getChildByTag(122), sweep->getLeaveButton());
    EXPECT_EQ(sweep->getChildByTag(300), nullptr);
    EXPECT_EQ(sweep->getChildByTag(100), nullptr);
    EXPECT_EQ(sweep->getRoundsReceived(), 2);
    // Three rounds were chosen but two were played, and the list has a page only for those that
    // arrived.
    EXPECT_EQ(sweep->getResultList()->getPageCount(), 2);
    EXPECT_LT(sweep->getResultList()->getPositionX(), engine::Director::sharedDirector()->getWinSize().width);
    EXPECT_EQ(moving->getParent(), nullptr);
    sweep->leaveSaoDang();
}

TEST_F(CampaignPanelsTest, AStopRefusedStillEndsTheSweepAndSaysWhy) {
    ASSERT_TRUE(load({{1, {war(101, 3, 1, 6)}}}));
    player()->setActionPoint(20);
    game.setSilent(BattleStartSaoDang::kStartType);
    game.refuse(BattleStartSaoDang::kStopType, R"({"-91006001":"Cannot stop"})");
    engine::RefPtr<BattleStartSaoDang> sweep(BattleStartSaoDang::create());
    popup->addChild(sweep.get());
    sweep->setData(service()->getWarSimpleModel(1, 101));
    sweep->startSaoDang();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BattleStartSaoDang::kStartType) == 1; }));
    // The start is still unanswered here, so the stop alone has to end the sweep, even though the
    // peer refuses it.
    sweep->stopSaodang();
    EXPECT_FALSE(sweep->getStopButton()->getEnabled()) << "off while the stop is asked";
    ASSERT_TRUE(pumpUntil([&] { return sweep->isFinished(); }));
    EXPECT_NE(std::find(toasts().begin(), toasts().end(), "Cannot stop"), toasts().end());
    sweep->leaveSaoDang();
}

TEST_F(CampaignPanelsTest, AFinishedSweepListsARoundAPageAndPagingShowsEachRoundsNumber) {
    // One round is the edge where there is nothing to page through; two and three show that the
    // numbers follow the pages.
    for (const int rounds : {1, 2, 3}) {
        SCOPED_TRACE(rounds);
        ASSERT_TRUE(load({{1, {war(101, 3, 1, 6)}}}));
        player()->setActionPoint(60);
        BattleStartSaoDang* sweep = BattleStartSaoDang::create();
        popup->addChild(sweep, 0, BattleStartSaoDang::kTag);
        sweep->setData(service()->getWarSimpleModel(1, 101));
        sweep->finishDrag(engine::SizeValue::create(engine::Size(static_cast<float>(rounds), 10)), nullptr);
        sweep->startSaoDang();
        ASSERT_TRUE(pumpUntil([&] { return sweep->isFinished(); }));
        // The reply may come while the last round is still sliding through. The list takes over
        // only afterwards, so time has to pass before it is checked.
        stepSeconds(1.5, 0.05f);
        XListView* list = sweep->getResultList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getPageCount(), rounds);
        EXPECT_EQ(sweep->getRows().size(), static_cast<std::size_t>(rounds));
        ASSERT_NE(sweep->getLeaveButton(), nullptr);
        EXPECT_EQ(player()->getFightPower(), 900);
        // The peer's rounds bring two rewards: the list stands a quarter of the area to the right.
        for (int page = rounds - 1; page >= 0; --page) {
            list->gotoPointWhichNodeWihtOutAai(page);
            // The round number follows the list's own scrolling, which needs frames to run before
            // it can be read.
            stepFrames(2, 0.05f);
            EXPECT_EQ(sweep->getShownRound(), page + 1);
        }
        sweep->leaveSaoDang();
    }
}

TEST_F(CampaignPanelsTest, ASweepRowOfFiveRewardsLeavesOutTheExperienceAndTheMovingRowCentresAsForFour) {
    struct Case {
        std::string basic, boxes;
        std::size_t cells;
        float firstCellsOfWidth; // the moving row's first x in cell widths
        bool experience;         // the experience cell is shown
    };
    const std::string box = R"({"RewardType":3,"GoodsId":3,"GoodsNum":5})";
    const std::string copperAndExperience = std::string(kCopper) + "," + kExperience;
    // From five rewards on, the experience is left out: copper, experience and three boxes are
    // five entries and give four cells. With four entries it still shows. The row is centred by
    // starting half its cells to the left, but never for more than four cells: three start at
    // -1.5, while four and five both start at -2.
    const Case cases[] = {
        {kCopper, "", 1, -0.5f, false},
        {copperAndExperience, box, 3, -1.5f, true},
        {copperAndExperience, box + "," + box, 4, -2.0f, true},
        {copperAndExperience, box + "," + box + "," + box, 4, -2.0f, false},
        {kExperience, box + "," + box + "," + box + "," + box, 4, -2.0f, false},
        {copperAndExperience, box + "," + box + "," + box + "," + box, 5, -2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basic + " | " + c.boxes);
        engine::RefPtr<engine::Dictionary> body(json(roundPush(true, c.basic, c.boxes, 1)));
        auto* all = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("result")) : nullptr;
        auto* result = all ? dynamic_cast<engine::Dictionary*>(all->objectForKey("101")) : nullptr;
        ASSERT_NE(result, nullptr);
        engine::RefPtr<RewardListItem> row(RewardListItem::create());
        // The second argument chooses the layout. False gives the moving row, centred around 0;
        // true gives the listed row, which starts at 0 and runs to the right.
        row->setData(result, false);
        EXPECT_EQ(row->getCellTexts().size(), c.cells);
        ASSERT_FALSE(row->getCellXs().empty());
        // "BattleResultRewardItem.ccbi" is 110 wide.
        EXPECT_FLOAT_EQ(row->getCellXs()[0], c.firstCellsOfWidth * 110);
        const bool hasExperience =
            std::find_if(row->getCellTexts().begin(), row->getCellTexts().end(), [](const std::string& t) {
                // Only the experience entry has an amount of 40, so this text marks its cell; the
                // copper shows 100 and the boxes 5.
                return t.find("X40") != std::string::npos;
            }) != row->getCellTexts().end();
        EXPECT_EQ(hasExperience, c.experience);
        engine::RefPtr<RewardListItem> listed(RewardListItem::create());
        listed->setData(result, true);
        EXPECT_FLOAT_EQ(listed->getCellXs()[0], 0);
    }
}

TEST_F(CampaignPanelsTest, ARefusedSweepEnablesStartAgainAndZeroRoundsSendNothing) {
    ASSERT_TRUE(load({{1, {war(101, 3, 1, 6)}}}));
    // Two points do not pay for one round at 6, so the panel stands at zero rounds and pressing
    // start must stay without effect.
    player()->setActionPoint(2);
    engine::RefPtr<BattleStartSaoDang> none(BattleStartSaoDang::create());
    none->setData(service()->getWarSimpleModel(1, 101));
    none->startSaoDang();
    settle();
    EXPECT_EQ(game.countOf(BattleStartSaoDang::kStartType), 0u);
    player()->setActionPoint(20);
    game.refuse(BattleStartSaoDang::kStartType, R"({"-91005001":"No"})");
    engine::RefPtr<BattleStartSaoDang> sweep(BattleStartSaoDang::create());
    sweep->setData(service()->getWarSimpleModel(1, 101));
    sweep->dropOut(nullptr); // "117" before a start changes nothing
    EXPECT_EQ(sweep->getLeaveButton(), nullptr);
    sweep->startSaoDang();
    ASSERT_TRUE(pumpUntil([&] { return sweep->isFinished(); }));
    EXPECT_TRUE(sweep->getStartButton()->isVisible());
    EXPECT_TRUE(sweep->getStartButton()->getEnabled());
    // The cost is not taken at the start of a sweep, so a refusal has nothing to give back.
    EXPECT_EQ(player()->getActionPoint(), 20);
}

namespace {
// The world centre of a node's bounding box: where a finger takes it.
engine::Point worldCentre(const engine::Node* node) {
    // A bounding box is measured in the parent's space, so the parent does the conversion. A node
    // without a parent is taken to be in world space already.
    const engine::Rect box = node->boundingBox();
    const engine::Point centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}
engine::Rect worldBox(const engine::Node* node) {
    // Needs a node with a parent. Only the corner is converted and the size is kept, so the box is
    // right where the nodes above are not scaled.
    const engine::Rect box = node->boundingBox();
    const engine::Point origin = node->getParent()->convertToWorldSpace(box.origin);
    return engine::Rect(origin.x, origin.y, box.size.width, box.size.height);
}
} // namespace

TEST_F(CampaignPanelsTest, DuringASweepTheHiddenSliderTakesNoDragAndTheListWaitsForTheLastRound) {
    BattleStartSaoDang* sweep = silentSweep(60, 5);
    ASSERT_NE(sweep, nullptr);
    ASSERT_NE(sweep->getSlider(), nullptr);
    ASSERT_FALSE(sweep->getSlider()->isVisibleUpwards()) << "the start view is hidden";
    // A drag from the thumb's place far to the left, where a shown slider would set 1 round.
    const engine::Point thumb = worldCentre(sweep->getSlider()->getThrumb());
    // Real touches are sent instead of calling the slider, because the question is whether a
    // hidden slider still takes part in the touch handling. The five rounds chosen before must
    // survive the drag.
    testsupport::touchBegan(1, thumb);
    testsupport::touchMoved(1, engine::Point(thumb.x - 400, thumb.y));
    testsupport::touchEnded(1, engine::Point(thumb.x - 400, thumb.y));
    EXPECT_EQ(sweep->getRounds(), 5);
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        // Each round reports what is left after it: 54, 48, 42 and 36 for the first four, and 30
        // for the last.
        ASSERT_TRUE(game.push(111, roundPush(true, kCopper, "", 60 - 6 * round)));
        ASSERT_TRUE(pumpUntil([&] { return sweep->getRoundsReceived() == round; }));
        // Long enough for one round to slide in, be held and slide out, after which the next
        // round's number is shown.
        stepSeconds(1.6, 0.05f);
        EXPECT_EQ(sweep->getLeaveButton(), nullptr) << "the list waits for round 5";
        EXPECT_EQ(sweep->getShownRound(), round + 1);
    }
    ASSERT_TRUE(game.push(111, roundPush(true, kCopper, "", 30)));
    ASSERT_TRUE(pumpUntil([&] { return sweep->getRoundsReceived() == 5; }));
    stepSeconds(1.6, 0.05f);
    EXPECT_NE(sweep->getLeaveButton(), nullptr);
    EXPECT_EQ(sweep->getResultList()->getPageCount(), 5);
    sweep->leaveSaoDang();
}

// The server going quiet ends a started sweep as its "117" would: at the start's time-out (counted from
// its send) and when no round follows the last one within a round's time-out. A normal battle's sweep
// (its stop button shown) and an elite one's (no stop button) alike.
TEST_F(CampaignPanelsTest, ASweepTheServerLeavesUnansweredEndsWithTheLeaveButton) {
    const struct {
        const char* name;
        int warId;
        bool stopShown;
    } cases[] = {{"normal", 101, true}, {"elite", 10101, false}};
    // With five seconds the waits below can be placed on either side of the limit. The start's
    // limit runs from its send, a round's limit from the last round received.
    BaseView::setRequestTimeout(5);
    struct Restore {
        ~Restore() { BaseView::setRequestTimeout(0); }
    } restore; // also when a check ends the test early
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The elite war id 10101 goes through the same helper; the sweep hides its stop button
        // because of the battle's kind.
        BattleStartSaoDang* sweep = silentSweep(60, 3, c.warId);
        ASSERT_NE(sweep, nullptr);
        ASSERT_NE(sweep->getStopButton(), nullptr);
        EXPECT_EQ(sweep->getStopButton()->isVisible(), c.stopShown);
        // Round 1 two seconds in; round 2 fights on.
        stepSeconds(2, 0.05f);
        ASSERT_TRUE(game.push(111, roundPush(true, kCopper, "", 54)));
        ASSERT_TRUE(pumpUntil([&] { return sweep->getRoundsReceived() == 1; }));
        stepSeconds(2, 0.05f);
        EXPECT_EQ(sweep->getShownRound(), 2);
        EXPECT_NE(sweep->getChildByTag(100), nullptr);
        EXPECT_EQ(sweep->getLeaveButton(), nullptr);
        // The start's time-out, five seconds after its send: the list and the leave button.
        stepSeconds(1.5, 0.05f);
        ASSERT_NE(sweep->getLeaveButton(), nullptr);
        EXPECT_EQ(sweep->getChildByTag(122), sweep->getLeaveButton());
        EXPECT_EQ(sweep->getChildByTag(300), nullptr);
        EXPECT_EQ(sweep->getChildByTag(100), nullptr);
        EXPECT_EQ(sweep->getResultList()->getPageCount(), 1);
        EXPECT_LT(sweep->getResultList()->getPositionX(),
                  engine::Director::sharedDirector()->getWinSize().width);
        // A later round is still shown and listed, and round 3 fights again...
        ASSERT_TRUE(game.push(111, roundPush(true, kCopper, "", 48)));
        ASSERT_TRUE(pumpUntil([&] { return sweep->getRoundsReceived() == 2; }));
        // 3.5 seconds after round 2 is still within a round's limit, so the sweep is waiting
        // again. The two seconds further down make it 5.5 and end it for good.
        stepSeconds(3.5, 0.05f);
        EXPECT_EQ(sweep->getResultList()->getPageCount(), 2);
        EXPECT_EQ(sweep->getShownRound(), 3);
        EXPECT_NE(sweep->getChildByTag(100), nullptr) << "round 3 awaited";
        // ...until a round's time-out after round 2 passes without it.
        stepSeconds(2, 0.05f);
        EXPECT_EQ(sweep->getChildByTag(100), nullptr);
        ASSERT_NE(sweep->getLeaveButton(), nullptr);
        EXPECT_EQ(sweep->getRoundsReceived(), 2);
        // The last push decides the points, 48 after round 2, even though the start itself was
        // never answered.
        EXPECT_EQ(player()->getActionPoint(), 48);
        // The leave button closes the panel.
        testsupport::tap(4, worldCentre(sweep->getLeaveButton()));
        EXPECT_EQ(popup->getChildByTag(BattleStartSaoDang::kTag), nullptr);
        settle();
    }
}

// A start that cannot leave goes back to the choice, as a refused one does: nothing taken, the start
// button on, no stop or leave button, and a touch outside would close the panel.
TEST_F(CampaignPanelsTest, AStartThatCannotLeaveGoesBackToTheChoice) {
    ASSERT_TRUE(load({{1, {war(101, 3, 1, 6)}}}));
    player()->setActionPoint(20);
    BattleStartSaoDang* sweep = BattleStartSaoDang::create();
    popup->addChild(sweep, 0, BattleStartSaoDang::kTag);
    sweep->setData(service()->getWarSimpleModel(1, 101));
    // The connection is cut after the panel has been filled, so the start is the first thing that
    // fails to go out.
    ASSERT_TRUE(dropGameConnection());
    sweep->startSaoDang();
    // The failure is handled within the call itself, so no waiting is needed before these checks.
    EXPECT_FALSE(sweep->isRequestPending());
    EXPECT_TRUE(sweep->isFinished());
    EXPECT_TRUE(sweep->getStartButton()->isVisibleUpwards());
    EXPECT_TRUE(sweep->getStartButton()->getEnabled());
    EXPECT_EQ(sweep->getStopButton(), nullptr);
    EXPECT_EQ(sweep->getLeaveButton(), nullptr);
    EXPECT_EQ(sweep->getChildByTag(100), nullptr);
    EXPECT_EQ(player()->getActionPoint(), 20);
    EXPECT_EQ(sweep->getPanelTouch(), PanelTouchMode::ModalCloseOutside);
    // Stepping past the full time-out shows that no timer was left running by the failed start.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_EQ(sweep->getLeaveButton(), nullptr) << "no time-out ends a start that never left";
    EXPECT_TRUE(sweep->getStartButton()->isVisibleUpwards());
    sweep->leaveSaoDang();
}

TEST_F(CampaignPanelsTest, ARefusedStartGoesBackToTheChoiceWithOneButtonOnThePlaceholder) {
    ASSERT_TRUE(load({{1, {war(101, 3, 1, 6)}}}));
    player()->setActionPoint(20);
    game.refuse(BattleStartSaoDang::kStartType, R"({"-91005001":"No"})");
    BattleStartSaoDang* sweep = BattleStartSaoDang::create();
    popup->addChild(sweep, 0, BattleStartSaoDang::kTag);
    sweep->setData(service()->getWarSimpleModel(1, 101));
    sweep->startSaoDang();
    // Both conditions are needed before anything is checked: the sweep has ended and its request
    // is no longer open, so a new start can be accepted.
    ASSERT_TRUE(pumpUntil([&] { return sweep->isFinished() && !sweep->isRequestPending(); }));
    // Gives a running animation time to finish, in case it would still add a button afterwards.
    stepSeconds(1.5, 0.05f);
    // Every shown button, by tag or by member: no two overlap.
    std::vector<engine::Node*> shown;
    // A button can be reached through its getter, its tag or both. Hidden and detached ones are
    // skipped, and one found twice is listed once, so the size of the list is the number of
    // buttons the player sees.
    for (engine::Node* b : {static_cast<engine::Node*>(sweep->getStartButton()),
                            static_cast<engine::Node*>(sweep->getStopButton()),
                            static_cast<engine::Node*>(sweep->getLeaveButton()), sweep->getChildByTag(122),
                            sweep->getChildByTag(300)})
        if (b && b->getParent() && b->isVisibleUpwards() &&
            std::find(shown.begin(), shown.end(), b) == shown.end())
            shown.push_back(b);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], sweep->getStartButton());
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(worldBox(shown[i]).intersectsRect(worldBox(shown[j]))) << i << " " << j;
    // A tap at the placeholder runs the start, and only it: the panel stays.
    testsupport::tap(2, worldCentre(sweep->getStartButton()));
    // The second start is refused as well, since the refusal stays registered at the peer. The
    // test waits for that answer before it touches outside, because the panel closes that way only
    // when it is back in the choice.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BattleStartSaoDang::kStartType) == 2; }));
    EXPECT_EQ(popup->getChildByTag(BattleStartSaoDang::kTag), sweep);
    ASSERT_TRUE(pumpUntil([&] { return !sweep->isRequestPending(); }));
    // Back in the choice, a touch outside the panel closes it.
    const engine::Size size = sweep->getContentSize();
    // Five units right of the panel at half its height. The check that follows makes sure the
    // point still lies inside the window.
    const engine::Point outside = sweep->convertToWorldSpace(engine::Point(size.width + 5, size.height / 2));
    ASSERT_LT(outside.x, engine::Director::sharedDirector()->getWinSize().width);
    testsupport::tap(3, outside);
    EXPECT_EQ(popup->getChildByTag(BattleStartSaoDang::kTag), nullptr);
}

// A team instance's sweep, laid by the partner selection, that was refused or could not leave goes back
// to the choice; its start then sends the same partners for the same battle, frames after the opener's
// records have gone.
TEST_F(CampaignPanelsTest, APartnerSweepStartedAgainSendsItsPartnersAgain) {
    const struct {
        const char* name;
        bool refused;
    } cases[] = {{"refused", true}, {"not sent", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player()->setActionPoint(60);
        // The pass before left the peer silent for this type. Clearing that lets each case set its
        // own behaviour.
        game.clearScript(BattleStartSaoDang::kStartType);
        if (c.refused)
            game.refuse(BattleStartSaoDang::kStartType, R"({"-91005001":"No"})");
        else
            ASSERT_TRUE(dropGameConnection());
        const std::size_t before = game.countOf(BattleStartSaoDang::kStartType);
        // Laying the panel with these arguments starts the sweep at once, without a press: the
        // refused case sees its first request arrive from here. The first argument is the battle,
        // the third the two rounds expected later as SweepTimes.
        auto* sweep = panels()->lay<BattleStartSaoDang>(
            ViewIds::kBattleSweep, {.operation = kBattleServiceSceneTeamInstance,
                                    .first = 3001,
                                    .second = 24,
                                    .obj = json(R"({"WarId":3001,"FriendUserIdList":[7001,7002]})"),
                                    .third = 2});
        ASSERT_NE(sweep, nullptr);
        // Keeps the panel alive even if something takes it off the screen while the connection is
        // lost and made again.
        engine::RefPtr<BattleStartSaoDang> hold(sweep);
        if (c.refused) {
            ASSERT_TRUE(pumpUntil([&] {
                return game.countOf(BattleStartSaoDang::kStartType) == before + 1 &&
                       !sweep->isRequestPending();
            }));
        } else {
            // The start never left, so there is no request to wait for. A new login restores the
            // connection the second start needs.
            ASSERT_NE(loginGame(probe), nullptr);
        }
        settle();
        ASSERT_TRUE(sweep->isFinished());
        ASSERT_TRUE(sweep->getStartButton()->isVisibleUpwards());
        // Replaces the refusal, so that the second start stays open while its message is examined.
        game.setSilent(BattleStartSaoDang::kStartType);
        const std::size_t sent = game.countOf(BattleStartSaoDang::kStartType);
        ASSERT_TRUE(sweep->getStartButton()->getEnabled());
        // The start button's action (the lost connection's notice may cover the panel).
        sweep->startSaoDang();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(BattleStartSaoDang::kStartType) == sent + 1; }));
        // The newest message is the one to read; in the refused case the peer also holds the first
        // start.
        const auto again = game.messagesOfType(BattleStartSaoDang::kStartType).back();
        EXPECT_EQ(again.paraNumber("WarId"), 3001);
        EXPECT_EQ(again.paraNumber("SweepTimes"), 2);
        const cJSON* partners = again.para("FriendUserIdList");
        ASSERT_TRUE(cJSON_IsArray(partners));
        ASSERT_EQ(cJSON_GetArraySize(partners), 2);
        // Both partners must be sent again, in the order they were chosen.
        EXPECT_EQ(cJSON_GetArrayItem(partners, 0)->valuedouble, 7001);
        EXPECT_EQ(cJSON_GetArrayItem(partners, 1)->valuedouble, 7002);
        sweep->close();
        sweep->removeFromParentAndCleanup(true);
        settle();
    }
}

TEST_F(CampaignPanelsTest, AnEliteResetNeedsOneLeftAndTakesItOnlyOnAcceptance) {
    ASSERT_TRUE(load({{2, {war(201, 3, 1), war(10201, 1, 1), war(10202, 0, 0)}}},
                     ",\"resetInfo\":{\"2\":0},\"resetFee\":50"));
    engine::RefPtr<ZhanYiView> view(ZhanYiView::create(params(2, 2)));
    ASSERT_NE(view, nullptr);
    // With no reset left the button ends in a toast, and neither the prompt nor a request follows.
    view->toTouchResetTimes();
    settle();
    EXPECT_EQ(game.countOf(ZhanYiView::kResetType), 0u);
    EXPECT_NE(std::find(toasts().begin(), toasts().end(), lang("resetFailure")), toasts().end());
    service()->getStory(2)->setResetTimes(1);
    player()->setVipLevel(0);
    player()->setGold(100);
    view->sureResetTimes(); // the pay-gold prompt's confirmation
    // The peer counts the request before the view has handled the reply, so the count alone would
    // be too early for checking the gold and the resets.
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(ZhanYiView::kResetType) == 1 && !view->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(ZhanYiView::kResetType)[0].paraNumber("StoryId"), 2);
    EXPECT_EQ(service()->getStory(2)->getResetTimes(), 0);
    // The price is asked from the service, not written here, so the check follows the fee that was
    // loaded.
    EXPECT_EQ(player()->getGold(), 100 - service()->getResetCampaignBuyCost());
    // A count the server sent at the bottom of int stays there.
    service()->getStory(2)->setResetTimes(INT_MIN);
    view->sureResetTimes();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(ZhanYiView::kResetType) == 2 && !view->isRequestPending(); }));
    EXPECT_EQ(service()->getStory(2)->getResetTimes(), INT_MIN);
}

} // namespace
