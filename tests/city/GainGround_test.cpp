// The entry icons, the entry row, the welfare panel and the treasure-box icon on the sample assets.
#include "activities/CombatPackage.h"
#include "activities/ExcitingActivities.h"
#include "activities/RechargeGifts.h"
#include "activities/SignIn_New.h"
#include "city/BaoXiangIcon.h"
#include "city/CityAssetsTest.h"
#include "city/FuLiPanel.h"
#include "city/GainGround.h"
#include "city/GainGroundCell.h"
#include "city/TopUI.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/DailyTask.h"
#include "rewards/Fortune.h"
#include "rewards/Gallery.h"
#include "rewards/LotteryOL.h"
#include "rewards/RewardByMonth.h"
#include "support/TouchTap.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

using namespace engine;

namespace {

// Appends its event's name to a shared list on every delivery, so that the order of arrival across
// several names is kept (one recorder per name).
class EventRecorder : public Object {
public:
    // Listening starts here and ends in the destructor, so holding the recorder in a RefPtr for
    // one scope bounds what it hears. The list is borrowed and must outlive the recorder.
    EventRecorder(const char* name, std::vector<std::string>* arrivals) : m_name(name), m_arrivals(arrivals) {
        GameEventListener::shareGameEventListener()->addEventListener(
            this, callfuncO_selector(EventRecorder::onEvent), name, nullptr);
    }
    // Removes the same target and name pair that the constructor registered, so no delivery can
    // reach a destroyed recorder.
    ~EventRecorder() override {
        GameEventListener::shareGameEventListener()->removeEventListener(this, m_name.c_str());
    }
    // The payload is ignored. Two recorders given the same list interleave their names in it,
    // which is what lets a test compare order with one vector.
    void onEvent(Object*) { m_arrivals->push_back(m_name); }

private:
    std::string m_name;
    std::vector<std::string>* m_arrivals;
};

// Fixture that builds icons and rows directly in the scene. Each helper call adds a new node and
// leaves the earlier ones in place, so a test may hold several at once. The returned pointers are
// plain ones, and the node tree keeps the objects alive.
class EntryIconTest : public CityAssetsTest {
protected:
    // The 60 by 50 size given here is the base of the positions the tests expect, such as a button
    // centre at (30, 25).
    GainGroundCell* cell(int type, bool main = true, int style = GainGroundCell::kGlowRing) {
        GainGroundCell* icon = GainGroundCell::create(Size(60, 50));
        icon->setData(type, main, style);
        scene->addChild(icon);
        return icon;
    }
    // The strip, not the 1 by 1 rectangle passed to createTable, decides the cell size. A cell
    // takes a quarter of the strip's width, so the default 240 gives 60, whether the row holds two
    // icons or four. The strip must have its size and its place in the scene before the row is
    // filled.
    GainGround* row(const std::vector<int>& types, float width = 240, float height = 50) {
        Node* strip = Node::create();
        strip->setContentSize(Size(width, height));
        scene->addChild(strip);
        GainGround* r = GainGround::createTable(Rect(0, 0, 1, 1), strip);
        strip->addChild(r);
        r->refrechView(types);
        return r;
    }
};

} // namespace

// --- one icon ----------------------------------------------------------------------------------------

TEST_F(EntryIconTest, AnIconShowsThePictureOfItsTypeOnAButtonAtTheCellCentre) {
    for (int type : {0, 5, 10}) {
        SCOPED_TRACE(type);
        GainGroundCell* icon = cell(type);
        EXPECT_EQ(icon->getType(), type);
        ASSERT_NE(icon->getButton(), nullptr);
        // Types count from 0 and picture files from 1, so type 0 shows gaingound_1.png and type 10
        // shows gaingound_11.png.
        EXPECT_EQ(icon->getButton()->getNormalPic(), "gaingound_" + std::to_string(type + 1) + ".png");
        EXPECT_EQ(icon->getButton()->getPosition(), Point(30, 25));
        EXPECT_EQ(icon->getButton()->getBtnTouchPriority(), 50) << "the main interface's priority";
        EXPECT_EQ(icon->getContentSize(), Size(60, 50)) << "the layout takes the cell size";
        ASSERT_NE(icon->getEffectSprite(), nullptr);
        // The effect sits on the button's centre line but 4 points higher, at 25 + 4 = 29.
        EXPECT_EQ(icon->getEffectSprite()->getPosition(), Point(30, 29));
        EXPECT_FALSE(icon->isFlashing());
    }
}

