// Colour and opacity of a node that has them (sprites, labels, colour layers, ...). No cascade: a node's
// displayed opacity is its own. Fades and tints find it by dynamic_cast; a node without it only takes
// the action's time.
#pragma once

#include "engine/Color.h"

#include <cstdint>

namespace engine {

class RGBAProtocol {
public:
    virtual ~RGBAProtocol() = default;
    virtual uint8_t getOpacity() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
    virtual const Color3B& getColor() const = 0;
    virtual void setColor(const Color3B& color) = 0;
    virtual uint8_t getDisplayedOpacity() const = 0;
};

} // namespace engine
