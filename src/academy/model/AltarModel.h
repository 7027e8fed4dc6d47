// AltarModel: one award an altar reports: its award type (the ring slot's number), award id, gained
// amount and gained id (32 bits). Missing keys read 0. Main thread only.
#pragma once

#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class AltarModel : public engine::Object {
public:
    // From a "LotteryList" entry ("AwardType"); null reads nothing.
    static AltarModel* create(engine::Dictionary* entry = nullptr);
    // From a heaven draw's "Result" entry: the type is "SkyAwardType"; null changes nothing.
    void setData(engine::Dictionary* entry);

    int getAwardType() const { return m_awardType; }
    void setAwardType(int v) { m_awardType = v; }
    int getAwardId() const { return m_awardId; }
    void setAwardId(int v) { m_awardId = v; }
    int getGainNum() const { return m_gainNum; }
    void setGainNum(int v) { m_gainNum = v; }
    int getGainId() const { return m_gainId; }
    void setGainId(int v) { m_gainId = v; }

private:
    int m_awardType = 0;
    int m_awardId = 0;
    int m_gainNum = 0;
    int m_gainId = 0;
};