TEST_F(EntryIconTest, TheRingGlowStartsOnceAndStopsByHiding) {
    GainGroundCell* icon = cell(3);
    Sprite* effect = icon->getEffectSprite();
    // Stopping before any start is a valid call and has to hide the sprite without relying on a
    // running action.
    icon->showShanShuo(false);
    EXPECT_FALSE(effect->isVisible()) << "an icon that never glowed only hides its empty sprite";
    icon->showShanShuo(true);
    // Repeated on purpose: a second start that did not check the flag would stack another action
    // on the same sprite, and the count below would be 2.
    icon->showShanShuo(true);
    EXPECT_TRUE(icon->isFlashing());
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(effect->numberOfRunningActions(), 1u) << "the second call starts nothing";
    icon->showShanShuo(false);
    EXPECT_FALSE(icon->isFlashing());
    EXPECT_FALSE(effect->isVisible());
    // Hiding is not enough, because a hidden sprite would keep running its action. The count of 0
    // shows that the glow was really stopped.
    EXPECT_EQ(effect->numberOfRunningActions(), 0u);
}

TEST_F(EntryIconTest, TheBoxGlowReplacesTheEffectSpriteAndGoesOffWithIt) {
    GainGroundCell* icon = cell(2, false, GainGroundCell::kGlowBox);
    // A weak pointer observes the first sprite without keeping it alive, so its destruction can be
    // seen later.
    WeakPtr<Sprite> empty(icon->getEffectSprite());
    icon->showShanShuo(true);
    // The sprite has to be fetched again here, since starting this glow style swaps the effect
    // sprite for a new one. A pointer taken before the start would refer to the removed sprite.
    Sprite* box = icon->getEffectSprite();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box, empty.get());
    // The autorelease pool may still hold a reference to the removed sprite, so it is drained
    // before the weak pointer is checked. The icon and the new box survive because the scene tree
    // holds them.
    AutoreleasePool::current().drain();
    EXPECT_EQ(empty.get(), nullptr) << "the empty sprite was removed";
    EXPECT_EQ(box->getParent(), icon);
    EXPECT_EQ(box->getChildrenCount(), 1u);
    const Size button = icon->getButton()->getContentSize();
    // The place follows the button's own size and not the cell's: 80% of its width and 90% of its
    // height, near the upper right corner.
    EXPECT_EQ(box->getPosition(), Point(button.width * 0.8f, button.height * 0.9f));
    icon->showShanShuo(false);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(EntryIconTest, OnlyTheDailyTaskIconTakesTheExclamationMark) {
    GainGroundCell* daily = cell(3);
    GainGroundCell* other = cell(4);
    daily->showHaveRichang(true);
    other->showHaveRichang(true);
    ASSERT_NE(daily->getChildByTag(TopUI::kBadgeTag), nullptr);
    // Three quarters of the cell each way: 60 * 0.75 = 45 and 50 * 0.75 = 37.5.
    EXPECT_EQ(daily->getChildByTag(TopUI::kBadgeTag)->getPosition(), Point(45, 37.5f));
    EXPECT_EQ(other->getChildByTag(TopUI::kBadgeTag), nullptr);
    daily->showHaveRichang(false);
    // Switching the mark off removes the child instead of hiding it, so a lookup by tag is enough
    // to tell whether it is shown.
    EXPECT_EQ(daily->getChildByTag(TopUI::kBadgeTag), nullptr);
}

