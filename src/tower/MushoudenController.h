// MushoudenController: the team instances' keeper: the instance list (91012) parsed into TeamWardInfo
// records, by difficulty in ascending order of id, the reset price of each difficulty, the partner list
// (91013) of the instance being prepared, and the difficulty whose partner selection opened last.
//
// Rules:
// - setMushoudenViewInfo replaces everything the last instance reply gave; an instance lands after
//   every smaller id of its difficulty and before equal ones. A difficulty without instances gives an
//   empty array, never null; a missing reset price is 0.
// - setSelectPartnerViewInfo replaces the partner record (also for the next page of one instance).
// - The remembered difficulty starts at 1 with every controller (a battle releases the controller).
// - enter opens the instance tabs (view 100002): back (1) on the difficulty prepared last, else the first.
// Reached as Singleton<MushoudenController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "tower/model/SelectPartnerInfo.h"

class TeamWardInfo;

class MushoudenController : public Singleton<MushoudenController>, public engine::Object {
public:
    MushoudenController();

    void enter(int back);
    // The instance tabs close (not leaving for the city) and the partner selection of ward opens; its
    // difficulty is the one prepared last. Nothing without a ward or a partner selection to open.
    void enterSelectPartner(TeamWardInfo* ward);
    // The partner selection's return: closes it (not leaving for the city) and opens the tabs on the
    // difficulty prepared last.
    void onPanelCBBack();
    int getEntries() const { return m_entries; }
    int getLastFrom() const { return m_lastFrom; }

    // A reply of 91012 that succeeded (its "body").
    void setMushoudenViewInfo(engine::Object* reply);
    engine::Array* getMushoudenViewInfo(int difficulty) const;
    engine::Array* getAllInstances() const { return m_pAll.get(); }
    int getCostByDifficult(int difficulty) const;
    // A reply of 91013 that succeeded (its "body").
    void setSelectPartnerViewInfo(engine::Object* reply);
    SelectPartnerInfo* getSelectPartnerViewInfo() const { return m_pPartners.get(); }

    static int m_nBackupIndex;

private:
    int m_entries = 0;
    int m_lastFrom = -1;
    engine::RefPtr<engine::Array> m_pAll;
    engine::RefPtr<engine::Dictionary> m_pByDifficulty;
    engine::RefPtr<engine::Dictionary> m_pCosts;
    engine::RefPtr<SelectPartnerInfo> m_pPartners;
};
