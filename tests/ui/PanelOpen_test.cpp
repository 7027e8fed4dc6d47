// Opens every panel of the catalog by view id, headless on the sample assets, connected to a loopback
// game server: the panel is tracked, its frame is in the popup layer, it lies inside its frame's
// background (or the window), no assertion fired, and closing it by id drops its request keys and, once
// the pool drains, destroys it; a reply the server sends after the close reaches nobody. A panel laid
// as it is on the pop-up layer opens by id there, at its row's tag and z, untracked, and goes once
// removed; a page of a tab window is made by id and never opens alone. A view id that
// a subsystem's view-id header names (or a header or source still declares), or that code opens by id,
// must be in the catalog or on the omitted list with its reason.
#include "battle/scenes/WarModel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "friends/model/JubaoModel.h"
#include "net/CitySocket.h"
#include "net/base/CJsonReader.h"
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

// Turns two opposite corners into world space and orders them, so a node mirrored by a negative
// scale still gets a positive size: corners (300, 0) and (100, 50) give the box at (100, 0) sized
// 200 by 50.
Rect worldBox(const Node* node) {
    const Point a = node->convertToWorldSpace(Point(0, 0));
    const Size size = node->getContentSize();
    const Point b = node->convertToWorldSpace(Point(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Touching edges count as inside, so a panel exactly as large as its outer box passes.
bool inside(const Rect& outer, const Rect& inner) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// Framed rows, laid rows (PanelEntry::layer) and pages (PanelEntry::page) are opened each their way.
enum class RowKind { Framed, Laid, Page };

// A laid row is recognised first, then a page; what is neither counts as framed. The catalog
// refuses a row that is both laid and a page, so the order decides nothing for rows it accepted.
RowKind kindOf(const PanelEntry& entry) {
    return entry.layer ? RowKind::Laid : entry.page ? RowKind::Page : RowKind::Framed;
}

// Also feeds the parameterized suites below, which googletest expands before it runs any test, so
// the shared catalog must hold its rows by then without help from a fixture.
std::vector<int> catalogIds(RowKind kind = RowKind::Framed) {
    std::vector<int> ids;
    for (const auto& [id, entry] : PanelCatalog::shared().all())
        if (kindOf(entry) == kind) ids.push_back(id);
    return ids;
}

// Every header and source under src/, read once.
const std::vector<std::pair<std::string, std::string>>& sources() {
    static const std::vector<std::pair<std::string, std::string>> files = [] {
        std::vector<std::pair<std::string, std::string>> read;
        // The source tree is taken as the sibling of the asset directory: /x/assets leads to
        // /x/src. A trailing slash in VELMO_ASSETS would lead to /x/assets/src instead, because
        // parent_path() then strips only the slash.
        const std::filesystem::path src = std::filesystem::path(VELMO_ASSETS).parent_path() / "src";
        for (const auto& file : std::filesystem::recursive_directory_iterator(src)) {
            const auto ext = file.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            read.emplace_back(file.path().string(), text.str());
        }
        return read;
    }();
    return files;
}

// The view ids the sources declare, by name: every constant of the subsystems' view-id headers
// (src/<subsystem>/<Name>ViewIds.h, "inline constexpr int kName = N;", the one home of ids, known as
// "ViewIds::kName"), and any "constexpr [unsigned] int k...ViewId... = N" still declared elsewhere, also
// by class ("Class::kViewId") where a class declares it.
struct DeclaredIds {
    std::set<int> ids;
    // A set for each name, because several classes may declare the same constant name with
    // different ids. A name can be resolved only when its set holds one id.
    std::map<std::string, std::set<int>> byName; // "ViewIds::kName", "kViewId" or "Class::kViewId"
};

// Calls fn(line) for each line of text that holds needle (a cheap filter before any regex).
template <class Fn> void linesWith(const std::string& text, const char* needle, Fn&& fn) {
    std::size_t at = 0;
    // The needle must not be empty: an empty one is found again at the very end of the text and
    // the loop would not finish.
    while ((at = text.find(needle, at)) != std::string::npos) {
        // Without an earlier newline the match is on the first line, which begins at 0.
        const std::size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        // On a last line without a newline find() gives npos, and min() turns that into the text's
        // length.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        // The second argument is the offset of the line's start in the text, which lets the caller
        // order matches of different scans.
        fn(text.substr(begin, end - begin), begin);
        // The search goes on from the end of the line, so a line that holds the needle twice is
        // passed on once.
        at = end;
    }
}

const DeclaredIds& declaredViewIds() {
    static const DeclaredIds declared = [] {
        DeclaredIds d;
        // Matches only a plain decimal number directly before the semicolon, and a name that
        // starts with k and holds ViewId.
        const std::regex declaration(R"(constexpr (?:unsigned )?(?:int|long) (k\w*ViewId\w*) = (\d+);)");
        // In the view-id headers any name starting with k counts, with or without ViewId in it.
        const std::regex home(R"(inline constexpr int (k\w+) = (\d+);)");
        // Wants the colon of a base list on the same line, so forward declarations and classes
        // without a base are not taken as owners.
        const std::regex classHead(R"(\bclass (\w+)(?: final)? :)");
        for (const auto& [path, s] : sources()) {
            if (path.ends_with("ViewIds.h")) {
                for (std::sregex_iterator it(s.begin(), s.end(), home), end; it != end; ++it) {
                    const int id = std::stoi((*it)[2]);
                    d.ids.insert(id);
                    d.byName["ViewIds::" + (*it)[1].str()].insert(id);
                }
                // The id headers are done here; the looser scan below would enter their constants
                // a second time under their bare names.
                continue;
            }
            // Offsets of the class heads in rising order, which the backward search below relies
            // on.
            std::vector<std::pair<std::size_t, std::string>> classes;
            linesWith(s, "class ", [&](const std::string& line, std::size_t at) {
                std::smatch m;
                if (std::regex_search(line, m, classHead)) classes.emplace_back(at, m[1]);
            });
            linesWith(s, "ViewId", [&](const std::string& line, std::size_t at) {
                std::smatch m;
                if (!std::regex_search(line, m, declaration)) return;
                const int id = std::stoi(m[2]);
                const std::string name = m[1];
                d.ids.insert(id);
                // The bare name gathers the ids of every class that uses it. Two classes with ids
                // 12 and 40 make it {12, 40}, which is then too ambiguous to resolve without a
                // class.
                d.byName[name].insert(id);
                // The nearest class head above the constant is taken as its owner. With heads at
                // 100 and 900, a constant at 950 belongs to the second and one at 500 to the
                // first. Closing braces are not followed.
                for (auto c = classes.rbegin(); c != classes.rend(); ++c)
                    if (c->first < at) {
                        d.byName[c->second + "::" + name].insert(id);
                        break;
                    }
            });
        }
        return d;
    }();
    return declared;
}

// The view ids the sources open by id (panels()->open(ID, ...), open(ID), the building hub's
// openPanel(ID, ...), the city hub's openViewByViewId(op, ID, ...)), each as written: a number, a
// ViewIds name, a class's constant or a constant whose name names one id in the whole tree. What cannot
// be resolved is left out.
std::map<int, std::string> openedViewIds() {
    const DeclaredIds& declared = declaredViewIds();
    // Takes the first argument when it is a single word or a qualified name, followed by a comma
    // or the closing bracket. An expression or a string there does not match.
    const std::regex opening(R"(\b(?:open|openPanel)\(\s*([\w:]+)\s*[,)])");
    // Takes the second argument. The first may hold no comma or bracket, otherwise the call is not
    // matched.
    const std::regex hubOpening(R"(openViewByViewId\([^,()]*,\s*([\w:]+)\s*,)");
    std::map<int, std::string> opened;
    auto resolve = [&](const std::string& token, const std::string& owner, const std::string& where) {
        // Drops words such as a local variable called id, which say nothing about the number
        // behind them. The token is never empty, since both patterns ask for at least one
        // character, so token[0] is there to read.
        if (token.find("ViewId") == std::string::npos && !std::isdigit(static_cast<unsigned char>(token[0])))
            return;
        if (std::isdigit(static_cast<unsigned char>(token[0]))) {
            // emplace keeps the first place found for an id, so a failure names one call even when
            // there are several.
            opened.emplace(std::stoi(token), where);
            return;
        }
        // An unqualified name in a class's own files is that class's constant.
        auto found =
            declared.byName.find(token.find("::") == std::string::npos ? owner + "::" + token : token);
        // The name was not found with its class, so it is tried as written, which covers constants
        // declared outside the owner.
        if (found == declared.byName.end()) found = declared.byName.find(token);
        // More than one id under a name means the call cannot be pinned down, and it is left out
        // rather than guessed.
        if (found != declared.byName.end() && found->second.size() == 1)
            opened.emplace(*found->second.begin(), where);
    };
    for (const auto& [path, s] : sources()) {
        const std::string file = std::filesystem::path(path).filename().string();
        const std::string stem = std::filesystem::path(path).stem().string();
        // Files that split one class share the part before the first underscore: Foo_Bar.cpp and
        // Foo.cpp both give Foo. Without an underscore find() gives npos and the whole stem stays.
        const std::string owner = stem.substr(0, stem.find('_'));
        // Matching goes line by line, so a call whose id stands on the next line is not seen.
        linesWith(s, "open", [&](const std::string& line, std::size_t) {
            for (const std::regex* pattern : {&opening, &hubOpening})
                for (std::sregex_iterator it(line.begin(), line.end(), *pattern), end; it != end; ++it)
                    resolve((*it)[1], owner, file + ": " + it->str());
        });
    }
    return opened;
}

class PanelOpenBase : public PanelNetTest {
protected:
    // Opens the panel (open: false when it could not), checks it is tracked and framed, closes it by id
    // and checks it is gone with its requests.
    void opensTrackedFramedAndClosesByIdUntilDestroyed(int id, const std::string& name,
                                                       const testsupport::PanelScenario& scenario,
                                                       const std::function<bool()>& open);
};

// The parameter is the view id of a framed row.
class PanelOpenTest : public PanelOpenBase, public ::testing::WithParamInterface<int> {};
// The parameter is an index into testsupport::sharedIdPanels(), because the view id alone would
// not tell two of its panels apart.
class SharedIdPanelOpenTest : public PanelOpenBase, public ::testing::WithParamInterface<std::size_t> {};
// The parameter is the key of a shared row: its view id and its name.
class SharedRowOpenTest : public PanelOpenBase,
                          public ::testing::WithParamInterface<std::pair<int, std::string>> {};

// Takes the framed rows only, since the test they feed expects a tracked frame, which laid rows
// and pages do not get.
std::vector<std::pair<int, std::string>> sharedRowKeys() {
    std::vector<std::pair<int, std::string>> keys;
    for (const auto& [key, entry] : PanelCatalog::shared().sharedRows())
        if (kindOf(entry) == RowKind::Framed) keys.push_back(key);
    return keys;
}

// The catalog's rows of panels that share an id with another's row, each opened by its name: the frame
// style it is expected in (the scenario's by id does not tell them apart).
const std::map<std::pair<int, std::string>, testsupport::PanelScenario>& sharedRowScenarios() {
    // A panel that also opens under its id's own row takes that row's scenario.
    auto asOwnRow = [](int id) {
        const auto& own = testsupport::panelScenarios();
        const auto found = own.find(id);
        // An id without a scenario of its own gets the default one, the same fallback that
        // PanelOpenTest uses for it.
        return found == own.end() ? testsupport::PanelScenario{} : found->second;
    };
    // Keyed by id and name, because one id can need different frames: of the rows under 161,
    // "RechargeGifts" is expected in style 4 and the others in the default style.
    static const std::map<std::pair<int, std::string>, testsupport::PanelScenario> scenarios = {
        {{79, "main interface leaderboards"}, asOwnRow(79)},
        {{82, "activity jump board"}, {.args = {.first = 1}, .sendsRequest = true}},
        {{101, "next upgrade"}, asOwnRow(101)},
        {{152, "ChangeEquip"}, {}},
        {{161, "RechargeGifts"}, {.frameStyle = 4}},
        {{161, "gold shop tabs"}, {}},
        {{161, "item shop tabs"}, {}},
        {{161, "recharge window"}, {}},
        {{170, "BarracksNewScience"}, {}},
        {{172, "HonorStoreController"}, {}},
        {{280, "JubaoPanel"}, {}},
        {{280, "own card from the lucky list"}, asOwnRow(280)},
        {{323, "specialist skills"}, {}},
        {{330, "reward and activities tabs"}, {}},
        {{331, "SignIn_New"}, {.frameStyle = 4}},
        {{356, "CombatPackage"}, {.frameStyle = 4}},
        {{553, "the general window"}, {}},
    };
    return scenarios;
}

// The catalog's scene panels, each with what its scene hands it: the fight's result (JSON) and the
// two numbers.
struct ScenePanelScenario {
    // JSON text that the test parses into the object handed to the panel as obj.
    const char* result;
    int first = 0;
    int second = 0;
};
// Keyed by name, as scene rows have no view id. The coverage test below compares it with the
// catalog both ways, so a new scene row needs an entry here.
const std::map<std::string, ScenePanelScenario>& scenePanelScenarios() {
    static const std::map<std::string, ScenePanelScenario> scenarios = {
        {"HeroTowerResultPanel", {R"({"flag":1,"body":{"0":{"Result":"0","ProceedCost":[]}}})"}},
        {"LimitTimeFinish",
         {R"({"flag":1,"body":{"0":{"Result":"0","Expend":{"1":"30","2":"12"}}}})", 120, 4}},
        {"MailPlayerListView", {R"({"flag":1,"body":{"relatedUsers":[{"NickName":"a","UserId":"5"}]}})"}},
    };
    return scenarios;
}

class ScenePanelPlaceTest : public PanelNetTest, public ::testing::WithParamInterface<std::string> {};
class ScenePanelMissTest : public PanelNetTest {};

std::vector<std::string> sceneRowNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : PanelCatalog::shared().sceneRows())
        names.push_back(name);
    return names;
}

} // namespace

