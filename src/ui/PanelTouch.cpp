#include "ui/PanelTouch.h"

#include "core/Global.h"
#include "engine/TouchDispatcher.h"

int PanelTouch::priority(int offset) {
    return Singleton<Global>::instance()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + offset;
}

int PanelTouch::registerTargeted(engine::TouchDelegate* handler, int offset, bool swallowsTouches) {
    const int at = priority(offset);
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(handler, at, swallowsTouches);
    return at;
}
