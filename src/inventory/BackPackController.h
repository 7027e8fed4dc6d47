// BackPackController: the bag controller, and item frame names by quality (1 light to 6 red; "" for any
// other quality). The names are path rules kept by PathManager, where the tables that need them can
// reach them. The instance is built by the city and released before battles and new logins.
// Reached as Singleton<BackPackController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

#include <string>

class BackPackController : public Singleton<BackPackController>, public engine::Object {
public:
    // Nothing to set up.
    void init() {}

    static std::string getPropQualityUnselected(int quality);
    static std::string getPropQualityselected(int quality);
};
