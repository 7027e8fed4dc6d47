/*
 * Builds the pieces of a notice panel from placeholder nodes: the two add helpers take a position
 * from a layout node, create the widget and hang it under the panel's root. Where the root or the
 * widget is lacking they return null, so callers must test the result before using it.
 */
#include "login/NoticeBuild.h"

#include "bridge/WebView.h"
#include "core/Global.h"
#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "widgets/XButton.h"
#include "widgets/XScrollLabel.h"

#include <cstdint>

namespace NoticeBuild {

int menuPriority() {
    return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel);
}

void styleTitle(engine::LabelTTF* label) {
    if (!label) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(label, static_cast<float>(style->getFontSize28()), 1013,
                          style->getDefFontName().c_str());
    label->enableStroke(engine::Color3B(56, 22, 0), 3);
    label->enableShadow(engine::Size(0, -3), 255, 3);
}

XScrollLabel* addScrollText(engine::Node* root, engine::Node* area, const std::string& text) {
    if (!root || !area) return nullptr;
    XScrollLabel* label = XScrollLabel::create(area->getContentSize(), text);
    if (!label) return nullptr;
    label->setPosition(area->getPosition());
    // The area's position is in its parent's space, so the parent does the conversion; an area
    // without a parent skips this step and the label keeps its initial offset.
    if (engine::Node* parent = area->getParent())
        label->setViewToWorldOffset(parent->convertToWorldSpace(area->getPosition()));
    label->setTouchsetProiority(static_cast<int16_t>(menuPriority() - 150));
    root->addChild(label);
    return label;
}

XButton* addButton(engine::Node* root, engine::Node* place, const std::string& text, engine::Object* target,
                   engine::SEL_CallFunc action, int layout2, int layout3, int priority) {
    if (!root) return nullptr;
    XButton* button = XButton::create(text, target, action, 0, layout2, layout3, 2, 0);
    if (!button) return nullptr;
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Makes the position refer to the anchor, so the button's middle and not its corner lands on
    // place. Without place the button is still added, at its default position.
    button->ignoreAnchorPointForPosition(false);
    if (place) button->setPosition(place->getPosition());
    button->setButtonPriority(priority);
    root->addChild(button);
    return button;
}

void openLink(const std::string& link) {
    if (!WebView::isOpenableUrl(link)) {
        engine::log("NoticeBuild: a link that is not http(s) with a host is not opened");
        return;
    }
    engine::Application::openURL(link);
}

} // namespace NoticeBuild
