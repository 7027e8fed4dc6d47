/*
 * Turns an offset into a touch priority and registers layers and other handlers with it. A layer
 * is given a function to ask again later, a plain handler a number fixed at the call.
 */
#include "ui/PanelTouch.h"

#include "core/Global.h"
#include "engine/Layer.h"
#include "engine/TouchDispatcher.h"

int PanelTouch::priority(int offset) {
    return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + offset;
}

void PanelTouch::follow(engine::Layer* layer, int offset, bool swallowsTouches) {
    if (!layer) return;
    layer->setTouchMode(engine::kTouchesOneByOne);
    layer->setSwallowsTouches(swallowsTouches);
    // Captures the offset by value, so the function outlives this call.
    layer->setTouchPriorityFrom([offset] { return priority(offset); });
}

int PanelTouch::registerTargeted(engine::TouchDelegate* handler, int offset, bool swallowsTouches) {
    const int at = priority(offset);
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(handler, at, swallowsTouches);
    // The caller needs the number actually used, as priority(offset) may answer differently later.
    return at;
}
