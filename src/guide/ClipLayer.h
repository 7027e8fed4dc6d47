// ClipLayer: the guide's spotlight: the screen darkened (black, alpha 110) everywhere but a rectangular
// hole centred on a point, the hole framed by a glow cycling through its twelve pictures every 0.1 s;
// touches inside the hole reach the control below, every other touch is swallowed (the guide's touch
// mask, Shade, over the same hole).
//
// Rules:
// - create first removes the guide layer's spotlight (tag 999); the new one goes on owner at z 100 when
//   one is given, else on the guide layer, else nowhere (the caller adds it); tagged 999 in each case.
//   Null when the guide sheet ("newIndex.plist") cannot be read.
// - The hole is in the spotlight's own space (the screen when it lies at the origin), edges included.
// - The glow frame is (w + 70, h + 70) at the hole's centre, insets 30.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class ClippingNode;
}
class XScale9Sprite;

class ClipLayer : public engine::Layer {
public:
    static constexpr int kTag = 999;
    static constexpr int kOwnerZOrder = 100;
    static constexpr int kGlowPictures = 12;

    static ClipLayer* create(const engine::Point& point, const engine::Size& size, engine::Node* owner);
    ~ClipLayer() override;
    bool initView(const engine::Point& point, const engine::Size& size);
    // One glow step.
    void refreshTime(float dt);

    engine::Rect getHole() const;
    int getFrameIndex() const { return m_frameIndex; }
    XScale9Sprite* getFrame() const { return m_pFrame; }

private:
    engine::Point m_holeCenter;
    engine::Size m_holeSize;
    engine::Size m_frameSize;
    XScale9Sprite* m_pFrame = nullptr;
    int m_frameIndex = 1;
    engine::ClippingNode* m_pClipper = nullptr;
};
