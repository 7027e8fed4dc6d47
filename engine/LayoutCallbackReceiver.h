// What a node implements to take the callbacks a layout resolves for it (menu items take a menu callback,
// controls a control callback for a mask of events; engine/LayoutReader.h). A resolved selector on a node
// without it is logged and dropped.
#pragma once

#include "engine/Callback.h"

namespace engine {

class LayoutCallbackReceiver {
public:
    virtual ~LayoutCallbackReceiver() = default;
    virtual void setLayoutMenuCallback(const CallFuncO& callback) = 0;
    // controlEvents: bits of engine::ControlEvent.
    virtual void addLayoutControlCallback(const ControlCallback& callback, unsigned int controlEvents) = 0;
};

} // namespace engine
