// ExcitingActivitiesCfg: the server-opening activities of the last 25001 reply, one ExcitingActivitiesData
// a position (0 to n-1, ascending activity id), and where the first reward to claim stands (the activity
// position and its row; 0 and 0 when none). Reached as Singleton<ExcitingActivitiesCfg>::instance();
// released when the exciting-activities panel goes. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <vector>

class ExcitingActivitiesData;

class ExcitingActivitiesCfg : public engine::Object, public Singleton<ExcitingActivitiesCfg> {
public:
    // False (nothing changed) when the reply has no "body".
    bool addData(engine::Dictionary* reply);
    int getActivitiesCellNum() const { return m_iActivitiesCellNum; }
    ExcitingActivitiesData* getRewardData(int position) const;
    int getReceiveAwardsIndex() const { return m_iReceiveAwardsIndex; }
    int getActivityTypeIndex() const { return m_iActivityTypeIndex; }
    int getRewardPlaid() const { return m_iRewardPlaid; }
    const std::vector<int>& getActivitiesID() const { return m_vecActivitiesID; }

private:
    int m_iActivitiesCellNum = 0;
    std::vector<int> m_vecActivitiesID;
    int m_iReceiveAwardsIndex = 0;
    int m_iActivityTypeIndex = 0;
    engine::RefPtr<engine::Dictionary> m_pRewardDataDict;
    int m_iRewardPlaid = 4;
};
