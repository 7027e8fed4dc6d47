// MushoudenController: the team-instance panels' controller.
//
// So far the singleton that the login controller releases before a battle and a new login, and enter,
// which counts the entries asked for (with their source); the team instance's screens join this same
// class. Reached as Singleton<MushoudenController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class MushoudenController : public Singleton<MushoudenController>, public engine::Object {
public:
    void enter(int from) {
        ++m_entries;
        m_lastFrom = from;
    }
    int getEntries() const { return m_entries; }
    int getLastFrom() const { return m_lastFrom; }

private:
    int m_entries = 0;
    int m_lastFrom = -1;
};
