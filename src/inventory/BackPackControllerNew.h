// BackPackControllerNew: the backpack panel's controller.
//
// So far only the singleton that the login controller builds and releases with the city; the panel
// joins this same class. Reached as Singleton<BackPackControllerNew>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class BackPackControllerNew : public Singleton<BackPackControllerNew>, public engine::Object {
public:
    // Nothing to set up.
    BackPackControllerNew* init() { return this; }
};
