// TaskIndexController: the task guide's state.
//
// So far the report of a finished task event to the game server (type 22004), taking the task hand
// off the guide layers, which a completed picture-button click asks for, and the panel close
// notices. The task guide's hand placement and scratch values join this same class. Reached as
// Singleton<TaskIndexController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <map>
#include <string>

namespace engine {
class Node;
}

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

    // Quick menu: the task guide's state and its pointing hand.
    // The state value under key ("t_flag", "t_buildtype", "t_tag", "tabtag", "markflag", "BuildId",
    // "zhanyitag"); 0 when never written.
    int getNumbyTag(const std::string& key) const;
    // Writes all seven state values; seven zeros clear the guided task.
    void updateTaskData(int flag, int buildType, int tag, int tabTag, int markFlag, int buildId,
                        int zhanyiTag);
    void setNumbyTag(const std::string& key, int value) { m_state[key] = value; }
    void setTempValue(int value) { m_tempValue = value; }
    int getTempValue() const { return m_tempValue; }
    void setRequire(int value) { m_require = value; }
    int getRequire() const { return m_require; }
    // With a guide layer: replaces the task hand (tag 201) by one of that kind at point (world space).
    // The hand's look joins with the rest of the task guide.
    void setButtonPos(const engine::Point& point, int buildType, int handKind, engine::Node* parent);
    int getHandKind() const { return m_handKind; }

private:
    void informServerTaskFinishBack(engine::Object* reply);

    int m_tableTagDrops = 0;
    int m_updates = 0;
    // Quick menu: the task guide's state and its pointing hand.
    std::map<std::string, int> m_state;
    int m_tempValue = 0;
    int m_require = 0;
    int m_handKind = 0;
};
