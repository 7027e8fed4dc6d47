/*
 * Keeps the editing state of a text box and turns touches and host events into delegate calls. A
 * touch claimed in ccTouchBegan and lifted inside leads to openKeyboard, which sets m_bEditing;
 * closeKeyboard clears it. Both return early when the flag already has their value, so repeated
 * calls notify nobody. Host text is cut to length before it is stored and reported.
 */
#include "engine/EditBox.h"

#include "engine/Create.h"
#include "engine/GLView.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"

namespace engine {

namespace {
constexpr int kEditBoxTouchPriority = 1;
} // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite,
                         Scale9Sprite* disabledSprite) {
    EditBox* box = engine::create<EditBox>(
        [&](EditBox* b) { return b->initWithSizeAndBackgroundSprite(size, normalSprite); });
    if (!box) return nullptr;
    if (pressedSprite) box->setBackgroundSpriteForState(pressedSprite, kEditBoxStateHighlighted);
    if (disabledSprite) box->setBackgroundSpriteForState(disabledSprite, kEditBoxStateDisabled);
    return box;
}

EditBox::~EditBox() {
    // A box destroyed while editing still hides the keyboard, but its delegate gets no end event.
    if (m_bEditing) GLView::sharedOpenGLView()->setIMEKeyboardState(false);
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalSprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(size);
    m_preferredSize = size;
    m_nativeSize = size;
    if (normalSprite) setBackgroundSpriteForState(normalSprite, kEditBoxStateNormal);
    return true;
}

void EditBox::setBackgroundSpriteForState(Scale9Sprite* sprite, EditBoxBackgroundState state) {
    RefPtr<Scale9Sprite>& slot = m_backgrounds[state];
    if (slot == sprite) return;
    // Only the normal sprite is ever a child, so only it has to leave the node tree; the other two
    // are just held.
    if (slot && state == kEditBoxStateNormal) slot->removeFromParentAndCleanup(true);
    slot = sprite;
    if (sprite && state == kEditBoxStateNormal) addChild(sprite);
}

Scale9Sprite* EditBox::getBackgroundSpriteForState(EditBoxBackgroundState state) const {
    return m_backgrounds[state].get();
}

void EditBox::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    setContentSize(size);
}

void EditBox::setPosition(const Point& position) {
    Node::setPosition(position);
    // Worked out with the parent of the moment; nothing in this class redoes it when the parent
    // moves or the box is added to one later.
    m_nativePosition = getParent() ? getParent()->convertToWorldSpace(position) : position;
}

void EditBox::onEnter() {
    Node::onEnter();
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kEditBoxTouchPriority, true);
}

void EditBox::onExit() {
    TouchDispatcher::sharedDispatcher()->removeDelegate(this);
    Node::onExit();
}

bool EditBox::isTouchInside(Touch* touch) const {
    const Point p = convertTouchToNodeSpace(touch);
    // In node space the box spans (0, 0) to its content size, wherever its anchor and parents put
    // it.
    return Rect(Point(), getContentSize()).containsPoint(p);
}

bool EditBox::ccTouchBegan(Touch* touch, Event*) {
    if (!isVisibleUpwards()) return false;
    return m_bEnabled && isTouchInside(touch);
}

void EditBox::ccTouchEnded(Touch* touch, Event*) {
    // A touch that began inside but lifts outside opens nothing. Visibility and the enabled flag
    // were checked only when it began.
    if (isTouchInside(touch)) openKeyboard();
}

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    m_pDelegate = delegate;
    auto* object = dynamic_cast<Object*>(delegate);
    m_bDelegateIsObject = object != nullptr;
    m_delegateObject = object;
}

EditBoxDelegate* EditBox::getDelegate() const {
    // An empty weak reference means a destroyed delegate only if the delegate was an Object. For
    // other delegates the raw pointer is returned, so their owner must call setDelegate(nullptr)
    // before they go.
    if (m_bDelegateIsObject && !m_delegateObject.get()) return nullptr;
    return m_pDelegate;
}

void EditBox::setText(const char* text) {
    // Neither cut to the maximum length nor reported to the delegate, unlike text from the host.
    m_text = text ? text : "";
}

void EditBox::setFont(const char* name, int size) {
    m_fontName = name ? name : "";
    m_fontSize = size;
}

void EditBox::openKeyboard() {
    if (m_bEditing) return;
    // The delegate may release the last outside reference to the box; this one keeps it alive
    // until the method returns.
    RefPtr<Object> hold(this);
    // Set before the calls out, so a delegate that calls openKeyboard again returns at once.
    m_bEditing = true;
    GLView::sharedOpenGLView()->setIMEKeyboardState(true);
    if (EditBoxDelegate* d = getDelegate()) d->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (!m_bEditing) return;
    RefPtr<Object> hold(this);
    m_bEditing = false;
    GLView::sharedOpenGLView()->setIMEKeyboardState(false);
    if (EditBoxDelegate* d = getDelegate()) d->editBoxEditingDidEnd(this);
}

void EditBox::hostTextChanged(const std::string& text) {
    RefPtr<Object> hold(this);
    std::string cut = text;
    if (m_maxLength > 0) {
        // Cut after maxLength code points, at a character boundary.
        int seen = 0;
        for (std::size_t i = 0; i < cut.size(); ++i) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so only first bytes are
            // counted.
            if ((static_cast<unsigned char>(cut[i]) & 0xC0) == 0x80) continue;
            // With a maximum of 2, "aéb" has first bytes at 0, 1 and 3; the one at 3 finds seen at
            // 2, and erasing from there keeps "aé".
            if (seen++ == m_maxLength) {
                cut.erase(i);
                break;
            }
        }
    }
    m_text = cut;
    // The local copy is passed, so a delegate that calls setText does not change the string it is
    // reading.
    if (EditBoxDelegate* d = getDelegate()) d->editBoxTextChanged(this, cut);
}

void EditBox::hostReturn() {
    RefPtr<Object> hold(this);
    if (EditBoxDelegate* d = getDelegate()) d->editBoxReturn(this);
    // Does nothing when the delegate already closed the keyboard in editBoxReturn.
    closeKeyboard();
}

} // namespace engine
