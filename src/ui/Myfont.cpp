/*
 * Uses the label itself as the brush for its outline, drawing it repeatedly into a texture. Its
 * position, colour and blend pair are borrowed for that and restored afterwards.
 */
#include "ui/Myfont.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"

#include <cmath>

engine::RenderTexture* Myfont::createStroke(engine::LabelTTF* label, float size,
                                            const engine::Color3B& colour) {
    if (!label) {
        engine::log("Myfont: no label to stroke");
        return nullptr;
    }
    const engine::Size text = label->getContentSize();
    // Size counts on both sides: a 100 by 20 label with size 2 asks for 104 by 24.
    const float w = text.width + 2 * size;
    const float h = text.height + 2 * size;
    // Checked before the casts to int, because converting NaN or infinity is undefined.
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1) {
        engine::log("Myfont: no outline of %g by %g", w, h);
        return nullptr;
    }
    engine::RenderTexture* target = engine::RenderTexture::create(static_cast<int>(w), static_cast<int>(h));
    if (!target) return nullptr;

    // Saved after the last early return, so a refused call leaves the label untouched.
    const engine::Point position = label->getPosition();
    const engine::Color3B colour0 = label->getColor();
    const engine::BlendFunc blend0 = label->getBlendFunc();
    label->setColor(colour);
    label->setBlendFunc({engine::kBlendSrcAlpha, engine::kBlendOne});
    const engine::Point centre(w / 2 + size, h / 2 + size);
    target->begin();
    // At 0 degrees the offset is (0, size), at 90 it is (size, 0).
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const float radians = static_cast<float>(degrees) * 0.017453292f;
        label->setPosition(
            engine::Point(centre.x + std::sin(radians) * size, centre.y + std::cos(radians) * size));
        label->visit();
    }
    target->end();
    label->setPosition(position);
    label->setColor(colour0);
    label->setBlendFunc(blend0);

    target->setPosition(engine::Point(position.x - size, position.y - size));
    if (engine::Node* parent = label->getParent()) parent->addChild(target);
    return target;
}
