// The game peer's gems: the player's gems (in the bag or worn by a general) and the generals' gem slots,
// kept as state, so every gem request is answered from what the ones before it changed. Refusals (flag
// 2, a message) change nothing.
//
// - 16012 without "EId": "RefinedCost" and "SaleCost" (grade -> [kind, amount] as texts: Scoin 8 at
//   100 x grade, copper 3 at 50 x grade) and "GemInfo", one slot entry a general ("Gem" {} when none).
// - 16013 {"GemId1", "GemId2", "MerageGrade", "IsRefine"}:
//   IsRefine 1: the main gem (grade 2 or more) takes the material's stronger properties of the same
//   hundreds and one refining level; the material goes; "newGem".
//   MerageGrade g above 0: every pair of bag gems of grade g - 1 and one type merges; "AffectNum".
//   Otherwise the two bag gems (same type, sort and grade, grade 9 or less) become one gem of the next
//   type and grade with the first's properties; "newGem".
// - 16014 {"GeneralId", "GemId"}: GemId 0 takes the general's gem off; else the bag gem goes on (the
//   worn one back to the bag), refused when its AdvanceNum is above the general's.
// - 16015 "GemBag": the gems not worn, in the order they were added.
// - 16016 {"GemId"}: a bag gem is sold. 16017 {"GemId"}: "GemList", every other bag gem of the main
//   gem's grade band, keyed by its id.
// Thread-safe: the peer thread answers, the test thread reads and sets.
#pragma once

#include "peers/WirePeer.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

class GemPeerState {
public:
    struct Gem {
        int id = 0;
        int type = 0;
        int grade = 1;
        int sort = 1;
        int stars = 1;
        int advance = 0;
        int refine = 0;
        int general = 0;
        int force = 0, wit = 0, leader = 0, speed = 0;
        std::vector<int> props;
    };
    struct General {
        int id = 0;
        int type = 0;
        int level = 1;
        int advance = 0;
    };

    // peer thread.
    std::optional<std::vector<std::string>> answer(const WirePeer::Message& message,
                                                   const std::string& extra);

    // test thread.
    void setGems(std::vector<Gem> gems);
    void setGenerals(std::vector<General> generals);
    std::vector<Gem> gems() const;
    std::optional<Gem> gem(int id) const;
    static std::string gemJson(const Gem& gem);

private:
    Gem* find(int id);
    std::string slotsBody() const;
    std::string merge(const WirePeer::Message& m, int* flag);
    std::string wear(const WirePeer::Message& m, int* flag);

    mutable std::mutex m_mutex;
    std::vector<Gem> m_gems;
    std::vector<General> m_generals;
    int m_nextId = 9000;
};
