// What an owner implements to turn the selector names of a layout ("selector" and "ccControl" entries,
// engine/LayoutReader.h) into member functions of its own. Answering null leaves the node without one,
// the usual case: callbacks are mostly set in code.
#pragma once

#include "engine/Callback.h"

namespace engine {

class LayoutSelectorResolver {
public:
    virtual ~LayoutSelectorResolver() = default;
    // A menu item's selector, called with the item.
    virtual SEL_MenuHandler onResolveMenuItemSelector(Object* target, const char* selectorName) = 0;
    // A control's selector, called with the control and the event.
    virtual SEL_ControlHandler onResolveControlSelector(Object* target, const char* selectorName) = 0;
};

} // namespace engine
