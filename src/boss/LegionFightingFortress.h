// LegionFightingFortress: the legion fortress war map.
//
// So far the least the scene switch needs: the layer made for a city id and the "AfterWin" value of
// the reply, which waits for "LEGION_BATTLE_SCENE_CHANGE_COMPLETE" (the cloud scene that brought it
// has gone). The map itself joins this same class.
// Main thread only.
#pragma once

#include "engine/Layer.h"

class LegionFightingFortress : public engine::Layer {
public:
    LegionFightingFortress(int cityId, int afterWin);
    ~LegionFightingFortress() override;

    int getCityId() const { return m_nCityId; }
    int getAfterWin() const { return m_nAfterWin; }
    // Whether the scene change that brought the map has completed.
    bool isSceneChangeComplete() const { return m_bSceneChangeComplete; }

private:
    void onSceneChangeComplete(engine::Object*);

    int m_nCityId;
    int m_nAfterWin;
    bool m_bSceneChangeComplete = false;
};
