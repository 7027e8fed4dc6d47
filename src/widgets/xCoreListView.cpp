/*
 * Publishes the list's touch state through the user defaults on top of the engine list's own
 * handling. Began and moved write their key before the base class runs, so code it calls already
 * reads the new value. Ended and cancelled both go through endTouch, which differs only in the
 * base handler it picks.
 */
#include "widgets/xCoreListView.h"

#include "engine/UserDefault.h"
#include "ui/PanelTouch.h"

using namespace engine;

xCoreListView::xCoreListView() {
    PanelTouch::follow(this, kPriorityOffset, false);
}

bool xCoreListView::ccTouchBegan(Touch* touch, Event* event) {
    UserDefault::sharedUserDefault()->setIntegerForKey(kCellIndexKey, rowForTouch(touch));
    return ListView::ccTouchBegan(touch, event);
}

void xCoreListView::ccTouchMoved(Touch* touch, Event* event) {
    UserDefault::sharedUserDefault()->setBoolForKey(kIsScrollKey, true);
    ListView::ccTouchMoved(touch, event);
}

void xCoreListView::ccTouchEnded(Touch* touch, Event* event) {
    endTouch(touch, event, true);
}

void xCoreListView::ccTouchCancelled(Touch* touch, Event* event) {
    endTouch(touch, event, false);
}

void xCoreListView::endTouch(Touch* touch, Event* event, bool tap) {
    if (tap)
        ListView::ccTouchEnded(touch, event);
    else
        ListView::ccTouchCancelled(touch, event);
    // Cleared after the base handler, so whatever that calls still reads this touch's scroll flag.
    UserDefault* settings = UserDefault::sharedUserDefault();
    settings->setBoolForKey(kIsScrollKey, false);
    settings->flush();
}

void xCoreListView::selectCellAtRow(unsigned int row) {
    // The test against 0 ends the recursion: with no cell at row 0 either, nothing is selected.
    if (cellAtRow(row))
        ListView::selectCellAtRow(row);
    else if (row != 0)
        selectCellAtRow(0);
}
