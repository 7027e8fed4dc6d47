// FriendController: the friend lists' controller.
//
// So far only what the city's rebuild of the controllers calls (init); the friend lists join this same
// class. Reached as Singleton<FriendController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class FriendController : public Singleton<FriendController>, public engine::Object {
public:
    virtual void init() { m_bInitialized = true; }
    bool isInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};
