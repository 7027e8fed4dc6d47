// A list of 1,000 rows: a reload, and a scroll across the whole list in steps of 37 points, with a
// delegate that builds a small content node into each new cell and refills it on reuse. Only the cells
// in view exist, so both stay flat in the row count.
//
// A panel opened from a 500-node layout: read, built and bound to the panel through the panel manager's
// layout loading, framed (framed-window style), one frame stepped, closed; cold (the layout parsed) and
// warm (its kept document used again), beside a bare parse of the same file (the engine's property-list
// read, and RapidXML in place without containers, the file read by its size); and cold with the
// component sheet cold too, beside the bare parse of both files. The layout is written at start into a
// temporary folder put in front of the search paths.
#include "ReadBySize.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LayoutCache.h"
#include "engine/LayoutMemberAssigner.h"
#include "engine/LayoutSelectorResolver.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "resources/PathManager.h"
#include "support/BenchMain.h"
#include "support/PanelStage.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Rows : engine::Object, ZZ_TableViewDelegate {
    long filled = 0;
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override {
        if (isNew) {
            engine::Node* content = engine::Node::create();
            content->setTag(0);
            cell->addChild(content);
        }
        cell->getChildByTag(0)->setZOrder(index);
        ++filled;
    }
};

ZZ_TableView* makeList(Rows* rows) {
    ZZ_TableView* list =
        ZZ_TableView::createTable(engine::Rect(0, 0, 300, 400), engine::Point(0, 0),
                                  engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    list->setDelegate(rows);
    list->setRowNumber(1000);
    list->setRowHight(60);
    return list;
}

void BM_ListReload1000(benchmark::State& state) {
    engine::RefPtr<Rows> rows = engine::RefPtr<Rows>::adopt(new Rows());
    engine::RefPtr<ZZ_TableView> list(makeList(rows.get()));
    for (auto _ : state)
        list->reloadData();
    benchmark::DoNotOptimize(rows->filled);
    engine::AutoreleasePool::current().drain();
}
BENCHMARK(BM_ListReload1000);

void BM_ListScrollAcross1000(benchmark::State& state) {
    engine::RefPtr<Rows> rows = engine::RefPtr<Rows>::adopt(new Rows());
    engine::RefPtr<ZZ_TableView> list(makeList(rows.get()));
    list->reloadData();
    const float bottom = list->minContainerOffset().y;
    for (auto _ : state) {
        for (float y = bottom; y < 0; y += 37)
            list->setContentOffset(engine::Point(0, y), false);
        engine::AutoreleasePool::current().drain();
    }
    benchmark::DoNotOptimize(rows->filled);
}
BENCHMARK(BM_ListScrollAcross1000);

// --- a panel from a 500-node layout ------------------------------------------------------------------

constexpr const char* kLayoutName = "bench500.ccbi";
constexpr int kLayoutNodes = 500;
constexpr unsigned int kViewId = 9100;

std::string str(const std::string& k, const std::string& v) {
    return "<key>" + k + "</key><string>" + v + "</string>";
}
std::string num(const std::string& k, int v) {
    return "<key>" + k + "</key><integer>" + std::to_string(v) + "</integer>";
}

// Rows of six nodes (a row node, its nine-slice background, an icon, a label, and a nested node with a
// label of its own) under a root with a title sprite: 1 + 1 + 83 x 6 = 500 nodes.
std::string layoutXml() {
    const char* slices[] = {"panelBg.png", "tipBg.png", "promptItemBg.png", "transparentTipBg.png"};
    const char* icons[] = {"titleBg.png", "buttonUp.png", "closeUp.png", "returnUp.png", "mask.png"};
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>";
    x += str("class", "Node") + str("size", "{800,480}") + "<key>children</key><array>";
    x += "<dict>" + str("class", "Sprite") + str("frame", "titleBg.png") + str("position", "{50%,95%}") +
         str("member", "m_pTitle") + "</dict>";
    int nodes = 2;
    for (int row = 0; nodes + 6 <= kLayoutNodes; ++row, nodes += 6) {
        const std::string y = std::to_string(440 - (row % 20) * 22);
        x += "<dict>" + str("class", "Node") + num("tag", 100 + row) + str("position", "{20," + y + "}") +
             str("size", "{760,20}") + str("member", "m_row") + str("selector", "onRow") +
             "<key>children</key><array>";
        x += "<dict>" + str("class", "Scale9Sprite") + str("frame", slices[row % 4]) +
             str("insets", "{{4,4},{4,4}}") + str("anchor", "{0,0}") + str("preferredSize", "{100%,100%}") +
             "</dict>";
        x += "<dict>" + str("class", "Sprite") + str("frame", icons[row % 5]) + str("position", "{5%,50%}") +
             str("scale", "0.5") + "</dict>";
        x += "<dict>" + str("class", "LabelTTF") + num("tag", 1) + str("text", "row " + std::to_string(row)) +
             str("font", "FZZhunYuan-M02S") + str("fontSize", "18") + str("position", "{30%,50%}") +
             str("member", "m_label") + "</dict>";
        x += "<dict>" + str("class", "Node") + num("tag", 2) + str("position", "{70%,0}") +
             str("size", "{200,20}") + "<key>children</key><array><dict>" + str("class", "LabelTTF") +
             str("text", std::to_string(row * 37)) + str("fontSize", "16") + str("position", "{50%,50%}") +
             num("opacity", 200) + "</dict></array></dict>";
        x += "</array></dict>";
    }
    return x + "</array></dict>\n</plist>\n";
}

// A panel that builds itself from the layout and keeps the members it is given, as game panels do.
struct LayoutPanel : BaseView, engine::LayoutMemberAssigner, engine::LayoutSelectorResolver {
    static LayoutPanel* create() {
        auto* p = new LayoutPanel();
        if (!p->init()) {
            delete p;
            return nullptr;
        }
        p->autorelease();
        return p;
    }
    bool init() override {
        if (!BaseView::init()) return false;
        const engine::Size size(800, 480);
        setContentSize(size);
        // The sheet of its frames, which a close with cache clearing drops again.
        Singleton<PathManager>::instance()->getComponentSkinFile();
        engine::Node* root = panels()->openCCBIFile(kLayoutName, size, this);
        if (!root) return false;
        addChild(root);
        return true;
    }
    bool onAssignCCBMemberVariable(engine::Object*, const char* name, engine::Node* node) override {
        const std::string n = name;
        if (n == "m_pTitle")
            title = node;
        else if (n == "m_row")
            rows.emplace_back(node);
        else if (n == "m_label")
            labels.emplace_back(node);
        else
            return false;
        return true;
    }
    // Row callbacks are set in code.
    engine::SEL_MenuHandler onResolveMenuItemSelector(engine::Object*, const char*) override {
        return nullptr;
    }
    engine::SEL_ControlHandler onResolveControlSelector(engine::Object*, const char*) override {
        return nullptr;
    }
    engine::RefPtr<engine::Node> title;
    std::vector<engine::RefPtr<engine::Node>> rows;
    std::vector<engine::RefPtr<engine::Node>> labels;
};

// The layout file, the search paths, the component sheet, a running scene with a popup layer.
struct PanelStage {
    std::string dir;
    std::string layoutPath;
    PanelStage() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "velmo-uibench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        dir = tmpl;
        const std::string folder = dir + "/1024_768/CCB960_640/";
        std::filesystem::create_directories(folder);
        layoutPath = folder + kLayoutName;
        const std::string xml = layoutXml();
        std::ofstream(layoutPath, std::ios::binary) << xml;
        benchsupport::openPanelStage({dir + "/", std::string(VELMO_ASSETS) + "/"});
        Singleton<PathManager>::instance()->getComponentSkinFile();
    }
    ~PanelStage() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

PanelStage& stage() {
    static PanelStage s;
    return s;
}

std::size_t countNodes(const engine::Node* node) {
    std::size_t n = 1;
    if (engine::Array* children = node->getChildren())
        for (engine::Object* child : *children)
            n += countNodes(static_cast<engine::Node*>(child));
    return n;
}

// Open, one frame, close as the close button does; the panel and its frame are gone once the pool drains.
void openStepClose() {
    PopUpViewManager* manager = panels();
    manager->PopUpView(LayoutPanel::create(), kViewId, {.title = "bench"});
    engine::Director::sharedDirector()->step(1.0f / 60);
    manager->closeView(kViewId, true, true);
    engine::AutoreleasePool::current().drain();
}

// One open that misses a frame, layout or member would measure the wrong road: false (the bench skipped)
// when the first open is not the panel the layout describes, or logs a miss.
bool opensAsLaidOut(benchmark::State& state) {
    PopUpViewManager* manager = panels();
    engine::LogCapture lines;
    manager->PopUpView(LayoutPanel::create(), kViewId, {.title = "bench"});
    auto* panel = dynamic_cast<LayoutPanel*>(manager->getPanelById(kViewId));
    if (!panel || panel->getChildrenCount() != 1 || panel->rows.size() != 83 || !panel->title) {
        state.SkipWithError("the panel did not open from the layout");
        return false;
    }
    auto* root = static_cast<engine::Node*>(panel->getChildren()->objectAtIndex(0));
    state.counters["nodes"] = static_cast<double>(countNodes(root));
    manager->closeView(kViewId, true, true);
    engine::AutoreleasePool::current().drain();
    for (const char* missing :
         {"no sprite frame", "no layout", "cannot be built", "was not bound", "outside"})
        if (lines.contains(missing)) {
            state.SkipWithError((std::string("the open logged: ") + missing).c_str());
            return false;
        }
    return true;
}

// Opens, each after `before`; the host sends the log elsewhere, lines are still made, and counted here.
template <typename Before> void openRepeatedly(benchmark::State& state, Before before) {
    stage();
    if (!opensAsLaidOut(state)) return;
    long logged = 0;
    engine::setLogSink([&logged](const std::string&) { ++logged; });
    for (auto _ : state) {
        before();
        openStepClose();
    }
    engine::setLogSink(nullptr);
    state.counters["log lines"] =
        benchmark::Counter(static_cast<double>(logged), benchmark::Counter::kAvgIterations);
}

// The first open of the layout: the kept documents are dropped first (in the time, as the bare parse
// frees its document in its time), so the file is parsed.
void BM_PanelOpen500NodesCold(benchmark::State& state) {
    openRepeatedly(state, [] { engine::LayoutCache::shared()->purge(); });
}
BENCHMARK(BM_PanelOpen500NodesCold)->Unit(benchmark::kMicrosecond);

// The first open with the component sheet cold as well: the kept sheet reads go with the frame cache, so
// the sheet's property list is read and parsed again (its texture stays in the texture cache), beside the
// bare parse of both files.
void BM_PanelOpen500NodesColdSheet(benchmark::State& state) {
    openRepeatedly(state, [] {
        engine::LayoutCache::shared()->purge();
        engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    });
}
BENCHMARK(BM_PanelOpen500NodesColdSheet)->Unit(benchmark::kMicrosecond);

// An open again: the file is read and its bytes compared with the kept document's.
void BM_PanelOpen500NodesWarm(benchmark::State& state) {
    openRepeatedly(state, [] {});
}
BENCHMARK(BM_PanelOpen500NodesWarm)->Unit(benchmark::kMicrosecond);

void BM_LayoutPropertyList500Nodes(benchmark::State& state) {
    const std::string& path = stage().layoutPath;
    for (auto _ : state) {
        engine::Dictionary* d = engine::PropertyList::dictionaryFromFile(path);
        benchmark::DoNotOptimize(d->count());
        engine::AutoreleasePool::current().drain();
    }
}
BENCHMARK(BM_LayoutPropertyList500Nodes)->Unit(benchmark::kMicrosecond);

// The bare parse of one file: read by its size, parsed in place, freed. False when it did not read.
bool bareParse(const std::string& path) {
    std::vector<char> buf;
    if (!readBySize(path, buf)) return false;
    auto doc = std::make_unique<rapidxml::xml_document<char>>();
    doc->parse<0>(buf.data());
    benchmark::DoNotOptimize(doc->first_node());
    return true;
}

void BM_LayoutBareRapidXml500Nodes(benchmark::State& state) {
    const std::string& path = stage().layoutPath;
    for (auto _ : state) {
        if (!bareParse(path)) {
            state.SkipWithError("the layout did not read");
            return;
        }
    }
}
BENCHMARK(BM_LayoutBareRapidXml500Nodes)->Unit(benchmark::kMicrosecond);

// The cold-sheet open's bare pair: the layout and the component sheet, each read by its size and parsed
// in place.
void BM_LayoutAndSheetBareRapidXml500Nodes(benchmark::State& state) {
    const std::string& layout = stage().layoutPath;
    const std::string sheet = engine::FileUtils::sharedFileUtils()->fullPathForFilename(
        Singleton<PathManager>::instance()->getComponentSkinFile());
    for (auto _ : state) {
        if (!bareParse(layout) || !bareParse(sheet)) {
            state.SkipWithError("a file did not read");
            return;
        }
    }
}
BENCHMARK(BM_LayoutAndSheetBareRapidXml500Nodes)->Unit(benchmark::kMicrosecond);

} // namespace

VELMO_BENCHMARK_MAIN_KEEPING_FREED_MEMORY()
