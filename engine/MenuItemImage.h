// An image menu item: a normal, a selected and an optional disabled picture (files), one shown at a
// time (selected while a finger is on it, disabled while it is off); the item takes the normal
// picture's size. create gives null when the normal picture cannot be read. Main thread only.
#pragma once

#include "engine/MenuItem.h"

#include <string>

namespace engine {

class Sprite;

class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Object* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Object* target, SEL_MenuHandler selector);
    bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                       Object* target, SEL_MenuHandler selector);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    Sprite* getNormalImage() const { return m_pNormal; }
    Sprite* getSelectedImage() const { return m_pSelected; }
    Sprite* getDisabledImage() const { return m_pDisabled; }

private:
    void showImage();

    Sprite* m_pNormal = nullptr;
    Sprite* m_pSelected = nullptr;
    Sprite* m_pDisabled = nullptr;
};

} // namespace engine
