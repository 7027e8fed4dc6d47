// TargetTrackPort: what a target's track button asks of the features above the records: whether a
// gated track is open for the player, the refusal toast, and the jump itself (every panel closed, then
// the track's feature opened).
//
// Answered by TargetTrackJumps (activities/), installed by installGameHooks. The default (no game
// above): no gate is open, the refusal shows nothing and a jump goes nowhere. Main thread only.
#pragma once

#include "activities/model/TargetSysModels.h"

class TargetTrackPort {
public:
    class Default;

    virtual bool isGateOpen(TrackGate gate, int value) = 0;
    virtual void showGateShut() = 0;
    virtual void jump(int trackId) = 0;

protected:
    ~TargetTrackPort() = default;
};

class TargetTrackPort::Default : public TargetTrackPort {
public:
    bool isGateOpen(TrackGate, int) override { return false; }
    void showGateShut() override {}
    void jump(int) override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installTargetTrackPort(TargetTrackPort* port);
TargetTrackPort& targetTrackPort();
bool targetTrackPortInstalled();
