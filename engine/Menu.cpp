#include "engine/Menu.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

#include <cstdarg>

namespace engine {

Menu* Menu::create() {
    return engine::create<Menu>(&Menu::init);
}

Menu* Menu::create(MenuItem* item, ...) {
    Menu* menu = create();
    if (!menu) return nullptr;
    va_list args;
    va_start(args, item);
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*))
        menu->addChild(i);
    va_end(args);
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    m_nTouchPriority = kDefaultHandlerPriority;
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    Array* children = getChildren();
    if (!children) return;
    float height = -padding;
    for (Object* o : *children)
        if (auto* n = dynamic_cast<Node*>(o)) height += n->getContentSize().height * n->getScaleY() + padding;
    float y = height / 2;
    for (Object* o : *children) {
        auto* n = dynamic_cast<Node*>(o);
        if (!n) continue;
        const float h = n->getContentSize().height * n->getScaleY();
        n->setPosition(Point(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    Array* children = getChildren();
    if (!children) return;
    float width = -padding;
    for (Object* o : *children)
        if (auto* n = dynamic_cast<Node*>(o)) width += n->getContentSize().width * n->getScaleX() + padding;
    float x = -width / 2;
    for (Object* o : *children) {
        auto* n = dynamic_cast<Node*>(o);
        if (!n) continue;
        const float w = n->getContentSize().width * n->getScaleX();
        n->setPosition(Point(x + w / 2, 0));
        x += w + padding;
    }
}

void Menu::registerWithTouchDispatcher() {
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, m_nTouchPriority, true);
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    Array* children = getChildren();
    if (!children || !touch) return nullptr;
    const Point p = convertTouchToNodeSpace(touch);
    for (unsigned int i = children->count(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children->objectAtIndex(i));
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(p)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event*) {
    if (!m_bEnabled || !isVisibleUpwards()) return false;
    m_pSelectedItem = itemForTouch(touch);
    if (!m_pSelectedItem) return false;
    m_pSelectedItem->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
    MenuItem* item = itemForTouch(touch);
    if (item == m_pSelectedItem) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = item;
    if (m_pSelectedItem) m_pSelectedItem->selected();
}

void Menu::ccTouchEnded(Touch*, Event*) {
    MenuItem* item = m_pSelectedItem;
    m_pSelectedItem = nullptr;
    if (!item) return;
    RefPtr<MenuItem> hold(item);
    item->unselected();
    item->activate();
}

void Menu::ccTouchCancelled(Touch*, Event*) {
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = nullptr;
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child == m_pSelectedItem) m_pSelectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    m_pSelectedItem = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

} // namespace engine
