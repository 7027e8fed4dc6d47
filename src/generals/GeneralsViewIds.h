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
// SkillUpAnimation, a skill's level-up over the window
inline constexpr int kSkillUp = 100023;
// GeneralDetailsInfo, the general window's details page
inline constexpr int kGeneralDetailsPage = 100034;
// GeneralForward, the general window's advancement page
inline constexpr int kGeneralForwardPage = 100037;
} // namespace ViewIds
