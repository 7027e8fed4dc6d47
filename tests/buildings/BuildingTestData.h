// What the building panels' tests share: the server clock, a building record in the building list, and
// the training ground's sample information reply (tests/data/buildings/15092.json).
#pragma once

#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace buildingtest {

inline int now() {
    return Singleton<TimerManager>::instance()->getServerTime();
}

// A record of the building list; upgrading with secondsLeft above 0, ending that many seconds from now.
inline BuildingModel* addRecord(int id, int type, int level, int secondsLeft) {
    auto* record = new BuildingModel();
    record->autorelease();
    record->setBuildId(id);
    record->setBuildType(static_cast<BuildType>(type));
    record->setBuildLevel(static_cast<int16_t>(level));
    if (secondsLeft > 0) {
        record->setUpGradeFlag(true);
        record->setUpTime(static_cast<uint32_t>(now() + secondsLeft));
    }
    Singleton<BuildListModel>::instance()->insertBuildInfo(record);
    return record;
}

// The training ground's sample of five generals.
inline std::string trainingSample() {
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/buildings/15092.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace buildingtest
