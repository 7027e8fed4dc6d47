// CustomTip: the toast, one line of text on a shadow background that shows at a point over whatever is
// on screen, rises, fades and removes itself. The standard feedback for a refused action, a shortage or a
// server message.
//
// Timeline from showTip: wait 0.01 s, redraw the label, rise 32 points in 1.0 s, wait 0.5 s, then the fade
// time (the layer has no opacity, so this only takes the time), then it removes itself; its background and
// label wait 1.5 s and fade over the fade time. So it is fully visible for 1.5 s and gone at 1.51 s plus
// the fade time. Toasts do not know of each other: at the same point they overlap, the later on top.
// Children, in order: the background (frame "shadowTipBg.png" of the component skin sheet, scaled to the
// toast) and the label (tag 123).
// Without a running scene, with an empty text or without the skin sheet, nothing is shown.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <string>

class CustomTip : public engine::Layer {
public:
    static constexpr int kLabelTag = 123;
    // Above everything a scene holds.
    static constexpr int kTipZOrder = 1410065407;

    // A toast with the text centred on point (running-scene coordinates), fading over fadeTime seconds;
    // a font size of 0 means the style sheet's size 20.
    static void showTip(const char* text, const engine::Point& point, float fadeTime, int fontSize);
    // The server message of a reply (its first "message" entry) at the screen centre, fade 0.2 s, default
    // size. Unlike showTip it does not skip an empty text: an empty message gives a toast without text.
    static void showMessageTip(engine::Dictionary* reply);
    // A toast at the screen centre with the default size: the lower layers' toast (core/base/TipPort.h).
    static void showCentreTip(const std::string& text, float fadeTime);

    bool initTip(const char* text, const engine::Point& point, float fadeTime, int fontSize);
    // The same toast on the plate frame of another sheet (a full sheet path); without the redraw the
    // climb starts at once, so the toast is gone 1.5 s plus the fade time after it appeared.
    bool initTipOn(const char* text, const engine::Point& point, float fadeTime, int fontSize,
                   const std::string& sheet, const char* plateFrame, bool redraw);

    // The text shown (the label's) and the fade time it was given.
    std::string getText() const;
    float getFadeTime() const { return m_fadeTime; }

    // The toast's own action callbacks (node: the toast).
    void refreshTips(engine::Node* node);
    void removeTip(engine::Node* node);

private:
    float m_fadeTime = 0;
};
