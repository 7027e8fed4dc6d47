// LegionController: the player's legion state.
//
// So far what the login reply and the city's rebuild call: the legion id (with the has-legion flag,
// also in PlayerInfo; "206" is dispatched when the player has none), the current (spendable)
// contribution, the city's legion hall record (setModel), the legion-boss switch ("CLUB_BOSS_RESETSTATE" when
// asked) and initialization, which will register the legion's bus events. Reached as
// Singleton<LegionController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"
#include "legion/model/LegionModel.h"

class LegionController : public Singleton<LegionController>, public engine::Object {
public:
    void initialization() { m_bInitialized = true; }
    bool isInitialized() const { return m_bInitialized; }

    void setLegionID(int id);
    int getLegionID() const { return m_legionId; }
    bool getHasLegion() const { return m_legionId > 0; }
    int getCurContribution() const { return m_curContribution; }
    void setCurContribution(int value) { m_curContribution = value; }
    void setClubBossOpen(bool open, bool announce);
    bool getClubBossOpen() const { return m_bClubBossOpen; }
    // The legion hall of the player's city, handed over when the building list is filled.
    void setModel(LegionModel* model) { m_pModel = model; }
    LegionModel* getModel() const { return m_pModel.get(); }

private:
    int m_legionId = 0;
    int m_curContribution = 0;
    bool m_bClubBossOpen = false;
    bool m_bInitialized = false;
    engine::RefPtr<LegionModel> m_pModel;
};
