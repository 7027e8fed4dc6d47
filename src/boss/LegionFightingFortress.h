// LegionFightingFortress: the legion fortress war map.
//
// So far the least the scene switch needs: the layer made for a city id and the "AfterWin" value of
// the reply, which waits for "LEGION_BATTLE_SCENE_CHANGE_COMPLETE" (the cloud scene that brought it
// has gone), and the attacks' entries: the 96003 reply enters the garrison battle (type 13), the 94001
// reply the battle against the defending player (type 14), each only when accepted (else the server's
// message). The map itself joins this same class.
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
    void ChallengeFortressByNPC(engine::Object* reply);
    void ChallengeFortressByPlayer(engine::Object* reply);

private:
    void onSceneChangeComplete(engine::Object*);

    int m_nCityId;
    int m_nAfterWin;
    bool m_bSceneChangeComplete = false;
};
