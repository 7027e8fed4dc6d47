// The campaign's windows: the world map as the one page of its tab window however it is opened, the
// chapter's return after a campaign battle (the map again as 242, whose close leaves for the city), the
// chapters read again into an open chapter, the map's markers alone, its campaign tab hand and the
// chapter's own sweep.
#include "GameHooks.h"
#include "battle/scenes/WarModel.h"
#include "campaign/BattleStartSaoDang.h"
#include "campaign/CampaignTest.h"
#include "campaign/CampaignViewIds.h"
#include "campaign/WorldMapView.h"
#include "campaign/ZhanYiView.h"
#include "city/CityViewIds.h"
#include "city/MainCityPort.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Layer.h"
#include "engine/UserDefault.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "support/TouchCounter.h"
#include "ui/LoadingView.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XmyButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

namespace {

class CampaignWindowsTest : public CampaignTest {
protected:
    void TearDown() override {
        tasks()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
        CampaignTest::TearDown();
    }
    static engine::Dictionary* params(int chapter, const std::string& more = "") {
        return json("{\"mapId\":1,\"storyId\":" + std::to_string(chapter) + ",\"campaignModel\":1" + more +
                    "}");
    }
    // The map shown as viewId: the one page of its tab window.
    static WorldMapView* mapIn(int viewId) {
        auto* window = dynamic_cast<xTab*>(panels()->getPanelById(viewId));
        return window ? dynamic_cast<WorldMapView*>(window->getViewByIndex(0)) : nullptr;
    }
};

TEST_F(CampaignWindowsTest, OpenedByIdTheMapIsTheOnePageOfItsWindow) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1)}}, {2, {war(201, 0, 1)}}}));
    const struct {
        int viewId;
        std::string more;
        int returnViewId;
    } cases[] = {{241, "", 349}, {242, "", 349}, {241, ",\"hideReturn\":1", 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(panels()->open(c.viewId, PanelArgs{0, 349, 0, params(1, c.more)})) << c.viewId;
        auto* window = dynamic_cast<xTab*>(panels()->getPanelById(c.viewId));
        ASSERT_NE(window, nullptr) << c.viewId;
        EXPECT_EQ(window->getButtonCount(), 1);
        WorldMapView* map = mapIn(c.viewId);
        ASSERT_NE(map, nullptr) << c.viewId;
        // Filled when its page was shown.
        EXPECT_EQ(map->getLastOpenChapter(), 2) << c.viewId;
        EXPECT_EQ(window->getReturnViewId(), c.returnViewId) << c.viewId << c.more;
        EXPECT_EQ(panels()->getTitleById(c.viewId), panelText("normalModel")) << c.viewId;
        panels()->close(c.viewId);
    }
}

TEST_F(CampaignWindowsTest, AfterACampaignBattleClosingTheChapterBringsTheMapWhoseCloseLeavesForTheCity) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1)}}}));
    testsupport::EventCounter leave;
    GameEventListener::shareGameEventListener()->addEventListener(
        &leave, callfuncO_selector(testsupport::EventCounter::onEvent), "CHANGE_SCENE_EX", nullptr);
    player()->setCurrScene(kSceneBattle);
    Singleton<BattleGlobal>::instance()->openPveBattle(1);
    ASSERT_NE(dynamic_cast<ZhanYiView*>(panels()->getPanelById(ViewIds::kZhanYi)), nullptr);
    // The frame's back button runs the chapter's own return, which closes it.
    panels()->runCallBack(ViewIds::kZhanYi);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kZhanYi), nullptr);
    WorldMapView* map = mapIn(ViewIds::kReturnWorldMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLastOpenChapter(), 1);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kReturnWorldMap), "") << "the way back has no title";
    EXPECT_EQ(panels()->getCloseViewCallBack(ViewIds::kZhanYi), nullptr);
    EXPECT_EQ(leave.count, 0);
    panels()->close(ViewIds::kReturnWorldMap);
    EXPECT_EQ(leave.count, 1);
    EXPECT_EQ(panels()->getCloseViewCallBack(ViewIds::kReturnWorldMap), nullptr);
    GameEventListener::shareGameEventListener()->removeEventListener(&leave, "CHANGE_SCENE_EX");
}

