// BuildingModel: one record per city building or friend's gift box, built from the server's building
// dictionary.
//
// State: 0 normal, 1 being built (its end time is the creation end time), 2 being upgraded (the upgrade
// end time), 3 another busy value of the server (creation end time), 4 a friend's gift box (types 501
// to 516; its id is the friend id + type x 90000). The recruiting hall (13) and type 16 are never read
// as upgrading. Missing keys read as 0; a null dictionary gives an empty record.
//
// Type, level and state are 16-bit: a dictionary whose value lies outside that range, or a gift box
// whose computed id does not fit 32 bits, makes no record (create gives null, logged) instead of a
// wrapped one. The records of particular building types derive from it (JunXuSuoModel, WallModel...).
#pragma once

#include "engine/Create.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace engine {
class Dictionary;
}

typedef int16_t BuildType;
typedef int16_t buildingState;

class BuildingModel : public engine::Object {
public:
    static constexpr int kGiftBoxFirstType = 501;
    static constexpr int kGiftBoxLastType = 516;
    static constexpr int kGiftIdFactor = 90000;

    BuildingModel() = default;
    explicit BuildingModel(engine::Dictionary* info);
    // Null for a dictionary that makes no record (see above).
    static BuildingModel* create(engine::Dictionary* info);
    // The same for a derived record: auto-released, null when the dictionary makes none.
    template <class T> static T* createAs(engine::Dictionary* info) {
        T* model = engine::create<T>(info);
        return model->isValid() ? model : nullptr;
    }
    // Whether the dictionary's values fitted the record.
    bool isValid() const { return m_bValid; }

    int getBuildId() const { return m_buildId; }
    void setBuildId(int id) { m_buildId = id; }
    BuildType getBuildType() const { return m_buildType; }
    void setBuildType(BuildType type) { m_buildType = type; }
    int16_t getBuildLevel() const { return m_buildLevel; }
    void setBuildLevel(int16_t level) { m_buildLevel = level; }
    buildingState getBuildState() const { return m_buildState; }
    void setBuildState(buildingState state) { m_buildState = state; }
    uint32_t getCreateEndTime() const { return m_createEndTime; }
    void setCreateEndTime(uint32_t time) { m_createEndTime = time; }
    uint32_t getUpTime() const { return m_upTime; }
    void setUpTime(uint32_t time) { m_upTime = time; }
    engine::Point getBuildPos() const { return m_buildPos; }
    void setBuildPos(const engine::Point& pos) {
        m_buildPos = pos;
        setCoverRank(0);
    }
    int getBuildStorage() const { return m_storage; }
    const std::string& getGiveName() const { return m_giveName; }
    int getFriendId() const { return m_friendId; }
    int getCoverRand() const { return 0; }
    void setCoverRank(int) {}

    bool getCreatingFlag() const { return m_buildState == 1; }
    void setCreatingFlag(bool flag) { m_buildState = flag ? 1 : 0; }
    bool getUpGradeFlag() const { return m_buildState == 2; }
    void setUpGradeFlag(bool flag) { m_buildState = flag ? 2 : 0; }
    // Being built or upgraded by a worker: state 1 or 2, never the recruiting hall (13) or type 16.
    bool occupiesWorker() const;

    static bool isGiftBoxType(int type) { return type >= kGiftBoxFirstType && type <= kGiftBoxLastType; }

private:
    BuildType m_buildType = 0;
    engine::Point m_buildPos;
    int16_t m_buildLevel = 0;
    int m_buildId = 0;
    uint32_t m_createEndTime = 0;
    uint32_t m_upTime = 0;
    buildingState m_buildState = 0;
    int m_storage = 0;
    std::string m_giveName;
    int m_friendId = 0;
    bool m_bValid = true;
};
