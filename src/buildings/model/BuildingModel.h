// BuildingModel: one record per city building or friend's gift box, built from the server's building
// dictionary.
//
// State: 0 normal, 1 being built (its end time is the creation end time), 2 being upgraded (the upgrade
// end time), 3 another busy value of the server (creation end time), 4 a friend's gift box (types 501
// to 516; its id is the friend id + type x 90000). The recruiting hall (13) and type 16 are never read
// as upgrading. Missing keys read as 0; a null dictionary gives an empty record.
//
// So far the common fields; the records of particular building types derive from it as they join.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace engine {
class Dictionary;
}

typedef int16_t BuildType;

class BuildingModel : public engine::Object {
public:
    static constexpr int kGiftBoxFirstType = 501;
    static constexpr int kGiftBoxLastType = 516;

    BuildingModel() = default;
    explicit BuildingModel(engine::Dictionary* info);
    static BuildingModel* create(engine::Dictionary* info);

    int getBuildId() const { return m_buildId; }
    void setBuildId(int id) { m_buildId = id; }
    BuildType getBuildType() const { return m_buildType; }
    void setBuildType(BuildType type) { m_buildType = type; }
    int16_t getBuildLevel() const { return m_buildLevel; }
    void setBuildLevel(int16_t level) { m_buildLevel = level; }
    int16_t getBuildState() const { return m_buildState; }
    void setBuildState(int16_t state) { m_buildState = state; }
    uint32_t getCreateEndTime() const { return m_createEndTime; }
    void setCreateEndTime(uint32_t time) { m_createEndTime = time; }
    uint32_t getUpTime() const { return m_upTime; }
    void setUpTime(uint32_t time) { m_upTime = time; }
    engine::Point getBuildPos() const { return m_buildPos; }
    void setBuildPos(const engine::Point& pos) { m_buildPos = pos; }
    int getBuildStorage() const { return m_storage; }
    const std::string& getGiveName() const { return m_giveName; }
    int getFriendId() const { return m_friendId; }

    bool getCreatingFlag() const { return m_buildState == 1; }
    void setCreatingFlag(bool flag) { m_buildState = flag ? 1 : 0; }
    bool getUpGradeFlag() const { return m_buildState == 2; }
    void setUpGradeFlag(bool flag) { m_buildState = flag ? 2 : 0; }

    static bool isGiftBoxType(int type) { return type >= kGiftBoxFirstType && type <= kGiftBoxLastType; }

private:
    BuildType m_buildType = 0;
    engine::Point m_buildPos;
    int16_t m_buildLevel = 0;
    int m_buildId = 0;
    uint32_t m_createEndTime = 0;
    uint32_t m_upTime = 0;
    int16_t m_buildState = 0;
    int m_storage = 0;
    std::string m_giveName;
    int m_friendId = 0;
};
