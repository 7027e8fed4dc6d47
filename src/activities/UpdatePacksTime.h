// UpdatePacksTime: the deadlines of the timed gift packs.
//
// AddData keeps each pack's deadline ("GiftId" -> "RestTime" in milliseconds, less the time passed since
// the countdown reference that starTime records) and the countdown runs while any pack is left. The
// countdown's ticks and the packs panel join this same class.
// Reached as Singleton<UpdatePacksTime>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

#include <map>

namespace engine {
class Array;
}

class UpdatePacksTime : public Singleton<UpdatePacksTime>, public engine::Object {
public:
    // Records the device clock (milliseconds) as the countdown reference.
    void starTime();
    long long getStartTime() const { return m_startMs; }

    // Stores the deadline of every pack dictionary of packs (later entries of the same id win), then
    // starts the countdown when any pack is left, else stops it. keep is the caller's reference flag.
    void AddData(engine::Array* packs, bool keep);
    // The remaining milliseconds of a pack at the time of AddData; -1 when the pack is unknown.
    long long getRestTime(int giftId) const;
    std::size_t getPackCount() const { return m_rest.size(); }
    bool isCounting() const { return m_bCounting; }

private:
    long long m_startMs = 0;
    std::map<int, long long> m_rest;
    bool m_bCounting = false;
};
