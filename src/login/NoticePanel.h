// NoticePanel: the one build of the maintenance and announcement panels: a layout whose child 0 is
// the root, holding the title label (root child 0), the content area (1) and the button place (2);
// the panel takes the layout's size and switches its touches on. Both panels take every touch not
// meant for their own controls. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

class XButton;
class XScrollLabel;

class NoticePanel : public engine::Layer {
public:
    XButton* getButton() const { return m_pButton; }
    XScrollLabel* getScrollText() const { return m_pScrollText; }
    engine::Node* getRoot() const { return m_pRoot; }

    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}

protected:
    struct Look {
        const char* file;
        int buttonLayout3;
        int buttonPriority; // relative to P
        bool styledContent; // the content set through updataText in colour 45 at size 18
        int panelPriority;  // the panel's own, relative to P
    };
    bool build(const Look& look, const std::string& title, const std::string& content,
               const std::string& buttonText, engine::SEL_CallFunc action);
    // Removes the panel from its parent with clean-up.
    void closePanel();

private:
    engine::Node* m_pRoot = nullptr;
    XButton* m_pButton = nullptr;
    XScrollLabel* m_pScrollText = nullptr;
};
