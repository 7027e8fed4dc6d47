// BattleGlobal: the battle entry singleton, owner of the battle service controller (the campaign's
// chapters). Released by the login controller before a new login, kept across battles.
// So far only the service controller; the battle entry points join this same class.
// Reached as Singleton<BattleGlobal>::instance(). Main thread only.
#pragma once

#include "battle/scenes/BattleServiceController.h"
#include "core/base/Singleton.h"
#include "engine/Object.h"

class BattleGlobal : public Singleton<BattleGlobal>, public engine::Object {
public:
    BattleGlobal()
        : m_pService(engine::RefPtr<BattleServiceController>::adopt(new BattleServiceController())) {}
    BattleServiceController* getBattleServiceController() const { return m_pService.get(); }

private:
    engine::RefPtr<BattleServiceController> m_pService;
};
