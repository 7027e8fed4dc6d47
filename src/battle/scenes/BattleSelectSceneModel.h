// BattleSelectSceneModel: the battle choice of a chapter as the campaign service would keep it: the most
// battles, the battle chosen, the sweep's rest time and the battles. The campaign controller makes one;
// nothing reads it. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"

class BattleSelectSceneModel : public engine::Object {
public:
    static BattleSelectSceneModel* create();

    int getMaxCount() const { return m_maxCount; }
    void setMaxCount(int v) { m_maxCount = v; }
    int getCurBattleId() const { return m_curBattleId; }
    void setCurBattleId(int v) { m_curBattleId = v; }
    int getSweepRestTime() const { return m_sweepRestTime; }
    void setSweepRestTime(int v) { m_sweepRestTime = v; }
    engine::Dictionary* getBattles() const { return m_pBattles.get(); }
    void setBattles(engine::Dictionary* v) { m_pBattles = v; }

private:
    int m_maxCount = 0;
    int m_curBattleId = 0;
    int m_sweepRestTime = 0;
    engine::RefPtr<engine::Dictionary> m_pBattles = engine::Dictionary::create();
};
