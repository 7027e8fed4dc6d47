/*
 * Sizes and places the native text control behind an engine edit box and trims text to a byte
 * limit. Creation runs the base set-up first, then sets the native size, and stores the interval
 * last. From then on setPosition moves the engine box and the native control together.
 */
#include "widgets/xSysEditBox.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

using namespace engine;

xSysEditBox* xSysEditBox::create(const Size& size, Scale9Sprite* normalSprite, double interval,
                                 float widthReduction, Scale9Sprite* pressedSprite,
                                 Scale9Sprite* disabledSprite) {
    xSysEditBox* box = engine::create<xSysEditBox>([&](xSysEditBox* b) {
        return b->initWithSizeAndBackgroundSprite(size, normalSprite, widthReduction);
    });
    if (!box) return nullptr;
    // The interval is only stored here, so it shifts the native control from the next setPosition
    // made under a parent.
    box->setInterval(interval);
    if (pressedSprite) box->setBackgroundSpriteForState(pressedSprite, kEditBoxStateHighlighted);
    if (disabledSprite) box->setBackgroundSpriteForState(disabledSprite, kEditBoxStateDisabled);
    return box;
}

xSysEditBox::~xSysEditBox() = default;

bool xSysEditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* sprite,
                                                  float widthReduction) {
    if (!EditBox::initWithSizeAndBackgroundSprite(size, sprite)) return false;
    log("%f   %f", static_cast<double>(size.width), static_cast<double>(size.height));
    const float scaleX = sprite ? sprite->getScaleX() : 1.0f;
    const float scaleY = sprite ? sprite->getScaleY() : 1.0f;
    // For a size of 200 x 40 at scale 1.5 with a reduction of 20, the native control is 280 x 60;
    // a missing sprite counts as scale 1.
    setNativeSize(Size(size.width * scaleX - widthReduction, size.height * scaleY));
    setPreferredSize(size);
    setPosition(Point(0, 0));
    return true;
}

float xSysEditBox::contentScaleFactor() {
    return Director::sharedDirector()->getContentScaleFactor() == 2.0f ? 0.5f : 1.0f;
}

void xSysEditBox::setPosition(const Point& position) {
    EditBox::setPosition(position);
    if (!getParent()) {
        setNativePosition(position);
        return;
    }
    const float f = contentScaleFactor();
    const Point world = getParent()->convertToWorldSpace(position);
    // The interval is not multiplied by f: world (100, 50), interval 5 and content scale 2 give
    // (110, 51).
    setNativePosition(Point(world.x + 10 * f + static_cast<float>(m_interval), world.y + 2 * f));
}

void xSysEditBox::editBoxTextChanged(EditBox* box, const std::string& text) {
    if (m_maxLength == -1 || !box) return;
    std::string fit = text;
    const std::size_t max = static_cast<std::size_t>(std::max(m_maxLength, 0));
    while (fit.size() > max) {
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its first
        // byte: "aé" is 3 bytes, and a limit of 2 leaves "a".
        std::size_t start = fit.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(fit[start]) & 0xC0) == 0x80)
            --start;
        fit.erase(start);
    }
    box->setText(fit.c_str());
}