TEST_F(EntryIconTest, ATouchClosesTheWelfarePanelBeforeAnythingElse) {
    struct Case {
        int type;
        std::vector<std::string> events;
    };
    // Type 6 closes the panel and then asks for it to be shown; type 11 sends the close alone. In
    // the reverse order for type 6, the close would follow the request to show.
    const Case cases[] = {
        {6, {"CLOSE_FULI_PANEL", "SHOW_FULI_PANEL"}},
        {11, {"CLOSE_FULI_PANEL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<std::string> arrivals;
        // adopt takes over the reference that new created, so both recorders die at the end of
        // each round and stop listening before the next one. They are declared after the list and
        // are therefore destroyed before it.
        RefPtr<EventRecorder> close =
            RefPtr<EventRecorder>::adopt(new EventRecorder("CLOSE_FULI_PANEL", &arrivals));
        RefPtr<EventRecorder> show =
            RefPtr<EventRecorder>::adopt(new EventRecorder("SHOW_FULI_PANEL", &arrivals));
        // The handler is called directly, without a touch, so the result does not depend on where
        // the icon lies or on what covers it.
        cell(c.type)->onClick(nullptr);
        EXPECT_EQ(arrivals, c.events);
        // Both types work through events alone and put nothing in the view manager.
        EXPECT_EQ(panels()->getViewCount(), 0u);
    }
}

TEST_F(EntryIconTest, EachFeatureIconOpensItsPanelUnderItsViewIdAndFrame) {
    struct Case {
        int type;
        int viewId;
        std::type_index panel;
        const char* title;
        int style;
    };
    // Types 1 and 10 share view id 356 but open different panels with different titles, so the id
    // alone does not prove that the right one came up. Type 6 has no row because it opens no view
    // of its own.
    const Case cases[] = {
        {0, 161, typeid(RechargeGifts), "", 6},
        {1, 356, typeid(RewardByMonth), "月卡", 4},
        {2, 331, typeid(SignIn_New), "签到", 4},
        {3, 169, typeid(DailyTask), "每日任务", 0},
        {4, 357, typeid(Fortune), "鸿运当头", 4},
        {7, 359, typeid(ExcitingActivities), "", 6},
        {8, 346, typeid(Gallery), "图鉴", 0},
        {9, 336, typeid(LotteryOL), "在线抽奖", 0},
        {10, 356, typeid(CombatPackage), "战斗礼包", 4},
    };
    PopUpViewManager* manager = panels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        cell(c.type)->onClick(nullptr);
        BaseView* panel = manager->getPanelById(c.viewId);
        ASSERT_NE(panel, nullptr);
        // typeid on the dereferenced pointer gives the object's real class, so this demands an
        // exact match where a dynamic_cast would also accept a derived class.
        EXPECT_EQ(std::type_index(typeid(*panel)), c.panel);
        EXPECT_EQ(manager->getTitleById(c.viewId), c.title);
        EXPECT_EQ(manager->getStyleById(c.viewId), c.style);
        if (c.type == 8) {
            EXPECT_TRUE(panel->isTouchEnabled());
        }
        // Each round must start with no views. A panel left under 356 by type 1 would still be
        // there when type 10 looks up the same id.
        manager->removeAllView();
    }
}

TEST_F(EntryIconTest, GalleryAndLotteryCloseTheActivitiesHubFirst) {
    PopUpViewManager* manager = panels();
    for (int type : {8, 9}) {
        SCOPED_TRACE(type);
        // The hub is recognised by its id, 330, so a RechargeGifts panel is enough to occupy it.
        // Icon 0 opens that same class under 161.
        manager->PopUpView(RechargeGifts::create(), 330, {});
        ASSERT_NE(manager->getPanelById(330), nullptr);
        cell(type)->onClick(nullptr);
        EXPECT_EQ(manager->getPanelById(330), nullptr);
        manager->removeAllView();
    }
}

// --- the row ----------------------------------------------------------------------------------------

TEST_F(EntryIconTest, TheRowLaysTheIconsOutInOrderOneCellEach) {
    GainGround* r = row({2, 0, 5, 7}, 240, 50);
    EXPECT_FLOAT_EQ(r->getCellWidth(), 60);
    EXPECT_FLOAT_EQ(r->getCellHeight(), 50);
    ASSERT_EQ(r->getChildrenCount(), 4u);
    // The types are out of numeric order so that a row which sorted them, or placed them by type
    // number, would fail.
    const int order[] = {2, 0, 5, 7};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* icon = dynamic_cast<GainGroundCell*>(r->getChildren()->objectAtIndex(i));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getType(), order[i]);
        // The tag repeats the type number, so an icon can be found by its type wherever it stands
        // in the row.
        EXPECT_EQ(icon->getTag(), order[i]);
        // The index sets the position, not the type: type 7 is fourth and starts at 60 * 3 = 180.
        EXPECT_EQ(icon->getPosition(), Point(60.0f * i, 0));
        EXPECT_EQ(icon->getButton()->getBtnTouchPriority(), 50);
    }
    // A refresh replaces the contents rather than adding to them, so the four icons from the first
    // call must be gone.
    r->refrechView({});
    EXPECT_EQ(r->getChildrenCount(), 0u) << "an empty list leaves the row empty";
}

