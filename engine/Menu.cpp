/*
 * Follows a touch over the layer's child items: the touch callbacks look up the item under the
 * point with itemForTouch() and hand it to select(), the one place that changes the selection. A
 * touch that ends on an item activates it once the selection is cleared.
 */
#include "engine/Menu.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace engine {

Menu* Menu::create() {
    return engine::create<Menu>(&Menu::init);
}

Menu* Menu::createWithItem(MenuItem* item) {
    Menu* menu = create();
    if (menu && item) menu->addChild(item);
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    m_eTouchMode = kTouchesOneByOne;
    m_nTouchPriority = kDefaultHandlerPriority;
    setPosition(Point(0, 0));
    setTouchEnabled(true);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, m_nTouchPriority, true);
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    if (!touch || !m_pChildren) return nullptr;
    const Point at = convertTouchToNodeSpace(touch);
    // From the last child, the one drawn on top, so the front one of two overlapping items wins.
    // With three children i runs 2, 1, 0; with none the body never runs.
    for (unsigned int i = m_pChildren->count(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(m_pChildren->objectAtIndex(i));
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(at)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    MenuItem* current = m_pSelected.get();
    // Moves within one item come here again and again and must not repeat selected().
    if (item == current) return;
    if (current) current->unselected();
    m_pSelected = item;
    if (item) item->selected();
}

bool Menu::ccTouchBegan(Touch* touch, Event*) {
    // Another finger is refused while an item is selected.
    if (!m_bEnabled || m_pSelected.get()) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    select(item);
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
    select(itemForTouch(touch));
}

void Menu::ccTouchEnded(Touch* touch, Event*) {
    // The item's callback may drop the last other reference to this menu.
    RefPtr<Menu> hold(this);
    MenuItem* item = itemForTouch(touch);
    select(nullptr);
    if (item) item->activate();
}

void Menu::ccTouchCancelled(Touch*, Event*) {
    select(nullptr);
}

void Menu::onExit() {
    // A selection left from a touch cut short would make ccTouchBegan() refuse touches after the
    // menu enters again.
    select(nullptr);
    Layer::onExit();
}

} // namespace engine
