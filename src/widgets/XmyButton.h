// XmyButton: the tab button: an XCustomButton with a centred title label. Its pictures are frames of the
// sheet the caller names (under "skin1024_768/"); an empty selected or disabled name is the normal one.
// Touches, enabling and the press zoom are XCustomButton's: at the menu priority of the topmost panel
// plus the offset, worked out when it enters the scene; a click calls the target with the button.
// Title style: the style sheet's default font at the tab-menu size, colour id 28, face
// SystemStyle::kDefFontName, outline (4, 43, 59). Null when the sheet or the normal frame cannot be used.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <string>

namespace engine {
class LabelTTF;
}

class XmyButton : public XCustomButton {
public:
    static XmyButton* create(std::string title, engine::Object* target, engine::SEL_CallFuncO selector,
                             std::string normal, std::string selected, std::string disabled,
                             std::string sheet, int priorityValue);
    ~XmyButton() override;

    bool initTab(const std::string& title, engine::Object* target, engine::SEL_CallFuncO selector,
                 std::string normal, std::string selected, std::string disabled, std::string sheet,
                 int priorityValue);

    // Places the title at that point of the button.
    void setTitleOffset(const engine::Point& point);
    void setTitleColor(DEFCOLOR color);
    void setTitleColor(const engine::Color3B& color);
    void setTitleStroke(const engine::Color3B& color);
    void setTitleStrokeWidth(float width);
    // Restyles the title at the tab-menu size and shows the text.
    void setTitleScale(const std::string& text);
    void setProFileScale();
    engine::LabelTTF* getLabel() const { return m_pTitle; }

private:
    void applyTitleStyle(float size);

    engine::LabelTTF* m_pTitle = nullptr; // a child
};
