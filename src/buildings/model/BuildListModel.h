// BuildListModel: the player's city buildings by id, and the friends' gift boxes (types 501 to 516) in a
// second list, each in insertion order (a record replacing one of the same id counts as inserted last).
//
// Filled from the login reply (setBuildListInfo rebuilds the building list, one plain record per
// server dictionary), with the login's interacting generals, treasure-gathering time, generals' data
// and gift data; and the look-ups the panels make of the records. Records by building type and the
// look-ups by type join this same list. Reached as Singleton<BuildListModel>::instance().
// Main thread only.
#pragma once

#include "buildings/model/BuildingModel.h"
#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <vector>

class BuildListModel : public engine::Object, public Singleton<BuildListModel> {
public:
    BuildListModel();

    // Rebuilds the building list from the server array; returns how many of its buildings are being
    // built or upgraded (each occupies a worker).
    int setBuildListInfo(engine::Array* buildings);
    // The general ids that can interact, from an array of number texts.
    void setInteractGids(engine::Array* gids);
    const std::vector<int>& getInteractGids() const { return m_interactGids; }
    // City map: whether that general can interact, and emptying the list once the good wine was opened.
    bool haveInteractGids(int id) const;
    void clearInteractGids() { m_interactGids.clear(); }
    // The earliest treasure-gathering time; 0 resets it. A time set dispatches "OPEN_JUBAO_COUNT_DOWN".
    void setJubaoTime(long time);
    long getJubaoTime() const { return m_jubaoTime; }
    // A copy of the generals' data (an empty array for null).
    void setGeneralsInfo(engine::Array* generals);
    engine::Array* getGeneralsInfo() const { return m_pGenerals.get(); }
    // A copy replaces the gift data; an empty or null array clears it.
    void setGiveInfo(engine::Array* gifts);
    engine::Array* getGiveInfo() const { return m_pGiveInfo.get(); }
    std::size_t getBuildCount() const { return m_pBuildList->count(); }

    // Into the gift list for a gift box's type, else the building list, under its id in decimal.
    void insertBuildInfo(BuildingModel* model);
    // The record of that id in the gift list (giftFlag) or the building list; null when there is none.
    BuildingModel* getBuildInfoFromID(long id, bool giftFlag) const;
    // The first record of the type in the building list; null when there is none.
    BuildingModel* getBuildinginfoByType(int type) const;
    // {"id", "time"} in decimal: the building being built or upgraded that finishes first (its end time
    // minus the server time); both "0" when none is busy.
    engine::Dictionary* getShortestBuilding() const;

private:
    engine::RefPtr<engine::Dictionary> m_pBuildList;
    engine::RefPtr<engine::Dictionary> m_pGiveList;
    std::vector<int> m_interactGids;
    long m_jubaoTime = 0;
    engine::RefPtr<engine::Array> m_pGenerals;
    engine::RefPtr<engine::Array> m_pGiveInfo;
};
