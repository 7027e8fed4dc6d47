// The view ids of core/views/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// MusicVolumeControl
inline constexpr int kMusicVolumeControl = 109;
} // namespace ViewIds
