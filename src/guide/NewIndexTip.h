// NewIndexTip: the guide's multi-line text tip: a translucent box ("transparentTipBg.png" of the widget
// sheet) with its lines, the first on top, in a vertical scroll view.
//
// Rules:
// - Box width 600 for a requested width of 0 or less, else the request clamped to 200..600; height
//   limit 400 for a requested height of 0 or less, else the request. Margin 40, gap 10 between lines.
// - The lines scroll only when they do not fit the height limit less 80; they start at the first line.
// - No lines, or no widget sheet: nothing is built (initTip false, create null).
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class Array;
}
class XScrollView;
class XScale9Sprite;

class NewIndexTip : public engine::Node {
public:
    static NewIndexTip* create(engine::Array* lines, const engine::Size& size);
    bool initTip(engine::Array* lines, const engine::Size& size);

    float getBoxWidth() const { return m_boxWidth; }
    XScrollView* getScroll() const { return m_pScroll; }
    engine::Node* getLines() const { return m_pLines; }
    XScale9Sprite* getBackground() const { return m_pBackground; }

private:
    float m_boxWidth = 0;
    XScale9Sprite* m_pBackground = nullptr;
    XScrollView* m_pScroll = nullptr;
    engine::Node* m_pLines = nullptr;
};
