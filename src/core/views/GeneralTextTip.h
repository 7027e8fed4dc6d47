// GeneralTextTip: a framed, scrollable block of paragraphs (help and rule texts of panels) that closes when
// a touch on the screen ends.
//
// Width: the requested width within 400 to 600 (600 when not positive); height: the requested height (400
// when not positive). Inside a margin of 40 the paragraphs (GeneralTipCell, 10 apart, the first on top)
// sit in a vertical scroll view as tall as the text or the height minus 80, whichever is smaller; a text
// that fits cannot be scrolled, a longer one opens at its top. Children, in order: the background
// (nine-slice "transparentTipBg.png") and the scroll view.
// Touches: the scroll view at priority -65535 sees them first; the tip takes every touch at -65534
// (swallowing, so nothing under it reacts) and removes itself when it ends.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"

class GeneralTextTip : public BaseView {
public:
    static constexpr float kMinWidth = 400;
    static constexpr float kMaxWidth = 600;
    static constexpr float kDefaultHeight = 400;
    static constexpr float kMargin = 40;
    static constexpr float kGap = 10;
    static constexpr int kScrollPriority = -65535;
    static constexpr int kTouchPriority = -65534;

    // lines: engine strings, one paragraph each from the top. Centred in parent, or without one in the
    // window on the running scene. Nothing is shown when the tip cannot be built.
    static void showTextTip(engine::Array* lines, const engine::Size& size, engine::Node* parent);

    // False for no lines or without the component skin sheet.
    bool initTip(engine::Array* lines, const engine::Size& size);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
};