TEST(PanelCatalogCoverageTest, EverySceneRowHasItsScenarioAndNoViewIdOrRoad) {
    // With no scene rows the loop below would check nothing and still pass.
    ASSERT_FALSE(PanelCatalog::shared().sceneRows().empty());
    for (const auto& [name, entry] : PanelCatalog::shared().sceneRows()) {
        EXPECT_TRUE(scenePanelScenarios().count(name)) << name << " has no scenario here";
        EXPECT_EQ(entry.viewId, 0) << name;
        EXPECT_FALSE(entry.open) << name;
        EXPECT_TRUE(entry.make) << name;
    }
    // The other direction: a scenario whose row was renamed or dropped must not linger unnoticed.
    for (const auto& [name, scenario] : scenePanelScenarios())
        EXPECT_NE(PanelCatalog::shared().findInScene(name), nullptr) << name << " has no scene row";
}

TEST(PanelCatalogCoverageTest, ASceneRowIsRefusedWithAViewIdARoadOrANameTakenAndNeverFoundById) {
    // A fresh catalog, so the count of one at the end speaks of the rows added here alone.
    PanelCatalog catalog;
    auto make = [](const PanelArgs&) -> BaseView* { return nullptr; };
    EXPECT_TRUE(catalog.add({.name = "Once", .make = make, .inScene = true}));
    EXPECT_FALSE(catalog.add({.name = "Once", .make = make, .inScene = true})) << "a name taken";
    EXPECT_FALSE(catalog.add({.viewId = 7, .name = "WithId", .make = make, .inScene = true}));
    EXPECT_FALSE(
        catalog.add({.name = "WithRoad", .make = make, .open = [](const PanelArgs&) {}, .inScene = true}));
    EXPECT_FALSE(catalog.add({.name = "", .make = make, .inScene = true}));
    EXPECT_FALSE(catalog.add({.name = "NothingToMake", .inScene = true}));
    // Only the first row was accepted; a refused one must leave nothing behind.
    EXPECT_EQ(catalog.sceneRows().size(), 1u);
    // Scene rows carry view id 0, so a catalog that filed them by id would answer for 0.
    EXPECT_EQ(catalog.find(0), nullptr) << "a scene panel is no view's";
}

