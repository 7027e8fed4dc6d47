// A control button: a title label over a nine-slice background, one of each per state.
//
// - States normal, highlighted, disabled, selected; a state without its own title or background shows
//   the normal one's. The shown background and the label sit at the button's centre.
// - Size: the preferred size when one is set, else the title's size plus margins (12, 2) on each side,
//   never smaller than the preferred size; every background is stretched to it.
// - Zoom on touch down (on by default): highlighted shows at scale 1.1, else 1.
// - Touches (Control's priority and swallowing): taken when enabled and the touch lies inside with the
//   button and its ancestors visible: highlighted, touch down. Moves report drag inside/outside (enter
//   and exit when crossing) with the highlight following. End: up inside when it ends inside with the
//   button and its ancestors visible, else up outside. Cancel: touch cancel. End and cancel unhighlight.
// Main thread only.
#pragma once

#include "engine/Control.h"

#include <map>
#include <string>

namespace engine {

class LabelTTF;
class Scale9Sprite;

class ControlButton : public Control {
public:
    static ControlButton* create(LabelTTF* label, Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const char* fontName, float fontSize);
    bool initWithLabelAndBackgroundSprite(LabelTTF* label, Scale9Sprite* background);

    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    // The background shown now.
    Scale9Sprite* getBackgroundSprite() const { return m_pShownBackground; }
    LabelTTF* getTitleLabel() const { return m_pTitleLabel.get(); }

    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    void setZoomOnTouchDown(bool zoom) { m_bZoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_bZoomOnTouchDown; }
    bool isPushed() const { return m_bPushed; }

    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

private:
    RefPtr<LabelTTF> m_pTitleLabel;
    std::map<unsigned int, std::string> m_titles;
    std::map<unsigned int, RefPtr<Scale9Sprite>> m_backgrounds;
    Scale9Sprite* m_pShownBackground = nullptr;
    Size m_preferredSize;
    bool m_bZoomOnTouchDown = true;
    bool m_bPushed = false;
    bool m_bInside = false;
    bool m_bBuilt = false;
};

} // namespace engine
