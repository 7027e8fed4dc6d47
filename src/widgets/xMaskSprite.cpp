/*
 * Shows its children through a rectangular window. They are put into a container node, and visit
 * draws the sprite between a push and a pop of a scissor rectangle worked out from the window at
 * that moment, so moving the sprite or changing the view rectangle takes effect at the next visit.
 */
#include "widgets/xMaskSprite.h"

#include "engine/Create.h"
#include "engine/Layer.h"
#include "engine/Scissor.h"

xMaskSprite* xMaskSprite::create() {
    return engine::create<xMaskSprite>(&xMaskSprite::init);
}

xMaskSprite::~xMaskSprite() {
    removeAllChildrenWithCleanup(true);
}

bool xMaskSprite::init() {
    return initWithContainer(engine::Size(300, 300), nullptr);
}

bool xMaskSprite::initWithContainer(const engine::Size& viewSize, engine::Node* container) {
    if (!engine::Sprite::init()) return false;
    if (!container) {
        engine::Layer* layer = engine::Layer::create();
        if (!layer) return false;
        layer->ignoreAnchorPointForPosition(false);
        layer->setAnchorPoint(engine::Point(0, 0));
        layer->setPosition(engine::Point(0, 0));
        container = layer;
    }
    // Set before addChild, which compares with it: the container itself goes to the sprite, and
    // later children go into the container.
    m_pContainer = container;
    m_viewOrigin = engine::Point(0, 0);
    m_viewSize = viewSize;
    addChild(m_pContainer);
    return true;
}

// Ignored, so the window changes only through setViewRect.
void xMaskSprite::setContentSize(const engine::Size&) {}

engine::Size xMaskSprite::getContainerContentSize() const {
    return m_pContainer ? m_pContainer->getContentSize() : engine::Size();
}

void xMaskSprite::addChild(engine::Node* child) {
    // The shorter forms fill in the child's own order and tag and end in the three-argument one,
    // which does the routing.
    if (child) addChild(child, child->getZOrder(), child->getTag());
}

void xMaskSprite::addChild(engine::Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->getTag());
}

void xMaskSprite::addChild(engine::Node* child, int zOrder, int tag) {
    if (!child) return;
    // Whatever anchor the child had, its position now means its lower left corner.
    child->ignoreAnchorPointForPosition(false);
    child->setAnchorPoint(engine::Point(0, 0));
    if (child == m_pContainer || !m_pContainer)
        engine::Sprite::addChild(child, zOrder, tag);
    else
        m_pContainer->addChild(child, zOrder, tag);
}

void xMaskSprite::setViewRect(const engine::Rect& rect) {
    m_viewSize = rect.size;
    m_viewOrigin = rect.origin;
}

void xMaskSprite::beforeDraw() {
    const engine::Point parentPosition = getParent() ? getParent()->getPosition() : engine::Point();
    const engine::Point world = convertToWorldSpace(parentPosition + m_viewOrigin);
    const float scale = getScale();
    // The sprite's own scale is applied to the window: 300 by 300 at 0.5 clips to 150 by 150.
    m_scissorRect =
        engine::Rect(world.x * scale, world.y * scale, m_viewSize.width * scale, m_viewSize.height * scale);
    m_bScissorOn = true;
    engine::Scissor::push(m_scissorRect);
}

void xMaskSprite::afterDraw() {
    // The flag pairs each pop with a push made here, so a call without beforeDraw leaves other
    // clips on the stack alone.
    if (!m_bScissorOn) return;
    engine::Scissor::pop();
    m_bScissorOn = false;
}

void xMaskSprite::visit() {
    if (!isVisible()) return;
    // Its clip is closed after the visit: held until then, whatever the drawing does to the tree.
    engine::RefPtr<xMaskSprite> hold(this);
    beforeDraw();
    engine::Sprite::visit();
    afterDraw();
}
