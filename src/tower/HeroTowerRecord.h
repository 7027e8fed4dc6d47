// HeroTowerRecord: the hero tower's run as Global keeps it ("HeroTowerBody" / "RunWarInfo", filled by
// each accepted 91051), read by the ranking hub, its band lists and the full ranking list. Main thread
// only.
#pragma once

namespace engine {
class Dictionary;
}

namespace HeroTowerRecord {
// The kept body; null before any accepted 91051.
engine::Dictionary* body();
// Its "RunWarInfo"; null without one.
engine::Dictionary* run();
} // namespace HeroTowerRecord
