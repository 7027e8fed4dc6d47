// GoodsTipInfo: the goods tip's shared state, released when the city scene ends.
//
// So far only the singleton; the tip's contents join this same class. Reached as
// Singleton<GoodsTipInfo>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class GoodsTipInfo : public Singleton<GoodsTipInfo>, public engine::Object {};
