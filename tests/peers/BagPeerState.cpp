/*
 * Keeps a bag in memory and answers bag requests by changing it and building the reply from the
 * result. answer() takes the mutex once and picks the case by optId; bagBody and at() rely on that
 * lock being held. The mutex isn't recursive, so code under the lock must not call the public
 * methods that take it again. Sales and uses lower an entry's count first and then sweep out the
 * entries that reached zero.
 */
#include "peers/BagPeerState.h"

#include <algorithm>

namespace {
constexpr int kGrowth = 4;
constexpr int kExpansionCost = 200;
constexpr int kCopperEach = 10;
constexpr int kFirstRtItem = 2001;
constexpr int kLastRtItem = 2013;

// The object key is built from bagId, so two entries with one bagId would put the same key twice
// into "GS".
std::string entryJson(const BagPeerState::Entry& e) {
    return "\"g" + std::to_string(e.bagId) + "\":{\"BagId\":" + std::to_string(e.bagId) +
           ",\"UserId\":812,\"Position\":" + std::to_string(e.position) +
           ",\"GoodsType\":" + std::to_string(e.kind) + ",\"GoodsId\":" + std::to_string(e.goodsId) +
           ",\"GoodsNum\":" + std::to_string(e.num) + ",\"EquipType\":" + std::to_string(e.equipType) + "}";
}

// The body of a use reply of kind rt for count pieces.
std::string useBody(int rt, long long count, int grownSize) {
    // The head leaves its object open; each case below has to add the closing brace.
    const std::string head = "{\"RT\":" + std::to_string(rt);
    switch (rt) {
    case 8:
        return head + R"(,"Result":{"GeneralId":9001,"EquipIds":{"1001":7001,"1003":7003}},)"
                      R"("GeneralInfo":{"GeneralType":101,"Location":1}})";
    case 9:
        return head + ",\"Result\":0,\"GeneralInfo\":{\"SoldierNum\":" + std::to_string(50 * count) + "}}";
    case 10:
        // grownSize is the size after the expansion, so the caller has to grow the bag before
        // building this body.
        return head + ",\"Result\":0,\"GeneralInfo\":{\"CurNum\":" + std::to_string(grownSize) +
               ",\"Full\":" + (grownSize >= BagPeerState::kLargest ? "1" : "0") + "}}";
    case 11:
        return head +
               R"(,"Result":[{"GoodsType":1,"GoodsId":1005,"GoodsNum":1,"Gain":[7005]},)"
               R"({"GoodsType":3,"GoodsId":1,"GoodsNum":30},{"GoodsType":3,"GoodsId":3,"GoodsNum":40},)"
               R"({"GoodsType":2,"GoodsId":1712,"GoodsNum":2}]})";
    case 7:
        return head + ",\"Result\":" + std::to_string(3600 * count) + "}";
    default:
        // Kinds without a case of their own give 100 a piece, so 3 pieces answer 300.
        return head + ",\"Result\":" + std::to_string(100 * count) + "}";
    }
}
} // namespace

// Each row is bagId, position, kind, goodsId, num, equipType. The kind-4 row and the war book JSON
// both carry 71 and 3001, so change them together.
BagPeerState::BagPeerState() {
    set(20, 0,
        {{1, 1, 2, 1710, 5, 0},
         {2, 2, 2, 1712, 1, 0},
         {3, 3, 1, 1003, 1, 1003},
         {4, 4, 10, 0, 3, 5},
         {5, 5, 4, 71, 1, 3001},
         {6, 6, 2, 1714, 12, 0}},
        R"([{"EquipId":71,"EquipType":3001,"StrengthenLevel":2,"EnhanceLife":"0.05"}])", "[]");
}

// Replaces the whole state under one lock, so a request sees either the old bag or the new one.
// full is stored as given and not worked out from size. warBooks and treasures go into the reply
// unescaped and must be valid JSON values.
void BagPeerState::set(int size, int full, std::vector<Entry> entries, std::string warBooks,
                       std::string treasures) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_size = size;
    m_full = full;
    m_entries = std::move(entries);
    m_warBooks = std::move(warBooks);
    m_treasures = std::move(treasures);
}

// Returns a copy, so the caller can walk it without the lock while requests go on changing the
// bag.
std::vector<BagPeerState::Entry> BagPeerState::entries() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

int BagPeerState::size() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

int BagPeerState::full() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_full;
}

std::string BagPeerState::bagBody(long long kind) const {
    std::string gs;
    for (const Entry& e : m_entries) {
        // A negative kind lets every entry through. The filter touches "GS" alone: sizes,
        // treasures and war books are sent for any kind.
        if (kind >= 0 && e.kind != kind) continue;
        gs += (gs.empty() ? "" : ",") + entryJson(e);
    }
    return "{\"Full\":" + std::to_string(m_full) + ",\"Size\":" + std::to_string(m_size) + ",\"GS\":{" + gs +
           "},\"TRS\":" + m_treasures + ",\"WBS\":" + m_warBooks + "}";
}

std::string BagPeerState::bodyOf(long long kind) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return bagBody(kind);
}

