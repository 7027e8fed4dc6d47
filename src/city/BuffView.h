// BuffView: the list of the player's active buffs, opened from the main interface's buff button.
//
// So far the panel's creation, set-up and size; the grouped list and its countdowns join this same
// class. The list removes itself from its parent when it closes. Main thread only.
#pragma once

#include "engine/Layer.h"

class BuffView : public engine::Layer {
public:
    static BuffView* create();
    bool init() override;
    void initView() { m_bViewBuilt = true; }
    engine::Size getPanelSize() const { return getContentSize(); }
    bool IsShowingBuffView() const { return m_bViewBuilt; }

private:
    bool m_bViewBuilt = false;
};
