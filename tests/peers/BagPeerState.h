// The game peer's bag: entries, war books and treasures kept as state, so a re-request of the bag shows
// what a sale, an expansion or a use changed.
//
// - 13061: "Full", "Size", "GS" (entries keyed "g<BagId>"), "TRS", "WBS"; with "GoodsType" only that kind.
// - 13063: Size + 4 and "Cost" 200 while the bag can grow (Full once Size reaches 40); refused when full.
// - 16004 {"Position", "GoodsNum"}: refused for no entry there or a count outside 1..held; else the count
//   leaves the entry (gone at 0) and "SaleGain" gives copper ("RewardType" 3, "GoodsId" 2) of 10 a piece.
// - 20004 {"ItemId", "ItemNum", "Position"}: refused for no such entry or a count outside 1..held; items
//   2001 to 2013 answer "RT" 1 to 13 with their "Result" and "GeneralInfo" (RT 10 also grows the bag),
//   any other item "RT" 2; the count leaves the entry.
// Thread-safe: the peer thread answers, the test thread reads and sets.
#pragma once

#include "peers/WirePeer.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

class BagPeerState {
public:
    struct Entry {
        int bagId = 0;
        int position = 0;
        int kind = 0;
        int goodsId = 0;
        int num = 0;
        int equipType = 0;
    };
    static constexpr int kLargest = 40;

    BagPeerState();

    // peer thread. The answer to a bag request; nothing for the other types.
    std::optional<std::vector<std::string>> answer(const WirePeer::Message& message,
                                                   const std::string& extra);

    // test thread.
    void set(int size, int full, std::vector<Entry> entries, std::string warBooks = "[]",
             std::string treasures = "[]");
    std::vector<Entry> entries() const;
    int size() const;
    int full() const;

    // any thread. What the equipment state changes in the bag: the 13061 body of a kind (-1 all), an
    // entry added at the first free position (a stack of a kind-2 good grows instead), the first
    // entry of a kind and goods id taken away (false when none), the count held of a kind and id, and
    // n of a stack used up (false, nothing taken, when fewer are held).
    std::string bodyOf(long long kind) const;
    void addEntry(int kind, int goodsId, int num, int equipType);
    bool removeEntry(int kind, int goodsId);
    int countOf(int kind, int goodsId) const;
    bool take(int kind, int goodsId, int num);

private:
    std::string bagBody(long long kind) const; // m_mutex held
    Entry* at(int position);                   // m_mutex held

    mutable std::mutex m_mutex;
    int m_size = 0;
    int m_full = 0;
    std::vector<Entry> m_entries;
    std::string m_warBooks;
    std::string m_treasures;
};
