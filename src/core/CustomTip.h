// CustomTip: a toast, one line of text over whatever is on screen, that shows at a point and removes
// itself once its fade time is over.
//
// So far the toast is a node on the running scene holding its text, point, fade time and font size
// (0 means the style sheet's size 20); the shadow background, the label and the rise-and-fade actions
// join it with the UI framework. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

#include <string>

class CustomTip : public engine::Node {
public:
    static constexpr int kDefaultFontSize = 20;

    // Shows a toast centred on point; an empty text shows nothing. Without a running scene the
    // toast is only logged.
    static void showTip(const char* text, const engine::Point& point, float fadeTime, int fontSize);

    const std::string& getText() const { return m_text; }
    float getFadeTime() const { return m_fadeTime; }
    int getFontSize() const { return m_fontSize; }

private:
    bool initTip(const char* text, const engine::Point& point, float fadeTime, int fontSize);
    void removeTip(float dt);

    std::string m_text;
    float m_fadeTime = 0;
    int m_fontSize = kDefaultFontSize;
};
