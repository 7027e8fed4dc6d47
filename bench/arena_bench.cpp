// The leaderboard's hot path: a board of 999 rows (the most a board shows) scrolled every frame, 600
// frames from its end to its top, each frame one scroll and one director step (the board's refresh
// timer runs every frame). Rows are made for the cells in view and refilled on reuse. Beside it, a bare
// table view of the same rows, sizes and steps whose cells hold one label set from the row's name, for
// the ratio. items_per_second counts frames: a frame's time is its inverse.
#include "arena/RankingPanel.h"
#include "core/Global.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/TableViewCell.h"
#include "net/base/CJsonReader.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kRows = 999;
constexpr int kFrames = 600;
constexpr int kLevelBoard = 1;

std::string boardReply() {
    std::string rows;
    for (int place = 1; place <= kRows; ++place)
        rows += std::string(place > 1 ? "," : "") + "\"" + std::to_string(place) + R"(":{"UserId":")" +
                std::to_string(1000 + place) + R"(","NickName":"player )" + std::to_string(place) +
                R"(","UserCamp":"1","UserLevel":")" + std::to_string(90 - place % 90) + R"(","UserIcon":")" +
                std::to_string(1 + place % 5) + R"(","RankChanged":"0"})";
    return R"({"flag":1,"body":{"PageNum":"1","MaxPage":"1","MyRank":"17","RankInfo":{)" + rows + "}}}";
}

struct Stage {
    engine::Scene* scene = nullptr;
    Stage() {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        engine::Director* director = engine::Director::sharedDirector();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->step(0);
        engine::Layer* popup = engine::Layer::create();
        scene->addChild(popup);
        Singleton<Global>::instance()->setPopupLayer(popup);
    }
};
Stage& stage() {
    static Stage s;
    return s;
}

// One pass: from the list's end to its top in kFrames scrolls, a director step after each.
void scrollFrames(ZZ_TableView* list) {
    engine::Director* director = engine::Director::sharedDirector();
    const float bottom = list->minContainerOffset().y;
    for (int frame = 1; frame <= kFrames; ++frame) {
        list->setContentOffset(engine::Point(0, bottom - bottom * frame / kFrames), false);
        director->step(1.0f / 60);
    }
}

void BM_Leaderboard999ScrollPerFrame(benchmark::State& state) {
    stage();
    engine::RefPtr<RankingPanel> board(RankingPanel::create(0, kLevelBoard));
    if (!board || !board->getList()) {
        state.SkipWithError("the board did not build");
        return;
    }
    stage().scene->addChild(board.get());
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObject(boardReply().c_str()));
    board->BindData(reply.get());
    if (board->getList()->getRowNumber() != kRows) {
        state.SkipWithError("the board does not hold 999 rows");
        return;
    }
    for (auto _ : state)
        scrollFrames(board->getList());
    state.SetItemsProcessed(state.iterations() * kFrames);
    board->removeFromParentAndCleanup(true);
    engine::AutoreleasePool::current().drain();
}
BENCHMARK(BM_Leaderboard999ScrollPerFrame)->Unit(benchmark::kMillisecond);

// The same rows in a bare table: one label a cell, set from the row's name.
struct BareRows : engine::Object, ZZ_TableViewDelegate {
    std::vector<std::string> names;
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override {
        if (isNew) cell->addChild(engine::LabelTTF::create("", "FZZhunYuan-M02S", 18), 0, 1);
        if (auto* label = dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(1)))
            label->setString(names[static_cast<std::size_t>(index)].c_str());
    }
};

void BM_BareTable999ScrollPerFrame(benchmark::State& state) {
    stage();
    engine::RefPtr<RankingPanel> sizes(RankingPanel::create(0, kLevelBoard));
    if (!sizes || !sizes->getList()) {
        state.SkipWithError("the board did not build");
        return;
    }
    // The board's row height, four rows in view as on the board, its width.
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObject(boardReply().c_str()));
    sizes->BindData(reply.get());
    const float rowHeight = static_cast<float>(sizes->getList()->getRowHeight());
    const engine::Size view(sizes->getContentSize().width, rowHeight * 4);
    engine::RefPtr<BareRows> rows = engine::RefPtr<BareRows>::adopt(new BareRows());
    for (int place = 1; place <= kRows; ++place)
        rows->names.push_back("player " + std::to_string(place));
    engine::RefPtr<ZZ_TableView> list(
        ZZ_TableView::createTable(engine::Rect(0, 0, view.width, view.height), engine::Point(0, 0),
                                  engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown));
    list->setDelegate(rows.get());
    list->setRowNumber(kRows);
    list->setRowHight(rowHeight);
    list->setIsScroll(true);
    list->reloadData();
    stage().scene->addChild(list.get());
    for (auto _ : state)
        scrollFrames(list.get());
    state.SetItemsProcessed(state.iterations() * kFrames);
    list->removeFromParentAndCleanup(true);
    engine::AutoreleasePool::current().drain();
}
BENCHMARK(BM_BareTable999ScrollPerFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
