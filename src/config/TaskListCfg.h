// TaskListCfg: the mission table "config/city/tb_cfg_mission.plist", read at construction; missions are
// filed by their "MissionId" (a later row of the same id replaces the earlier).
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

class TaskCfg;

class TaskListCfg : public Singleton<TaskListCfg> {
public:
    TaskListCfg();
    ~TaskListCfg();

    void setTasksListcfg();
    TaskCfg* getTasksListcfg(int missionId);
    // TaskcfgInfo entries (index, value): 0 experience, 1 JCoin, 2 GCoin, 3 gold, 4 and 5 the reward types
    // of goods 1 and 2; empty for a mission without a row.
    engine::Array* getHowAwardbyMID(int missionId);
    engine::Dictionary* getTaskListDic() const { return m_pMissions.get(); }
    void CreateDlgStrDic(engine::Dictionary*) {}

private:
    engine::RefPtr<engine::Dictionary> m_pFile;
    engine::RefPtr<engine::Dictionary> m_pMissions;
};