TEST_P(ScenePanelPlaceTest, IsPlacedByNameIntoItsSceneUntrackedAndGoesWithIt) {
    const std::string& name = GetParam();
    const ScenePanelScenario& scenario = scenePanelScenarios().at(name);
    PopUpViewManager* manager = panels();
    // The check further down compares against this value, so assertions from before the panel was
    // made do not count against it.
    const int assertions = assertionCount();
    AssetMisses misses;
    // The test holds its own reference to the parsed result, so it stays usable until the panel
    // has been placed and checked.
    RefPtr<Object> result(CJsonReader::CJsonToObject(scenario.result));
    ASSERT_NE(result.get(), nullptr) << name;
    // A layer of its own stands in for the scene, so that it can be taken away with the panel
    // while the running scene stays.
    Layer* scene = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(scene);
    const std::size_t tracked = manager->getViewCount();

    BaseView* panel = PanelCatalog::shared().placeInScene(
        name, scene, 4, {.first = scenario.first, .second = scenario.second, .obj = result.get()});
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_EQ(panel->getParent(), scene) << name;
    EXPECT_EQ(panel->getZOrder(), 4) << name;
    EXPECT_TRUE(panel->isRunning()) << name;
    EXPECT_EQ(manager->getViewCount(), tracked) << "not a framed panel";
    EXPECT_EQ(assertionCount(), assertions) << name;
    EXPECT_TRUE(testsupport::noAssetMisses(misses)) << name;

    // A weak pointer does not keep the panel alive, and it reads null once the panel is destroyed.
    WeakPtr<BaseView> weak(panel);
    scene->removeFromParentAndCleanup(true);
    // Autoreleased objects keep a reference until the pool drains, so removal alone need not
    // destroy the panel. The drain has to come before the check.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weak.get(), nullptr) << name << " goes with its scene";
}

