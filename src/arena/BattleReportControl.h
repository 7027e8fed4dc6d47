// BattleReportControl: the defence-report list.
//
// So far only the singleton that the login controller releases before a battle and a new login; the
// reports join this same class. Reached as Singleton<BattleReportControl>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class BattleReportControl : public Singleton<BattleReportControl>, public engine::Object {};
