// Myfont: an outline for a text label, made by drawing the label 24 times round a circle of the outline's
// width into an off-screen picture.
//
// createStroke(label, size, colour): a render texture of (label width + 2 size) by (label height +
// 2 size) whole pixels; the label, tinted with the colour, drawn at 15-degree steps round
// (w / 2 + size, h / 2 + size) at radius size, blended source alpha / one (additively); the label's
// position, colour and blend pair given back; the texture placed at the label's position less
// (size, size) and added to the label's parent when it has one. Null (logged) for no label or a size
// that gives no picture. Main thread only.
#pragma once

#include "engine/Color.h"

namespace engine {
class LabelTTF;
class RenderTexture;
} // namespace engine

class Myfont {
public:
    static engine::RenderTexture* createStroke(engine::LabelTTF* label, float size,
                                               const engine::Color3B& colour);
};
