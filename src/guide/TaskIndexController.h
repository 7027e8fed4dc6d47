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
    void removeAndUpdate();
    int getTableTagDrops() const { return m_tableTagDrops; }
    int getUpdates() const { return m_updates; }

    static constexpr int kTaskHandTag = 201;
    static constexpr int kUpperHandTag = 1001;
    // Takes child 1001 off Global's upper layer and the task hand (201) off its guide layer, each when
    // present.
    void removeTaskHand();

    // The first-dialogue flag: set while a first dialogue of the city keeps the guide's pointers back.
    int getFistDlalogue() const { return m_fistDlalogue; }
    void setFistDlalogue(int flag) { m_fistDlalogue = flag; }
    // An integer of the task guide's state ("markflag", "t_tag", "t_buildtype"; 0 when not set).
    int getNumbyTag(const std::string& key) const;
    void setNumbyTag(const std::string& key, int value);
    // Places the guide's pointing hand of that kind at point on parent (Global's guide layer without
    // one), replacing an earlier one (tag 201).
    void setButtonPos(const engine::Point& point, int buildType, int handKind, engine::Node* parent);
    int getHandKind() const { return m_handKind; }

private:
    void informServerTaskFinishBack(engine::Object* reply);

    std::map<std::string, int> m_state;
    int m_fistDlalogue = 0;
    int m_handKind = 0;

    int m_tableTagDrops = 0;
    int m_updates = 0;
};
