// The panel manager's least form: showing under a view id, the veto, closing one or all, and the return
// road's callback.
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/CoreTest.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class Panel : public BaseView {
public:
    static Panel* make(int veto = 0) {
        auto* p = new Panel();
        p->m_veto = veto;
        p->autorelease();
        return p;
    }
    int showTip() override { return m_veto; }
    void close() override {
        ++closes;
        BaseView::close();
    }
    void back() { ++backs; }
    int closes = 0;
    int backs = 0;
    int m_veto = 0;
};

class Counter : public Object {
public:
    void hit(Object*) { ++n; }
    int n = 0;
};

class PopUpViewManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        scene = runEmptyScene();
    }
    PopUpViewManager* manager() { return Singleton<PopUpViewManager>::instance(); }
    Scene* scene = nullptr;
};
} // namespace

TEST_F(PopUpViewManagerTest, ShowsAPanelCentredUnderItsViewIdOnce) {
    Panel* panel = Panel::make();
    panel->setContentSize(Size(400, 300));
    manager()->PopUpView(panel, "标题", 12, nullptr);
    EXPECT_EQ(manager()->getPanelById(12), panel);
    EXPECT_EQ(manager()->getIsShowView(), 12);
    EXPECT_EQ(panel->getParent(), scene);
    EXPECT_EQ(panel->getViewBaseInfo()->viewId, 12);
    const Size win = Director::sharedDirector()->getWinSize();
    EXPECT_EQ(panel->getPosition(), Point((win.width - 400) / 2, (win.height - 300) / 2));
    EXPECT_NE(AudioEngine::sharedEngine()->getRequests().back().path.find("S_024.Ogg"), std::string::npos);

    const std::size_t sounds = AudioEngine::sharedEngine()->getRequests().size();
    manager()->PopUpView(Panel::make(), "again", 12, nullptr); // the id on top: ignored
    EXPECT_EQ(manager()->getPanelById(12), panel);
    EXPECT_EQ(AudioEngine::sharedEngine()->getRequests().size(), sounds);
}

TEST_F(PopUpViewManagerTest, PanelsGoOnThePopupLayerWhenThereIsOne) {
    Layer* popup = Layer::create();
    scene->addChild(popup);
    Singleton<Global>::instance()->setPopupLayer(popup);
    Panel* panel = Panel::make();
    manager()->PopUpView(panel, "", 5, nullptr);
    EXPECT_EQ(panel->getParent(), popup);
}

TEST_F(PopUpViewManagerTest, RemovingClosesThePanelUnlessItVetoes) {
    RefPtr<Counter> closed = RefPtr<Counter>::adopt(new Counter());
    GameEventListener::shareGameEventListener()->addEventListener(
        closed.get(), callfuncO_selector(Counter::hit), "CLOSE_PANEL", nullptr);
    RefPtr<Panel> stays(Panel::make(1));
    manager()->PopUpView(stays.get(), "", 7, nullptr);
    manager()->removeViewById(7, true, true, true);
    EXPECT_EQ(manager()->getPanelById(7), stays.get());
    EXPECT_EQ(stays->closes, 0);
    EXPECT_EQ(manager()->getIsShowView(), 0);

    RefPtr<Panel> goes(Panel::make());
    manager()->PopUpView(goes.get(), "", 8, nullptr);
    manager()->removeViewById(8, false, true, true);
    EXPECT_EQ(manager()->getPanelById(8), nullptr);
    EXPECT_EQ(goes->closes, 1);
    EXPECT_EQ(goes->getParent(), nullptr);
    EXPECT_EQ(closed->n, 1);
    manager()->removeViewById(99, false, false, false); // unknown: nothing
    EXPECT_EQ(closed->n, 1);
    GameEventListener::shareGameEventListener()->removeEventListener(closed.get(), "CLOSE_PANEL");
}

TEST_F(PopUpViewManagerTest, RemoveAllClosesEveryPanelWithoutTheEvent) {
    RefPtr<Counter> closed = RefPtr<Counter>::adopt(new Counter());
    GameEventListener::shareGameEventListener()->addEventListener(
        closed.get(), callfuncO_selector(Counter::hit), "CLOSE_PANEL", nullptr);
    RefPtr<Panel> a(Panel::make());
    RefPtr<Panel> b(Panel::make());
    manager()->PopUpView(a.get(), "", 1, nullptr);
    manager()->PopUpView(b.get(), "", 2, nullptr);
    manager()->removeAllView();
    EXPECT_EQ(manager()->getViewCount(), 0u);
    EXPECT_EQ(a->closes + b->closes, 2);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(closed->n, 0);
    GameEventListener::shareGameEventListener()->removeEventListener(closed.get(), "CLOSE_PANEL");
}

TEST_F(PopUpViewManagerTest, TheReturnRoadRunsTheOpenCallbackOnThePanel) {
    Panel* panel = Panel::make();
    manager()->PopUpView(panel, "", 3, callfunc_selector(Panel::back));
    manager()->runCallBack(3);
    EXPECT_EQ(panel->backs, 1);
    manager()->runCallBack(4); // nothing there
    EXPECT_EQ(panel->backs, 1);
}
