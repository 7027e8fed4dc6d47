// The city hub's least form: panels opened by view id through the panel catalog, the return road of a panel
// reaching it through the hook start-up installs, and the bottom menu cleared.
#include "buildings/BuildLayerController.h"

#include "GameHooks.h"
#include "city/CityContext.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "support/CoreTest.h"
#include "ui/BaseView.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {
struct Opened {
    int operation, first, second;
    Object* obj;
};

class BuildLayerControllerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        runEmptyScene();
        installGameHooks();
    }
    void TearDown() override {
        row.reset();
        CoreTest::TearDown();
    }
    void recordOpens(int viewId) {
        row = std::make_unique<PanelCatalog::Scoped>(viewId, [this](const PanelArgs& args) {
            opened.push_back({args.operation, args.first, args.second, args.obj});
        });
    }
    std::vector<Opened> opened;
    std::unique_ptr<PanelCatalog::Scoped> row;
};
} // namespace

TEST_F(BuildLayerControllerTest, OpensByViewIdThroughTheCatalogAndLogsAnUnknownId) {
    BuildLayerController* hub = BuildLayerController::create();
    recordOpens(30);
    RefPtr<Object> o = RefPtr<Object>::adopt(new Object());
    hub->openViewByViewId(0, 30, 4, 9, o.get());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, 4);
    EXPECT_EQ(opened[0].second, 9);
    EXPECT_EQ(opened[0].obj, o.get());

    {
        LogCapture log;
        hub->openViewByViewId(0, 31, 0, 0, nullptr);
        EXPECT_TRUE(log.contains("no panel for view 31"));
    }
    EXPECT_EQ(opened.size(), 1u);

    row.reset();
    hub->openViewByViewId(0, 30, 4, 9, nullptr);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(BuildLayerControllerTest, APanelsReturnRoadReachesTheHubOfTheRunningCity) {
    recordOpens(30);
    auto* panel = new BaseView();
    panel->autorelease();
    panels()->PopUpView(panel, 12, {});
    panel->setReturnViewId(12, 30, 0, 7, nullptr);
    panel->returnPreView(); // no city hub yet: the panel closes, nothing opens
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(panels()->getPanelById(12), nullptr);

    BuildLayerController* hub = BuildLayerController::create();
    Singleton<CityContext>::instance()->setBuildLayerController(hub);
    panel->returnPreView();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].operation, 0);
    EXPECT_EQ(opened[0].first, 0);
    EXPECT_EQ(opened[0].second, 7);
}

TEST_F(BuildLayerControllerTest, RemovesEveryItemOfTheBottomMenu) {
    BuildLayerController* hub = BuildLayerController::create();
    hub->removeAllButtomMenuItem(); // no menu: nothing
    Layer* menu = Layer::create();
    menu->addChild(Node::create());
    menu->addChild(Node::create());
    global()->setBottomMenuLayer(menu);
    hub->removeAllButtomMenuItem();
    EXPECT_EQ(menu->getChildrenCount(), 0u);
}

TEST_F(BuildLayerControllerTest, TheCityPortReachesTheRunningCitysHubAndNothingWithoutOne) {
    // Without a city nothing is made: the fighting power's refresh runs in destructors.
    ASSERT_FALSE(CityContext::hasInstance());
    EXPECT_FALSE(cityPort().hubUp());
    cityPort().updateFighting();
    cityPort().closeSchedule();
    cityPort().restoreRoleMenu();
    engine::Point at(7, 7);
    EXPECT_FALSE(cityPort().roleGeneralPos(at));
    EXPECT_EQ(at.x, 7);
    EXPECT_FALSE(CityContext::hasInstance());

    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    EXPECT_TRUE(cityPort().hubUp());
    hub->openSchedule();
    ASSERT_TRUE(hub->getOpenScheduleFlag());
    cityPort().closeSchedule();
    EXPECT_FALSE(hub->getOpenScheduleFlag());

    // The city keeps the hub weakly: once it has gone the port finds none.
    hub = nullptr;
    AutoreleasePool::current().drain();
    EXPECT_FALSE(cityPort().hubUp());
    cityPort().closeSchedule();
}

// The hub of the running city is the one the city context was given: the buildings read it without the
// city, it goes when the hub goes, and it goes with the context, so a later context starts without one.
TEST_F(BuildLayerControllerTest, TheRunningHubIsTheCitysAndGoesWithTheHubOrTheContext) {
    EXPECT_EQ(BuildLayerController::running(), nullptr);
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    EXPECT_EQ(BuildLayerController::running(), hub.get());
    EXPECT_EQ(Singleton<CityContext>::instance()->getBuildLayerController(), hub.get());

    Singleton<CityContext>::releaseInstance();
    EXPECT_EQ(BuildLayerController::running(), nullptr);
    EXPECT_EQ(Singleton<CityContext>::instance()->getBuildLayerController(), nullptr);
    EXPECT_FALSE(cityPort().hubUp());

    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    RefPtr<BuildLayerController> other(BuildLayerController::create());
    Singleton<CityContext>::instance()->setBuildLayerController(other.get());
    EXPECT_EQ(BuildLayerController::running(), other.get());
    other = nullptr;
    AutoreleasePool::current().drain();
    EXPECT_EQ(BuildLayerController::running(), nullptr);
    EXPECT_EQ(Singleton<CityContext>::instance()->getBuildLayerController(), nullptr);
}
