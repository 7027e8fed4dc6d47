// PlayPorceView: the drill-ground page of the drill-ground tabs.
//
// So far an empty page with its refresh (the tab callback), counted; its rivals and fights join this
// same class. Main thread only.
#pragma once

#include "engine/Layer.h"

class PlayPorceView : public engine::Layer {
public:
    static PlayPorceView* create();
    void refresh(engine::Object* sender) { ++m_refreshes; }
    int getRefreshes() const { return m_refreshes; }

private:
    int m_refreshes = 0;
};
