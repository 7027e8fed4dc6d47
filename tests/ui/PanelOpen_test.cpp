// Opens every panel of the catalog by view id, headless on the sample assets, connected to a loopback
// game server: the panel is tracked, its frame is in the popup layer, it lies inside its frame's
// background (or the window), no assertion fired, and closing it by id drops its request keys and, once
// the pool drains, destroys it; a reply the server sends after the close reaches nobody. A panel class
// that declares a view id must be in the catalog or on the omitted list with its reason.
#include "core/Global.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "net/CitySocket.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/PanelRegistry.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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

std::vector<int> catalogIds() {
    std::vector<int> ids;
    for (const auto& [id, entry] : PanelCatalog::shared().all())
        ids.push_back(id);
    return ids;
}

// The view ids the sources declare for panels: "static constexpr [unsigned] int k...ViewId = N".
std::set<int> declaredViewIds() {
    const std::filesystem::path src = std::filesystem::path(VELMO_ASSETS).parent_path() / "src";
    const std::regex declaration(R"(static constexpr (?:unsigned )?int k\w*ViewId = (\d+);)");
    std::set<int> ids;
    for (const auto& file : std::filesystem::recursive_directory_iterator(src)) {
        if (file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), declaration), end; it != end; ++it)
            ids.insert(std::stoi((*it)[1]));
    }
    return ids;
}

class PanelOpenBase : public PanelNetTest {
protected:
    // Opens the panel (open: false when it could not), checks it is tracked and framed, closes it by id
    // and checks it is gone with its requests.
    void opensTrackedFramedAndClosesByIdUntilDestroyed(int id, const std::string& name,
                                                       const testsupport::PanelScenario& scenario,
                                                       const std::function<bool()>& open);
};

class PanelOpenTest : public PanelOpenBase, public ::testing::WithParamInterface<int> {};
class SharedIdPanelOpenTest : public PanelOpenBase, public ::testing::WithParamInterface<std::size_t> {};
class SharedRowOpenTest : public PanelOpenBase,
                          public ::testing::WithParamInterface<std::pair<int, std::string>> {};

std::vector<std::pair<int, std::string>> sharedRowKeys() {
    std::vector<std::pair<int, std::string>> keys;
    for (const auto& [key, entry] : PanelCatalog::shared().sharedRows())
        keys.push_back(key);
    return keys;
}

// The catalog's rows of panels that share an id with another's row, each opened by its name: the frame
// style it is expected in (the scenario's by id does not tell them apart).
const std::map<std::pair<int, std::string>, testsupport::PanelScenario>& sharedRowScenarios() {
    static const std::map<std::pair<int, std::string>, testsupport::PanelScenario> scenarios = {
        {{161, "RechargeGifts"}, {.frameStyle = 4}}, {{161, "recharge window"}, {}},
        {{170, "BarracksNewScience"}, {}},           {{330, "reward and activities tabs"}, {}},
        {{331, "SignIn_New"}, {.frameStyle = 4}},    {{356, "CombatPackage"}, {.frameStyle = 4}},
    };
    return scenarios;
}

} // namespace

TEST(PanelCatalogCoverageTest, EveryDeclaredViewIdIsInTheCatalogOrOmittedWithAReason) {
    const std::set<int> declared = declaredViewIds();
    ASSERT_GT(declared.size(), 20u); // the scan itself works
    const auto& omitted = testsupport::omittedPanels();
    for (int id : declared) {
        const bool listed = PanelCatalog::shared().find(id) != nullptr;
        const bool left = omitted.count(id) != 0;
        EXPECT_TRUE(listed || left) << "view " << id << " has a panel but no catalog row";
        EXPECT_FALSE(listed && left) << "view " << id << " is in the catalog and on the omitted list";
    }
    for (const auto& [id, reason] : omitted) {
        EXPECT_FALSE(reason.empty()) << id;
        EXPECT_TRUE(declared.count(id)) << "view " << id << " is omitted but no source declares it";
    }
    for (const auto& [id, scenario] : testsupport::panelScenarios())
        EXPECT_NE(PanelCatalog::shared().find(id), nullptr) << "scenario for view " << id << " has no row";
}

TEST(PanelCatalogCoverageTest, EverySharedRowHasItsExpectedFrameAndSharesAnIdThatHasItsOwnRow) {
    const auto& scenarios = sharedRowScenarios();
    for (const auto& [key, entry] : PanelCatalog::shared().sharedRows()) {
        EXPECT_TRUE(scenarios.count(key)) << key.first << " " << key.second << " has no expected frame here";
        EXPECT_NE(PanelCatalog::shared().find(key.first), nullptr) << key.first << " " << key.second;
    }
    for (const auto& [key, scenario] : scenarios)
        EXPECT_TRUE(PanelCatalog::shared().sharedRows().count(key)) << key.first << " " << key.second;
}

