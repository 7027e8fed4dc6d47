// The view ids of generals/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// RecruitgMessage
inline constexpr int kRecruitgMessage = 107;
// GeneralTrain
inline constexpr int kGeneralTrain = 153;
// GeneralForward
inline constexpr int kGeneralForward = 179;
// GeneralsInfoControl
inline constexpr int kGeneralsInfoControl = 553;
// GeneralExclusiveSkill
inline constexpr int kGeneralExclusiveSkill = 100004;
} // namespace ViewIds
