// A layer filled with one colour: colour, opacity and size. Defaults to transparent black over the
// window. Headless: the fill is state, nothing is drawn.
#pragma once

#include "engine/Color.h"
#include "engine/Layer.h"
#include "engine/RGBAProtocol.h"

namespace engine {

class LayerColor : public Layer, public RGBAProtocol {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    LayerColor();

    bool init() override;
    // Window-sized.
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    uint8_t getOpacity() const override { return m_cOpacity; }
    void setOpacity(uint8_t opacity) override { m_cOpacity = opacity; }
    const Color3B& getColor() const override { return m_tColor; }
    void setColor(const Color3B& color) override { m_tColor = color; }
    uint8_t getDisplayedOpacity() const override { return m_cOpacity; }

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

protected:
    Color3B m_tColor{0, 0, 0};
    uint8_t m_cOpacity = 0;
};

} // namespace engine
