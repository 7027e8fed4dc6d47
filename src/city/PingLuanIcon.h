// PingLuanIcon: the pacification icon on the main interface's soldier box.
//
// So far the icon and its one-second update (counted); its state and panel join this same class.
// Main thread only.
#pragma once

#include "engine/Node.h"

class PingLuanIcon : public engine::Node {
public:
    static PingLuanIcon* create();
    void updateTime() { ++m_updates; }
    int getUpdates() const { return m_updates; }

private:
    int m_updates = 0;
};
