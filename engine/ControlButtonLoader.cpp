/*
 * Makes a button with default title and font, then applies the layout entry's keys to it. A key
 * that cannot be read leaves the button's present setting alone. The button's own keys come first,
 * then a layout, then the keys common to nodes.
 */
#include "engine/ControlButtonLoader.h"
#include "engine/Create.h"

#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutProperties.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

#include <string>

namespace engine {

namespace {
// One row ties a state to its title key and background key, so that a single loop serves all the
// states.
struct StateKeys {
    Control::State state;
    LayoutKey title;
    LayoutKey background;
};
// Normal first: the other states fall back on it.
constexpr StateKeys kStates[] = {
    {Control::kStateNormal, LayoutKey::Title, LayoutKey::Background},
    {Control::kStateHighlighted, LayoutKey::TitleHighlighted, LayoutKey::BackgroundHighlighted},
    {Control::kStateDisabled, LayoutKey::TitleDisabled, LayoutKey::BackgroundDisabled},
    {Control::kStateSelected, LayoutKey::TitleSelected, LayoutKey::BackgroundSelected},
};
} // namespace

ControlButtonLoader* ControlButtonLoader::create() {
    return engine::create<ControlButtonLoader>();
}

Node* ControlButtonLoader::createNode(Node*, LayoutReader*) {
    return ControlButton::create("", "Helvetica", 12);
}

void ControlButtonLoader::onHandleProperties(Node* node, const LayoutProperties& p, LayoutReader* reader) {
    // A node of another type skips the button's keys and gets just the common ones.
    if (auto* button = dynamic_cast<ControlButton*>(node)) {
        LabelTTF* label = button->getTitleLabel();
        std::string font;
        if (p.readString(LayoutKey::Font, font)) label->setFontName(font);
        float fontSize = 0;
        if (p.readFloat(LayoutKey::FontSize, fontSize)) {
            // A size of 0 or below is reported, and the label keeps the size it had.
            if (fontSize > 0)
                label->setFontSize(fontSize);
            else
                p.warn(LayoutKey::FontSize, "is not above 0 (" + std::to_string(fontSize) + ")");
        }
        for (const StateKeys& k : kStates) {
            std::string text;
            if (p.readString(k.title, text)) button->setTitleForState(text, k.state);
            // No background key for this state: go on to the next row.
            if (!p.readString(k.background, text)) continue;
            // When the frame is not found, the state gets no entry and goes on showing the normal
            // background.
            if (Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName(text))
                button->setBackgroundSpriteForState(background, k.state);
            else
                log("LayoutReader: %s: no sprite frame %s", p.getFile().c_str(), text.c_str());
        }
        Size preferred;
        if (p.readSize(LayoutKey::PreferredSize, preferred, true)) {
            // Zero sides are accepted: the button's layout ignores a preferred size with a side of
            // 0, so "{0,0}" means sizing by the title.
            if (preferred.width >= 0 && preferred.height >= 0)
                button->setPreferredSize(preferred);
            else
                p.warn(LayoutKey::PreferredSize, "has a negative side");
        }
        // Shared by both reads below; its value is used only after a read succeeds.
        bool b = true;
        if (p.readBool(LayoutKey::ZoomOnTouchDown, b)) button->setZoomOnTouchDown(b);
        if (p.readBool(LayoutKey::Enabled, b)) button->setEnabled(b);
        int priority = 0;
        if (p.readInt(LayoutKey::Priority, priority)) button->setTouchPriority(priority);
        // The font may have changed the title's size.
        button->needsLayout();
    }
    // Runs after the layout above, which would otherwise overwrite a size set from the common
    // keys.
    NodeLoader::onHandleProperties(node, p, reader);
}

} // namespace engine
