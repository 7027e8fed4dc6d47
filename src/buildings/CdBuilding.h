// CdBuilding: a friend's gift box on the city map (building type 500 + the gift's send type).
//
// Made from the map's description of the box: text values "BuildType", "isTiming" (1 while it counts
// down), "EndTime", "NickName" (may be absent), "UserId" and "BuildId" (the box position). So far it
// keeps them; the countdown and the opening join this same class. Main thread only.
#pragma once

#include "buildings/NewBuilding.h"

#include <string>

namespace engine {
class Dictionary;
}

class CdBuilding : public NewBuilding {
public:
    static CdBuilding* create(engine::Dictionary* info, bool open);

    bool isTiming() const { return m_bTiming; }
    int getEndTime() const { return m_endTime; }
    const std::string& getNickName() const { return m_nickName; }
    int getUserId() const { return m_userId; }
    int getGivePosition() const { return m_position; }

private:
    bool m_bTiming = false;
    int m_endTime = 0;
    std::string m_nickName;
    int m_userId = 0;
    int m_position = 0;
};
