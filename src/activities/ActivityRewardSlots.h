// The activities' reward slots for another feature's list: a row of four slots
// (ActivityRewardInfoCell_New) made for a row number, then shown from the flat rewards, so the list
// needs nothing of the cell's class. Main thread only.
#pragma once

namespace engine {
class Dictionary;
class Node;
} // namespace engine

namespace ActivityRewardSlots {
// The row of slots for row, auto-released; null when it cannot be built.
engine::Node* make(int row);
// Shows row of flat in cell, when cell is such a row.
void show(engine::Node* cell, int row, engine::Dictionary* flat);
} // namespace ActivityRewardSlots
