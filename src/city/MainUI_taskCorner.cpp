// The main interface's task corner, which the per-building menu's opening movement reads.
#include "city/MainUI.h"

// The lower-right corner of the interface in world space, where its bottom-right button sits.
engine::Point MainUI::getTaskBottmRightPoint() const {
    return convertToWorldSpace(engine::Point(getContentSize().width, 0));
}
