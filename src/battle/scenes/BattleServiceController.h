// BattleServiceController: the campaign's chapters as the server sent them.
//
// So far what the login reply needs: loadAllChaptersInfo keeps a copy of the campaign dictionary of the
// login or campaign reply, clearAllChaptersInfo drops it. Reading chapters and wars from it joins this
// same class. Owned by BattleGlobal. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"

class BattleServiceController : public engine::Object {
public:
    void clearAllChaptersInfo() { m_pChapters = nullptr; }
    void loadAllChaptersInfo(engine::Dictionary* pveWar) { m_pChapters = pveWar ? pveWar->copy() : nullptr; }
    engine::Dictionary* getAllChaptersInfo() const { return m_pChapters.get(); }

private:
    engine::RefPtr<engine::Dictionary> m_pChapters;
};
