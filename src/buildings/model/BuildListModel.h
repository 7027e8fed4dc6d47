// BuildListModel: the player's city buildings by id, and the friends' gift boxes (types 501 to 516) in a
// second list, each in insertion order (a record replacing one of the same id counts as inserted last).
//
// So far the records inserted one by one and the look-ups the panels make of them; filling from the
// login reply and the look-ups by type join this same list. Reached as Singleton<BuildListModel>::instance().
// Main thread only.
#pragma once

#include "buildings/model/BuildingModel.h"
#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class BuildListModel : public engine::Object, public Singleton<BuildListModel> {
public:
    BuildListModel();

    // Into the gift list for a gift box's type, else the building list, under its id in decimal.
    void insertBuildInfo(BuildingModel* model);
    // The record of that id in the gift list (giftFlag) or the building list; null when there is none.
    BuildingModel* getBuildInfoFromID(long id, bool giftFlag) const;
    // {"id", "time"} in decimal: the building being built or upgraded that finishes first (its end time
    // minus the server time); both "0" when none is busy.
    engine::Dictionary* getShortestBuilding() const;

private:
    engine::RefPtr<engine::Dictionary> m_pBuildList;
    engine::RefPtr<engine::Dictionary> m_pGiveList;
};
