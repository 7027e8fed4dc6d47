// XListViewMenu: the paged list view that keeps menus placed inside its cells working while it is
// dragged. A touch inside the list is offered to every added menu (the last to take it keeps it); the
// menu follows the touch while it stays within 10 points of where it began on both axes, and is
// cancelled at 10 or more, when the list slides. Menus are held until removed. Main thread only.
#pragma once

#include "engine/Object.h"
#include "widgets/xCoreListView.h"

#include <vector>

namespace engine {
class Layer;
}

class XListViewMenu : public xCoreListView {
public:
    static constexpr float kMenuSlop = 10;

    static XListViewMenu* create(int mode);

    // Switches the menu's touch handling on and keeps it; null is ignored.
    void AddMenu(engine::Layer* menu);
    void RemoveMenu(engine::Layer* menu);
    void ReomveAllMenu();
    unsigned int getMenuCount() const { return static_cast<unsigned int>(m_vMenus.size()); }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    engine::Point m_touchBeganPoint;
    std::vector<engine::RefPtr<engine::Layer>> m_vMenus;
    engine::Layer* m_pTouchedMenu = nullptr; // one of m_vMenus
};
