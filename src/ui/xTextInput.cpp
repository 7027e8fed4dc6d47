/*
 * Turns touches and keyboard events into edits of m_content and redraws the label from it. A touch
 * that ends inside leads through openIME and attachWithIME to keyboardWillShow, which starts the
 * blick timer; typed chunks then arrive in onTextFieldInsertText, and an accepted one ends in
 * callBack, which tells the owner the new size. Closing only drops m_bKeyboardOpen and detaches:
 * the next blick tick restores the label and stops the timer. The inputs share variables that say
 * which one was touched last and which one last opened the keyboard.
 */
#include "ui/xTextInput.h"

#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/IMEKeyboard.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/TextMetrics.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"

#include <cmath>

using namespace engine;

namespace {
int g_instanceCounter = 0;
// Instance numbers start at 1, so 0 matches no input.
int g_touchedInput = 0;
// Closing the keyboard does not clear this, so it names the last input to open one; m_bEditing
// tells whether that input still edits.
xTextInput* g_keyboardOwner = nullptr; // cleared by the owner's destructor

const char kBullet[] = "\xE2\x97\x8F"; // "●"
const char kPasswordPattern[] = "^[0-9a-zA-Z_]{1,}$";
const char kAccountPattern[] = "^[0-9a-zA-Z_]{1,}$";
const char kNumberPattern[] = "^[0-9]$";
// U+4E00-U+FA29, U+E7C7-U+E7F3 and ASCII letters and digits, the range ends written in UTF-8.
const char kUserNamePattern[] = "^([\xE4\xB8\x80-\xEF\xA8\xA9]|[\xEE\x9F\x87-\xEE\x9F\xB3]|[a-zA-Z0-9])*$";
constexpr float kBlinkInterval = 0.3f;
constexpr int kTouchPriorityOffset = 25;
} // namespace

xTextInput* xTextInput::textFieldWithPlaceHolder(const char* placeholder, const Size& size,
                                                 TextHAlignment alignment, const char* fontName,
                                                 float fontSize, bool /*password*/) {
    return engine::create<xTextInput>(
        [&](xTextInput* t) { return t->initInput(placeholder, size, alignment, fontName, fontSize); });
}

xTextInput::xTextInput() {
    setColorSpaceHolder(Color3B(150, 150, 150));
    // Making an input withdraws the earlier touch, so no input answers keyboardWillShow until a
    // touch begins inside one.
    g_touchedInput = 0;
    m_instanceNumber = ++g_instanceCounter;
    // The copy starts from the host's own answer.
    m_keyboardFlag = GLView::sharedOpenGLView()->isIMEKeyboardActive() ? 1 : 0;
}

xTextInput::~xTextInput() {
    // Set first, because the hide notice sent below may come back to this object, and
    // keyboardWillHide must then run no callback.
    m_bDying = true;
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    if (g_keyboardOwner == this) {
        if (IMEDelegate::detachWithIME()) {
            GLView::sharedOpenGLView()->setIMEKeyboardState(false);
            IMEKeyboardNotificationInfo info;
            IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillHide(info);
        }
        g_keyboardOwner = nullptr;
    }
}

bool xTextInput::initInput(const char* placeholder, const Size& size, TextHAlignment alignment,
                           const char* fontName, float fontSize) {
    const SystemStyle& style = *::style();
    const Point scale = style.getGlobalScaleSize();
    // The origin is provisional: isInTextField sets it anew before each hit test.
    m_touchRect = Rect(0, -size.height, size.width * scale.x, size.height * scale.y);
    m_alignment = alignment;
    if (fontSize <= 0) fontSize = static_cast<float>(style.getFontSize15());
    if (!initWithPlaceHolder("", fontName, fontSize)) return false;
    style.setDefaultFont(this, fontSize, 28, SystemStyle::kDefFontName);
    if (placeholder) setPlaceHolder(placeholder);
    m_content.clear();
    setAnchorPoint(Point(0, 0));
    setFontSize(fontSize);
    return true;
}

void xTextInput::onEnter() {
    TextFieldTTF::onEnter();
    const int priority = PanelTouch::priority();
    // A lower number is served earlier, so the input comes before its panel: a panel priority of
    // -128 puts it at -153.
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, priority - kTouchPriorityOffset, false);
    setDelegate(this);
}

void xTextInput::onExit() {
    TouchDispatcher::sharedDispatcher()->removeDelegate(this);
    TextFieldTTF::onExit();
}