void BagPeerState::addEntry(int kind, int goodsId, int num, int equipType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only kind 2 stacks. Other kinds get a new entry even when the same goods id is already held.
    if (kind == 2)
        for (Entry& e : m_entries)
            if (e.kind == 2 && e.goodsId == goodsId) {
                e.num += num;
                return;
            }
    // Both numbers are one past the highest in use, so gaps stay open: positions 1, 2 and 6 lead
    // to 7. An empty bag starts at 1.
    int bagId = 0, position = 0;
    for (const Entry& e : m_entries) {
        bagId = std::max(bagId, e.bagId);
        position = std::max(position, e.position);
    }
    m_entries.push_back({bagId + 1, position + 1, kind, goodsId, num, equipType});
}

// Drops the whole entry whatever its count; take() is the one that uses up part of a stack.
bool BagPeerState::removeEntry(int kind, int goodsId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry& e) { return e.kind == kind && e.goodsId == goodsId; });
    if (it == m_entries.end()) return false;
    m_entries.erase(it);
    return true;
}

int BagPeerState::countOf(int kind, int goodsId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const Entry& e : m_entries)
        if (e.kind == kind && e.goodsId == goodsId) n += e.num;
    return n;
}

bool BagPeerState::take(int kind, int goodsId, int num) {
    std::lock_guard<std::mutex> lock(m_mutex);
    int held = 0;
    for (const Entry& e : m_entries)
        if (e.kind == kind && e.goodsId == goodsId) held += e.num;
    // The total over all matching entries is checked before any is touched, so a refusal changes
    // nothing.
    if (num < 0 || held < num) return false;
    // num counts down what is still owed. Taking 6 from stacks of 3 and 5 empties the first and
    // leaves 2 in the second.
    for (Entry& e : m_entries)
        if (e.kind == kind && e.goodsId == goodsId && num > 0) {
            const int used = std::min(num, e.num);
            e.num -= used;
            num -= used;
        }
    // Emptied entries go after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(m_entries, [](const Entry& x) { return x.num <= 0; });
    return true;
}

// The pointer leads into m_entries and is good only until the vector changes, so callers finish
// with it before they erase.
BagPeerState::Entry* BagPeerState::at(int position) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [position](const Entry& e) { return e.position == position; });
    return it == m_entries.end() ? nullptr : &*it;
}

std::optional<std::vector<std::string>> BagPeerState::answer(const WirePeer::Message& m,
                                                             const std::string& extra) {
    auto reply = [&](int flag, const std::string& body, const std::string& message = "{}") {
        return std::vector<std::string>{WirePeer::replyJson(m, flag, body, message, extra)};
    };
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (m.optId) {
    case 13061:
        // Without "GoodsType" the kind is -1, which selects the whole bag.
        return reply(1, bagBody(m.para("GoodsType") ? m.paraNumber("GoodsType") : -1));
    case 13063:
        // The stored flag decides, not the size: a bag set to full at size 20 is refused as well.
        if (m_full) return reply(2, "{}", R"({"-13063001":"The bag is as large as it gets"})");
        // The cap makes the last step shorter where needed: 38 becomes 40, not 42, and sets the
        // full flag.
        m_size = std::min(m_size + kGrowth, kLargest);
        m_full = m_size >= kLargest ? 1 : 0;
        return reply(1, "{\"Full\":" + std::to_string(m_full) + ",\"Size\":" + std::to_string(m_size) +
                            ",\"Cost\":\"" + std::to_string(kExpansionCost) + "\"}");
    case 16004: {
        Entry* e = at(static_cast<int>(m.paraNumber("Position")));
        const long long count = m.paraNumber("GoodsNum");
        // The null test has to come first, as the last comparison reads through e. The upper bound
        // also keeps the cast of count to int below in range.
        if (!e || count < 1 || count > e->num)
            return reply(2, "{}", R"({"-16004001":"Nothing to sell there"})");
        e->num -= static_cast<int>(count);
        const long long gain = count * kCopperEach;
        // This may remove the entry e points to, so nothing after it reads e.
        std::erase_if(m_entries, [](const Entry& x) { return x.num <= 0; });
        return reply(1, "{\"SaleGain\":{\"GoodsId\":2,\"GoodsNum\":" + std::to_string(count) +
                            ",\"RewardType\":3,\"Mailed\":0,\"Gain\":[\"" + std::to_string(gain) + "\"]}}");
    }
    case 20004: {
        Entry* e = at(static_cast<int>(m.paraNumber("Position")));
        const long long count = m.paraNumber("ItemNum");
        if (!e || e->goodsId != m.paraNumber("ItemId") || count < 1 || count > e->num)
            return reply(2, "{}", R"({"-20004001":"That item cannot be used"})");
        // Item 2001 gives 1, 2010 gives 10 and 2013 gives 13; 1710 lies outside the range and
        // gives 2. It is worked out before the erase because it reads e.
        const int rt =
            e->goodsId >= kFirstRtItem && e->goodsId <= kLastRtItem ? e->goodsId - kFirstRtItem + 1 : 2;
        e->num -= static_cast<int>(count);
        std::erase_if(m_entries, [](const Entry& x) { return x.num <= 0; });
        // The bag grows before the reply is built, so the body carries the new size. A request
        // grows it by one step whatever the count.
        if (rt == 10) {
            m_size = std::min(m_size + kGrowth, kLargest);
            m_full = m_size >= kLargest ? 1 : 0;
        }
        return reply(1, useBody(rt, count, m_size));
    }
    default:
        // No value means the request isn't about the bag, unlike a refusal, which is a reply with
        // flag 2.
        return std::nullopt;
    }
}
