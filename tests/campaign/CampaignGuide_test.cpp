// The world map's and the chapter's task-guide hooks and the action-point purchase both carry (91004
// over loopback: offered, short of gold, accepted, refused).
#include "campaign/CampaignTest.h"
#include "campaign/WorldMapView.h"
#include "campaign/ZhanYiView.h"
#include "core/views/CustomTip.h"
#include "engine/LabelTTF.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "ui/BaseView.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// The tests find the pointing hand by this tag, among the map's own children for the world map and
// on the guide layer for a chapter.
constexpr int kTaskHandTag = 201;

// Adds a guide layer to the campaign fixture, along with helpers that set the guided battle and
// load open chapters. The tests build real views over that state, call their tap and purchase
// methods directly, and look at where the hand is, how often the task data was updated, or what
// was sent.
class CampaignGuideTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        guide = addGuideLayer();
    }
    engine::Node* hand() const { return guide->getChildByTag(kTaskHandTag); }
    engine::Layer* guide = nullptr;
    void TearDown() override {
        // The guide's numbers are zeroed while the base fixture is still up, so that no guided
        // battle is left behind for a later test.
        tasks()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
        CampaignTest::TearDown();
    }
    static engine::Dictionary* params(int chapter, int kind = 1) {
        return json("{\"mapId\":1,\"storyId\":" + std::to_string(chapter) +
                    ",\"campaignModel\":" + std::to_string(kind) + "}");
    }
    // zhanyitag is a battle id, so 305 means battle 5 of chapter 3. The tab has to match the kind
    // of chapter shown: 1 for normal, 2 for elite.
    static void guideTo(int zhanyitag, int tab = 1) {
        TaskIndexController* task = tasks();
        task->setNumbyTag("t_flag", 1);
        task->setNumbyTag("markflag", 102);
        task->setNumbyTag("tabtag", tab);
        task->setNumbyTag("zhanyitag", zhanyitag);
    }
    // A toast holds its text and not its key, so the key is looked up first and the texts are
    // compared.
    static bool toasted(const char* key) {
        const std::string text = texts()->getLanguageByKey(key, nullptr, nullptr);
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    // Chapters 1..open with their first battle open, each closing battle won.
    static bool openChapters(int open) {
        std::vector<std::pair<int, std::vector<std::string>>> chapters;
        for (int c = 1; c <= open; ++c)
            chapters.push_back({c, {war(c * 100 + 1, 1, 1)}});
        // The first purchase costs 20 and the second 40; the purchase test's gold amounts depend
        // on these prices.
        return load(chapters, ",\"BuyTimesPrice\":{\"1\":20,\"2\":40},\"PerBuyAddPoint\":60,\"CanBuy\":1");
    }
};

TEST_F(CampaignGuideTest, TheMapPointsAtTheGuidedChapterOnlyWhenItIsOpen) {
    player()->setLevel(10);
    // The map uses only the chapter part of 305: chapter 3 has to be open, though battle 305
    // itself is not in the records.
    guideTo(305);
    ASSERT_TRUE(openChapters(2));
    engine::RefPtr<WorldMapView> two(WorldMapView::create(params(1), 1));
    ASSERT_NE(two, nullptr);
    two->getData(nullptr);
    EXPECT_EQ(two->getLastOpenChapter(), 2);
    EXPECT_EQ(two->getChildByTag(kTaskHandTag), nullptr);

    ASSERT_TRUE(openChapters(3));
    engine::RefPtr<WorldMapView> three(WorldMapView::create(params(1), 1));
    three->getData(nullptr);
    // The hand goes on the map itself.
    engine::Node* onMap = three->getChildByTag(kTaskHandTag);
    ASSERT_NE(onMap, nullptr);
    EXPECT_EQ(hand(), nullptr);
    // The marker and the hand have different parents, so both positions are turned into world
    // space before they are compared. The marker's (0, 0) is its lower left corner, hence the half
    // width and height.
    engine::Node* marker = three->getMarker(3);
    const engine::Point centre =
        marker->convertToWorldSpace(engine::Point(0, 0)) +
        engine::Point(marker->getContentSize().width / 2, marker->getContentSize().height / 2);
    const engine::Point at = three->convertToWorldSpace(onMap->getPosition());
    EXPECT_NEAR(at.x, centre.x, 0.5);
    EXPECT_NEAR(at.y, centre.y, 0.5);
    EXPECT_EQ(tasks()->getHandKind(), 2);
}

