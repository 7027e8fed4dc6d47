// The VIP gifts' two lists, each class in its own header: the tiers on the left (VipGiftType, one
// VipGiftTypeCell a tier) and the chosen tier's rewards on the right (VipGiftRightInfo, four a row). Choosing
// a tier posts "VIP_GIFT_EVENT" with its index, which the panel hears and hands on to the reward grid.
//
// Rules:
// - Tier list: a row a sixth of the list's height, scrolling only past six tiers. A tier row shows
//   "rechargeCostLabel" with its cost and its held mark exactly when the tier is held; the chosen row
//   shows its highlight and its cost in colour id 1002, every other row none and 28.
// - Choosing (a tap, or the panel's choice of tier 0 with no cell): every row unselected, the row chosen
//   selected, then the event.
// - Reward grid: ceil(rewards / 4) rows, each half the grid's height, scrolling only past two rows; an
//   event with an engine integer shows that tier (an index without a tier shows an empty grid).
// Main thread only.
#pragma once

#include "activities/VipGiftRightInfo.h"
#include "activities/VipGiftType.h"
#include "activities/VipGiftTypeCell.h"
