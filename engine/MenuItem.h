// Menu items: what a Menu (engine/Menu.h) selects and activates.
//
// - MenuItem: a node (anchor (0.5, 0.5), counted for positioning) with a target and a menu selector,
//   both settable later (a layout's "selector" sets them too); enabled (true), selected. activate()
//   calls the target with the item when it is enabled; the target is held weakly. rect() is the item's
//   box in its parent's space. A layout's control selector means nothing to an item (logged, dropped).
// - MenuItemSprite: three pictures (normal, selected, disabled; children) of which one shows: disabled
//   when disabled, else selected while selected, else normal; a missing selected or disabled picture
//   shows the normal one. The item's content size is the normal picture's.
// - MenuItemImage: a sprite item from picture files or from frame names of the sprite-frame cache; null
//   when the normal picture cannot be made.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/LayoutCallbackReceiver.h"
#include "engine/Node.h"

#include <string>

namespace engine {

class MenuItem : public Node, public LayoutCallbackReceiver {
public:
    static MenuItem* create(Object* target, SEL_MenuHandler selector);
    bool initWithTarget(Object* target, SEL_MenuHandler selector);

    void setTarget(Object* target, SEL_MenuHandler selector);
    Object* getTarget() const { return m_callback.target(); }
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_bSelected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    Rect rect() const;

    void setLayoutMenuCallback(const CallFuncO& callback) override;
    void addLayoutControlCallback(const ControlCallback& callback, unsigned int controlEvents) override;

private:
    Callback<SEL_MenuHandler> m_callback;
    bool m_bSelected = false;
    bool m_bEnabled = true;
};

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Object* target,
                                  SEL_MenuHandler selector);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Object* target,
                              SEL_MenuHandler selector);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_pNormal; }
    Node* getSelectedImage() const { return m_pSelected; }
    Node* getDisabledImage() const { return m_pDisabled; }
    // The picture shown now.
    Node* getShownImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replace(Node*& slot, Node* image);
    void updateImages();

    Node* m_pNormal = nullptr; // children
    Node* m_pSelected = nullptr;
    Node* m_pDisabled = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // Picture files; an empty name gives no picture for that state.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Object* target, SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Object* target,
                                 SEL_MenuHandler selector);
    // Frame names of the sprite-frame cache.
    static MenuItemImage* createWithFrameNames(const std::string& normal, const std::string& selected,
                                               const std::string& disabled, Object* target,
                                               SEL_MenuHandler selector);
    void setNormalSpriteFrameName(const std::string& frame);
    void setSelectedSpriteFrameName(const std::string& frame);
    void setDisabledSpriteFrameName(const std::string& frame);
};

} // namespace engine
