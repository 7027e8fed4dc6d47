// A menu: a layer that holds menu items (engine/MenuItem.h) and serves their touches. Named in the
// engine's namespace, apart from the game's own action menu.
//
// - Targeted and swallowing at its handler priority (-128 until set); touches on at init. Placed at
//   (0, 0), sized to the window, the anchor ignored for positioning like any layer.
// - Began: refused while the menu is disabled or it or an ancestor is hidden; else selects the visible,
//   enabled item under the touch (the last added first) and claims the touch; no item, no claim.
// - Moved: the selection follows the finger (none off every item). Ended: the selected item is
//   unselected and activated. Cancelled: unselected, nothing activated. The handlers may be called
//   directly (lists forward touches to menus in their cells).
// - Alignment: items centred on the menu's origin, in a column top-down or a row left to right, each
//   its scaled size apart plus the padding.
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {

class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kDefaultHandlerPriority = -128;

    static Menu* create();
    // A null-terminated list of items.
    static Menu* create(MenuItem* item, ...);
    bool init() override;

    void setHandlerPriority(int priority) { setTouchPriority(priority); }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }
    MenuItem* getSelectedItem() const { return m_pSelectedItem; }

    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    void alignItemsHorizontallyWithPadding(float padding);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void removeChild(Node* child, bool cleanup) override;
    using Layer::removeChild;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    MenuItem* itemForTouch(Touch* touch) const;

    bool m_bEnabled = true;
    MenuItem* m_pSelectedItem = nullptr; // a child
};

} // namespace engine
