/*
 * Builds the layer, the clip and the input as one nested widget, then acts as a thin shell round
 * the input. Text, callbacks and styling go straight down to it; the way back is the size
 * callback, which the input invokes with its measured size and which ends in updatePos. The
 * forwarders use m_pInput unchecked, so they need a field whose initField succeeded.
 */
#include "ui/xTextField.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Value.h"
#include "widgets/xMaskSprite.h"

using namespace engine;

namespace {
constexpr float kInputLeft = 2;
constexpr float kRightMargin = 5;
} // namespace

xTextField* xTextField::create(const char* placeholder, const Size& size, TextHAlignment alignment,
                               const char* fontName, float fontSize, bool password) {
    return engine::create<xTextField>([&](xTextField* f) {
        return f->initField(placeholder, size, alignment, fontName, fontSize, password);
    });
}

xTextField::~xTextField() = default;

bool xTextField::initField(const char* placeholder, const Size& size, TextHAlignment alignment,
                           const char* fontName, float fontSize, bool password) {
    if (!Layer::init()) return false;
    m_alignment = alignment;
    setContentSize(size);
    m_pInput =
        xTextInput::textFieldWithPlaceHolder(placeholder, size, alignment, fontName, fontSize, password);
    if (!m_pInput) return false;
    m_fieldRect = Rect(0, 0, size.width, size.height);
    m_pClip = xMaskSprite::create();
    if (!m_pClip) return false;
    m_pClip->setViewRect(Rect(0, 0, size.width, size.height));
    addChild(m_pClip);
    m_pClip->setAnchorPoint(Point(0, 0));
    m_pClip->setPosition(Point(0, 0));
    m_pClip->addChild(m_pInput);
    m_pInput->ignoreAnchorPointForPosition(false);
    // With the anchor at its top left the input hangs from the field's top edge, and its x is the
    // left end of the text, which is the value updatePos computes.
    m_pInput->setAnchorPoint(Point(0, 1));
    m_pInput->setPosition(Point(kInputLeft, size.height));
    m_pInput->setCallBackFun(this, callfuncO_selector(xTextField::updatePos));
    return true;
}

void xTextField::setPosition(const Point& position) {
    Layer::setPosition(position);
    // Until initField has made the clip, only the layer moves.
    if (m_pClip)
        m_pClip->setViewRect(Rect(-position.x, -position.y, m_fieldRect.size.width, m_fieldRect.size.height));
}

void xTextField::setPosition(float x, float y) {
    // Goes through the Point form so that the clip's window follows here too.
    setPosition(Point(x, y));
}

void xTextField::updatePos(Object* sizeObject) {
    auto* box = dynamic_cast<SizeValue*>(sizeObject);
    if (!box || !m_pInput) return;
    const float w = box->getValue().width;
    log("进来");
    log("inputtext 长度为%f", static_cast<double>(w));
    if (m_inputMode != kInputModeSingleLine) return;
    const float W = m_fieldRect.size.width;
    const float y = m_pInput->getPositionY();
    // In a field 200 wide, centred text of 120 goes to x = 40 and text of 260 to -60, which puts
    // its end on the right edge. With any other alignment 120 stays at 2 and 260 goes to -65, so
    // the text ends at 195.
    if (m_alignment == kTextAlignmentCenter)
        m_pInput->setPosition(Point(w < W ? (W - w) / 2 : W - w, y));
    else
        m_pInput->setPosition(Point(w <= W ? kInputLeft : W - w - kRightMargin, y));
}

void xTextField::setMaxChar(int n) {
    m_pInput->setMaxChar(n);
}

// The result is in the same weighted units as the limit given to setMaxChar.
int xTextField::getCharLenght() {
    return xTextInput::getCharLenght(getContentText());
}

void xTextField::setContentText(const char* text) {
    m_pInput->setContentText(text);
}

void xTextField::setPassWardText(const char* text) {
    m_pInput->setPassWardText(text);
}

void xTextField::appendContentText(const char* text) {
    m_pInput->appendContentText(text);
}

void xTextField::cleanContent() {
    m_pInput->cleanContent();
}

const char* xTextField::getContentText() {
    return m_pInput->getContentText();
}

void xTextField::setEnterCallBack(Object* target, SEL_CallFuncO selector) {
    m_pInput->setEnterCallBack(target, selector);
}

void xTextField::setFocusOutCallBack(Object* target, SEL_CallFuncO selector) {
    m_pInput->setFocusOutCallBack(target, selector);
}

void xTextField::closeIME() {
    m_pInput->closeIME();
}

void xTextField::setTextColor(const Color3B& color) {
    m_pInput->setFontFillColor(color, true);
}

void xTextField::enableStroke(const Color3B& color, float width) {
    m_pInput->enableStroke(color, width, false);
}

void xTextField::setInputType(int type) {
    m_inputType = type;
    m_pInput->setInputType(type);
}

void xTextField::setInputMode(int mode) {
    m_inputMode = mode;
    // The box is the size of the input's touch rectangle, which already carries the global scale.
    if (mode == kInputModeMultiLine) m_pInput->setDimensions(m_pInput->getTouchRect().size);
}

void xTextField::setMoveText(bool) {
    // The input drops this subscription itself, in its destructor.
    NotificationCenter::sharedNotificationCenter()->addObserver(
        m_pInput, callfuncO_selector(xTextInput::onHideIMEKeyBoard), "HIDE_IME_KEYBOARD", nullptr);
}
