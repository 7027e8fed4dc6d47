// The view ids of academy/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// LuckNotice
inline constexpr int kLuckNotice = 108;
// SkyAltar
inline constexpr int kSkyAltar = 159;
// Ditan; shared with GroundAltar (the opener checks the class)
inline constexpr int kDitan = 160;
// AcademyPanel
inline constexpr int kAcademy = 202;
// AcademyStudentPanel
inline constexpr int kAcademyStudent = 203;
// AcademyTechInfoPanel
inline constexpr int kAcademyTechInfo = 221;
// AltarTipPanel, the ten draws' results over the altar
inline constexpr int kAltarTip = 100007;
// AcademyStudentPanel, the academy window's page of the running study
inline constexpr int kAcademyStudyPage = 100035;
// AcademyPanel, the academy window's page of interior technologies
inline constexpr int kAcademyInteriorPage = 100036;
} // namespace ViewIds
