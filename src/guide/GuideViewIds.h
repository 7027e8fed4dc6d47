// The view ids of guide/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// TaskView
inline constexpr int kTask = 162;
// DailyTask
inline constexpr int kDailyTask = 169;
// SelectMilitary
inline constexpr int kSelectMilitary = 337;
} // namespace ViewIds
