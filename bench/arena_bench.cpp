// The leaderboard's hot path: a board of 999 rows (the most a board shows) scrolled every frame, 600
// frames from its end to its top, each frame one scroll and one director step (the board's refresh
// timer runs every frame). Rows are made for the cells in view and refilled on reuse. Beside it, a bare
// table view of the same rows, sizes and steps whose cells hold one label set from the row's name, for
// the ratio. items_per_second counts frames: a frame's time is its inverse.
#include "arena/RankingPanel.h"
#include "engine/LabelTTF.h"
#include "engine/Object.h"
#include "engine/TableViewCell.h"
#include "net/base/CJsonReader.h"
#include "support/PanelStage.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

engine::Scene* stage() {
    return benchsupport::panelStage([] { return std::vector<std::string>{std::string(VELMO_ASSETS) + "/"}; });
}

void BM_Leaderboard999ScrollPerFrame(benchmark::State& state) {
    stage();
    engine::RefPtr<RankingPanel> board(RankingPanel::create(0, kLevelBoard));
    if (!board || !board->getList()) {
        state.SkipWithError("the board did not build");
        return;
    }
    stage()->addChild(board.get());
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObject(boardReply().c_str()));
    board->BindData(reply.get());
    if (board->getList()->getRowNumber() != kRows) {
        state.SkipWithError("the board does not hold 999 rows");
        return;
    }
    for (auto _ : state)
        benchsupport::scrollFrames(board->getList(), kFrames, false);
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
        benchsupport::bareTable(view, engine::kScrollViewDirectionVertical, rows.get(), kRows, rowHeight));
    stage()->addChild(list.get());
    for (auto _ : state)
        benchsupport::scrollFrames(list.get(), kFrames, false);
    state.SetItemsProcessed(state.iterations() * kFrames);
    list->removeFromParentAndCleanup(true);
    engine::AutoreleasePool::current().drain();
}
BENCHMARK(BM_BareTable999ScrollPerFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
