// OtherEffect: a panel playing one looping frame animation: frames "OtherEffect_<type>_<k>.png", k from
// 1 to frameCount, of the sheet "skin1024_768/OtherEffect.plist" under the resolution root, delay seconds
// each, repeated for ever on a sprite of its own. Frames the sheet lacks are skipped; with none
// (or no sheet) the sprite stays empty and nothing runs. Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class Sprite;
}

class OtherEffect : public BaseView {
public:
    static OtherEffect* create(int type, int frameCount, float delay);
    bool initWithEffect(int type, int frameCount, float delay);

    engine::Sprite* getSprite() const { return m_pSprite; }
    // Frames found for the animation.
    int getFrameCount() const { return m_nFrames; }

private:
    engine::Sprite* m_pSprite = nullptr; // a child
    int m_nFrames = 0;
};
