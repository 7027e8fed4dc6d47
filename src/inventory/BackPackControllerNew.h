// BackPackControllerNew: the backpack panel's controller.
//
// Built and released by the login controller with the city. Its constructor subscribes openPanel to
// "OPEN_BACKPACK" (the city hub's view 180 and menus, the shortage prompt's "use a prop"); the bus holds
// it weakly, so the subscription goes with the instance. "operateType" 34 is the only one that opens the
// backpack (view 180, through the panel catalog); each such request is counted.
// Reached as Singleton<BackPackControllerNew>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class BackPackControllerNew : public Singleton<BackPackControllerNew>, public engine::Object {
public:
    BackPackControllerNew();
    // Nothing more to set up.
    BackPackControllerNew* init() { return this; }

    // Bus handler of "OPEN_BACKPACK": a dictionary of the integers "operateType", "viewindex" and
    // "GoodsType"; only "operateType" 34 opens the backpack ("viewindex" and "GoodsType" are not used).
    void openPanel(engine::Object* request);
    // How many requests asked to open the backpack (operateType 34) since the instance was built.
    int getOpenRequests() const { return m_openRequests; }

private:
    int m_openRequests = 0;
};