TEST_F(CampaignWindowsTest, InTheCityTheChapterGoesBackToTheMapByItsFrame) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1)}}}));
    Singleton<BattleGlobal>::instance()->openPveBattle(1);
    auto* chapter = dynamic_cast<ZhanYiView*>(panels()->getPanelById(ViewIds::kZhanYi));
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->getReturnViewId(), ViewIds::kWorldMap);
    EXPECT_EQ(panels()->getCloseViewCallBack(ViewIds::kZhanYi), nullptr);
    // Its close callback, were it run in the city, brings nothing.
    chapter->returnWarMap(nullptr);
    panels()->close(ViewIds::kZhanYi);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kReturnWorldMap), nullptr);
}

TEST_F(CampaignWindowsTest, TheChaptersReadAgainRebuildTheChapterAndARefusalClosesTheMap) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1), war(102, 0, 0), war(103, 0, 0)}}}));
    engine::RefPtr<ZhanYiView> chapter(ZhanYiView::create(params(1)));
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->getLastOpenBattle(), 1);
    engine::UserDefault::sharedUserDefault()->setStringForKey("battleResult", "{\"WarId\":101}");

    ASSERT_TRUE(panels()->open(ViewIds::kWorldMap, PanelArgs{0, 349, 0, params(1)}));
    chapter->onLoadBack(json(R"({"flag":2,"body":{}})"));
    EXPECT_EQ(panels()->getPanelById(ViewIds::kWorldMap), nullptr);
    EXPECT_EQ(chapter->getLastOpenBattle(), 1);
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("battleResult"), "{\"WarId\":101}");

    chapter->onLoadBack(json("{\"flag\":1,\"body\":{\"startStoryId\":1,\"warInfo\":{\"1\":[" +
                             war(101, 3, 1) + "," + war(102, 1, 1) + "," + war(103, 0, 1) + "]}}}"));
    EXPECT_EQ(chapter->getLastOpenBattle(), 3);
    EXPECT_EQ(chapter->getArrowFrame(1), "arrow1_1.png");
    EXPECT_EQ(chapter->getArrowFrame(2), "arrow2_1.png");
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("battleResult"), "");
    // One layout, the new one.
    int layouts = 0;
    for (engine::Object* o : *chapter->getChildren())
        if (static_cast<engine::Node*>(o)->getTag() == ZhanYiView::kLayoutTag) ++layouts;
    EXPECT_EQ(layouts, 1);
}

TEST_F(CampaignWindowsTest, TheMarkersAloneLeaveTheChestsAndTheOnePageWindowGetsNoCampaignTabHand) {
    std::vector<std::string> passed;
    for (int i = 1; i <= 5; ++i)
        passed.push_back(war(100 + i, 3, 1));
    ASSERT_TRUE(load({{1, passed}, {2, {war(201, 0, 1)}}}));
    engine::RefPtr<WorldMapView> map(WorldMapView::create(params(1), 1));
    ASSERT_NE(map, nullptr);
    engine::Node* chest = map->getMarker(1)->getChildByTag(5);
    chest->setVisible(false);
    map->showWar();
    EXPECT_EQ(map->getLastOpenChapter(), 2);
    EXPECT_TRUE(map->getMarker(2)->isVisible());
    EXPECT_FALSE(chest->isVisible());
    map->getData(nullptr);
    EXPECT_TRUE(chest->isVisible());

    ASSERT_TRUE(panels()->open(ViewIds::kWorldMap, PanelArgs{0, 349, 0, params(1)}));
    auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kWorldMap));
    ASSERT_NE(window, nullptr);
    // The campaign hand points at a second tab, which the map's one-page window does not have.
    engine::RefPtr<engine::Layer> guide(engine::Layer::create());
    global()->setGuideLayer(guide.get());
    tasks()->updateTaskData(1, 0, 0, 2, 102, 0, 101);
    mapIn(ViewIds::kWorldMap)->pointtabIndex(ViewIds::kWorldMap);
    EXPECT_EQ(window->getTabBtnByIndex(1), nullptr);
    EXPECT_EQ(guide->getChildrenCount(), 0u);
    global()->setGuideLayer(nullptr);
}

