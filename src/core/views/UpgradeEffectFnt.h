// UpgradeEffectFnt: one level-up celebration. Sound effect 77, then a title picture ("EffectFnt_<kind>.png"
// of "skin1024_768/UpgradeEffectFnt.plist") rises from a quarter of the window height and grows for 0.5 s,
// when burst 1 starts; burst 2 starts; the title drops 20 points in 0.55 s, then rises 220 points while
// shrinking back and fading for 0.5 s. At 1.55 s the title and both bursts (frames "UpgradeEffect1.png" to
// "5" and "6" to "11" of "skin1024_768/UpgradeEffect.plist", 0.1 s each, looping, at the screen centre,
// scale 2) go, the finish callback runs and the effect removes itself.
// While the title shows, textures are made with the premultiplied alpha of compressed pictures on.
// A kind without a title picture shows nothing (the node stays, empty) and no finish callback runs.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class Sprite;
}

class UpgradeEffectFnt : public engine::Layer {
public:
    static constexpr float kRiseTime = 0.5f;
    static constexpr float kDropTime = 0.55f;
    static constexpr float kFadeTime = 0.5f;

    static UpgradeEffectFnt* create();
    ~UpgradeEffectFnt() override;
    bool init() override { return true; }

    void ChooseEffect(int kind);
    // The object is kept until the effect goes.
    void addCallFunc(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* object);

    void setEffect(const std::string& frameName);
    void playEffect1();
    void playEffect2();
    void removeEffect();

    engine::Sprite* getTitle() const { return m_pTitle; }
    engine::Sprite* getBurst1() const { return m_pBurst1; }
    engine::Sprite* getBurst2() const { return m_pBurst2; }

private:
    // A looping burst of the frames first to last, or null when its frames are missing.
    engine::Sprite* playBurst(int first, int last);

    engine::Sprite* m_pTitle = nullptr; // children while shown
    engine::Sprite* m_pBurst1 = nullptr;
    engine::Sprite* m_pBurst2 = nullptr;
    engine::CallFuncO m_finish;
    engine::RefPtr<engine::Object> m_pFinishObject;
};
