/*
 * Keeps the typed text as bytes plus a list of character sizes, and shows it through one of two
 * labels. Input from the keyboard and from setString meets in insertText, which applies the
 * limits, refreshes the labels through updateString and then tells the listener. Touches attach or
 * detach the box, and the attach notices set the cursor phase that a timer flips and visit reads.
 * The timer and the touch registration last from onEnter to onExit.
 */
#include "widgets/xEditBox.h"

#include "engine/Create.h"
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/LabelTTF.h"
#include "engine/Scissor.h"
#include "engine/Touch.h"
#include "widgets/BaseButton.h"

using namespace engine;

namespace {
// Names the box that attached last and stays set after a detach; the cursor phase, -1 while
// detached, is what hides the bar then.
xEditBox* g_attachedBox = nullptr; // cleared by the box's destructor
constexpr float kCursorInterval = 0.5f;
constexpr int kTouchPriority = -128;
constexpr float kEndMargin = 4;
constexpr int kCursorBarLines = 4;
constexpr float kCursorBarGap = 2;
constexpr float kCursorBarStep = 1;
constexpr Color4B kCursorBarColour(0, 0, 255, 128);

// Byte length of the character that starts with this byte.
int charLength(unsigned char c) {
    if (c < 0x80) return 1;
    if (c >= 0xC0 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF7) return 4;
    if (c >= 0xF8 && c <= 0xFB) return 5;
    if (c >= 0xFC && c <= 0xFD) return 6;
    // Never 0, so the walk in insertText moves on whatever byte it meets.
    return 1; // a continuation byte or 0xFE-0xFF
}
} // namespace

xEditBox* xEditBox::create(const Size& size, LabelTTF* label, LabelTTF* placeholderLabel, Node* background,
                           int type) {
    return engine::create<xEditBox>(
        [&](xEditBox* b) { return b->initBox(size, label, placeholderLabel, background, type); });
}

xEditBox::~xEditBox() {
    if (g_attachedBox == this) {
        g_attachedBox = nullptr;
        // Another client may have attached since, so the keyboard is closed only while the
        // dispatcher still names this box.
        if (IMEDispatcher::sharedDispatcher()->getAttachedDelegate() == this) {
            IMEDelegate::detachWithIME();
            GLView::sharedOpenGLView()->setIMEKeyboardState(false);
        }
    }
}

bool xEditBox::initBox(const Size& size, LabelTTF* label, LabelTTF* placeholderLabel, Node* background,
                       int type) {
    if (!Node::init()) return false;
    // Each part may be null: it is skipped here and tested for again wherever it is used.
    if (background) {
        background->setAnchorPoint(Point(0, 0));
        background->setPosition(Point(0, 0));
        addChild(background, 0);
        m_pBackground = background;
    }
    if (label) {
        label->setAnchorPoint(Point(0, 0));
        addChild(label, 1);
        m_pLabel = label;
    }
    if (placeholderLabel) {
        placeholderLabel->setAnchorPoint(Point(0, 0));
        addChild(placeholderLabel, 1);
        m_pPlaceholderLabel = placeholderLabel;
    }
    // The base call avoids the override's updateString, which runs once below when the type is
    // known too.
    Node::setContentSize(size);
    m_type = type;
    updateString();
    return true;
}

void xEditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // The labels' positions are worked out from the box size, so a new size needs a new layout.
    updateString();
}

void xEditBox::onEnter() {
    Node::onEnter();
    schedule(schedule_selector(xEditBox::updateCursor), kCursorInterval);
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void xEditBox::onExit() {
    TouchDispatcher::sharedDispatcher()->removeDelegate(this);
    unschedule(schedule_selector(xEditBox::updateCursor));
    Node::onExit();
}

void xEditBox::visit() {
    if (!isVisible()) return;
    // The box and its children are drawn clipped to the box in world space.
    const Size size = getContentSize();
    const Point origin = convertToWorldSpace(Point());
    const Point corner = convertToWorldSpace(Point(size.width, size.height));
    // Taking the size from two converted corners includes the ancestors' scale: a box 200 wide
    // under a scale of 0.5 is clipped to 100.
    m_scissorRect = Rect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y);
    const ScissorScope clip(m_scissorRect);
    Node::visit();
    // The cursor bar, in the box's own space; headless, its lines are the drawing.
    m_cursorLines.clear();
    // The list was emptied first, so a visit without the bar leaves no lines of an earlier one.
    if (!isCursorBarShown()) return;
    const float x = getCursorX() + kCursorBarGap;
    for (int i = 0; i < kCursorBarLines; ++i) {
        // With the cursor at x 50 the four lines stand at 52, 53, 54 and 55.
        const float at = x + static_cast<float>(i) * kCursorBarStep;
        m_cursorLines.push_back({Point(at, -m_shift), Point(at, size.height - m_shift), kCursorBarColour});
    }
}

