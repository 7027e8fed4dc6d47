// TaskIndexController: the task guide's state.
//
// So far the report of a finished task event to the game server (type 22004), taking the task hand
// off the guide layers, which a completed picture-button click asks for, and the panel close
// notices. The task guide's hand placement and scratch values join this same class. Reached as
// Singleton<TaskIndexController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

#include <map>
#include <string>

class TaskIndexController : public Singleton<TaskIndexController>, public engine::Object {
public:
    static constexpr int kTaskFinishType = 22004;

    // Sends {"EID"} with "TechCategory" and "TechType" for EID 3, else "BuildingType"; returns the
    // request key ("" when nothing was sent).
    std::string informServerTaskFinish(int eid, int buildingType, int techCategory, int techType);

    // The panel frame asks the guide to drop its tab marker when a panel closes; the manager asks for a
    // refresh when one of the task guide's panels closes. Counted until the task guide's hand joins.
    void removeTableTag() { ++m_tableTagDrops; }
    void removeAndUpdate() { ++m_updates; }
    int getTableTagDrops() const { return m_tableTagDrops; }
    int getUpdates() const { return m_updates; }

    static constexpr int kTaskHandTag = 201;
    static constexpr int kUpperHandTag = 1001;
    // Takes child 1001 off Global's upper layer and the task hand (201) off its guide layer, each when
    // present.
    void removeTaskHand();

    // City map: the task guide's stored values by name ("markflag", "t_buildtype", "t_tag"); 0 when unset.
    int getNumbyTag(const std::string& key) const;
    void setNumbyTag(const std::string& key, int value) { m_numbers[key] = value; }

private:
    std::map<std::string, int> m_numbers;
    void informServerTaskFinishBack(engine::Object* reply);

    int m_tableTagDrops = 0;
    int m_updates = 0;
};
