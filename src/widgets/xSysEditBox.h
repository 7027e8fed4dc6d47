// xSysEditBox: the native edit box with a byte limit and a horizontal offset of its native control.
//
// - The native control is the box's size x the sprite's scale, less the width reduction in width.
// - setPosition places the control at the box's world position plus (10 f + interval, 2 f), f being 0.5
//   on a screen of content scale 2 and 1 otherwise; without a parent, at the point itself.
// - editBoxTextChanged cuts whole UTF-8 characters off the end until the text fits the maximum length in
//   bytes (-1: no limit) and sets the result.
// Text is never logged. Main thread only.
#pragma once

#include "engine/EditBox.h"

#include <string>

namespace engine {
class Scale9Sprite;
}

class xSysEditBox : public engine::EditBox {
public:
    static xSysEditBox* create(const engine::Size& size, engine::Scale9Sprite* normalSprite, double interval,
                               float widthReduction, engine::Scale9Sprite* pressedSprite = nullptr,
                               engine::Scale9Sprite* disabledSprite = nullptr);

    ~xSysEditBox() override;

    using engine::EditBox::initWithSizeAndBackgroundSprite;
    bool initWithSizeAndBackgroundSprite(const engine::Size& size, engine::Scale9Sprite* sprite,
                                         float widthReduction);
    void setInterval(double interval) { m_interval = interval; }
    void setMaxLength(int n) { m_maxLength = n; }
    int getMaxLength() const { return m_maxLength; }
    void editBoxTextChanged(engine::EditBox* box, const std::string& text);
    static float contentScaleFactor();
    void setPosition(const engine::Point& position) override;

private:
    int m_maxLength = 100;
    double m_interval = 0;
};