TEST_F(CampaignWindowsTest, TheChaptersOwnSweepOpensForItsFirstBattle) {
    ASSERT_TRUE(load({{2, {war(201, 3, 1), war(202, 0, 1)}}}));
    ASSERT_TRUE(panels()->open(ViewIds::kZhanYi, PanelArgs{0, 0, 0, params(2)}));
    auto* chapter = dynamic_cast<ZhanYiView*>(panels()->getPanelById(ViewIds::kZhanYi));
    ASSERT_NE(chapter, nullptr);
    chapter->beginSaoDang();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kZhanYi), nullptr);
    auto* sweep = dynamic_cast<BattleStartSaoDang*>(panels()->getPanelById(260));
    ASSERT_NE(sweep, nullptr);
    ASSERT_NE(sweep->getWar(), nullptr);
    EXPECT_EQ(sweep->getWar()->getWarId(), 201);
}

} // namespace

// The map holds the loading spinner from its making until its chapters are filled in; one closed before
// that takes it down with it.
TEST_F(CampaignWindowsTest, TheMapHoldsTheSpinnerUntilItsChaptersAreFilled) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1)}}}));
    LoadingView* spinner = Singleton<LoadingView>::instance();
    engine::RefPtr<WorldMapView> map(WorldMapView::create(params(1), 1));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(spinner->isLoading());
    map->getData(nullptr);
    EXPECT_FALSE(spinner->isLoading());
    engine::RefPtr<WorldMapView> unfilled(WorldMapView::create(params(1), 1));
    EXPECT_TRUE(spinner->isLoading());
    unfilled = nullptr;
    stepFrames(1, 0); // the last reference, the frame's pool
    EXPECT_FALSE(spinner->isLoading());
    // Opened by id, its page is filled as the window shows it.
    ASSERT_TRUE(panels()->open(ViewIds::kWorldMap, PanelArgs{0, ViewIds::kBattleEntry, 0, params(1)}));
    EXPECT_FALSE(spinner->isLoading());
    panels()->close(ViewIds::kWorldMap);
}

namespace {
// The game's city port, but the main interface's battle button is only counted.
struct AttackRecorder final : MainCityPort {
    void clickAttackHD() override { ++clicks; }
    int clicks = 0;
};
} // namespace

// The map's return goes through the main interface's battle button, which also clears the guide's
// pointer and the city's menus, once the map has closed.
TEST_F(CampaignWindowsTest, TheMapsReturnGoesThroughTheMainInterfacesBattleButton) {
    ASSERT_TRUE(load({{1, {war(101, 1, 1)}}}));
    const std::string prefix = texts()->getServerIdAndUserId();
    // The guided world-map step pops the map up alone, with its return as the frame's back.
    engine::UserDefault::sharedUserDefault()->setIntegerForKey((prefix + "hand3").c_str(), 1);
    engine::UserDefault::sharedUserDefault()->setIntegerForKey((prefix + "hand4").c_str(), 0);
    AttackRecorder recorder;
    installCityPort(&recorder);
    ASSERT_TRUE(panels()->open(ViewIds::kWorldMap, PanelArgs{0, ViewIds::kBattleEntry, 0, params(1)}));
    ASSERT_NE(dynamic_cast<WorldMapView*>(panels()->getPanelById(ViewIds::kWorldMap)), nullptr);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kWorldMap), panelText("normalModel"));
    panels()->runCallBack(ViewIds::kWorldMap);
    const int clicks = recorder.clicks;
    const bool closed = panels()->getPanelById(ViewIds::kWorldMap) == nullptr;
    installGameHooks();
    EXPECT_TRUE(closed);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBattleEntry), nullptr) << "the battle button opens it";
}
