// ZhaoXinGuangModel: the record of the recruiting hall (type 13): the gold cost of a refresh of its offer,
// the time to the next refresh and the server time it completes at, set by its offer reply.
#pragma once

#include "core/model/BuildingModel.h"

class ZhaoXinGuangModel : public BuildingModel {
public:
    explicit ZhaoXinGuangModel(engine::Dictionary* info) : BuildingModel(info) {}

    int getConsumeGold() const { return m_consumeGold; }
    void setConsumeGold(int gold) { m_consumeGold = gold; }
    long getCompleteTime() const { return m_completeTime; }
    void setCompleteTime(long time) { m_completeTime = time; }
    long getRefreshTime() const { return m_refreshTime; }
    void setRefreshTime(long time) { m_refreshTime = time; }

private:
    long m_refreshTime = 0;
    long m_completeTime = 0;
    int m_consumeGold = 0;
};