void xTextInput::draw() {
    TextFieldTTF::draw();
    if (!m_bKeyboardOpen) return;
    const std::int32_t flag = g_nIsOpenedKeyboard.load();
    // Only a change to 0 closes: copy 1 and flag 0 lead to closeIME, while copy 0 and flag 1 just
    // update the copy.
    if (flag == m_keyboardFlag) return;
    m_keyboardFlag = flag;
    if (flag == 0) closeIME();
}

bool xTextInput::attachWithIME() {
    if (!IMEDelegate::attachWithIME()) return false;
    GLView* view = GLView::sharedOpenGLView();
    view->setKeyboardStyle(m_keyboardType);
    view->setIMEKeyboardState(true);
    IMEKeyboardNotificationInfo info;
    IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
    return true;
}

bool xTextInput::detachWithIME() {
    if (!IMEDelegate::detachWithIME()) return false;
    GLView::sharedOpenGLView()->setIMEKeyboardState(false);
    IMEKeyboardNotificationInfo info;
    IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillHide(info);
    return true;
}

void xTextInput::setPlaceHolder(const char* text) {
    TextFieldTTF::setPlaceHolder(text);
    // blick puts this copy back after editing. keyboardWillShow blanks the placeholder through the
    // base class, so the copy survives.
    m_placeHolderCopy = text ? text : "";
}

bool xTextInput::onTextFieldAttachWithIME(TextFieldTTF*) {
    return false;
}

bool xTextInput::onTextFieldDetachWithIME(TextFieldTTF*) {
    return false;
}

int xTextInput::getCharLenght(const char* text) {
    if (!text) return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    std::size_t n = std::char_traits<char>::length(text);
    int count = 0;
    for (std::size_t i = 0; i < n;) {
        unsigned char c = s[i];
        int ones = 0;
        // The leading one bits of a UTF-8 lead byte give the length of its sequence. "a中" is the
        // bytes 61 E4 B8 AD: 61 has none and counts 1; E4 has three, so 2 is added and three bytes
        // are passed, 3 in all.
        for (int bit = 7; bit >= 2 && (c >> bit) & 1; --bit)
            ++ones;
        if (ones == 0) {
            count += 1;
            i += 1;
        } else if (ones <= 5) {
            count += 2;
            i += static_cast<std::size_t>(ones);
        } else {
            i += 6; // 0xFC-0xFF: counts nothing
        }
    }
    return count;
}

// Judges the chunk alone, not the text it joins. The number pattern takes exactly one digit, so
// "7" passes and "12" arriving as one chunk is refused.
bool xTextInput::conforms(const std::string& chunk) const {
    switch (m_inputType) {
    case kInputTypePassword:
        return isCOnformToPassWard(chunk.c_str());
    case kInputTypeAccount:
        return isConformToAccount(chunk.c_str());
    case kInputTypeNumber:
        return isConformToNum(chunk.c_str());
    case kInputTypeUserName:
        return isConformToUserName(chunk.c_str());
    default:
        return true;
    }
}

std::string xTextInput::bulletsFor(std::size_t bytes) const {
    std::string out;
    out.reserve(bytes * 3);
    for (std::size_t i = 0; i < bytes; ++i)
        out += kBullet;
    return out;
}

void xTextInput::showContent() {
    if (m_inputType == kInputTypePassword) {
        m_bullets = bulletsFor(m_content.size());
        TextFieldTTF::setString(m_bullets.c_str());
        // Unmasked with the count at 0, so blick rebuilds the bullets on its third tick, about 0.9
        // s later.
        m_bMasked = false;
        m_tickCount = 0;
    } else {
        TextFieldTTF::setString(m_content.c_str());
    }
}

bool xTextInput::onTextFieldInsertText(TextFieldTTF*, const char* text, int length) {
    if (!text || length <= 0) return true;
    const std::string chunk(text, static_cast<std::size_t>(length));
    if (chunk == "\n") {
        // The callbacks below reach the owner's code, which may release this input while it is
        // still running.
        RefPtr<Object> hold(this);
        closeIME();
        m_enterCallback.invoke(nullptr);
        return true;
    }
    // Weights are compared: with a maximum of 10, content of 9 and one Chinese character make 11,
    // so the backup, the last accepted text, is shown again.
    if (getCharLenght((m_content + chunk).c_str()) > m_maxChar) {
        m_content = m_backup;
        showContent();
        return true;
    }
    if (!conforms(chunk)) return true;
    m_content += chunk;
    showContent();
    m_backup = m_content;
    callBack();
    return true;
}

