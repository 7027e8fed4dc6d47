// BarStyle: what the value bars share: the cap insets their pictures stretch by, the look of their value
// labels, the number texts of "{S0}" and "{S1}" and the component sheet they are cut from.
//
// Insets, from a frame of untrimmed size (w, h) and sheet rectangle (rw, rh):
// - background: x 0.45 w, y 0.3 h, width rw - 0.9 w, height rh - 0.6 h (the middle tenth stretches);
// - bar: x 0.5 h, y 0.3 h, width rw - h, height rh - 0.6 h (each end keeps a cap half as wide as high).
// Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {
class LabelTTF;
class SpriteFrame;
} // namespace engine
class XScale9Sprite;

// A bar's two picture names.
struct BarPictures {
    const char* bg;
    const char* bar;
};

// Where a bar picture sits in its background: offsets of its bottom-left corner, its height, the width a
// value / maximum scales and one end cap.
struct BarGeometry {
    float offsetX = 0;
    float offsetY = 0;
    float height = 0;
    float span = 0;
    float cap = 0;
};

class BarStyle {
public:
    static engine::Rect backgroundInsets(const engine::SpriteFrame* frame);
    static engine::Rect barInsets(const engine::SpriteFrame* frame);
    // The bar centred in the background of the given width, moved right by offsetX, its span grown by
    // spanAdjust; the caps are half the bar's height.
    static BarGeometry geometry(const engine::SpriteFrame* bg, const engine::SpriteFrame* bar, float width,
                                float offsetX, float spanAdjust);
    // The frame of the sprite-frame cache, or null (logged).
    static engine::SpriteFrame* frame(const std::string& name);
    // A nine-slice of the frame with the insets, anchored and placed at its bottom-left corner; null when
    // the frame is null.
    static XScale9Sprite* picture(engine::SpriteFrame* frame, const engine::Rect& insets);
    // Loads the component sheet; false when it cannot be loaded.
    static bool loadComponentSheet();
    // The textures bars make are 32-bit RGBA and PVR pictures not premultiplied (the engine's defaults).
    static void resetTextureDefaults();
    // The size of the progress-bar text style (the labels' size).
    static float fontSize();
    // A label in the bars' look: the progress-bar text style's face and size, colour id 33, centred.
    static engine::LabelTTF* label(const std::string& text, const engine::Size& dimensions);
    // The value text: the value to three decimals, written with as many decimals as its fraction needs
    // ("1.5", "2", "1.235").
    static std::string valueText(float value);
    // The maximum text: the same rule without the three-decimal step ("1.23456").
    static std::string maximumText(float value);
    // The language text of key with "{S0}" and "{S1}" replaced.
    static std::string fill(const std::string& key, const std::string& s0, const std::string& s1);
};
