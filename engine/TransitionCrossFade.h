// The cross-fade: the outgoing scene fades out over the incoming one.
//
// On enter (after the transition's own enter): a transparent colour layer gets two window-sized
// render textures (in whole pixels), each centred on the window with its sprite's anchor and its own
// at (0.5, 0.5); the incoming scene is drawn into the first, the outgoing one into the second; the
// incoming picture blends (1, 1), the outgoing one (770, 771); both sprites at full opacity. The
// outgoing picture fades to 0 over the duration, then hideOutShowIn() and finish() run (both virtual).
// The layer is added at z 2 under kSceneFade. When a render texture cannot be made, nothing fades:
// hideOutShowIn() and finish() run at once, so the transition still ends.
// On exit the layer is removed by its tag (without clean-up), then the transition leaves as usual.
// draw() draws nothing itself: the two pictures are the layer's children.
// Main thread only.
#pragma once

#include "engine/RenderTexture.h"
#include "engine/TransitionScene.h"

namespace engine {

class TransitionCrossFade : public TransitionScene {
public:
    // The tag of the fade layer.
    static constexpr int kSceneFade = 0xFADEFADE;

    static TransitionCrossFade* create(float duration, Scene* scene);

    void onEnter() override;
    void onExit() override;
    void draw() override {}

protected:
    void finishWithoutFade();
};

} // namespace engine
