// LegionBossModel: one legion boss of the legion information reply: the general type whose portrait
// stands for it, its type, whether it was killed and whether it was summoned. A missing key reads 0.
#pragma once

#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class LegionBossModel : public engine::Object {
public:
    LegionBossModel() = default;
    explicit LegionBossModel(engine::Dictionary* boss);

    int getBossGeneralType() const { return m_generalType; }
    void setBossGeneralType(int v) { m_generalType = v; }
    int getBossType() const { return m_bossType; }
    void setBossType(int v) { m_bossType = v; }
    int getKilled() const { return m_killed; }
    void setKilled(int v) { m_killed = v; }
    int getOpened() const { return m_opened; }
    void setOpened(int v) { m_opened = v; }

private:
    int m_generalType = 0;
    int m_bossType = 0;
    int m_killed = 0;
    int m_opened = 0;
};