TEST_F(ScenePanelMissTest, AScenePanelOfNoRowOrWithNoSceneIsNotPlaced) {
    Layer* scene = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(scene);
    EXPECT_EQ(PanelCatalog::shared().placeInScene("NoSuchPanel", scene, 4), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // A name that does have a row, so that the null scene is the one reason left for refusing. The
    // catalog must hold at least one scene row for begin() to be read.
    const std::string known = PanelCatalog::shared().sceneRows().begin()->first;
    EXPECT_EQ(PanelCatalog::shared().placeInScene(known, nullptr, 4), nullptr);
    scene->removeFromParentAndCleanup(true);
}

TEST(PanelCatalogCoverageTest, EveryViewIdOpenedInCodeHasItsCatalogRow) {
    const std::map<int, std::string> opened = openedViewIds();
    ASSERT_GT(opened.size(), 20u); // the scan itself works
    const auto& omitted = testsupport::omittedPanels();
    // An id on the omitted list passes as well; the reason for leaving it out is checked in the
    // next test.
    for (const auto& [id, where] : opened)
        EXPECT_TRUE(PanelCatalog::shared().find(id) != nullptr || omitted.count(id) != 0)
            << "view " << id << " is opened with no catalog row (" << where << ")";
}

TEST(PanelCatalogCoverageTest, EveryDeclaredViewIdIsInTheCatalogOrOmittedWithAReason) {
    const std::set<int> declared = declaredViewIds().ids;
    ASSERT_GT(declared.size(), 20u); // the scan itself works
    const auto& omitted = testsupport::omittedPanels();
    for (int id : declared) {
        // The two checks together ask for exactly one home: an id in neither place fails the
        // first, an id in both fails the second.
        const bool listed = PanelCatalog::shared().find(id) != nullptr;
        const bool left = omitted.count(id) != 0;
        EXPECT_TRUE(listed || left) << "view " << id << " has a panel but no catalog row";
        EXPECT_FALSE(listed && left) << "view " << id << " is in the catalog and on the omitted list";
    }
    // Keeps the omitted list from going stale: an entry needs a reason, and its id must still be
    // declared in the sources.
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
        // A shared row stands beside the id's own row, so looking up by id alone must find a row
        // too.
        EXPECT_NE(PanelCatalog::shared().find(key.first), nullptr) << key.first << " " << key.second;
    }
    // A scenario left behind by a renamed or removed shared row fails here.
    for (const auto& [key, scenario] : scenarios)
        EXPECT_TRUE(PanelCatalog::shared().sharedRows().count(key)) << key.first << " " << key.second;
}

