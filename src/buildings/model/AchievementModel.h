// AchievementModel: one achievement kind of the player: how far the player has come ("CurrentAchieve"),
// the level shown next ("NextAchieveId") and whether the kind is completed ("Finished" 1). Each value is
// the integer of the reply's text; a missing key reads 0.
//
// The configuration key of a model is "kind_level" ("3_2"); a model is ready to claim when that row
// exists, its requirement is reached (equal counts) and the kind is not finished.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}
class AchievementConfig;

class AchievementModel : public engine::Object {
public:
    AchievementModel() = default;
    static AchievementModel* create(engine::Dictionary* info);

    int getFinished() const { return m_finished; }
    void setFinished(int v) { m_finished = v; }
    int getAchieveType() const { return m_achieveType; }
    void setAchieveType(int v) { m_achieveType = v; }
    int getCurrentAchieve() const { return m_currentAchieve; }
    void setCurrentAchieve(int v) { m_currentAchieve = v; }
    int getNextAchieveId() const { return m_nextAchieveId; }
    void setNextAchieveId(int v) { m_nextAchieveId = v; }

    std::string configKey() const;
    // The configuration row of the shown level, null when the table has none.
    AchievementConfig* config() const;
    bool isReadyToClaim() const;

private:
    void read(engine::Dictionary* info);
    int m_finished = 0;
    int m_achieveType = 0;
    int m_currentAchieve = 0;
    int m_nextAchieveId = 0;
};