TEST_P(SharedRowOpenTest, OpensTrackedFramedAndClosesByIdUntilDestroyed) {
    const auto& [id, name] = GetParam();
    const auto found = sharedRowScenarios().find(GetParam());
    testsupport::PanelScenario scenario =
        found == sharedRowScenarios().end() ? testsupport::PanelScenario{} : found->second;
    scenario.args.panel = name.c_str();
    opensTrackedFramedAndClosesByIdUntilDestroyed(id, name, scenario, [id = id, &scenario] {
        return Singleton<PopUpViewManager>::instance()->open(id, scenario.args);
    });
}

TEST_P(PanelOpenTest, OpensTrackedFramedAndClosesByIdUntilDestroyed) {
    const int id = GetParam();
    const PanelEntry& entry = *PanelCatalog::shared().find(id);
    const auto& scenarios = testsupport::panelScenarios();
    const auto found = scenarios.find(id);
    const testsupport::PanelScenario scenario =
        found == scenarios.end() ? testsupport::PanelScenario{} : found->second;
    opensTrackedFramedAndClosesByIdUntilDestroyed(id, entry.name, scenario, [id, &scenario] {
        return Singleton<PopUpViewManager>::instance()->open(id, scenario.args);
    });
}

TEST_P(SharedIdPanelOpenTest, OpensTrackedFramedAndClosesByIdUntilDestroyed) {
    const testsupport::SharedIdPanel& row = testsupport::sharedIdPanels()[GetParam()];
    opensTrackedFramedAndClosesByIdUntilDestroyed(row.viewId, row.panelClass, row.scenario, row.open);
}

TEST(SharedIdPanelCoverageTest, EachSharedIdAlsoHasItsCatalogRow) {
    // A row here stands beside the catalog's row of the same id, never instead of it.
    for (const testsupport::SharedIdPanel& row : testsupport::sharedIdPanels())
        EXPECT_NE(PanelCatalog::shared().find(row.viewId), nullptr) << row.viewId << " " << row.panelClass;
}

void PanelOpenBase::opensTrackedFramedAndClosesByIdUntilDestroyed(int id, const std::string& name,
                                                                  const testsupport::PanelScenario& scenario,
                                                                  const std::function<bool()>& open) {
    PopUpViewManager* manager = Singleton<PopUpViewManager>::instance();
    CitySocket* socket = Singleton<CitySocket>::instance();
    const int assertions = assertionCount();
    AssetMisses misses;

    if (scenario.prepare) scenario.prepare();
    game.holdReplies(true);
    ASSERT_TRUE(open()) << name;
    StyleCommon* frame = manager->getViewById(id);
    ASSERT_NE(frame, nullptr) << name;
    BaseView* panel = manager->getPanelById(id);
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_EQ(frame->getParent(), popup);
    EXPECT_EQ(frame->getStyleType(), scenario.frameStyle) << name;
    EXPECT_TRUE(panel->isRunning());
    EXPECT_EQ(manager->getIsShowView(), id);
    if (scenario.act) scenario.act(panel);
    // Checked before any frame: a reply is taken in only during one.
    const std::vector<std::string> keys = panel->getPendingKeys();
    if (scenario.sendsRequest) {
        ASSERT_EQ(!keys.empty(), *scenario.sendsRequest) << name;
    }
    for (const std::string& key : keys) {
        if (key.empty()) continue;
        EXPECT_NE(socket->getCallBack(key), nullptr) << key;
    }

    const Size win = Director::sharedDirector()->getWinSize();
    const bool hasBackground = scenario.frameStyle == 0 || scenario.frameStyle == 2;
    ASSERT_EQ(frame->getPanelBg() != nullptr, hasBackground) << name;
    const Rect outer = hasBackground ? worldBox(frame->getPanelBg()) : Rect(0, 0, win.width, win.height);
    EXPECT_TRUE(inside(outer, worldBox(panel))) << name;
    EXPECT_EQ(assertionCount(), assertions) << name;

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
    EXPECT_EQ(weakPanel.get(), nullptr) << name;
    EXPECT_EQ(weakFrame.get(), nullptr) << name;

    // The held replies come in only now, after the close; a probe request sent behind them is answered
    // after them on the same connection, so once it is back they have all been taken in.
    game.holdReplies(false);
    game.releaseHeld();
    ReplyProbe late;
    Singleton<CitySocket>::instance()->sendWithType(20001, &late, callfuncO_selector(ReplyProbe::onReply),
                                                    nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !late.replies.empty(); })) << name;
    EXPECT_EQ(assertionCount(), assertions) << name;
    EXPECT_TRUE(testsupport::noAssetMisses(misses)) << name;
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogPanel, PanelOpenTest, ::testing::ValuesIn(catalogIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "view" + std::to_string(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(EverySharedRow, SharedRowOpenTest, ::testing::ValuesIn(sharedRowKeys()),
                         [](const ::testing::TestParamInfo<std::pair<int, std::string>>& info) {
                             std::string name = "view" + std::to_string(info.param.first) + "_";
                             for (char c : info.param.second)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(EverySharedIdPanel, SharedIdPanelOpenTest,
                         ::testing::Range<std::size_t>(0, testsupport::sharedIdPanels().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return "view" +
                                    std::to_string(testsupport::sharedIdPanels()[info.param].viewId) + "_" +
                                    std::to_string(info.param);
                         });
