/*
 * Shows a tappable icon and calls a selector with a chosen node. The sprite is created with the
 * object, given its picture by one of the setMyBut methods and added as a child by setUp. Touch
 * handlers find it by its tag, so until set-up has run touches are refused.
 */
#include "widgets/XButtonTip.h"

#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "widgets/BaseButton.h"

#include <climits>
#include <cstdint>

using namespace engine;

XButtonTip* XButtonTip::create() {
    return engine::create<XButtonTip>(&XButtonTip::init);
}

XButtonTip::XButtonTip() : m_pIcon(Sprite::create()) {}

XButtonTip::~XButtonTip() = default;

bool XButtonTip::init() {
    if (!Layer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    // Passed as a function because init runs before setUp has stored m_tipPriority; a plain number
    // would fix it at 0.
    setTouchPriorityFrom([this] { return registrationPriority(); });
    setTouchEnabled(true);
    return true;
}

void XButtonTip::setUp(SEL_CallFuncO selector, Object* target, Node* node, int priority) {
    m_tip = CallFuncO(target, selector);
    m_tipPriority = priority;
    m_pTipNode = node;
    if (!m_pIcon) return;
    m_pIcon->setTag(kIconTag);
    // A repeated set-up reuses the same sprite, which already has a parent and must not be added
    // twice.
    if (!m_pIcon->getParent()) addChild(m_pIcon.get(), kIconZOrder);
}

void XButtonTip::setMyButWithPath(std::string file, SEL_CallFuncO selector, Object* target, Node* node,
                                  int priority) {
    if (m_pIcon) m_pIcon->initWithFile(file);
    setUp(selector, target, node, priority);
}

void XButtonTip::setMyButWithFrameName(std::string frame, SEL_CallFuncO selector, Object* target, Node* node,
                                       int priority) {
    if (m_pIcon) m_pIcon->initWithSpriteFrameName(frame);
    setUp(selector, target, node, priority);
}

Size XButtonTip::getIconSize() const {
    Node* icon = getChildByTag(kIconTag);
    return icon ? icon->getContentSize() : Size(0, 0);
}

int XButtonTip::registrationPriority() const {
    // Summed in 64 bits because a negative priority would overflow int: 5 gives -2147483643, while
    // -3 is held at -2147483648. The top needs no limit, as even INT_MAX gives only -1.
    const int64_t sum = static_cast<int64_t>(INT_MIN) + m_tipPriority;
    return sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

bool XButtonTip::onIcon(Touch* touch) const {
    Node* icon = getChildByTag(kIconTag);
    // The icon's boundingBox is in this layer's coordinates, so the touch is converted to the same
    // space.
    return icon && icon->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

bool XButtonTip::ccTouchBegan(Touch* touch, Event*) {
    if (!getChildByTag(kIconTag) || !BaseButton::shownForTouch(this)) return false;
    m_bTipPressed = onIcon(touch);
    return m_bTipPressed;
}

void XButtonTip::ccTouchMoved(Touch*, Event*) {}

void XButtonTip::ccTouchEnded(Touch* touch, Event*) {
    if (onIcon(touch) && m_bTipPressed) m_tip.invoke(m_pTipNode.get());
}
