// The player-versus-player entry (view 270): the city hub's open by view id shows it in its frame under
// "jingJiChang", its three choices from the layout, each keeping the kind it stands for.
#include "arena/PVPSelectView.h"

#include "arena/ArenaViewIds.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class PVPSelectViewTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        hub = BuildLayerController::create();
        Director::sharedDirector()->getRunningScene()->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    }
    void TearDown() override {
        panels()->removeAllView();
        hub = nullptr;
        PanelNetTest::TearDown();
    }
    RefPtr<BuildLayerController> hub;
};

TEST_F(PVPSelectViewTest, TheHubsOpenByViewIdShowsTheEntryWithItsThreeChoices) {
    hub->openViewByViewId(0, ViewIds::kPVPSelect, 0, 0, Dictionary::create());
    auto* entry = dynamic_cast<PVPSelectView*>(panels()->getPanelById(ViewIds::kPVPSelect));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(panels()->getStyleById(ViewIds::kPVPSelect), 0);
    EXPECT_EQ(panels()->getTitleById(ViewIds::kPVPSelect), entry->text("jingJiChang"));
    EXPECT_EQ(entry->getType(), -1);
    EXPECT_EQ(entry->getSmallPanel(), nullptr);
    for (int kind = 1; kind <= PVPSelectView::kKinds; ++kind) {
        SCOPED_TRACE(kind);
        MenuItem* choice = entry->getChoice(kind);
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(choice->getParent(), nullptr);
        EXPECT_EQ(choice->getParent()->getTag(), kind);
    }
    EXPECT_EQ(entry->getChoice(0), nullptr);
    EXPECT_EQ(entry->getChoice(4), nullptr);
}

TEST_F(PVPSelectViewTest, EachChoiceKeepsItsKindAndTheEntryStaysOpen) {
    ASSERT_TRUE(panels()->open(ViewIds::kPVPSelect));
    auto* entry = dynamic_cast<PVPSelectView*>(panels()->getPanelById(ViewIds::kPVPSelect));
    ASSERT_NE(entry, nullptr);
    for (int kind : {2, 3, 1}) {
        SCOPED_TRACE(kind);
        ASSERT_NE(entry->getChoice(kind), nullptr);
        entry->getChoice(kind)->activate();
        EXPECT_EQ(entry->getType(), kind);
        EXPECT_EQ(panels()->getPanelById(ViewIds::kPVPSelect), entry);
    }
    // A sender outside the three menus changes nothing.
    entry->beginEnterPvp(Node::create());
    entry->beginEnterPvp(nullptr);
    EXPECT_EQ(entry->getType(), 1);
}

} // namespace
