/*
 * Resolves a tapped track button to a jump: the target's id gives a track id, the track table
 * gives its gate, and TargetTrackPort answers for the gate and makes the jump. No game feature is
 * called directly from here.
 */
#include "activities/model/TargetSysModels.h"

#include "activities/model/TargetTrackPort.h"
#include "engine/Log.h"

const TrackEntry* TargetInfoModel::trackEntry(int trackId) {
    for (const TrackEntry& entry : kTracks)
        if (entry.trackId == trackId) return &entry;
    return nullptr;
}

void TargetInfoModel::click_Track_Event() {
    // find adds no entry for an unknown button; the 0 it falls back to is not in the table, so
    // nothing happens.
    const auto it = m_trackIds.find(m_id);
    const int trackId = it == m_trackIds.end() ? 0 : it->second;
    if (trackEntry(trackId)) quicklyEnterByTrackId(trackId);
}

void TargetInfoModel::quicklyEnterByTrackId(int trackId) {
    const TrackEntry* entry = trackEntry(trackId);
    if (!entry) return;
    TargetTrackPort& port = targetTrackPort();
    // An ungated track jumps without the port being asked about a gate.
    if (entry->gate != TrackGate::None && !port.isGateOpen(entry->gate, entry->value)) {
        port.showGateShut();
        return;
    }
    port.jump(trackId);
}

TargetInfoModel* DayInfoModel::target() const {
    const auto it = m_targets.find(0);
    return it == m_targets.end() ? nullptr : it->second.get();
}

void TargetSysBaseClass::setMgr(TargetSysBaseClass* mgr) {
    if (m_pMgr) engine::logWarn("assertion: TargetSysBaseClass::setMgr m_pMgr!=NULL");
    m_pMgr = mgr;
}