TEST_P(SharedRowOpenTest, OpensTrackedFramedAndClosesByIdUntilDestroyed) {
    const auto& [id, name] = GetParam();
    const auto found = sharedRowScenarios().find(GetParam());
    // A copy, because the panel's name is written into its arguments below and the shared table is
    // const.
    testsupport::PanelScenario scenario =
        found == sharedRowScenarios().end() ? testsupport::PanelScenario{} : found->second;
    // The name tells open() which of the id's rows is meant. The pointer leads into the test
    // parameter, which lives longer than the call.
    scenario.args.panel = name.c_str();
    // id is a structured binding, so id = id copies it into the lambda as a variable of its own.
    opensTrackedFramedAndClosesByIdUntilDestroyed(
        id, name, scenario, [id = id, &scenario] { return panels()->open(id, scenario.args); });
}

TEST_P(PanelOpenTest, OpensTrackedFramedAndClosesByIdUntilDestroyed) {
    const int id = GetParam();
    // Dereferenced unchecked, because the parameter was read from this same catalog.
    const PanelEntry& entry = *PanelCatalog::shared().find(id);
    const auto& scenarios = testsupport::panelScenarios();
    const auto found = scenarios.find(id);
    const testsupport::PanelScenario scenario =
        found == scenarios.end() ? testsupport::PanelScenario{} : found->second;
    opensTrackedFramedAndClosesByIdUntilDestroyed(
        id, entry.name, scenario, [id, &scenario] { return panels()->open(id, scenario.args); });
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

// The shared walk of the three framed suites: prepare, open, inspect, close by id, drain, then let
// the late replies in. A failed ASSERT leaves only this function, so the callers do nothing after
// it.
void PanelOpenBase::opensTrackedFramedAndClosesByIdUntilDestroyed(int id, const std::string& name,
                                                                  const testsupport::PanelScenario& scenario,
                                                                  const std::function<bool()>& open) {
    PopUpViewManager* manager = panels();
    CitySocket* socket = Singleton<CitySocket>::instance();
    const int assertions = assertionCount();
    AssetMisses misses;

    if (scenario.prepare) scenario.prepare();
    // Must come before the open: replies are then held back while the panel is inspected and reach
    // the client only after the close.
    game.holdReplies(true);
    ASSERT_TRUE(open()) << name;
    // The manager keeps the frame and the panel inside it under one id, and both must be found.
    StyleCommon* frame = manager->getViewById(id);
    ASSERT_NE(frame, nullptr) << name;
    BaseView* panel = manager->getPanelById(id);
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_EQ(frame->getParent(), popup);
    EXPECT_EQ(frame->getStyleType(), scenario.frameStyle) << name;
    EXPECT_TRUE(panel->isRunning());
    // The open panel's id is what the manager reports as shown; it must be back at 0 after the
    // close.
    EXPECT_EQ(manager->getIsShowView(), id);
    // Runs before the keys are read, so requests sent by this step are counted as the panel's too.
    if (scenario.act) scenario.act(panel);
    // Checked before any frame: a reply is taken in only during one.
    const std::vector<std::string> keys = panel->getPendingKeys();
    // Three cases: unset checks nothing, true wants at least one pending key, false wants none.
    if (scenario.sendsRequest) {
        ASSERT_EQ(!keys.empty(), *scenario.sendsRequest) << name;
    }
    for (const std::string& key : keys) {
        // An empty key is not expected to have a callback while the panel is open, though after
        // the close it is checked like the others.
        if (key.empty()) continue;
        EXPECT_NE(socket->getCallBack(key), nullptr) << key;
    }

    const Size win = Director::sharedDirector()->getWinSize();
    // Styles 0 and 2 bring a background that the panel must lie within. For another style, such as
    // 4, the background must be missing and the whole window is the limit.
    const bool hasBackground = scenario.frameStyle == 0 || scenario.frameStyle == 2;
    ASSERT_EQ(frame->getPanelBg() != nullptr, hasBackground) << name;
    const Rect outer = hasBackground ? worldBox(frame->getPanelBg()) : Rect(0, 0, win.width, win.height);
    EXPECT_TRUE(inside(outer, worldBox(panel))) << name;
    EXPECT_EQ(assertionCount(), assertions) << name;

    // Taken before the close, since the plain pointers may dangle after the drain and must not be
    // used from there on.
    WeakPtr<BaseView> weakPanel(panel);
    WeakPtr<StyleCommon> weakFrame(frame);
    manager->close(id);
    EXPECT_EQ(manager->getViewById(id), nullptr);
    EXPECT_EQ(manager->getIsShowView(), 0);
    // Uses the list copied before the close, because the panel's own list is expected to be empty
    // by now.
    for (const std::string& key : keys)
        EXPECT_EQ(socket->getCallBack(key), nullptr) << key;
    // Until the pool drains the panel may still exist. If it does, it must already have stopped
    // running and wait for no reply.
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
    // Comes after holding was switched off, so the probe sent next is answered without being held,
    // behind the replies let go here.
    game.releaseHeld();
    // Lives on the stack and is the target of the request below, so it has to stay in scope until
    // its reply is in.
    ReplyProbe late;
    Singleton<CitySocket>::instance()->sendWithType(20001, &late, callfuncO_selector(ReplyProbe::onReply),
                                                    nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !late.replies.empty(); })) << name;
    // Checked a second time, because closing, destroying and the late replies could each have
    // raised an assertion since the first check.
    EXPECT_EQ(assertionCount(), assertions) << name;
    EXPECT_TRUE(testsupport::noAssetMisses(misses)) << name;
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogPanel, PanelOpenTest, ::testing::ValuesIn(catalogIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names must differ within a suite; the ids come from the keys
                             // of a map, so view79 can appear only once.
                             return "view" + std::to_string(info.param);
                         });

