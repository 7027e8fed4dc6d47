// TargetTrackJumps: the target system's track buttons' way to the features (TargetTrackPort): a gate is
// the player's level against the daily tasks' (2) or the treasures' (15) opening level, a fight mode of
// the fight table (3, 4, 5) or a guide function (8, 9, 14); a shut gate shows "tagSystemNoFunTip". A jump
// closes every panel first, then opens the track's feature: 1 the task view, 2 the daily tasks (169),
// 3 the limited-time war (100005), 4 the campaign world map, 5 the team instances, 6 and 13 the smithy
// on its values 0 and 1, 7 recruitment (102), 8 the sealed skill books (183), 9 the barracks science
// (170), 10 the formation window on its assist tab (103), 11 the rising stars, 12 general advancement
// (179), 14 the general window on its skills, 15 the treasures. Installed by installGameHooks.
// Main thread only.
#pragma once

#include "activities/model/TargetTrackPort.h"

class TargetTrackJumps : public TargetTrackPort {
public:
    bool isGateOpen(TrackGate gate, int value) override;
    void showGateShut() override;
    void jump(int trackId) override;
};
