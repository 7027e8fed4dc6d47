/*
 * Keeps the typed text apart from what the base label draws, so the placeholder never mixes with
 * real input. Text changes end in show(), which picks the string to draw. Keyboard input arrives
 * through insertText and deleteBackward, which offer each edit to the delegate before changing the
 * text. The delegate can change or release the field during such a call, so both hold a reference
 * to the field meanwhile.
 */
#include "engine/TextFieldTTF.h"

#include "engine/Create.h"
#include "engine/GLView.h"
#include "engine/TextMetrics.h"

namespace engine {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const char* fontName,
                                                     float fontSize) {
    return engine::create<TextFieldTTF>([&](TextFieldTTF* t) {
        return t->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize);
    });
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                     float fontSize) {
    return engine::create<TextFieldTTF>(
        [&](TextFieldTTF* t) { return t->initWithPlaceHolder(placeholder, fontName, fontSize); });
}

bool TextFieldTTF::initWithPlaceHolder(const char* placeholder, const Size& dimensions,
                                       TextHAlignment alignment, const char* fontName, float fontSize) {
    // Only the placeholder is stored here. The field's own text is left alone, empty on a new
    // field, so the label starts out drawing the placeholder.
    m_placeHolder = placeholder ? placeholder : "";
    if (!initWithString(m_placeHolder.c_str(), fontName, fontSize, dimensions, alignment,
                        kVerticalTextAlignmentTop))
        return false;
    return true;
}

bool TextFieldTTF::initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize) {
    return initWithPlaceHolder(placeholder, Size(), kTextAlignmentCenter, fontName, fontSize);
}

void TextFieldTTF::setString(const char* text) {
    m_inputText = text ? text : "";
    show();
}

void TextFieldTTF::show() {
    LabelTTF::setString(m_inputText.empty() ? m_placeHolder.c_str() : m_inputText.c_str());
}

int TextFieldTTF::getCharCount() const {
    return static_cast<int>(decodeUtf8(m_inputText).size());
}

void TextFieldTTF::setPlaceHolder(const char* text) {
    m_placeHolder = text ? text : "";
    if (m_inputText.empty()) show();
}

void TextFieldTTF::setDelegate(TextFieldDelegate* delegate) {
    m_pDelegate = delegate;
    // The flag tells two null cases apart: a delegate that never was an Object, whose raw pointer
    // is used as it stands, and an Object since destroyed, for which getDelegate returns null. A
    // delegate of the first kind must be unset before it dies.
    auto* object = dynamic_cast<Object*>(delegate);
    m_bDelegateIsObject = object != nullptr;
    m_delegateObject = object;
}

TextFieldDelegate* TextFieldTTF::getDelegate() const {
    if (m_bDelegateIsObject && !m_delegateObject.get()) return nullptr;
    return m_pDelegate;
}

bool TextFieldTTF::attachWithIME() {
    bool attached = IMEDelegate::attachWithIME();
    if (attached) GLView::sharedOpenGLView()->setIMEKeyboardState(true);
    return attached;
}

bool TextFieldTTF::detachWithIME() {
    bool detached = IMEDelegate::detachWithIME();
    if (detached) GLView::sharedOpenGLView()->setIMEKeyboardState(false);
    return detached;
}

bool TextFieldTTF::canAttachWithIME() {
    TextFieldDelegate* d = getDelegate();
    return !d || !d->onTextFieldAttachWithIME(this);
}

bool TextFieldTTF::canDetachWithIME() {
    TextFieldDelegate* d = getDelegate();
    return !d || !d->onTextFieldDetachWithIME(this);
}

void TextFieldTTF::insertText(const char* text, int length) {
    if (!text || length <= 0) return;
    // Held through the delegate's calls, which may let go of this field.
    RefPtr<Object> hold(this);
    // Copied by length, so the text needs no terminating zero. With "ab\ncd" and length 5, "ab" is
    // offered and appended, "\n" is offered alone, and "cd" is dropped.
    std::string chunk(text, static_cast<std::size_t>(length));
    std::size_t lineEnd = chunk.find('\n');
    std::string before = chunk.substr(0, lineEnd);
    if (!before.empty()) {
        TextFieldDelegate* d = getDelegate();
        if (!d || !d->onTextFieldInsertText(this, before.c_str(), static_cast<int>(before.size()))) {
            m_inputText += before;
            show();
        }
    }
    if (lineEnd == std::string::npos) return;
    // Fetched again because the first call may have replaced or destroyed the delegate.
    TextFieldDelegate* d = getDelegate();
    if (d && d->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    if (m_inputText.empty()) return;
    RefPtr<Object> hold(this);
    // The last character starts at the last byte that is not a continuation byte; never before 0.
    std::size_t start = m_inputText.size() - 1;
    // For "a" followed by the bytes C3 A9, start moves from 2 to 1 and length becomes 2, so both
    // bytes of the character go together.
    while (start > 0 && (static_cast<unsigned char>(m_inputText[start]) & 0xC0) == 0x80)
        --start;
    const int length = static_cast<int>(m_inputText.size() - start);
    TextFieldDelegate* d = getDelegate();
    if (d && d->onTextFieldDeleteBackward(this, m_inputText.c_str() + start, length)) return;
    // The delegate may have replaced the text meanwhile.
    if (start >= m_inputText.size()) return;
    m_inputText.erase(start);
    show();
}

} // namespace engine
