// DianJiangTai: a general platform of the city map (building type 18), numbered 1 to 6.
//
// It shows one general standing on it (the full-body picture at (3, 38), scale 0.55, z 101) and the two
// looping best-general effects ("bestGeneralEff.plist": the glow at z 100 and its particles at z 102,
// 12 frames at 0.1 s each), shown while that general's row has quality 5.
//
// Rules:
// - Showing the general type already shown does nothing, even under another general id; hiding a
//   platform that shows nothing does nothing. Only a change records the general id (0 when hidden) in
//   the map that holds the platform (NewCityLayer::setGeneralId).
// - A general whose picture is missing is still held (and can be hidden): the miss is logged, the
//   platform stays without a figure.
// Main thread only.
#pragma once

#include "buildings/NewBuilding.h"
#include "engine/Object.h"

namespace engine {
class Action;
class Sprite;
} // namespace engine

class DianJiangTai : public NewBuilding {
public:
    static constexpr int kEffectZ = 100;
    static constexpr int kGeneralZ = 101;
    static constexpr int kParticleZ = 102;
    static constexpr int kBestQuality = 5;

    static DianJiangTai* create(BuildType type, int number, bool open);
    ~DianJiangTai() override;
    bool initDianJiangTai(BuildType type, int number, bool open);

    int getPlatformNumber() const { return m_number; }
    int getBuildId() const { return m_number; }
    // Shows, replaces or hides the general (see the rules above).
    void showGeneral(int generalType, int generalId, bool show) override;
    bool haveGeneral() const override { return m_generalType > 0; }
    int getGeneralType() const override { return m_generalType; }
    // The general id last recorded for this platform (0 when none).
    int getGeneralId() const { return m_generalId; }
    // Shows and runs both effects from their first frame, or hides and stops them.
    void showBestEff(bool show);
    engine::Sprite* getGeneralPicture() const { return m_pGeneral.get(); }
    engine::Sprite* getEffect() const { return m_pEffect.get(); }
    engine::Sprite* getParticle() const { return m_pParticle.get(); }

private:
    void initBestEff();
    void recordOnMap(int generalId);

    int m_generalType = 0;
    engine::WeakPtr<engine::Sprite> m_pGeneral;
    int m_number = 0;
    engine::WeakPtr<engine::Sprite> m_pEffect;
    engine::WeakPtr<engine::Sprite> m_pParticle;
    engine::RefPtr<engine::Action> m_pEffectLoop;
    engine::RefPtr<engine::Action> m_pParticleLoop;
    int m_generalId = 0;
};
