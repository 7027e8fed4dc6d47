/*
 * Loads up to three pictures as children of one item and shows the one that fits its state.
 * initWithFiles() does all the loading; later changes of the selected or enabled flag only run
 * showImage(), which switches visibility.
 */
#include "engine/MenuItemImage.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Object* target,
                                     SEL_MenuHandler selector) {
    return create(normal, selected, "", target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Object* target, SEL_MenuHandler selector) {
    return engine::create<MenuItemImage>(&MenuItemImage::initWithFiles, normal, selected, disabled, target,
                                         selector);
}

// To be called once per item, since it adds pictures and removes none.
bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, Object* target, SEL_MenuHandler selector) {
    if (!initWithTarget(target, selector)) return false;
    m_pNormal = Sprite::create(normal);
    if (!m_pNormal) {
        log("MenuItemImage: picture %s cannot be read", normal.c_str());
        return false;
    }
    // Expects a picture that was made, so the calls for the optional ones are guarded. The anchor
    // (0, 0) lays the pictures over the same corner.
    auto place = [this](Sprite* image) {
        image->setAnchorPoint(Point(0, 0));
        addChild(image);
    };
    place(m_pNormal);
    // If the picture cannot be made the slot stays null and the item is still created; showImage()
    // then falls back to the normal one.
    if (!selected.empty() && (m_pSelected = Sprite::create(selected))) place(m_pSelected);
    if (!disabled.empty() && (m_pDisabled = Sprite::create(disabled))) place(m_pDisabled);
    setContentSize(m_pNormal->getContentSize());
    // A new item is enabled and unselected, so this hides all but the normal picture.
    showImage();
    return true;
}

void MenuItemImage::showImage() {
    Sprite* shown = m_pNormal;
    if (!isEnabled() && m_pDisabled)
        shown = m_pDisabled;
    else if (isEnabled() && isSelected() && m_pSelected)
        shown = m_pSelected;
    for (Sprite* image : {m_pNormal, m_pSelected, m_pDisabled})
        if (image) image->setVisible(image == shown);
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showImage();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImage();
}

} // namespace engine
