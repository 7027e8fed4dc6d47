/*
 * Each way of creating a colour layer ends in the three-argument initWithColor(), with the window
 * size filled in where none is given. Colour and opacity are stored apart, so alpha never sits in
 * m_tColor.
 */
#include "engine/LayerColor.h"

#include "engine/Create.h"
#include "engine/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    return engine::create<LayerColor>(&LayerColor::init);
}

LayerColor* LayerColor::create(const Color4B& color) {
    return engine::create<LayerColor>([&](LayerColor* layer) { return layer->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return engine::create<LayerColor>(
        [&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

LayerColor::LayerColor() = default;

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::sharedDirector()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a plain init() would come back here through the override and
    // never end. It also sets the window size, so the layer's own size must follow it.
    if (!Layer::init()) return false;
    m_tColor = Color3B(color.r, color.g, color.b);
    m_cOpacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    // The other side is kept: 480 x 320 with width 100 becomes 100 x 320.
    setContentSize(Size(width, m_obContentSize.height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(m_obContentSize.width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

} // namespace engine
