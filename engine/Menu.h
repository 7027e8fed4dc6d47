// A menu: a layer of menu items (engine/MenuItem.h) that takes single touches, targeted and swallowing,
// at its handler priority (-128 unless set before it enters the scene).
//
// - Began: refused while the menu or an ancestor is hidden or the menu is disabled; else the visible,
//   enabled item under the touch is selected and the touch claimed (none under it: not claimed).
// - Moved: the selection follows the finger. Ended: the item is unselected and, when the finger is
//   still on it, activated. Cancelled: unselected.
// Placed at (0, 0) with its content at the window size. The game's action menu (src/ui/Menu.h) is a
// different class. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    static constexpr int kDefaultHandlerPriority = -128;

    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    bool init() override;

    void setHandlerPriority(int priority) { m_nTouchPriority = priority; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }
    MenuItem* getSelectedItem() const { return m_pSelected.get(); }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

private:
    MenuItem* itemForTouch(Touch* touch) const;
    void select(MenuItem* item);

    bool m_bEnabled = true;
    // An item taken out during a touch is not kept alive by it.
    WeakPtr<MenuItem> m_pSelected;
};

} // namespace engine
