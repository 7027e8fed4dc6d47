// A list of 1,000 rows: a reload, and a scroll across the whole list in steps of 37 points, with a
// delegate that builds a small content node into each new cell and refills it on reuse. Only the cells
// in view exist, so both stay flat in the row count.
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/TableViewCell.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