bool xEditBox::isCursorBarShown() const {
    return g_attachedBox == this && m_cursorPhase == 1;
}

float xEditBox::getCursorX() const {
    float x = 0;
    if (m_pLabel && m_pLabel->isVisible()) {
        const float labelWidth = m_pLabel->getContentSize().width;
        // In a box 200 wide, a label of 150 puts the cursor at 150, and one of 300 puts it at 196,
        // where updateString places the end of a long text.
        x = getContentSize().width <= labelWidth - kEndMargin ? getContentSize().width - kEndMargin
                                                              : labelWidth;
    }
    return x < 2 ? 2 : x;
}

bool xEditBox::attachWithIME() {
    // The keyboard is opened only once the base class has accepted the attachment; detachWithIME
    // closes it under the same condition.
    if (!IMEDelegate::attachWithIME()) return false;
    GLView::sharedOpenGLView()->setIMEKeyboardState(true);
    return true;
}

bool xEditBox::detachWithIME() {
    if (!IMEDelegate::detachWithIME()) return false;
    GLView::sharedOpenGLView()->setIMEKeyboardState(false);
    return true;
}

void xEditBox::didAttachWithIME() {
    // Phase 0 hides the bar until the next timer tick, which comes within half a second since the
    // timer runs from onEnter on.
    m_cursorPhase = 0;
    g_attachedBox = this;
}

void xEditBox::didDetachWithIME() {
    m_cursorPhase = -1;
}

void xEditBox::moveRoot(float dy) {
    Node* root = this;
    while (root->getParent())
        root = root->getParent();
    if (dy != 0) root->setPositionY(root->getPositionY() + dy);
}

void xEditBox::keyboardWillShow(IMEKeyboardNotificationInfo&) {
    moveRoot(m_shift);
}

void xEditBox::keyboardWillHide(IMEKeyboardNotificationInfo&) {
    moveRoot(-m_shift);
}

void xEditBox::insertText(const char* text, int length) {
    if (!m_bEnabled || !isVisible() || !text || length <= 0) return;
    // Listener calls below may drop the last reference to the box, which is still used after them.
    RefPtr<Object> hold(this);
    const std::string typed(text, static_cast<std::size_t>(length));
    bool appended = false;
    bool enter = false;
    for (std::size_t i = 0; i < typed.size();) {
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        const std::size_t n = static_cast<std::size_t>(charLength(c));
        // The limit counts bytes: with 62 of 64 used, a three-byte character ends the walk. A
        // negative maximum counts as 0. At a full text a "\n" lands here too, and the search from
        // i finds it.
        if (m_text.size() + n > static_cast<std::size_t>(std::max(m_maxChar, 0))) {
            enter = typed.find('\n', i) != std::string::npos;
            break;
        }
        if (i + n > typed.size()) break; // cut short by the end of what was typed
        if (n > 1) {
            if (!m_bDigitsOnly) {
                m_text.append(typed, i, n);
                // One entry per character, adding up to the byte length of m_text; deleteBackward
                // and the password display depend on both changing together.
                m_charSizes.push_back(static_cast<unsigned char>(n));
                appended = true;
            }
        } else if (c == '\n') {
            // Only noted here, so that the listener hears of the text typed before the Enter
            // first.
            enter = true;
            break;
        } else if (!m_bDigitsOnly || (c >= '0' && c <= '9')) {
            m_text.push_back(static_cast<char>(c));
            m_charSizes.push_back(1);
            appended = true;
        }
        i += n;
    }
    if (appended) {
        updateString();
        if (xEditBoxListener* l = listener()) l->textChanged(this);
    }
    if (enter) {
        detachWithIME();
        // The listener is fetched again, since textChanged may have replaced or destroyed it.
        if (xEditBoxListener* l = listener()) l->returned(this);
    }
}

