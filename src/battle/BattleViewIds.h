// The view ids of battle/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// the team instances' tabs (their row is tower/'s; the battle result waits for its close)
inline constexpr int kTeamInstanceFirst = 100002;
// the team instance's second window (likewise)
inline constexpr int kTeamInstanceSecond = 100003;
} // namespace ViewIds
