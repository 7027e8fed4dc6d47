// ArenaRewardGrid: what the two reward tabs of the arena share: their records read from a 91064 reward
// list, the grid's records filled up with empty ones (GoodsId -1) to whole rows of four, two rows to
// the area, and the grid's cells. Main thread only.
#pragma once

#include <vector>

#include "engine/Object.h"

namespace engine {
class Array;
class Node;
class TableViewCell;
} // namespace engine
class ArenaShopModel;
class ZZ_TableView;
class ZZ_TableViewDelegate;

namespace ArenaRewardGrid {
inline constexpr int kCellTag = 2;
inline constexpr int kSlotsPerScreen = 8;

// The reward dictionaries of list as records, in order.
std::vector<engine::RefPtr<ArenaShopModel>> read(engine::Array* list);
// Fills shown up to a multiple of eight and builds the grid (two rows of four slots a screen).
ZZ_TableView* rebuild(ZZ_TableView* old, engine::Node* parent, engine::Node* panel,
                      ZZ_TableViewDelegate* delegate, engine::Node* area,
                      std::vector<engine::RefPtr<ArenaShopModel>>& shown);
void showCell(engine::TableViewCell* cell, int row, const std::vector<engine::RefPtr<ArenaShopModel>>& shown);
} // namespace ArenaRewardGrid