TEST_F(EntryIconTest, TheRowGlowsWhereThePlayerHasSomethingWaiting) {
    struct Case {
        unsigned int rewardDaily;
        int exciting;
        int restDaily;
        bool dailyGlows, excitingGlows, badge;
    };
    // The three inputs work independently. The daily reward count lights icon 3, the activities
    // count lights icon 7, and the remaining daily count puts a badge on icon 3 without lighting
    // it, as the last row shows.
    const Case cases[] = {
        {0, 0, 0, false, false, false},
        {1, 0, 0, true, false, false},
        {0, 2, 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rewardDaily << " " << c.exciting << " " << c.restDaily);
        // The counts are set before the row is built, because row() fills it at once and the glows
        // are checked with no further refresh.
        player()->setRewardDailyNum(c.rewardDaily);
        player()->setExcitingActivitiesNum(c.exciting);
        global()->setRestDailyNum(c.restDaily);
        GainGround* r = row({3, 7, 1});
        EXPECT_EQ(r->isFlashing(3), c.dailyGlows);
        EXPECT_EQ(r->isFlashing(7), c.excitingGlows);
        // Icon 1 is the control: none of the three counts may light it or give it a badge.
        EXPECT_FALSE(r->isFlashing(1));
        EXPECT_EQ(r->getCell(3)->getChildByTag(TopUI::kBadgeTag) != nullptr, c.badge);
        EXPECT_EQ(r->getCell(1)->getChildByTag(TopUI::kBadgeTag), nullptr);
    }
}

TEST_F(EntryIconTest, TheWelfarePositionIsTheIconsWorldPointHalfItsWidthOn) {
    GainGround* without = row({1, 2});
    // Without icon 6 there is no place to report, and the origin is returned. A caller can't tell
    // that apart from an icon whose point really is (0, 0).
    EXPECT_EQ(without->getFuLiPos(), Point(0, 0));
    GainGround* with = row({1, 6});
    // The strip is moved after the row was filled, so the expected value holds only if the point
    // is worked out at the time of the call.
    with->getParent()->setPosition(Point(100, 400));
    // The strip starts at 100, icon 6 is second and so one cell of 60 further on, and half its
    // width adds 30, which makes 190. The height stays at the strip's 400.
    EXPECT_EQ(with->getFuLiPos(), Point(100 + 60 + 30, 400));
    with->flashingIcon(6, true);
    EXPECT_TRUE(with->isFlashing(6));
    with->flashingIcon(9, true);
    EXPECT_FALSE(with->isFlashing(9)) << "no such icon";
}

// --- the welfare panel --------------------------------------------------------------------------------

TEST_F(EntryIconTest, TheWelfareGridPutsThreeIconsAboveAndTheRestBelowToTheRight) {
    FuLiPanel* panel = FuLiPanel::create();
    ASSERT_NE(panel, nullptr);
    popup->addChild(panel, 0, FuLiPanel::kTag);
    const std::vector<int> types = {0, 2, 4, 8, 1, 9, 10};
    panel->initData(types);
    Node* grid = panel->getGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->getChildrenCount(), types.size());
    // The cells come from dividing the area in three columns and two rows: 210 / 3 = 70 and 120 /
    // 2 = 60.
    const float cw = 70, ch = 60; // the grid area is 210 by 120
    for (std::size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(i);
        GainGroundCell* icon = panel->getIcon(types[i]);
        ASSERT_NE(icon, nullptr);
        // The column restarts at 0 with the fourth icon, and the lower row has no limit of three:
        // index 3 stands at 0 and index 6 at 70 * 3 = 210. The origin is at the bottom, so the
        // upper row has y = 60.
        const float x = cw * static_cast<float>(i < 3 ? i : i - 3);
        EXPECT_EQ(icon->getPosition(), Point(x, i < 3 ? ch : 0));
        EXPECT_EQ(icon->getContentSize(), Size(cw, ch));
    }
}

