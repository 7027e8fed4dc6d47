// Fades its node's opacity to a value, from its opacity when the action started. A node without
// opacity (no RGBAProtocol) is left alone: the fade only takes its time. FadeIn and FadeOut are fades
// with a fixed curve of their own (opacityAt).
#pragma once

#include "engine/ActionInterval.h"

#include <cstdint>

namespace engine {

class RGBAProtocol;

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    // The opacity (0 to 255, before rounding) at a progress.
    virtual float opacityAt(float progress) const;

private:
    uint8_t m_toOpacity = 255;
    uint8_t m_fromOpacity = 255;
    // The target's opacity side as found at the start (a cross cast costs more than the fade itself):
    // good while the action still runs on the node it was found for.
    Node* m_pCastTarget = nullptr;
    RGBAProtocol* m_pRgba = nullptr;
};

} // namespace engine
