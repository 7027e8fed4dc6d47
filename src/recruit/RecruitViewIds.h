// The view ids of recruit/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// GeneralsRecruited; shared with RecruitgView (the opener checks the class)
inline constexpr int kGeneralsRecruited = 102;
// RisingStar
inline constexpr int kRisingStar = 178;
// sealedNewBook
inline constexpr int kSealedNewBook = 183;
// sealedNewBookSelect
inline constexpr int kSealedNewBookSelect = 187;
// UserSoldier
inline constexpr int kUserSoldier = 321;
// UserSkill
inline constexpr int kUserSkill = 323;
} // namespace ViewIds
