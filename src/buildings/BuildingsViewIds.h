// The view ids of buildings/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// BuildingInfoPanel
inline constexpr int kBuildingInfo = 100;
// no catalog row; shared with UPLevel (the opener checks the class)
inline constexpr int kUPLevel = 101;
// UpGrading
inline constexpr int kUpGrading = 106;
// MyVassal
inline constexpr int kMyVassal = 156;
// ResistView
inline constexpr int kResist = 158;
// TrainingPanel; shared with BarracksNewScience (the opener checks the class)
inline constexpr int kTraining = 170;
// InternalAffairsPanel
inline constexpr int kInternalAffairs = 171;
// AchievementPanel
inline constexpr int kAchievement = 172;
// PlayerInfoPanel
inline constexpr int kPlayerInfo = 280;
} // namespace ViewIds
