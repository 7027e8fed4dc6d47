// Fades its node's opacity to a value, from its opacity when the action started. A node without
// opacity (no RGBAProtocol) is left alone: the fade only takes its time.
#pragma once

#include "engine/ActionInterval.h"

#include <cstdint>

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    uint8_t m_toOpacity = 255;
    uint8_t m_fromOpacity = 255;
};

} // namespace engine
