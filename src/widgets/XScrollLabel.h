// XScrollLabel: multi-line text of a fixed width inside an XScrollView of the given size, so that long
// text scrolls vertically. Every "||" in a text becomes a carriage return. The window is 5 wider than
// the text; the text starts at the top of the window after creation, after updataText and every time
// the label enters the scene. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "ui/base/SystemStyle.h"

#include <string>

namespace engine {
class LabelTTF;
}
class XScrollView;

class XScrollLabel : public engine::Layer {
public:
    static constexpr float kWindowExtraWidth = 5;

    static XScrollLabel* create(const engine::Size& size, const std::string& text);
    bool initLabel(const engine::Size& size, const std::string& text);

    void updataText(const std::string& text, DEFCOLOR color, int fontSize);
    void setColor(DEFCOLOR color);
    void setTextOffest(const engine::Point& offset);
    void setTouchsetProiority(int priority);
    void setViewToWorldOffset(const engine::Point& offset);
    void onEnter() override;

    XScrollView* getScrollView() const { return m_pScrollView; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }

    // "||" -> "\r", searching again from the start after each replacement.
    static std::string barsToReturns(std::string text);

private:
    void scrollToTop();

    XScrollView* m_pScrollView = nullptr; // a child
    engine::LabelTTF* m_pLabel = nullptr; // the scroll view's container
    engine::Size m_tSize;
};
