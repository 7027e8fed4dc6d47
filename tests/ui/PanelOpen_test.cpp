// Opens every registered panel by view id, headless on the sample assets, connected to a loopback game
// server: the panel is tracked, its frame is in the popup layer, it lies inside its frame's background
// (or the window), no assertion fired, and closing it by id drops its request keys and, once the pool
// drains, destroys it.
#include "core/Global.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "net/CitySocket.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/PanelRegistry.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

Rect worldBox(const Node* node) {
    const Point a = node->convertToWorldSpace(Point(0, 0));
    const Size size = node->getContentSize();
    const Point b = node->convertToWorldSpace(Point(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool inside(const Rect& outer, const Rect& inner) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

std::vector<int> registeredIds() {
    std::vector<int> ids;
    for (const auto& [id, entry] : testsupport::PanelRegistry::all())
        ids.push_back(id);
    return ids;
}

class PanelOpenTest : public PanelNetTest, public ::testing::WithParamInterface<int> {};

} // namespace

TEST(PanelRegistryTest, HoldsTheStandardPrompts) {
    const auto& all = testsupport::PanelRegistry::all();
    for (int id : {1, 2, 4, 50, 53, 54, 55}) {
        auto it = all.find(id);
        ASSERT_NE(it, all.end()) << id;
        EXPECT_EQ(it->second.frameStyle, 2) << id;
    }
}

TEST(PanelRegistryTest, HoldsATestPanelPerFrameStyle) {
    const auto& all = testsupport::PanelRegistry::all();
    for (int style = 0; style <= 5; ++style) {
        auto it = all.find(9000 + style);
        ASSERT_NE(it, all.end()) << style;
        EXPECT_EQ(it->second.frameStyle, style);
    }
    testsupport::PanelRegistry::Table table;
    testsupport::PanelRegistry::add(table, 7, {});
    EXPECT_THROW(testsupport::PanelRegistry::add(table, 7, {}), std::logic_error);
}

TEST_P(PanelOpenTest, OpensTrackedFramedAndClosesByIdUntilDestroyed) {
    const int id = GetParam();
    const testsupport::PanelEntry& entry = testsupport::PanelRegistry::all().at(id);
    PopUpViewManager* manager = Singleton<PopUpViewManager>::instance();
    CitySocket* socket = Singleton<CitySocket>::instance();
    const int assertions = assertionCount();
    AssetMisses misses;

    entry.open(id);
    StyleCommon* frame = manager->getViewById(id);
    ASSERT_NE(frame, nullptr) << entry.name;
    BaseView* panel = manager->getPanelById(id);
    ASSERT_NE(panel, nullptr) << entry.name;
    EXPECT_EQ(frame->getParent(), popup);
    EXPECT_EQ(frame->getStyleType(), entry.frameStyle);
    EXPECT_TRUE(panel->isRunning());
    EXPECT_EQ(manager->getIsShowView(), id);
    if (entry.act) entry.act(panel);
    // Checked before any frame: a reply is taken in only during one.
    const std::vector<std::string> keys = panel->getPendingKeys();
    ASSERT_EQ(!keys.empty(), entry.sendsRequest) << entry.name;
    for (const std::string& key : keys)
        EXPECT_NE(socket->getCallBack(key), nullptr) << key;

    const Size win = Director::sharedDirector()->getWinSize();
    const bool hasBackground = entry.frameStyle == 0 || entry.frameStyle == 2;
    ASSERT_EQ(frame->getPanelBg() != nullptr, hasBackground) << entry.name;
    const Rect outer = hasBackground ? worldBox(frame->getPanelBg()) : Rect(0, 0, win.width, win.height);
    EXPECT_TRUE(inside(outer, worldBox(panel))) << entry.name;
    EXPECT_EQ(assertionCount(), assertions) << entry.name;

    WeakPtr<BaseView> weakPanel(panel);
    WeakPtr<StyleCommon> weakFrame(frame);
    manager->removeViewById(id, false, true, true);
    EXPECT_EQ(manager->getViewById(id), nullptr);
    EXPECT_EQ(manager->getIsShowView(), 0);
    for (const std::string& key : keys)
        EXPECT_EQ(socket->getCallBack(key), nullptr) << key;
    if (BaseView* still = weakPanel.get()) {
        EXPECT_TRUE(still->getPendingKeys().empty());
        EXPECT_FALSE(still->isRunning());
    }
    AutoreleasePool::current().drain();
    EXPECT_EQ(weakPanel.get(), nullptr) << entry.name;
    EXPECT_EQ(weakFrame.get(), nullptr) << entry.name;
    // The reply may come in later: it reaches nobody, and nothing asserts.
    settle();
    EXPECT_EQ(assertionCount(), assertions) << entry.name;
    EXPECT_TRUE(testsupport::noAssetMisses(misses)) << entry.name;
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredPanel, PanelOpenTest, ::testing::ValuesIn(registeredIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "view" + std::to_string(info.param);
                         });
