/*
 * Looks the run up afresh in Global's dictionary on each call and caches nothing; a missing key or
 * a value of another type gives null.
 */
#include "tower/HeroTowerRecord.h"

#include "core/Global.h"
#include "engine/Dictionary.h"

namespace HeroTowerRecord {
engine::Dictionary* body() {
    engine::Dictionary* kept = global()->geHeroTowerByDic();
    return kept ? dynamic_cast<engine::Dictionary*>(kept->objectForKey("HeroTowerBody")) : nullptr;
}

engine::Dictionary* run() {
    engine::Dictionary* kept = body();
    return kept ? dynamic_cast<engine::Dictionary*>(kept->objectForKey("RunWarInfo")) : nullptr;
}
} // namespace HeroTowerRecord