TEST_F(CampaignGuideTest, TappingAnotherChapterOrBattleClearsTheTaskGuide) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1), war(102, 1, 1)}}, {2, {war(201, 0, 1)}}}));
    TaskIndexController* task = tasks();
    guideTo(102);
    engine::RefPtr<ZhanYiView> chapter(ZhanYiView::create(params(1)));
    ASSERT_NE(chapter, nullptr);
    const int before = task->getUpdates();
    // The handler is called directly with a node from the battle's own tree. The innermost tag is
    // the battle's number: 2 is the guided battle 102, and 1 below is another one.
    chapter->showBeginPVEPanel(chapter->getBattleNode(2)->getChildByTag(7)->getChildByTag(2));
    EXPECT_EQ(task->getUpdates(), before); // the guided battle
    chapter->showBeginPVEPanel(chapter->getBattleNode(1)->getChildByTag(7)->getChildByTag(1));
    EXPECT_EQ(task->getUpdates(), before + 1);

    // The tap on battle 1 cleared the guide, so it is set again for the map.
    guideTo(102);
    engine::RefPtr<WorldMapView> map(WorldMapView::create(params(1), 1));
    map->getData(nullptr);
    // Counted after getData(), so that only the tap on chapter 2 can add to it; the guided battle
    // 102 is in chapter 1.
    const int onMap = task->getUpdates();
    map->selectZhanYi(map->getMarker(2)->getChildByTag(4)->getChildByTag(2));
    EXPECT_EQ(task->getUpdates(), onMap + 1);
}

TEST_F(CampaignGuideTest, TheChapterPointsAtTheGuidedBattleOnlyWhenItIsOpen) {
    player()->setLevel(10);
    ASSERT_TRUE(load({{3, {war(301, 1, 1), war(302, 0, 1), war(303, 0, 0)}}}));
    // The guide is set before the view is created, because a chapter places its hand while it is
    // being built, with no later call. Battle 303 is closed, so no hand appears.
    guideTo(303);
    engine::RefPtr<ZhanYiView> locked(ZhanYiView::create(params(3)));
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(hand(), nullptr);
    guideTo(302, 2); // an elite guide does not point into a normal chapter
    engine::RefPtr<ZhanYiView> otherKind(ZhanYiView::create(params(3)));
    EXPECT_EQ(hand(), nullptr);
    guideTo(302);
    engine::RefPtr<ZhanYiView> open(ZhanYiView::create(params(3)));
    // Unlike on the map, the hand goes on the guide layer, and it sits at the icon's origin, not
    // at its centre.
    ASSERT_NE(hand(), nullptr);
    engine::Node* icon = open->getBattleNode(2)->getChildByTag(0)->getChildByTag(3);
    const engine::Point iconAt = icon->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point at = guide->convertToWorldSpace(hand()->getPosition());
    EXPECT_NEAR(at.x, iconAt.x, 0.5);
    EXPECT_NEAR(at.y, iconAt.y, 0.5);
}

// Lets one test drive both views, which share no purchase methods in the base type used here: buy
// makes the offer and confirm sends the request.
struct PurchaseCase {
    const char* name;
    std::function<BaseView*(engine::Dictionary*)> make;
    std::function<void(BaseView*)> buy;
    std::function<void(BaseView*)> confirm;
    std::function<engine::LabelTTF*(BaseView*)> points;
};