bool xTextInput::onTextFieldDeleteBackward(TextFieldTTF*, const char*, int length) {
    if (m_inputType == kInputTypePassword) {
        // The password check admits only single-byte characters, so one byte is one typed
        // character here.
        if (!m_content.empty()) m_content.pop_back();
        m_bullets = bulletsFor(m_content.size());
        LabelTTF::setString(m_bullets.c_str());
        m_bMasked = true;
        m_tickCount = 0;
    } else {
        // length counts bytes: "a中" with length 3 keeps "a". A negative length removes nothing,
        // and one beyond the content removes it all.
        std::size_t cut = std::min(static_cast<std::size_t>(std::max(length, 0)), m_content.size());
        m_content.erase(m_content.size() - cut);
        if (m_content.empty()) LabelTTF::setString("");
    }
    m_backup = m_content;
    callBack();
    return false;
}

// Measures m_content, so the blinking cursor adds nothing to the width the owner gets. The font
// size is cut to a whole number, 15.6 to 15.
void xTextInput::callBack() {
    const Size size =
        measureText(m_content, "Arial", std::trunc(getFontSize()), kTextAlignmentCenter, Size());
    m_sizeCallback.invoke(SizeValue::create(size));
}

void xTextInput::blick(float) {
    ++m_tickCount;
    const bool password = m_inputType == kInputTypePassword;
    if (password && m_tickCount > 2) {
        if (!m_bMasked && !m_bullets.empty()) {
            m_bullets = bulletsFor(m_content.size());
            m_bMasked = true;
        }
        m_tickCount = 0;
    }
    if (m_bMasked) m_tickCount = 0;
    const std::string& shown = password ? m_bullets : m_content;
    if (!m_bKeyboardOpen) {
        TextFieldTTF::setPlaceHolder(m_placeHolderCopy.c_str());
        if (m_content.empty()) {
            TextFieldTTF::setString("");
            // With nothing typed the label's own size is reported instead, so a centred field is
            // placed by what the label shows: 80 wide in 200 gives x = 60.
            if (m_alignment == kTextAlignmentCenter)
                m_sizeCallback.invoke(SizeValue::create(getContentSize()));
        } else {
            LabelTTF::setString(shown.c_str());
        }
        unschedule(schedule_selector(xTextInput::blick));
        return;
    }
    // The cursor goes into the drawn string and not into m_content, so it is neither counted nor
    // returned as text.
    LabelTTF::setString(m_bCursorShown ? (shown + "|").c_str() : shown.c_str());
    m_bCursorShown = !m_bCursorShown;
}

void xTextInput::keyboardWillShow(IMEKeyboardNotificationInfo&) {
    if (m_bDying || m_instanceNumber != g_touchedInput) return;
    TextFieldTTF::setPlaceHolder("");
    // m_bEditing keeps a repeated notice from scheduling the timer again.
    if (!m_bEditing) schedule(schedule_selector(xTextInput::blick), kBlinkInterval);
    m_bEditing = true;
    m_bKeyboardOpen = true;
    m_bFocusOutSuppressed = false;
}

void xTextInput::keyboardWillHide(IMEKeyboardNotificationInfo&) {
    if (m_bDying) return;
    m_bEditing = false;
    // During a switch by touch the old input is no longer the touched one, so it closes here
    // without a callback; openIME has already made that call.
    if (m_instanceNumber != g_touchedInput) {
        m_bKeyboardOpen = false;
    } else if (!m_bFocusOutSuppressed) {
        m_focusOutCallback.invoke(nullptr);
    }
}

bool xTextInput::isInTextField(Touch* touch) {
    // The x is a fixed 2 and not the input's own, which the field slides, so the rectangle stays
    // over the field. The y is the top edge: a top of 300 and a height of 40 cover 260 to 300.
    Point origin(2, getPositionY());
    if (Node* parent = getParent()) origin = parent->convertToWorldSpace(origin);
    m_touchRect.origin = Point(origin.x, origin.y - m_touchRect.size.height);
    return m_touchRect.containsPoint(touch->getLocation());
}

