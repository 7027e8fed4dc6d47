/*
 * Shares each touch between the menus inside the cells and the list itself. ccTouchBegan picks the
 * menu that gets the touch and keeps it in m_pTouchedMenu; the later touch methods pass the touch
 * on until the finger strays, lifts or is cancelled. The base list receives the moves as well, so
 * it has followed the finger from the start when the menu lets go.
 */
#include "widgets/XListViewMenu.h"

#include "engine/Create.h"
#include "engine/Layer.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

using namespace engine;

XListViewMenu* XListViewMenu::create(int mode) {
    return engine::create<XListViewMenu>(&XListViewMenu::initWithMode, mode == kListViewModeVertical
                                                                           ? kListViewModeVertical
                                                                           : kListViewModeHorizontal);
}

void XListViewMenu::AddMenu(Layer* menu) {
    if (!menu) return;
    menu->setTouchEnabled(true);
    m_vMenus.emplace_back(menu);
}

void XListViewMenu::RemoveMenu(Layer* menu) {
    // m_pTouchedMenu owns nothing, so it is cleared before the erase that may free the menu.
    if (m_pTouchedMenu == menu) m_pTouchedMenu = nullptr;
    m_vMenus.erase(std::remove_if(m_vMenus.begin(), m_vMenus.end(),
                                  [menu](const RefPtr<Layer>& m) { return m.get() == menu; }),
                   m_vMenus.end());
}

void XListViewMenu::ReomveAllMenu() {
    m_pTouchedMenu = nullptr;
    m_vMenus.clear();
}

bool XListViewMenu::ccTouchBegan(Touch* touch, Event* event) {
    if (!touch || !isVisible()) return false;
    // A menu's handler may drop the last outside reference to this list; the hold keeps it alive
    // to the end of the method.
    RefPtr<XListViewMenu> keep(this);
    m_touchBeganPoint = touch->getLocation();
    bool taken = false;
    const Point local = convertTouchToNodeSpace(touch);
    if (Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local)) {
        m_pTouchedMenu = nullptr;
        const std::vector<RefPtr<Layer>> menus = m_vMenus; // a menu may remove menus
        for (const RefPtr<Layer>& menu : menus) {
            if (menu->ccTouchBegan(touch, event)) {
                m_pTouchedMenu = menu.get();
                taken = true;
            }
        }
        // A menu may remove itself inside its own handler, before m_pTouchedMenu points to it, so
        // RemoveMenu has nothing to clear. The local copy has kept it alive until now; without
        // this check the pointer would dangle afterwards.
        if (m_pTouchedMenu && std::none_of(m_vMenus.begin(), m_vMenus.end(), [this](const RefPtr<Layer>& m) {
                return m.get() == m_pTouchedMenu;
            }))
            m_pTouchedMenu = nullptr;
    }
    const bool pressed = xCoreListView::ccTouchBegan(touch, event);
    return taken || pressed;
}

void XListViewMenu::ccTouchMoved(Touch* touch, Event* event) {
    if (m_pTouchedMenu) {
        RefPtr<Layer> menu(m_pTouchedMenu);
        const Point delta = touch->getLocation() - m_touchBeganPoint;
        // From (100, 100), a move to (109, 95) still goes to the menu; (110, 100) gives 10, which
        // is not below the limit, and cancels it.
        if (std::fabs(delta.x) < kMenuSlop && std::fabs(delta.y) < kMenuSlop) {
            menu->ccTouchMoved(touch, event);
        } else {
            m_pTouchedMenu = nullptr;
            menu->ccTouchCancelled(touch, event);
        }
    }
    xCoreListView::ccTouchMoved(touch, event);
}

// A tap a cell's menu took is the menu's alone: the list ends its touch without reporting the row.
void XListViewMenu::ccTouchEnded(Touch* touch, Event* event) {
    // Read first, because the pointer is cleared before the menu's handler runs.
    const bool onMenu = m_pTouchedMenu != nullptr;
    if (onMenu) {
        RefPtr<Layer> menu(m_pTouchedMenu);
        m_pTouchedMenu = nullptr;
        menu->ccTouchEnded(touch, event);
    }
    endTouch(touch, event, !onMenu);
}

// A cancel reaches the tracking menu as a cancel.
void XListViewMenu::ccTouchCancelled(Touch* touch, Event* event) {
    if (m_pTouchedMenu) {
        RefPtr<Layer> menu(m_pTouchedMenu);
        m_pTouchedMenu = nullptr;
        menu->ccTouchCancelled(touch, event);
    }
    xCoreListView::ccTouchCancelled(touch, event);
}