// Test names may hold only letters, digits and underscores, so other characters are replaced: 161
// with "gold shop tabs" becomes view161_gold_shop_tabs. Two names under one id must still differ
// after that.
INSTANTIATE_TEST_SUITE_P(EverySharedRow, SharedRowOpenTest, ::testing::ValuesIn(sharedRowKeys()),
                         [](const ::testing::TestParamInfo<std::pair<int, std::string>>& info) {
                             std::string name = "view" + std::to_string(info.param.first) + "_";
                             for (char c : info.param.second)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// The row's name is used as the test name unchanged, so a scene row must be named with letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(EveryScenePanel, ScenePanelPlaceTest, ::testing::ValuesIn(sceneRowNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Range stops before its end, so the indexes run from 0 to size - 1. The index is also put into
// the name, which keeps panels with the same view id apart.
INSTANTIATE_TEST_SUITE_P(EverySharedIdPanel, SharedIdPanelOpenTest,
                         ::testing::Range<std::size_t>(0, testsupport::sharedIdPanels().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return "view" +
                                    std::to_string(testsupport::sharedIdPanels()[info.param].viewId) + "_" +
                                    std::to_string(info.param);
                         });

namespace {
// What each laid row needs and is opened with, and whether what it lays outlives its removal (the
// process's one menu and icon tip; the server list while its platform request runs).
struct LaidScenario {
    // A function rather than ready arguments: objects such as Array::create() are autoreleased, so
    // they must be made inside the running test and not when this table is built.
    std::function<PanelArgs()> args;
    // When true, the test does not check that the node is destroyed after its removal; it does not
    // demand that it survives either.
    bool outlivesRemoval = false;
    // May be empty. It runs before args and before the lay, so a panel finds its state ready when
    // it is made.
    std::function<void()> prepare;
};

// Gives a new model on each call. No reference is kept here, so it is meant to be handed on at
// once.
WarModel* aWar() {
    WarModel* war = WarModel::create();
    war->setWarId(101);
    war->setStoryId(1);
    return war;
}

// Keyed by the row's name, not by its id, so renaming a laid row in the catalog means renaming its
// entry here.
const std::map<std::string, LaidScenario>& laidScenarios() {
    static const std::map<std::string, LaidScenario> scenarios = {
        {"BigTipPanel", {[] { return PanelArgs{.operation = 1, .first = 1}; }}},
        {"AltarTipPanel", {[] { return PanelArgs{.obj = Array::create()}; }}},
        {"MatchPannel", {[] { return PanelArgs{.first = 1}; }}},
        {"BattleStartSaoDang laid", {[] { return PanelArgs{}; }}},
        {"BattleRewardPanel", {[] { return PanelArgs{.obj = aWar()}; }}},
        {"PassReward", {[] { return PanelArgs{.first = 1}; }}},
        {"ChatView", {[] { return PanelArgs{}; }}},
        {"ChatIconTip", {[] { return PanelArgs{}; }, true}},
        {"BuySoldier",
         {[] { return PanelArgs{}; }, false,
          [] {
              // The player and the global settings are shared by the whole process, so the values
              // this panel is opened with are set here instead of being taken as another test left
              // them.
              player()->setShugunLevel(1);
              player()->setVipLevel(0);
              global()->setGoldDiscount(nullptr);
          }}},
        {"BuyActionPoint",
         {[] { return PanelArgs{}; }, false,
          [] {
              // Set for the same reason as in the entry before, so that this one does not depend
              // on that test having run first.
              player()->setVipLevel(0);
              global()->setGoldDiscount(nullptr);
          }}},
        {"login notice", {[] { return PanelArgs{.obj = Layer::create()}; }}},
        {"FuLiPanel", {[] { return PanelArgs{}; }}},
        {"FriendsChat_New", {[] { return PanelArgs{}; }}},
        {"JubaoMsgDlg", {[] { return PanelArgs{.obj = JubaoModel::create()}; }}},
        {"GeneralTalkDialog", {[] { return PanelArgs{.first = 1, .second = 2, .third = 3}; }}},
        {"ZoomTip", {[] { return PanelArgs{.first = 1710}; }}},
        {"showTipWithAttributes", {[] { return PanelArgs{.operation = 4, .first = 1}; }}},
        {"SkillUpAnimation", {[] { return PanelArgs{.first = 1001}; }}},
        {"NumInputPanel", {[] { return PanelArgs{.first = 1, .second = 3}; }}},
        {"LegionContributionPanel", {[] { return PanelArgs{}; }}},
        {"ServerView", {[] { return PanelArgs{}; }, true}},
        {"VipPanelTip", {[] { return PanelArgs{.title = "VIP1"}; }}},
        {"DextrrousSkillLock", {[] { return PanelArgs{}; }}},
        {"BuyBuffPanel", {[] { return PanelArgs{.obj = Dictionary::create()}; }}},
        {"Menu", {[] { return PanelArgs{}; }, true}},
    };
    return scenarios;
}

class LaidPanelOpenTest : public PanelNetTest, public ::testing::WithParamInterface<int> {};
class PageMakeTest : public PanelNetTest, public ::testing::WithParamInterface<int> {};
} // namespace

TEST(PanelCatalogCoverageTest, EveryLaidRowHasItsScenarioAndEveryPageOnlyMakes) {
    const std::vector<int> laid = catalogIds(RowKind::Laid);
    ASSERT_FALSE(laid.empty());
    // Filled by the loop below and then used the other way round, to find scenarios that no laid
    // row matches.
    std::set<std::string> names;
    for (int id : laid) {
        const PanelEntry& entry = *PanelCatalog::shared().find(id);
        names.insert(entry.name);
        EXPECT_TRUE(laidScenarios().count(entry.name)) << id << " " << entry.name << " has no scenario here";
    }
    for (const auto& [name, scenario] : laidScenarios())
        EXPECT_TRUE(names.count(name)) << name << " has no laid row";
    // Guards the loop after it, which would pass without checking anything if there were no pages.
    ASSERT_FALSE(catalogIds(RowKind::Page).empty());
    for (int id : catalogIds(RowKind::Page)) {
        const PanelEntry& entry = *PanelCatalog::shared().find(id);
        EXPECT_TRUE(entry.make) << id;
        EXPECT_FALSE(entry.open) << id;
    }
}

TEST_P(LaidPanelOpenTest, IsLaidOnThePopupLayerAtItsTagUntrackedAndGoesOnceRemoved) {
    const int id = GetParam();
    const PanelEntry& entry = *PanelCatalog::shared().find(id);
    // at() throws when a laid row has no scenario, which fails this test; the coverage test names
    // the missing row.
    const LaidScenario& scenario = laidScenarios().at(entry.name);
    if (scenario.prepare) scenario.prepare();
    PopUpViewManager* manager = panels();
    const int assertions = assertionCount();
    AssetMisses misses;
    const unsigned tracked = manager->getViewCount();

    // The arguments are built in the call itself, so that autoreleased objects among them are
    // still alive when the panel is made.
    Node* laid = manager->lay(id, scenario.args());
    ASSERT_NE(laid, nullptr) << entry.name;
    EXPECT_EQ(laid->getParent(), popup) << entry.name;
    // A row without a tag promises no tag, and for such a row the z order is left unchecked as
    // well.
    if (entry.layerTag) {
        EXPECT_EQ(laid->getTag(), *entry.layerTag) << entry.name;
        EXPECT_EQ(laid->getZOrder(), entry.layerZ) << entry.name;
    }
    EXPECT_TRUE(laid->isRunning()) << entry.name;
    EXPECT_EQ(manager->getViewCount(), tracked) << entry.name << " is not a framed panel";
    // Laid by id, yet not to be found by id: the manager looks up framed panels only, so whoever
    // lays this one must keep the node or its tag.
    EXPECT_EQ(manager->getViewById(id), nullptr) << entry.name;
    EXPECT_EQ(assertionCount(), assertions) << entry.name;
    EXPECT_TRUE(testsupport::noAssetMisses(misses)) << entry.name;

    WeakPtr<Node> weak(laid);
    laid->removeFromParentAndCleanup(true);
    // Releases what the pool still holds from making the panel; before this the weak pointer could
    // be alive without anything being wrong.
    AutoreleasePool::current().drain();
    if (!scenario.outlivesRemoval) {
        EXPECT_EQ(weak.get(), nullptr) << entry.name << " goes once removed";
    }
    // Repeated to catch assertions raised while the panel was removed and destroyed.
    EXPECT_EQ(assertionCount(), assertions) << entry.name;
}

TEST_P(PageMakeTest, IsMadeByIdUnshownAndNeverOpensAlone) {
    const int id = GetParam();
    const PanelEntry& entry = *PanelCatalog::shared().find(id);
    const int assertions = assertionCount();
    const unsigned tracked = panels()->getViewCount();
    EXPECT_FALSE(panels()->open(id)) << entry.name;
    // A refused open must not leave a tracked entry behind.
    EXPECT_EQ(panels()->getViewCount(), tracked) << entry.name;
    WeakPtr<BaseView> weak;
    {
        // Holds the page while it is looked at, since it has no parent to keep it. The block has
        // to end before the drain, or this reference would keep the page alive and the last check
        // would fail.
        RefPtr<BaseView> page(PanelCatalog::shared().make(id));
        ASSERT_NE(page.get(), nullptr) << entry.name;
        EXPECT_FALSE(page->isRunning()) << entry.name;
        EXPECT_EQ(page->getParent(), nullptr) << entry.name;
        weak = WeakPtr<BaseView>(page.get());
    }
    AutoreleasePool::current().drain();
    EXPECT_EQ(weak.get(), nullptr) << entry.name;
    EXPECT_EQ(assertionCount(), assertions) << entry.name;
}

// The same view<id> names serve the framed and page suites too; the suite's own name keeps them
// apart.
INSTANTIATE_TEST_SUITE_P(EveryLaidPanel, LaidPanelOpenTest, ::testing::ValuesIn(catalogIds(RowKind::Laid)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "view" + std::to_string(info.param);
                         });

// Takes its ids from the page rows, so a page added to the catalog is tested without a change
// here.
INSTANTIATE_TEST_SUITE_P(EveryPage, PageMakeTest, ::testing::ValuesIn(catalogIds(RowKind::Page)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "view" + std::to_string(info.param);
                         });