bool xTextInput::ccTouchBegan(Touch* touch, Event*) {
    // A touch outside leaves the number alone, so the input touched before still gets to close in
    // ccTouchEnded.
    if (isInTextField(touch)) g_touchedInput = m_instanceNumber;
    return true;
}

void xTextInput::ccTouchEnded(Touch* touch, Event*) {
    if (m_instanceNumber != g_touchedInput) return;
    const Size size = getContentSize();
    log("width: %f, height: %f.", static_cast<double>(size.width), static_cast<double>(size.height));
    if (isInTextField(touch))
        openIME();
    else
        closeIME();
}

void xTextInput::ccTouchMoved(Touch*, Event*) {}

void xTextInput::openIME() {
    RefPtr<Object> hold(this);
    if (g_keyboardOwner && g_keyboardOwner != this) {
        RefPtr<Object> holdOwner(g_keyboardOwner);
        xTextInput* owner = g_keyboardOwner;
        if (owner->m_bEditing) {
            // Closing the owner sends a hide notice that this input, when it is the touched one,
            // would otherwise report as its own focus loss.
            m_bFocusOutSuppressed = true;
            owner->m_focusOutCallback.invoke(nullptr);
        }
        // The callback may have destroyed it.
        if (g_keyboardOwner == owner) owner->closeIME();
    }
    m_bKeyboardOpen = true;
    attachWithIME();
    g_keyboardOwner = this;
    // The keyboard is up now: a later close by the host shows as a change of the flag.
    m_keyboardFlag = g_nIsOpenedKeyboard.load();
    m_bFocusOutSuppressed = false;
    m_backup = m_content;
}

void xTextInput::closeIME() {
    // Falls before the hide notice goes out, so a "HIDE_IME_KEYBOARD" posted from a focus-out
    // callback does not close a second time.
    m_bKeyboardOpen = false;
    detachWithIME();
}

void xTextInput::onHideIMEKeyBoard(Object*) {
    if (m_bKeyboardOpen) closeIME();
}

void xTextInput::setContentText(const char* text) {
    m_content = text ? text : "";
    // Moves along with the content, or the next refused chunk would bring the old text back. The
    // length and type checks guard typed text and do not run here.
    m_backup = m_content;
    TextFieldTTF::setString(m_content.c_str());
    callBack();
}

void xTextInput::appendContentText(const char* text) {
    m_content += text ? text : "";
    m_backup = m_content;
    TextFieldTTF::setString(m_content.c_str());
    callBack();
}

// Shows bullets at once whatever the input type, but later ticks of blick draw them only under
// kInputTypePassword.
void xTextInput::setPassWardText(const char* text) {
    m_content = text ? text : "";
    m_backup = m_content;
    m_bullets = bulletsFor(m_content.size());
    TextFieldTTF::setString(m_bullets.c_str());
    m_bMasked = true;
    m_tickCount = 0;
    callBack();
}

void xTextInput::cleanContent() {
    m_content.clear();
    m_backup.clear();
    TextFieldTTF::setString("");
}

void xTextInput::setTextColor(const Color3B& color) {
    setFontFillColor(color, true);
}

void xTextInput::setTextFrontSize(float size) {
    setFontSize(size);
}

void xTextInput::setCallBackFun(Object* target, SEL_CallFuncO selector) {
    m_sizeCallback = CallFuncO(target, selector);
}

void xTextInput::setEnterCallBack(Object* target, SEL_CallFuncO selector) {
    m_enterCallback = CallFuncO(target, selector);
}

void xTextInput::setFocusOutCallBack(Object* target, SEL_CallFuncO selector) {
    m_focusOutCallback = CallFuncO(target, selector);
}

bool xTextInput::isCOnformToPassWard(const char* text) {
    return StringUtils::regUtil(kPasswordPattern, text);
}

bool xTextInput::isConformToAccount(const char* text) {
    return StringUtils::regUtil(kAccountPattern, text);
}

bool xTextInput::isConformToNum(const char* text) {
    return StringUtils::regUtil(kNumberPattern, text);
}

// This pattern also matches an empty text, while the password and account patterns need at least
// one character.
bool xTextInput::isConformToUserName(const char* text) {
    return StringUtils::regUtil(kUserNamePattern, text);
}

xTextInput* xTextInput::getKeyboardOwner() {
    return g_keyboardOwner;
}

int xTextInput::getTouchedInputNumber() {
    return g_touchedInput;
}
