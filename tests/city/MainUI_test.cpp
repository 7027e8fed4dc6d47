// The main interface's feature tip: put into the popup layer under its tag only while one is
// waiting, and taken away by the panel manager when the next panel opens.
#include "city/MainUI.h"
#include "core/Global.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/CoreTest.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Each test starts with a fresh MainUI added to an empty running scene and with no popup layer. A
// test that needs the layer calls withPopup, which both adds it to the scene and registers it with
// global().
class MainUITest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        scene = runEmptyScene();
        ui = MainUI::create();
        scene->addChild(ui.get());
    }
    Layer* withPopup() {
        Layer* popup = Layer::create();
        scene->addChild(popup);
        global()->setPopupLayer(popup);
        return popup;
    }
    Scene* scene = nullptr;
    RefPtr<MainUI> ui;
};
} // namespace

TEST_F(MainUITest, TheFunctionTipShowsOnlyWhenOneIsWaitingAndThereIsAPopupLayer) {
    struct Case {
        bool waiting, popup, shown;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waiting << c.popup);
        // Clears what the previous row set, so the third row does not find the second row's popup
        // layer. It has to run before withPopup and setTipsId, or their settings would be lost.
        SingletonRegistry::releaseAllForTests();
        Layer* popup = c.popup ? withPopup() : nullptr;
        // A tip id of 0 means nothing is waiting; 3 stands for a waiting tip.
        global()->setTipsId(c.waiting ? 3 : 0);
        ui->callfunctionTips();
        EXPECT_EQ(panels()->getShowFunTip(), c.shown);
        // Without a layer there is nothing to search, so the third row rests on the flag.
        if (popup) {
            EXPECT_EQ(popup->getChildByTag(PopUpViewManager::kFunctionTipTag) != nullptr, c.shown);
        }
    }
}

TEST_F(MainUITest, TheNextPanelTakesTheFunctionTipAway) {
    Layer* popup = withPopup();
    global()->setTipsId(3);
    ui->callfunctionTips();
    ASSERT_NE(popup->getChildByTag(PopUpViewManager::kFunctionTipTag), nullptr);
    auto* panel = new BaseView();
    panel->init();
    // Hands the reference from new to the pool, so the test needs no release.
    panel->autorelease();
    panels()->PopUpView(panel, 10, {});
    EXPECT_EQ(popup->getChildByTag(PopUpViewManager::kFunctionTipTag), nullptr);
    EXPECT_FALSE(panels()->getShowFunTip());
}
