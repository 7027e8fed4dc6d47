// TaskIndexController: the task guide's state.
//
// So far the report of a finished task event to the game server (type 22004) and taking the task
// hand off the guide layers, which a completed picture-button click asks for. The task guide's hand
// placement and scratch values join this same class. Reached as
// Singleton<TaskIndexController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

#include <string>

class TaskIndexController : public Singleton<TaskIndexController>, public engine::Object {
public:
    static constexpr int kTaskFinishType = 22004;

    // Sends {"EID"} with "TechCategory" and "TechType" for EID 3, else "BuildingType"; returns the
    // request key ("" when nothing was sent).
    std::string informServerTaskFinish(int eid, int buildingType, int techCategory, int techType);

    static constexpr int kTaskHandTag = 201;
    static constexpr int kUpperHandTag = 1001;
    // Takes child 1001 off Global's upper layer and the task hand (201) off its guide layer, each when
    // present.
    void removeTaskHand();

private:
    void informServerTaskFinishBack(engine::Object* reply);
};