void xEditBox::deleteBackward() {
    if (m_text.empty() || m_charSizes.empty()) return;
    // The last size removes a whole character: "a" and a three-byte character have sizes 1 and 3,
    // so 4 bytes become 1.
    const std::size_t n = std::min<std::size_t>(m_charSizes.back(), m_text.size());
    m_text.erase(m_text.size() - n);
    m_charSizes.pop_back();
    updateString();
    if (xEditBoxListener* l = listener()) l->textChanged(this);
}

bool xEditBox::ccTouchBegan(Touch* touch, Event*) {
    // A box that is not shown or is disabled leaves the keyboard as it is.
    if (!BaseButton::shownForTouch(this) || !m_bEnabled) return false;
    const Point p = convertTouchToNodeSpace(touch);
    if (Rect(Point(), getContentSize()).containsPoint(p)) {
        attachWithIME();
        return true;
    }
    detachWithIME();
    // Not claimed, so the touch that closes the keyboard still reaches what lies under it.
    return false;
}

void xEditBox::setBackground(Node* node) {
    if (m_pBackground) m_pBackground->removeFromParentAndCleanup(true);
    m_pBackground = node;
    if (node) addChild(node, 0);
}

void xEditBox::setLabel(LabelTTF* label) {
    m_pLabel = label;
    if (label) label->setAnchorPoint(Point(0, 0));
    updateString();
}

void xEditBox::setPlaceholderLabel(LabelTTF* label) {
    m_pPlaceholderLabel = label;
    if (label) label->setAnchorPoint(Point(0, 0));
    updateString();
}

void xEditBox::setString(const char* text) {
    m_text.clear();
    m_charSizes.clear();
    // A text goes through insertText, so the listener hears what was appended and a "\n" counts as
    // Enter; null or empty only refreshes the display, without a notice.
    if (text && *text)
        insertText(text, static_cast<int>(std::char_traits<char>::length(text)));
    else
        updateString();
}

void xEditBox::setType(int type) {
    m_type = type;
    updateString();
}

void xEditBox::setListener(xEditBoxListener* listener) {
    m_pListener = listener;
    // The cast finds out whether the listener is also an engine Object. One that is not is held as
    // a plain pointer, so it must outlive the box or be replaced first.
    auto* object = dynamic_cast<Object*>(listener);
    m_bListenerIsObject = object != nullptr;
    m_listenerObject = object;
}

xEditBoxListener* xEditBox::listener() const {
    // The flag tells an Object that has died, where the plain pointer must not be used, from a
    // listener that never was one.
    if (m_bListenerIsObject && !m_listenerObject.get()) return nullptr;
    return m_pListener;
}

void xEditBox::updateString() {
    const Size box = getContentSize();
    if (m_text.empty()) {
        if (m_pLabel) {
            m_pLabel->setString("");
            m_pLabel->setVisible(false);
        }
        if (m_pPlaceholderLabel) {
            m_pPlaceholderLabel->setVisible(true);
            m_pPlaceholderLabel->setPosition(
                Point(0, (box.height - m_pPlaceholderLabel->getContentSize().height) / 2));
        }
        return;
    }
    if (m_pPlaceholderLabel) m_pPlaceholderLabel->setVisible(false);
    if (!m_pLabel) return;
    m_pLabel->setVisible(true);
    // The stars count characters, not bytes: two three-byte characters show as "**".
    m_pLabel->setString(m_type == kTypePassword ? std::string(m_charSizes.size(), '*').c_str()
                                                : m_text.c_str());
    const Size label = m_pLabel->getContentSize();
    // In a box 200 wide, a label of 250 gets x -54: its end stands at 196 and its start is cut off
    // by the clip in visit.
    const float x = label.width >= box.width - kEndMargin ? box.width - label.width - kEndMargin : 0;
    m_pLabel->setPosition(Point(x, (box.height - label.height) / 2));
}

void xEditBox::updateCursor(float) {
    // Detached: the phase stays at -1 until the next attachment sets it to 0.
    if (m_cursorPhase < 0) return;
    m_cursorPhase = m_cursorPhase == 0 ? 1 : 0;
}

xEditBox* xEditBox::getAttachedBox() {
    return g_attachedBox;
}
