// RankFightModel: the drill ground's state from the 24001 reply.
//
// So far it keeps the last reply it was given; the drill-ground pages read their fields from it as they
// join. Reached as Singleton<RankFightModel>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class RankFightModel : public Singleton<RankFightModel> {
public:
    // Keeps reply (retained); null keeps none.
    void getModelInfo(engine::Dictionary* reply) { m_pInfo = reply; }
    engine::Dictionary* getInfo() const { return m_pInfo.get(); }

private:
    engine::RefPtr<engine::Dictionary> m_pInfo;
};
