// The item shop's hot path: the goods grid scrolled every frame. The window's three pages (lottery draws,
// goods, the mystery stock), each holding 60 goods (30 two-card columns), are opened and each scrolled
// from its end to its start in 600 frames, one scroll and one director step a frame; cards are made for
// the columns in view and refilled on reuse. The shop table of 60 goods and 60 draws is written into a
// folder searched before the sample assets; the mystery stock comes as a 20009 reply of 60 slots.
// Beside it, a bare table of as many columns and steps whose cells hold two labels, one a card, for the
// ratio. items_per_second counts frames: a frame's time is its inverse.
#include "engine/LabelTTF.h"
#include "engine/Object.h"
#include "engine/TableViewCell.h"
#include "net/base/CJsonReader.h"
#include "shop/SuperShop.h"
#include "support/PanelStage.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kGoods = 60;
constexpr int kFrames = 600;

std::string goodsRow(int id, int saleId, int goodsId, int price) {
    return "<key>" + std::to_string(id) + "</key><dict><key>IeSaleId</key><integer>" +
           std::to_string(saleId) + "</integer><key>Position</key><integer>" + std::to_string(id) +
           "</integer><key>SaleType</key><integer>2</integer><key>GoodsId</key><integer>" +
           std::to_string(goodsId) +
           "</integer><key>OnceNum</key><integer>1</integer><key>Price</key><integer>" +
           std::to_string(price) + "</integer><key>OriPrice</key><integer>" + std::to_string(price * 2) +
           "</integer><key>TimesMax</key><integer>0</integer><key>TimesRest</key><integer>0</integer></dict>";
}

// A shop table of kGoods goods and kGoods draws (the props of the sample tables, in turn).
std::string writeShopTable() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "velmo_shop_bench";
    const std::filesystem::path city = root / "1024_768" / "config" / "city";
    std::filesystem::create_directories(city);
    std::string goods;
    std::string draws;
    for (int i = 1; i <= kGoods; ++i) {
        goods += goodsRow(i, i, 1710 + i % 3, 20 + i);
        draws += goodsRow(i, 100 + i, 1711 + i % 2, 50 + i);
    }
    std::ofstream out(city / "shopSale.plist");
    out << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>Goods</key><dict>)"
        << goods << "</dict><key>Lottery</key><dict>" << draws << "</dict></dict></plist>";
    return root.string() + "/";
}

std::string stockReply() {
    std::string rows;
    for (int i = 1; i <= kGoods; ++i)
        rows += std::string(i > 1 ? "," : "") + "\"" + std::to_string(i) + R"(":{"IeSaleId":)" +
                std::to_string(500 + i) + R"(,"Position":)" + std::to_string(i) +
                R"(,"SaleType":2,"GoodsId":)" + std::to_string(1711 + i % 2) +
                R"(,"OnceNum":1,"Price":30,"OriPrice":60,"TimesMax":3,"TimesRest":3})";
    return R"({"flag":1,"body":{"ActiveId":31,"ShopItems":{)" + rows + "}}}";
}

engine::Scene* stage() {
    return benchsupport::panelStage([] {
        return std::vector<std::string>{writeShopTable(), std::string(VELMO_ASSETS) + "/"};
    });
}

void BM_ItemShopThreePagesScrollPerFrame(benchmark::State& state) {
    stage();
    std::vector<engine::RefPtr<SuperShop>> pages;
    engine::RefPtr<engine::Object> stock(CJsonReader::CJsonToObjectHaveInt(stockReply().c_str()));
    for (int kind : {SuperShop::kLotteryKind, SuperShop::kGoodsKind, SuperShop::kMysteryKind}) {
        engine::RefPtr<SuperShop> page = engine::RefPtr<SuperShop>::adopt(new SuperShop(kind));
        if (kind == SuperShop::kMysteryKind)
            page->refreshSecret(stock.get());
        else
            page->refresh();
        if (page->getGoodsCount() != kGoods || !page->getTable()) {
            state.SkipWithError("a page does not hold 60 goods");
            return;
        }
        stage()->addChild(page.get());
        pages.push_back(page);
    }
    for (auto _ : state)
        for (auto& page : pages)
            benchsupport::scrollFrames(page->getTable(), kFrames, true);
    state.SetItemsProcessed(state.iterations() * kFrames * static_cast<int64_t>(pages.size()));
    for (auto& page : pages)
        page->removeFromParentAndCleanup(true);
    engine::AutoreleasePool::current().drain();
}
BENCHMARK(BM_ItemShopThreePagesScrollPerFrame)->Unit(benchmark::kMillisecond);

// As many columns in a bare table: two labels a column, set from the goods' names.
struct BareColumns : engine::Object, ZZ_TableViewDelegate {
    std::vector<std::string> names;
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override {
        if (isNew)
            for (int slot = 0; slot < 2; ++slot)
                cell->addChild(engine::LabelTTF::create("", "FZZhunYuan-M02S", 18), 0, slot + 1);
        for (int slot = 0; slot < 2; ++slot)
            if (auto* label = dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(slot + 1)))
                label->setString(names[static_cast<std::size_t>(2 * index + slot)].c_str());
    }
};

void BM_BareTableThreeListsScrollPerFrame(benchmark::State& state) {
    stage();
    // The goods page's list area and column width.
    engine::RefPtr<SuperShop> sizes = engine::RefPtr<SuperShop>::adopt(new SuperShop(SuperShop::kGoodsKind));
    sizes->refresh();
    if (!sizes->getTable() || !sizes->getListArea()) {
        state.SkipWithError("the goods page did not build");
        return;
    }
    const engine::Size area = sizes->getListArea()->getContentSize();
    engine::RefPtr<BareColumns> columns = engine::RefPtr<BareColumns>::adopt(new BareColumns());
    for (int i = 1; i <= kGoods; ++i)
        columns->names.push_back("goods " + std::to_string(i));
    std::vector<engine::RefPtr<ZZ_TableView>> lists;
    for (int page = 0; page < 3; ++page) {
        engine::RefPtr<ZZ_TableView> list(benchsupport::bareTable(
            area, engine::kScrollViewDirectionHorizontal, columns.get(), kGoods / 2, area.width / 3));
        stage()->addChild(list.get());
        lists.push_back(list);
    }
    for (auto _ : state)
        for (auto& list : lists)
            benchsupport::scrollFrames(list.get(), kFrames, true);
    state.SetItemsProcessed(state.iterations() * kFrames * static_cast<int64_t>(lists.size()));
    for (auto& list : lists)
        list->removeFromParentAndCleanup(true);
    engine::AutoreleasePool::current().drain();
}
BENCHMARK(BM_BareTableThreeListsScrollPerFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