// The casts are unchecked, so the functions of a row must name the same view type that its make
// function creates.
const PurchaseCase kPurchases[] = {
    {"map", [](engine::Dictionary* p) -> BaseView* { return WorldMapView::create(p, 1); },
     [](BaseView* v) { static_cast<WorldMapView*>(v)->buyPoint(); },
     [](BaseView* v) { static_cast<WorldMapView*>(v)->sureBuy(); },
     [](BaseView* v) { return static_cast<WorldMapView*>(v)->getPointsLabel(); }},
    {"chapter", [](engine::Dictionary* p) -> BaseView* { return ZhanYiView::create(p); },
     [](BaseView* v) { static_cast<ZhanYiView*>(v)->buyPoint(); },
     [](BaseView* v) { static_cast<ZhanYiView*>(v)->sureBuy(); },
     [](BaseView* v) { return static_cast<ZhanYiView*>(v)->getPointsLabel(); }},
};

TEST_F(CampaignGuideTest, ThePurchaseIsOfferedSentAndAppliedOnlyWhenAccepted) {
    for (const PurchaseCase& c : kPurchases) {
        SCOPED_TRACE(c.name);
        game.accept(91004, "{\"RestPoint\":170,\"CanBuy\":0}");
        // The second pass needs this load: the first one ends with the allowance at 0 and the
        // count at INT_MAX, while the checks below expect the first price and a count of 1.
        ASSERT_TRUE(openChapters(1));
        engine::RefPtr<BaseView> view(c.make(params(1)));
        ASSERT_NE(view, nullptr);
        // Requests are counted over both passes, so the checks compare with the count at the start
        // of this one.
        const size_t sent = game.countOf(91004);

        // Too little gold: the prompt, nothing sent.
        player()->setGold(19);
        c.confirm(view.get());
        // Gives a request sent by mistake time to arrive before the count is checked.
        settle();
        EXPECT_EQ(game.countOf(91004), sent);

        // Accepted: the points, the allowance, the gold and the count follow the reply.
        player()->setGold(100);
        c.confirm(view.get());
        // The reply comes back over loopback, so its effects can be read only once the request is
        // no longer pending.
        ASSERT_TRUE(pumpUntil([&] { return !view->isRequestPending(); }));
        EXPECT_EQ(game.countOf(91004), sent + 1);
        EXPECT_EQ(player()->getActionPoint(), 170);
        // 170 is above the maximum of 120 and is shown as it is, not cut down to the maximum.
        EXPECT_STREQ(c.points(view.get())->getString(), "170/120");
        // 100 less the first price of 20.
        EXPECT_EQ(player()->getGold(), 80);
        EXPECT_EQ(service()->getBuyTime(), 1);
        EXPECT_EQ(service()->getCanBuy(), 0);

        // Not allowed any more: the offer only toasts.
        c.buy(view.get());
        EXPECT_TRUE(toasted("bunenggoumaixingdonglitip"));

        // Refused: nothing changes.
        game.refuse(91004, R"({"-91004001":"No"})");
        // The allowance is 0 by now, but confirming does not check it: the request still goes out,
        // and it is the server's refusal that keeps the values as they were.
        c.confirm(view.get());
        ASSERT_TRUE(pumpUntil([&] { return !view->isRequestPending(); }));
        EXPECT_EQ(game.countOf(91004), sent + 2);
        EXPECT_EQ(player()->getActionPoint(), 170);
        EXPECT_EQ(player()->getGold(), 80);
        EXPECT_EQ(service()->getBuyTime(), 1);

        // A count of purchases at the top of int stays there.
        game.accept(91004, "{\"RestPoint\":170,\"CanBuy\":0}");
        // So high a count is past the price table's end, so the price is the last one, 40. The 80
        // gold left covers it, and the purchase goes through to the step that raises the count.
        service()->setBuyTime(INT_MAX);
        c.confirm(view.get());
        ASSERT_TRUE(pumpUntil([&] { return !view->isRequestPending(); }));
        EXPECT_EQ(service()->getBuyTime(), INT_MAX);
        // Takes the points away from 170, so that the next pass can find 170 only if its own reply
        // was applied.
        player()->setActionPoint(37);
    }
}

} // namespace
