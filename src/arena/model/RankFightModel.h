// RankFightModel: the player's drill-ground (rank fight) record.
//
// So far the reply it was last filled from (24001), kept whole; the fields the drill-ground pages read
// join this same class. Reached as Singleton<RankFightModel>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

class RankFightModel : public Singleton<RankFightModel>, public engine::Object {
public:
    // Keeps reply (a dictionary; anything else is ignored).
    void getModelInfo(engine::Object* reply);
    engine::Dictionary* getInfo() const { return m_pInfo.get(); }

private:
    engine::RefPtr<engine::Dictionary> m_pInfo;
};