TEST_F(EntryIconTest, TheWelfareGridGlowsFromThePlayersState) {
    // Builds the nested shape the grid reads, SignInfo holding IsGet as a string. "0" makes the
    // sign-in icon glow and "1" keeps it dark.
    auto signIn = [](const char* isGet) {
        Dictionary* info = Dictionary::create();
        info->setObject(String::create(isGet), "IsGet");
        Dictionary* signin = Dictionary::create();
        signin->setObject(info, "SignInfo");
        global()->setSigninInfo(signin);
    };
    // All player state is in place before initData, since the glows are checked right after it.
    // Icons 1, 2 and 9 light up from these values, while 4, 8 and 0 stay dark.
    player()->setFuliYueKa(true, false);
    player()->setFuliHongYun(0, false);
    player()->setLotteryCanTime(2);
    signIn("0");
    FuLiPanel* panel = FuLiPanel::create();
    popup->addChild(panel);
    panel->initData({1, 2, 4, 8, 9, 0});
    EXPECT_TRUE(panel->getIcon(1)->isFlashing());
    EXPECT_TRUE(panel->getIcon(2)->isFlashing());
    EXPECT_FALSE(panel->getIcon(4)->isFlashing());
    EXPECT_FALSE(panel->getIcon(8)->isFlashing());
    EXPECT_TRUE(panel->getIcon(9)->isFlashing());
    EXPECT_FALSE(panel->getIcon(0)->isFlashing());

    signIn("1");
    // A second panel is built after the change, so this tests what initData reads and says nothing
    // about updating a panel already on screen.
    FuLiPanel* taken = FuLiPanel::create();
    popup->addChild(taken);
    taken->initData({2});
    EXPECT_FALSE(taken->getIcon(2)->isFlashing());
}

TEST_F(EntryIconTest, TheWelfarePanelFollowsTheRefreshEvent) {
    FuLiPanel* panel = FuLiPanel::create();
    popup->addChild(panel);
    panel->initData({4, 8});
    // Both fields travel as strings: the icon's type, and "1" or "0" for glow on or off. The
    // result is checked right after the dispatch, with no frame in between.
    auto event = [](const char* type, const char* flag) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(type), "type");
        d->setObject(String::create(flag), "flag");
        GameEventListener::shareGameEventListener()->dispatcherEvent("REFRECH_FULI_ICON", d);
    };
    event("4", "1");
    EXPECT_TRUE(panel->getIcon(4)->isFlashing());
    EXPECT_FALSE(panel->getIcon(8)->isFlashing());
    event("9", "1"); // no such icon
    // An event without a payload must be ignored just like one for an unknown icon, leaving the
    // glow on icon 4 as it was.
    GameEventListener::shareGameEventListener()->dispatcherEvent("REFRECH_FULI_ICON", nullptr);
    EXPECT_TRUE(panel->getIcon(4)->isFlashing());
    event("4", "0");
    EXPECT_FALSE(panel->getIcon(4)->isFlashing());
}

TEST_F(EntryIconTest, ATouchOutsideTheWelfarePanelRemovesItAndOneInsideIsKept) {
    FuLiPanel* panel = FuLiPanel::create();
    popup->addChild(panel, 0, FuLiPanel::kTag);
    // The panel now covers x from 100 to 340 and y from 100 to 240, which gives the limits for the
    // taps below.
    panel->setPosition(Point(100, 100)); // 240 by 140
    Director::sharedDirector()->step(0);
    WeakPtr<FuLiPanel> weak(panel);
    // The edge counts as inside, so (340, 240) keeps the panel while x = 341, one point further,
    // removes it.
    testsupport::tap(1, Point(340, 240)); // the far corner, on the edge
    EXPECT_EQ(popup->getChildByTag(FuLiPanel::kTag), panel);
    testsupport::tap(2, Point(200, 150));
    EXPECT_EQ(popup->getChildByTag(FuLiPanel::kTag), panel);
    testsupport::tap(3, Point(341, 150));
    EXPECT_EQ(popup->getChildByTag(FuLiPanel::kTag), nullptr);
    // The drain releases any reference the pool still holds. The weak pointer then shows that
    // nothing else, such as touch handling, keeps the removed panel alive.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weak.get(), nullptr);
}

