// BarracksModel: the record of one barracks building (type 8): the common building record with one state
// record per soldier type it produces, its training queue of soldier types and its output speed.
//
// Rules:
// - Joining the queue: a type already queued changes nothing; otherwise it is appended, and then the first
//   queued type is in training (2) and every other one waiting (3).
// - Leaving the queue: the type's record goes to 4 and the rest keep their order and states (time alone
//   never moves the queue).
// - A type the building does not produce is ignored by both.
// - A look-up by soldier type rewrites the record's level with the soldier hub's (through BarracksPort).
// Held by the building list and the soldier hub. Main thread only.
#pragma once

#include "core/model/BuildingModel.h"
#include "core/model/tagSOLDIERSSIMPLEINFO.h"

#include <memory>
#include <vector>

class BarracksModel : public BuildingModel {
public:
    explicit BarracksModel(engine::Dictionary* info);
    static BarracksModel* create(engine::Dictionary* info);

    // Empties the soldier records and the queue, zeroes the speed and the last training time, reads the cap.
    void init();
    // The current soldier cap of the residence level.
    void setMaxNum();
    int getMaxNum() const { return m_maxNum; }

    // Takes ownership of the record.
    void setSoldiersInfo(tagSOLDIERSSIMPLEINFO* record);
    const std::vector<std::unique_ptr<tagSOLDIERSSIMPLEINFO>>& getSoldiersInfo() const {
        return m_soldiersInfo;
    }
    tagSOLDIERSSIMPLEINFO* getSoldiersSimpleInfoBySoldiersID(int type);
    // Soldier type (integer key) to level text; null changes nothing.
    void setSoldierLevel(engine::Dictionary* levels);

    void joinTraining(int type);
    void jumpOutTrain(int type);
    const std::vector<int>& getTrainQueue() const { return m_trainQueue; }

    // The production step's stop: outside type 9 the last training time becomes now minus itself.
    void stopTraining(int reason);
    // Called each second for a building that is not upgrading; production follows the server.
    void updateFactor(int total, int cap);
    void updateOputSpeed(int speed) { m_oputSpeed = speed; }
    int getOputSpeed() const { return m_oputSpeed; }
    int getLastTrainTime() const { return m_lastTrainTime; }

private:
    tagSOLDIERSSIMPLEINFO* recordOf(int type) const;

    std::vector<std::unique_ptr<tagSOLDIERSSIMPLEINFO>> m_soldiersInfo;
    std::vector<int> m_trainQueue;
    int m_oputSpeed = 0;
    int m_lastTrainTime = 0;
    int m_maxNum = 0;
};
