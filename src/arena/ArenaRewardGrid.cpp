/*
 * Turns a reward list into records and shows them in a table by screens of eight slots. The vector
 * that rebuild fills up is the one showCell must later be given, so that row numbers and records
 * agree.
 */
#include "arena/ArenaRewardGrid.h"

#include "arena/ArenaList.h"
#include "arena/PeriodRewardCell.h"
#include "arena/model/ArenaShopModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "ui/CellRow.h"
#include "widgets/ZZ_TableView.h"

namespace ArenaRewardGrid {

std::vector<engine::RefPtr<ArenaShopModel>> read(engine::Array* list) {
    std::vector<engine::RefPtr<ArenaShopModel>> records;
    if (!list) return records;
    // Entries that are not dictionaries are dropped, so a record's index can be lower than its
    // place in the list.
    for (engine::Object* o : *list)
        if (auto* reward = dynamic_cast<engine::Dictionary*>(o))
            records.emplace_back(ArenaShopModel::create(reward));
    return records;
}

ZZ_TableView* rebuild(ZZ_TableView* old, engine::Node* parent, engine::Node* panel,
                      ZZ_TableViewDelegate* delegate, engine::Node* area,
                      std::vector<engine::RefPtr<ArenaShopModel>>& shown) {
    // 5 records grow to 8 and 9 to 16, while 0 or 8 stay as they are. The filling remains in the
    // caller's vector.
    while (shown.size() % kSlotsPerScreen != 0) {
        ArenaShopModel* empty = ArenaShopModel::create(nullptr);
        empty->setGoodsId(-1);
        shown.emplace_back(empty);
    }
    // The old table may be destroyed here, so the caller must replace its pointer with the
    // returned one.
    if (old) old->removeFromParentAndCleanup(true);
    // Exact because the count is now a multiple of 8: 16 records give 16 / 8 * 2 = 4 rows.
    const int rows = static_cast<int>(shown.size()) / kSlotsPerScreen * 2;
    return makeArenaList(parent, panel, delegate,
                         {.area = area, .rows = rows, .visible = 2, .cellTag = kCellTag});
}

void showCell(engine::TableViewCell* cell, int row,
              const std::vector<engine::RefPtr<ArenaShopModel>>& shown) {
    if (PeriodRewardCell* rewards = cellRow<PeriodRewardCell>(cell, row)) rewards->setInfo(row, shown);
}

} // namespace ArenaRewardGrid
