// MushoudenController: the team-instance panels' controller.
//
// So far only the singleton that the login controller releases before a battle and a new login; the
// team instance joins this same class. Reached as Singleton<MushoudenController>::instance().
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class MushoudenController : public Singleton<MushoudenController>, public engine::Object {};
