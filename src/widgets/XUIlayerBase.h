// XUIlayerBase: the base of the paged list view. Its touch priority is a stored number only: setting
// it never registers again. So far a layer; the control-node base and the layout reader's callbacks
// (no selectors, no members taken) join this same class when the engine has them. Main thread only.
#pragma once

#include "engine/Layer.h"

class XUIlayerBase : public engine::Layer {
public:
    void setTouchPriority(int priority) override { m_nTouchPriority = priority; }
};
