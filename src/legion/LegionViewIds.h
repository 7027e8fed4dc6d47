// The view ids of legion/: each is named here once, and everything else says ViewIds::kName.
#pragma once

namespace ViewIds {
// The create-or-join window: create and join pages (LegionCreatePanel, LegionJoinPanel)
inline constexpr int kLegionCreateJoin = 204;
// The legion information panel (LegionInfoPanel)
inline constexpr int kLegionInfo = 205;
// The management window: settings and log pages (LegionManagementPanel, LegionRecord)
inline constexpr int kLegionManagement = 206;
// The treasure boxes (LegionTrasurePanel)
inline constexpr int kLegionTreasure = 208;
// The treasure-box records (LegionLucky)
inline constexpr int kLegionLucky = 209;
// The member window: members and applicants (LegionMemberPanel, LegionApplyPanel)
inline constexpr int kLegionMembers = 218;
// LegionContributionPanel, the contribution box over the legion's information
inline constexpr int kLegionContribution = 100025;
} // namespace ViewIds

namespace LegionEvents {
// Opens the legion hub with its hall (LegionController::showCreateOverallOpenAudience); no object.
inline constexpr const char* kShowOverallAudience = "LEGION_SHOW_OVERALL_AUDIENCE";
} // namespace LegionEvents
