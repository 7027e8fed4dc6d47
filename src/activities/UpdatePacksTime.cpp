#include "activities/UpdatePacksTime.h"

#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

void UpdatePacksTime::starTime() {
    m_startMs = engine::wallMillis();
}

void UpdatePacksTime::AddData(engine::Array* packs, bool) {
    m_rest.clear();
    if (packs) {
        const long long elapsed = m_startMs > 0 ? engine::wallMillis() - m_startMs : 0;
        for (engine::Object* item : *packs) {
            auto* pack = dynamic_cast<engine::Dictionary*>(item);
            if (!pack) continue;
            const long long rest = pack->valueForKey("RestTime")->int64Value() - elapsed;
            if (rest > 0) m_rest[pack->valueForKey("GiftId")->intValue()] = rest;
        }
    }
    m_bCounting = !m_rest.empty();
}

long long UpdatePacksTime::getRestTime(int giftId) const {
    auto it = m_rest.find(giftId);
    return it == m_rest.end() ? -1 : it->second;
}