// --- the treasure-box icon ---------------------------------------------------------------------------

namespace {
// Receives the box's callback. last starts at -1 because the test sends 0, so a payload that
// arrived can be told from one that never did.
class BoxTarget : public Object {
public:
    void onBox(Object* data) {
        ++taps;
        // A missing payload or one of another class still counts as a tap but leaves last
        // unchanged.
        if (auto* i = dynamic_cast<Integer*>(data)) last = i->getValue();
    }
    int taps = 0;
    int last = -1;
};
} // namespace

TEST_F(EntryIconTest, TheTreasureBoxTakesItsStillPictureAndLoopsItsGlow) {
    // The test holds its own reference to the target, so the target is still alive when the tap
    // calls back into it.
    RefPtr<BoxTarget> target = RefPtr<BoxTarget>::adopt(new BoxTarget());
    BaoXiangIcon* box = BaoXiangIcon::create();
    box->setAnimationButton("baoXianGQ.plist", "MUI_Baoxiang", 12, 0.1f, 50,
                            callfuncO_selector(BoxTarget::onBox), target.get(), Integer::create(0));
    EXPECT_EQ(box->getPictureName(), "iconBaoxiang.png");
    ASSERT_NE(box->getBoxSprite(), nullptr);
    EXPECT_EQ(box->getAniSpriteContsSize(), Size(32, 32));
    Sprite* glow = box->getAniSprite();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getTag(), XAnimationButton::kFaceTag);
    EXPECT_EQ(glow->getZOrder(), 100);
    EXPECT_FLOAT_EQ(glow->getScale(), 1.05f);
    // A single running action stands for the whole looping glow, which already runs after setup,
    // before the box is in the scene.
    EXPECT_EQ(glow->numberOfRunningActions(), 1u);

    box->setPosition(Point(200, 200));
    scene->addChild(box);
    Director::sharedDirector()->step(0);
    testsupport::tap(1, Point(200, 200));
    EXPECT_EQ(target->taps, 1);
    EXPECT_EQ(target->last, 0);
}

TEST_F(EntryIconTest, TheTreasureBoxBobsOnlyWhileStarted) {
    BaoXiangIcon* box = BaoXiangIcon::create();
    // Neither target nor callback is given, as this test only watches the movement.
    box->setAnimationButton("baoXianGQ.plist", "MUI_Baoxiang", 12, 0.1f, 50, nullptr, nullptr, nullptr);
    box->setPosition(Point(100, 300));
    scene->addChild(box);
    box->initAnimation();
    EXPECT_EQ(box->numberOfRunningActions(), 0u) << "built, not started";
    box->starActionAndRemovie();
    EXPECT_TRUE(box->getAniSprite()->isVisible());
    // An action's first step only marks its start and does not count the time passed. A frame of
    // zero length uses that step up, so the next four frames of 0.1 advance the bob by a full 0.4
    // seconds.
    stepFrames(1, 0);
    stepFrames(4, 0.1f);
    // From 300 the box is 3 points up after 0.4 seconds and 3 points below its start after another
    // 0.4.
    EXPECT_NEAR(box->getPositionY(), 303, 0.01);
    stepFrames(4, 0.1f);
    EXPECT_NEAR(box->getPositionY(), 297, 0.01);
    box->stopActionAndDraw();
    EXPECT_FALSE(box->getAniSprite()->isVisible());
    EXPECT_EQ(box->numberOfRunningActions(), 0u);
    stepFrames(4, 0.1f);
    // Stopping freezes the box where it was, at 297, and does not put it back at 300.
    EXPECT_NEAR(box->getPositionY(), 297, 0.01);
    box->starActionAndRemovie();
    // Called twice so that the count below shows the second start did not leave two movements
    // running on the box together.
    box->starActionAndRemovie();
    EXPECT_EQ(box->numberOfRunningActions(), 1u) << "started again from its start, once";
}
