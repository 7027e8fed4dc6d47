// RecruitModel: one offer of the recruiting hall: a general type and whether it was recruited in this
// refresh (state 0 recruitable, 1 recruited). A fresh record is recruitable.
//
// applyRefresh reads a refresh reply's body ("Generals": the types as decimal texts, "GeneralInfo":
// type text to state) into the three positions of the roster's store, through a setter the caller
// gives; a reply with fewer than three offers leaves the missing positions empty.
// Main thread only.
#pragma once

#include "engine/Object.h"

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class RecruitModel : public engine::Object {
public:
    static constexpr int kPositions = 3;

    explicit RecruitModel(int generalType = 0) : m_generalType(generalType) {}
    static RecruitModel* create(int generalType);

    int getGeneralType() const { return m_generalType; }
    int getGeneralState() const { return m_generalState; }
    void setGeneralState(int state) { m_generalState = state; }

    // The offers of a refresh body in display order, each with its state; null entries for missing
    // positions. False when the body has no "Generals" array.
    static bool readOffers(engine::Dictionary* body, RecruitModel* out[kPositions]);
    // The offers of a refresh body into the roster's store (GeneralListModel::setStoreGeneral), each
    // stored offer with its state; stored gets the store's records (null for missing positions). False,
    // and the store unchanged, when the body has no "Generals" array.
    static bool storeOffers(engine::Dictionary* body, RecruitModel* stored[kPositions]);

private:
    int m_generalType = 0;
    int m_generalState = 0;
};
