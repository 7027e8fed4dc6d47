/*
 * Shows a button's state and turns touches into control events. Changes of state, title,
 * background or preferred size lead to needsLayout(), which works out text, size and visible
 * background anew from the maps keyed by state. The touch handlers keep m_bPushed and m_bInside,
 * set the highlight and send the events through Control.
 */
#include "engine/ControlButton.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kMarginH = 12;
constexpr float kMarginV = 2;
constexpr float kZoomScale = 1.1f;
} // namespace

ControlButton* ControlButton::create(LabelTTF* label, Scale9Sprite* background) {
    return engine::create<ControlButton>(
        [&](ControlButton* b) { return b->initWithLabelAndBackgroundSprite(label, background); });
}

ControlButton* ControlButton::create(const std::string& title, const char* fontName, float fontSize) {
    LabelTTF* label = LabelTTF::create(title.c_str(), fontName, fontSize);
    Scale9Sprite* background = Scale9Sprite::create();
    if (!label || !background) return nullptr;
    return create(label, background);
}

bool ControlButton::initWithLabelAndBackgroundSprite(LabelTTF* label, Scale9Sprite* background) {
    if (!Control::init() || !label || !background) return false;
    m_pTitleLabel = label;
    label->setAnchorPoint(Point(0.5f, 0.5f));
    // The label goes in at order 1 and the backgrounds at 0, so a background added later still
    // lies under the title.
    addChild(label, 1);
    m_titles[kStateNormal] = label->getString();
    m_backgrounds[kStateNormal] = background;
    // Set only once the label and the normal background are stored: needsLayout() uses the label
    // unchecked and returns early until then.
    m_bBuilt = true;
    needsLayout();
    return true;
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    m_titles[state] = title;
    // A new normal title always needs a layout, since the current state may be falling back on it.
    if (getState() == state || state == kStateNormal) needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    auto it = m_titles.find(state);
    if (it != m_titles.end()) return it->second;
    it = m_titles.find(kStateNormal);
    return it != m_titles.end() ? it->second : std::string();
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    if (!sprite) return;
    auto it = m_backgrounds.find(state);
    // The replaced sprite leaves the button unless it is the same one set again.
    // m_pShownBackground is a plain pointer, so it is cleared before the sprite may go. A sprite
    // that another state also uses is added back by needsLayout().
    if (it != m_backgrounds.end() && it->second.get() != sprite && it->second->getParent() == this) {
        if (m_pShownBackground == it->second.get()) m_pShownBackground = nullptr;
        removeChild(it->second.get(), true);
    }
    m_backgrounds[state] = sprite;
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end()) return it->second.get();
    it = m_backgrounds.find(kStateNormal);
    return it != m_backgrounds.end() ? it->second.get() : nullptr;
}

void ControlButton::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    // Zooms only during a touch: a highlight set by code leaves the scale at 1.
    if (m_bZoomOnTouchDown) setScale(highlighted && m_bPushed ? kZoomScale : 1.0f);
}

void ControlButton::needsLayout() {
    if (!m_bBuilt) return;
    const State state = getState();
    // The text is set first because the size below is measured from it.
    m_pTitleLabel->setString(getTitleForState(state).c_str());
    const Size label = m_pTitleLabel->getContentSize();
    // A 50 x 16 title gives 74 x 20; with a preferred size of 100 x 10 the button becomes 100 x
    // 20. A preferred size counts only when both sides are above 0, so 100 x 0 changes nothing.
    Size size(label.width + 2 * kMarginH, label.height + 2 * kMarginV);
    if (m_preferredSize.width > 0 && m_preferredSize.height > 0) {
        size.width = std::max(size.width, m_preferredSize.width);
        size.height = std::max(size.height, m_preferredSize.height);
    }
    Scale9Sprite* shown = getBackgroundSpriteForState(state);
    for (auto& [key, bg] : m_backgrounds) {
        // Backgrounds become children here, at the first layout after they are set; all but the
        // shown one are hidden.
        if (bg->getParent() != this) addChild(bg.get(), 0);
        bg->setVisible(bg.get() == shown);
    }
    m_pShownBackground = shown;
    setContentSize(size);
    const Point centre(size.width / 2, size.height / 2);
    m_pTitleLabel->setPosition(centre);
    if (shown) {
        shown->setAnchorPoint(Point(0.5f, 0.5f));
        shown->setPreferredSize(size);
        shown->setPosition(centre);
    }
}

bool ControlButton::ccTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !hasVisibleParents()) return false;
    // Must come before setHighlighted(), which zooms only when the button is pushed.
    m_bPushed = true;
    m_bInside = true;
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::ccTouchMoved(Touch* touch, Event*) {
    // A button disabled or selected during the touch loses its highlight and reports no drag
    // events.
    if (!m_bPushed || !isEnabled() || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // m_bInside holds the result of the previous move, so a crossing is reported once. Two moves
    // outside after a press send exit and drag outside, then drag outside alone.
    if (inside && !m_bInside) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (!inside && m_bInside) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    }
    m_bInside = inside;
    sendActionsForControlEvents(inside ? kControlEventTouchDragInside : kControlEventTouchDragOutside);
}

void ControlButton::ccTouchEnded(Touch* touch, Event*) {
    // Tested before the highlight goes, because setHighlighted(false) may set the scale back to 1
    // and so change the area under the finger.
    const bool inside = isTouchInside(touch) && hasVisibleParents();
    setHighlighted(false);
    // Cleared before the event is sent, so targets already see isPushed() as false.
    m_bPushed = false;
    sendActionsForControlEvents(inside ? kControlEventTouchUpInside : kControlEventTouchUpOutside);
}

void ControlButton::ccTouchCancelled(Touch*, Event*) {
    setHighlighted(false);
    m_bPushed = false;
    sendActionsForControlEvents(kControlEventTouchCancel);
}

} // namespace engine
