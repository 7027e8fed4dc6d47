/*
 * Keeps an item's enabled and selected flags, calls its target, and builds the picture items on
 * top of that. In a sprite item a change of flag or picture leads to updateImages(), which asks
 * getShownImage() for the one child to show and hides the others. Image items turn names into
 * sprites and go through the same setters. The picture slots are plain pointers and the child list
 * keeps the pictures alive, so a picture has to be swapped through its setter.
 */
#include "engine/MenuItem.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

MenuItem* MenuItem::create(Object* target, SEL_MenuHandler selector) {
    return engine::create<MenuItem>([&](MenuItem* m) { return m->initWithTarget(target, selector); });
}

bool MenuItem::initWithTarget(Object* target, SEL_MenuHandler selector) {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setTarget(target, selector);
    return true;
}

void MenuItem::setTarget(Object* target, SEL_MenuHandler selector) {
    m_callback = Callback<SEL_MenuHandler>(target, selector);
}

void MenuItem::setLayoutMenuCallback(const CallFuncO& callback) {
    setTarget(callback.target(), callback.selector());
}

void MenuItem::addLayoutControlCallback(const ControlCallback&, unsigned int) {
    log("MenuItem: a menu item takes no control selector; dropped");
}

void MenuItem::activate() {
    if (!m_bEnabled) return;
    // The callback may take this item out of its menu; the reference keeps it alive until invoke()
    // returns.
    RefPtr<MenuItem> hold(this);
    m_callback.invoke(this);
}

void MenuItem::selected() {
    m_bSelected = true;
}

void MenuItem::unselected() {
    m_bSelected = false;
}

void MenuItem::setEnabled(bool enabled) {
    m_bEnabled = enabled;
}

// Scale and rotation play no part in the box. A 100 x 40 item at (200, 50) with anchor (0.5, 0.5)
// covers x 150 to 250 and y 30 to 70; with the anchor ignored, the box starts at (200, 50) itself.
Rect MenuItem::rect() const {
    const Size size = getContentSize();
    const Point anchor = isIgnoreAnchorPointForPosition() ? Point(0, 0) : getAnchorPoint();
    return Rect(getPositionX() - size.width * anchor.x, getPositionY() - size.height * anchor.y, size.width,
                size.height);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Object* target,
                                       SEL_MenuHandler selector) {
    return engine::create<MenuItemSprite>([&](MenuItemSprite* m) {
        return m->initWithNormalSprite(normal, selected, disabled, target, selector);
    });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Object* target,
                                          SEL_MenuHandler selector) {
    // A null normal picture fails the item before anything is attached. Null is fine for the other
    // two: replace() finds the empty slot equal to it and returns.
    if (!normal || !initWithTarget(target, selector)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Swaps the picture in one slot; null just empties it. The new picture must not have a parent yet,
// so one node cannot serve two slots.
void MenuItemSprite::replace(Node*& slot, Node* image) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(Point(0, 0));
        addChild(image);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    // Null is ignored: a normal picture, once set, can be replaced but not taken away.
    if (!image) return;
    replace(m_pNormal, image);
    // Runs even when the picture is the same one, so passing a resized picture again updates the
    // item's size.
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replace(m_pSelected, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replace(m_pDisabled, image);
}

Node* MenuItemSprite::getShownImage() const {
    if (!isEnabled() && m_pDisabled) return m_pDisabled;
    // Being enabled is asked again here so that a disabled item without a disabled picture shows
    // the normal one even while selected.
    if (isEnabled() && isSelected() && m_pSelected) return m_pSelected;
    return m_pNormal;
}

void MenuItemSprite::updateImages() {
    Node* shown = getShownImage();
    // Until a normal picture is set, shown can be null, and the pictures present are then all
    // hidden.
    for (Node* image : {m_pNormal, m_pSelected, m_pDisabled})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    // The flag goes first, because updateImages() reads it.
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

namespace {
Sprite* fromFile(const std::string& file) {
    // An empty name gives null without a load; initWithNormalSprite() refuses that for the normal
    // picture and accepts it for the others.
    return file.empty() ? nullptr : Sprite::create(file);
}
Sprite* fromFrame(const std::string& frame) {
    return frame.empty() ? nullptr : Sprite::createWithSpriteFrameName(frame);
}
} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Object* target, SEL_MenuHandler selector) {
    return engine::create<MenuItemImage>([&](MenuItemImage* m) {
        return m->initWithNormalSprite(fromFile(normal), fromFile(selected), fromFile(disabled), target,
                                       selector);
    });
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Object* target,
                                     SEL_MenuHandler selector) {
    return create(normal, selected, "", target, selector);
}

MenuItemImage* MenuItemImage::createWithFrameNames(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, Object* target,
                                                   SEL_MenuHandler selector) {
    return engine::create<MenuItemImage>([&](MenuItemImage* m) {
        return m->initWithNormalSprite(fromFrame(normal), fromFrame(selected), fromFrame(disabled), target,
                                       selector);
    });
}

void MenuItemImage::setNormalSpriteFrameName(const std::string& frame) {
    // When no sprite can be made for the name, the present picture stays.
    if (Sprite* s = fromFrame(frame)) setNormalImage(s);
}

void MenuItemImage::setSelectedSpriteFrameName(const std::string& frame) {
    if (Sprite* s = fromFrame(frame)) setSelectedImage(s);
}

void MenuItemImage::setDisabledSpriteFrameName(const std::string& frame) {
    if (Sprite* s = fromFrame(frame)) setDisabledImage(s);
}

} // namespace engine
