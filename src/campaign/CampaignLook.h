// What the campaign's panels share: the style of their labels, the centring of a free-standing panel,
// the reading of their opening parameters and the campaign progress they show. Main thread only.
#pragma once

#include "battle/scenes/BattleGlobal.h"
#include "config/AwardConfig.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "ui/NodeFit.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

namespace campaign_look {

// The default face at the device size of a nominal size, in a colour id of the style sheet.
inline void styleLabel(engine::LabelTTF* label, int size, int colour) {
    SystemStyle* style = ::style();
    if (label)
        style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(size)), colour,
                              SystemStyle::kDefFontName);
}

using ::centreInWindow; // a free-standing panel in the middle of the window (ui/NodeFit.h)

// An opening parameter ("mapId", "storyId", "campaignModel", ...), fallback when absent.
inline int intParam(engine::Dictionary* params, const char* key, int fallback) {
    return params && params->objectForKey(key) ? params->valueForKey(key)->intValue() : fallback;
}

// A style-2 text button of the text of key, of its placeholder's size and at its place, added to owner
// with tag; null when it cannot be made.
inline XButton* placedButton(engine::Node* owner, engine::Node* place, const char* key,
                             engine::SEL_CallFunc action, int tag) {
    const engine::Size size = place ? place->getContentSize() : engine::Size();
    XButton* button = XButton::create(panelText(key), owner, action, 0, static_cast<int>(size.width),
                                      static_cast<int>(size.height), 2, 0);
    if (!button) return nullptr;
    if (place) button->setPosition(place->getPosition());
    owner->addChild(button, 0, tag);
    return button;
}

// An award's quality frame (keeping the frame's size) and its icon scaled to the reference's width.
inline void showAwardPicture(engine::Scale9Sprite* frame, engine::Sprite* icon, engine::Node* iconWidth,
                             AwardConfig* award) {
    if (!award) return;
    if (frame) {
        const engine::Size size = frame->getContentSize();
        frame->initWithSpriteFrameName(award->getAwardBgFrameName(), engine::Rect());
        frame->setPreferredSize(size);
    }
    if (icon) {
        icon->initWithFile(award->getAwardIconPath().c_str());
        const float width = icon->getContentSize().width;
        if (iconWidth && width > 0) icon->setScale(iconWidth->getContentSize().width / width);
    }
}

inline BattleServiceController* service() {
    return Singleton<BattleGlobal>::instance()->getBattleServiceController();
}

} // namespace campaign_look
