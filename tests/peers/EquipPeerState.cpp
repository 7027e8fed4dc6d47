/*
 * Plays the equipment side of the game peer: pieces, generals, sales, recipes and a purse, all
 * under m_mutex, with goods moved in and out of m_bag as requests are carried out. answer() takes
 * the lock once and hands the larger requests to helpers, which therefore must not call the
 * locking accessors. Each of those helpers sets its flag to 2 first, makes its checks, and sets 1
 * only after the change, so the text it returns is an error on refusal and a body on success. A
 * piece's id is also the goods id of its kind 1 bag entry.
 */
#include "peers/EquipPeerState.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <memory>

namespace {
// The sample goods table's equipment: type 1001 + i has part kPart[i] and quality kQuality[i].
constexpr int kFirstType = 1001;
// kPart, kQuality, kPrice, kRequireLevel and kLimit share one index, so a new type needs an entry
// in each. Index 6 is type 1007: part 1, quality 4, price 800, required level 31, strengthening
// limit 40.
constexpr int kPart[] = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4};
constexpr int kQuality[] = {1, 1, 2, 2, 3, 3, 4, 5, 6, 4};
constexpr int kPrice[] = {200, 200, 400, 400, 600, 600, 800, 1000, 1200, 800};
constexpr int kCatalogueLevel = 1;
constexpr int kRequireLevel[] = {1, 1, 11, 11, 21, 21, 31, 41, 51, 31};
constexpr int kPieceMaterial = 1716;
constexpr int kLimit[] = {10, 10, 20, 20, 30, 30, 40, 50, 60, 40};
constexpr int kOneKeyLevels = 10;
constexpr int kEvolvedStep = 100;
constexpr int kTreasureMaterial = 1717;
// In part order: part n sits in slots[n - 1] and is reported under kSlotKeys[n - 1], so part 3 is
// "WeaponId".
const char* const kSlotKeys[] = {"HelmetId", "ArmourId", "WeaponId", "SashId", "BootsId", "JewelryId"};

// Gives -1 outside the tables, which callers must test before indexing: 1001 gives 0, 1010 gives
// 9, 1011 gives -1.
int indexOf(int type) {
    const int i = type - kFirstType;
    return i >= 0 && i < static_cast<int>(std::size(kPart)) ? i : -1;
}

std::string num(long long v) {
    return std::to_string(v);
}

std::string pieceJson(const EquipPeerState::Piece& p) {
    return "{\"EquipId\":" + num(p.id) + ",\"EquipType\":" + num(p.type) +
           ",\"StrengthenLevel\":" + num(p.level) + ",\"GeneralId\":" + num(p.general) +
           ",\"Property1\":" + num(p.props[0]) + ",\"Property2\":" + num(p.props[1]) +
           ",\"Property3\":" + num(p.props[2]) + ",\"EnhanceForce\":" + num(p.force) +
           ",\"EnhanceWit\":" + num(p.wit) + ",\"EnhanceLeader\":" + num(p.leader) +
           ",\"EnhanceSpeed\":" + num(p.speed) + ",\"Price\":" + num(p.price) + "}";
}

std::string stateJson(const EquipPeerState::Piece& p) {
    return "{\"StrengthenLevel\":" + num(p.level) + ",\"EnhanceForce\":" + num(p.force) +
           ",\"EnhanceWit\":" + num(p.wit) + ",\"EnhanceLeader\":" + num(p.leader) +
           ",\"EnhanceSpeed\":" + num(p.speed) + "}";
}

// The price of the single step that reaches level, not of all levels up to it: level 3 of a
// quality 2 type costs 100 * 3 * 2 = 600.
int levelCost(int type, int level) {
    return 100 * level * EquipPeerState::qualityOf(type);
}
} // namespace

EquipPeerState::EquipPeerState(BagPeerState& bag) : m_bag(bag) {
    // The sample table's "SuitCost": 1007 from one 1010 and two 1716; 1009 from two 1010, a 1716, a 1719.
    m_recipes[1007] = {1010, 1, 1716, 2, 0, 0};
    m_recipes[1009] = {1010, 2, 1716, 1, 1719, 1};
}

int EquipPeerState::partOf(int type) {
    const int i = indexOf(type);
    return i < 0 ? 0 : kPart[i];
}

int EquipPeerState::qualityOf(int type) {
    const int i = indexOf(type);
    return i < 0 ? 0 : kQuality[i];
}

// Replaces the pieces only and leaves m_bag alone. wear() puts a piece on only if the bag has a
// kind 1 entry with its id, so a test has to provide that entry too.
void EquipPeerState::setPieces(std::vector<Piece> pieces) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pieces = std::move(pieces);
}

std::vector<EquipPeerState::Piece> EquipPeerState::pieces() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pieces;
}

std::optional<EquipPeerState::Piece> EquipPeerState::piece(int id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Piece& p : m_pieces)
        if (p.id == id) return p;
    return std::nullopt;
}

// While this list is empty, 13061, 15013 and 16000 give nullopt instead of an answer.
void EquipPeerState::setGenerals(std::vector<General> generals) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_generals = std::move(generals);
}

std::vector<EquipPeerState::General> EquipPeerState::generals() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_generals;
}

std::optional<EquipPeerState::General> EquipPeerState::general(int id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const General& g : m_generals)
        if (g.id == id) return g;
    return std::nullopt;
}

// A sale of kind 1 finds its piece in soldPieces by goodsId, and buy() refuses it without a match.
// Other kinds need no piece.
void EquipPeerState::setSales(std::vector<Sale> sales, std::vector<Piece> soldPieces) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sales = std::move(sales);
    m_soldPieces = std::move(soldPieces);
}

std::vector<EquipPeerState::Sale> EquipPeerState::sales() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sales;
}

void EquipPeerState::setRecipe(int type, Recipe recipe) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recipes[type] = recipe;
}

void EquipPeerState::setPurse(int gold, int copper) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_gold = gold;
    m_copper = copper;
}

int EquipPeerState::gold() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_gold;
}

int EquipPeerState::copper() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_copper;
}

// The price without locks, m_lockCost[0], is not changed here. The item count is the same for
// every reroll, whatever the number of locks.
void EquipPeerState::setRerollCosts(int oneLock, int twoLocks, int items) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lockCost[1] = oneLock;
    m_lockCost[2] = twoLocks;
    m_rerollItems = items;
}

void EquipPeerState::setDivertCost(int fee) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_divertCost = fee;
}

// m_mutex held. The pointer leads into m_pieces, so adding or erasing a piece can invalidate it;
// null when the id is unknown.
EquipPeerState::Piece* EquipPeerState::findPiece(int id) {
    for (Piece& p : m_pieces)
        if (p.id == id) return &p;
    return nullptr;
}

EquipPeerState::General* EquipPeerState::findGeneral(int id) {
    for (General& g : m_generals)
        if (g.id == id) return &g;
    return nullptr;
}

// m_mutex held. The four values are fixed bases plus those of the worn pieces, worked out anew
// each time, so a strengthened piece shows at once. With one worn piece of force 20, "ForceValue"
// is 60 + 20 = 80. A slot of 0 is empty, and the treasure adds nothing.
std::string EquipPeerState::generalJson(const General& g) const {
    int force = 60, wit = 50, leader = 55, speed = 40;
    std::string slots;
    for (int s = 0; s < 6; ++s) {
        slots += ",\"" + std::string(kSlotKeys[s]) + "\":" + num(g.slots[s]);
        for (const Piece& p : m_pieces)
            if (g.slots[s] != 0 && p.id == g.slots[s]) {
                force += p.force;
                wit += p.wit;
                leader += p.leader;
                speed += p.speed;
            }
    }
    return "{\"GeneralId\":" + num(g.id) + ",\"GeneralType\":" + num(g.type) +
           ",\"GeneralLevel\":" + num(g.level) + ",\"AdvanceNum\":" + num(g.advance) +
           ",\"ForceValue\":" + num(force) + ",\"WitValue\":" + num(wit) + ",\"LeaderValue\":" + num(leader) +
           ",\"SpeedValue\":" + num(speed) + slots + "}";
}

std::string EquipPeerState::generalsJson() const {
    std::string out;
    for (const General& g : m_generals)
        out += (out.empty() ? "" : ",") + generalJson(g);
    return "[" + out + "]";
}

// Puts on (on true) or takes off the piece or treasure named by "EquipId". The id is looked up
// among the pieces first and counts as a treasure only if no piece has it.
std::string EquipPeerState::wear(const WirePeer::Message& m, bool on, int* flag) {
    General* g = findGeneral(static_cast<int>(m.paraNumber("GeneralId")));
    const int id = static_cast<int>(m.paraNumber("EquipId"));
    *flag = 2;
    if (!g || id <= 0) return R"({"-15015001":"No such general or piece"})";
    Piece* p = findPiece(id);
    if (on && p) {
        const int part = partOf(p->type);
        // removeEntry comes last in the condition because it already changes the bag: it must run
        // only once the piece is known to be unworn and to have a part.
        if (p->general != 0 || part == 0 || !m_bag.removeEntry(1, id))
            return R"({"-15015002":"That piece cannot be worn"})";
        // The slot's former piece goes back to the bag before its id is overwritten, or it would
        // be neither worn nor held.
        if (Piece* old = findPiece(g->slots[part - 1])) {
            old->general = 0;
            m_bag.addEntry(1, old->id, 1, old->type);
        }
        g->slots[part - 1] = id;
        p->general = g->id;
    } else if (on) {
        // A bag treasure.
        int type = 0;
        // The type is read before removeEntry takes the entry away. It is kept with the general,
        // because taking the treasure off later has to rebuild the bag entry from it.
        for (const BagPeerState::Entry& e : m_bag.entries())
            if (e.kind == 10 && e.goodsId == id) type = e.equipType;
        if (!m_bag.removeEntry(10, id)) return R"({"-15015003":"No such treasure"})";
        if (g->treasure) m_bag.addEntry(10, g->treasure, 1, g->treasureType);
        g->treasure = id;
        g->treasureType = type;
    } else if (p) {
        const int part = partOf(p->type);
        if (p->general != g->id || part == 0 || g->slots[part - 1] != id)
            return R"({"-15016001":"Not worn by that general"})";
        g->slots[part - 1] = 0;
        p->general = 0;
        m_bag.addEntry(1, id, 1, p->type);
    } else {
        if (g->treasure != id) return R"({"-15016002":"Not worn by that general"})";
        m_bag.addEntry(10, id, 1, g->treasureType);
        g->treasure = g->treasureType = 0;
    }
    *flag = 1;
    return "{\"GeneralInfo\":" + generalJson(*g) + "}";
}

// Makes a piece of type "ST" from unworn pieces and bag goods. All materials are counted before
// any is taken, so a refusal costs nothing.
std::string EquipPeerState::forge(const WirePeer::Message& m, int* flag) {
    const int type = static_cast<int>(m.paraNumber("ST"));
    *flag = 2;
    auto it = m_recipes.find(type);
    if (it == m_recipes.end()) return R"({"-16010001":"That piece cannot be forged"})";
    const Recipe& r = it->second;
    std::vector<int> used;
    // Takes the first num1 unworn pieces in list order; worn ones are passed over even if that
    // leaves too few.
    for (const Piece& p : m_pieces)
        if (p.type == r.material1 && p.general == 0 && static_cast<int>(used.size()) < r.num1)
            used.push_back(p.id);
    // std::max demands at least one piece, so a recipe with num1 at 0 is always refused. A goods
    // id of 0 skips that pair, as goods3 does for 1007.
    if (static_cast<int>(used.size()) < std::max(r.num1, 1) ||
        (r.goods2 && m_bag.countOf(2, r.goods2) < r.num2) ||
        (r.goods3 && m_bag.countOf(2, r.goods3) < r.num3))
        return R"({"-16010002":"Not enough materials"})";
    if (r.goods2) m_bag.take(2, r.goods2, r.num2);
    if (r.goods3) m_bag.take(2, r.goods3, r.num3);
    std::string del;
    for (int id : used) {
        std::erase_if(m_pieces, [id](const Piece& p) { return p.id == id; });
        m_bag.removeEntry(1, id);
        del += (del.empty() ? "" : ",") + num(id);
    }
    Piece made;
    made.id = m_nextId++;
    made.type = type;
    // Only the first property is filled, with a value from 1 to 12 fixed by the type, so a test
    // can predict it: 1007 % 12 + 1 = 12.
    made.props[0] = type % 12 + 1;
    m_pieces.push_back(made);
    m_bag.addEntry(1, made.id, 1, type);
    *flag = 1;
    return "{\"DelEquips\":[" + del + "],\"SuitPro\":[" + pieceJson(made) + "]}";
}

std::string EquipPeerState::decompose(const WirePeer::Message& m, int* flag) {
    *flag = 2;
    const cJSON* ofs = m.para("OFS");
    if (!cJSON_IsArray(ofs) || cJSON_GetArraySize(ofs) == 0) return R"({"-16009001":"Nothing to decompose"})";
    // The ids are sorted into pieces and treasures before anything is removed, so one worn or
    // unknown id refuses the whole request and leaves the rest untouched.
    std::vector<int> pieces, treasures;
    const auto bag = m_bag.entries();
    for (const cJSON* item = ofs->child; item; item = item->next) {
        const int id = cJSON_IsNumber(item) ? static_cast<int>(item->valuedouble) : 0;
        const Piece* p = findPiece(id);
        const bool treasure =
            std::any_of(bag.begin(), bag.end(), [id](auto& e) { return e.kind == 10 && e.goodsId == id; });
        if (p && p->general == 0)
            pieces.push_back(id);
        else if (!p && treasure)
            treasures.push_back(id);
        else
            return R"({"-16009002":"That cannot be decomposed"})";
    }
    std::string del;
    for (int id : pieces) {
        std::erase_if(m_pieces, [id](const Piece& p) { return p.id == id; });
        m_bag.removeEntry(1, id);
        del += (del.empty() ? "" : ",") + num(id);
    }
    for (int id : treasures)
        m_bag.removeEntry(10, id);
    std::string gs;
    // Each piece yields one kPieceMaterial and each treasure one kTreasureMaterial, so three
    // pieces and a treasure give three and one. "DelEquips" lists the pieces only.
    if (!pieces.empty()) {
        m_bag.addEntry(2, kPieceMaterial, static_cast<int>(pieces.size()), 0);
        gs += "{\"GoodsId\":\"" + num(kPieceMaterial) + "\",\"GoodsNum\":\"" +
              num(static_cast<long long>(pieces.size())) + "\"}";
    }
    if (!treasures.empty()) {
        m_bag.addEntry(2, kTreasureMaterial, static_cast<int>(treasures.size()), 0);
        gs += std::string(gs.empty() ? "" : ",") + "{\"GoodsId\":\"" + num(kTreasureMaterial) +
              "\",\"GoodsNum\":\"" + num(static_cast<long long>(treasures.size())) + "\"}";
    }
    *flag = 1;
    return "{\"GS\":[" + gs + "],\"DelEquips\":[" + del + "]}";
}

// 16002 buys a new piece from the catalogue by type; 16003 buys a listed sale by its id. Both are
// paid in copper.
std::string EquipPeerState::buy(const WirePeer::Message& m, int* flag) {
    *flag = 2;
    if (m.optId == 16002) {
        const int type = static_cast<int>(m.paraNumber("EquipType"));
        const int i = indexOf(type);
        // Only types whose required level equals kCatalogueLevel are on offer, which leaves 1001
        // and 1002.
        if (i < 0 || kRequireLevel[i] != kCatalogueLevel) return R"({"-16002001":"Not sold here"})";
        if (m_copper < kPrice[i]) return R"({"-16002002":"Not enough copper"})";
        m_copper -= kPrice[i];
        Piece p;
        p.id = m_nextId++;
        p.type = type;
        // The piece's own price is half of what was paid: 100 for one bought at 200.
        p.price = kPrice[i] / 2;
        m_pieces.push_back(p);
        m_bag.addEntry(1, p.id, 1, type);
        *flag = 1;
        return "{\"EquipId\":" + num(p.id) + "}";
    }
    const int sid = static_cast<int>(m.paraNumber("SID"));
    auto sale =
        std::find_if(m_sales.begin(), m_sales.end(), [sid](const Sale& s) { return s.saleId == sid; });
    if (sale == m_sales.end()) return R"({"-16003001":"No such sale"})";
    int cost = 0;
    // The search runs for every kind, but its result is only used for kind 1, where a missing
    // piece has been refused by then.
    auto sold = std::find_if(m_soldPieces.begin(), m_soldPieces.end(),
                             [&](const Piece& p) { return p.id == sale->goodsId; });
    if (sale->kind == 1) {
        if (sold == m_soldPieces.end()) return R"({"-16003002":"No such piece"})";
        cost = sold->price;
    } else {
        cost = 10 * sale->num;
    }
    if (m_copper < cost) return R"({"-16003003":"Not enough copper"})";
    m_copper -= cost;
    if (sale->kind == 1) {
        // The piece is copied out and its bag entry made before the erase, which ends the use of
        // sold.
        m_pieces.push_back(*sold);
        m_bag.addEntry(1, sold->id, 1, sold->type);
        m_soldPieces.erase(sold);
    } else {
        m_bag.addEntry(sale->kind, sale->goodsId, sale->num, sale->equipType);
    }
    m_sales.erase(sale);
    *flag = 1;
    return "{}";
}

// Changes the properties of piece "SID" that "Keep" does not lock. "Keep" is three characters, one
// a property: "010" keeps the second and rerolls the first and third.
std::string EquipPeerState::reroll(const WirePeer::Message& m, int* flag) {
    *flag = 2;
    Piece* p = findPiece(static_cast<int>(m.paraNumber("SID")));
    const std::string keep = m.paraText("Keep");
    if (!p || keep.size() != 3 || keep.find_first_not_of("01") != std::string::npos)
        return R"({"-16011001":"No such piece"})";
    // The lock count indexes m_lockCost, so more than two must be refused before the price is
    // looked up.
    const int locks = static_cast<int>(std::count(keep.begin(), keep.end(), '1'));
    if (locks > 2) return R"({"-16011002":"At most two locks"})";
    for (int k = 0; k < 3; ++k)
        if (keep[k] == '1' && p->props[k] == 0) return R"({"-16011003":"Nothing to keep there"})";
    if (m_bag.countOf(2, kRerollItem) < m_rerollItems) return R"({"-16011004":"Not enough items"})";
    if (m_gold < m_lockCost[locks]) return R"({"-16011005":"Not enough gold"})";
    m_bag.take(2, kRerollItem, m_rerollItems);
    m_gold -= m_lockCost[locks];
    // A reroll steps to the next value instead of drawing one, so the outcome is predictable: 5
    // becomes 6, and 12 wraps to 1. An empty property (0) stays empty.
    for (int k = 0; k < 3; ++k)
        if (keep[k] == '0' && p->props[k] > 0) p->props[k] = p->props[k] % 12 + 1;
    *flag = 1;
    return "{\"ChangePro\":{\"Property1\":" + num(p->props[0]) + ",\"Property2\":" + num(p->props[1]) +
           ",\"Property3\":" + num(p->props[2]) + "}}";
}

// Passes the levels of piece "From" to piece "To" by value: what the first cost to raise pays for
// steps of the second, and the client must have worked out the same sums.
std::string EquipPeerState::inherit(const WirePeer::Message& m, int* flag) {
    *flag = 2;
    Piece* from = findPiece(static_cast<int>(m.paraNumber("From")));
    Piece* to = findPiece(static_cast<int>(m.paraNumber("To")));
    if (!from || !to || from == to) return R"({"-16006001":"No such pieces"})";
    int cost = 0;
    for (int l = 1; l <= std::min(from->level, kLevels); ++l)
        cost += levelCost(from->type, l);
    int after = to->level;
    int left = cost;
    // Buys one step after another until the next is too dear or kLevels is reached; cost itself
    // never changes, so the breaks end the loop. Level 3 at quality 2 is worth 200 + 400 + 600 =
    // 1200. For a quality 1 piece at level 0 that pays 100 + 200 + 300 + 400, and the 200 left do
    // not cover the 500 of level 5, so after is 4.
    while (cost > 0) {
        if (after >= kLevels) {
            after = kLevels;
            break;
        }
        left -= levelCost(to->type, after + 1);
        if (left < 0) break;
        ++after;
    }
    // In that example the request must carry "FromCost" 1200 and "AfterLevel" 4. This is checked
    // before the gain, so wrong sums are reported even when there is nothing to pass on.
    if (m.paraNumber("FromCost") != cost || m.paraNumber("AfterLevel") != after)
        return R"({"-16006002":"The levels do not add up"})";
    if (after <= to->level) return R"({"-16006003":"Nothing to pass on"})";
    if (m_gold < m_divertCost) return R"({"-16006004":"Not enough gold"})";
    m_gold -= m_divertCost;
    const int gained = after - to->level;
    // The force is lowered before the level is cleared, since it is the old level that is taken
    // off.
    from->force -= from->level;
    from->level = 0;
    to->level = after;
    to->force += gained;
    *flag = 1;
    return "{\"FromInfo\":" + stateJson(*from) + ",\"ToInfo\":" + stateJson(*to) +
           ",\"Cost\":" + num(m_divertCost) + "}";
}

std::optional<std::vector<std::string>> EquipPeerState::answer(const WirePeer::Message& m,
                                                               const std::string& extra) {
    // replyJson takes a body and an error text; the helper's text fills the one that fits the flag
    // and the other stays "{}".
    auto reply = [&](int flag, const std::string& text) {
        const bool ok = flag == 1;
        return Reply{WirePeer::replyJson(m, flag, ok ? text : "{}", ok ? "{}" : text, extra)};
    };
    std::lock_guard<std::mutex> lock(m_mutex);
    int flag = 1;
    switch (m.optId) {
    case 13061: {
        if (m_generals.empty() || m.paraNumber("GetGenerals") != 1) return std::nullopt;
        std::string body = m_bag.bodyOf(m.para("GoodsType") ? m.paraNumber("GoodsType") : -1);
        // Drops the closing brace of the bag's body so that "Generals" can be added as a further
        // key. This relies on the body being an object that ends in "}" and already has a key.
        body.pop_back();
        return reply(1, body + ",\"Generals\":" + generalsJson() + "}");
    }
    case 15013:
        if (m_generals.empty()) return std::nullopt;
        return reply(1, "{\"Generals\":" + generalsJson() + "}");
    case 16000:
        if (m_generals.empty()) return std::nullopt;
        return reply(1, "{\"Generals\":" + generalsJson() + ",\"GoodsNum\":{\"" + num(kRerollItem) +
                            "\":" + num(m_bag.countOf(2, kRerollItem)) + "}}");
    case 15015:
    case 15016: {
        // The text is made in a statement of its own so that flag is set before it is read. As
        // arguments of one call the two could be evaluated in either order. The other helper cases
        // do the same.
        const std::string text = wear(m, m.optId == 15015, &flag);
        return reply(flag, text);
    }
    case 16001: {
        // Entries of the same goods are added up first, so each id appears once as a key even when
        // the bag holds it in several entries.
        std::map<int, int> held;
        for (const BagPeerState::Entry& e : m_bag.entries())
            if (e.kind == 2) held[e.goodsId] += e.num;
        std::string out;
        for (auto [id, n] : held)
            out += (out.empty() ? "\"" : ",\"") + num(id) + "\":" + num(n);
        return reply(1, "{\"GoodsNum\":{" + out + "}}");
    }
    case 13065:
        return reply(1, "{\"GoodsNum\":" + num(m_bag.countOf(2, static_cast<int>(m.paraNumber("GoodsId")))) +
                            "}");
    case 16010: {
        const std::string text = forge(m, &flag);
        return reply(flag, text);
    }
    case 16009: {
        const std::string text = decompose(m, &flag);
        return reply(flag, text);
    }
    case 16005: {
        std::string equips, sales;
        for (const Piece& p : m_soldPieces)
            equips += (equips.empty() ? "" : ",") + pieceJson(p);
        for (const Sale& s : m_sales)
            sales += (sales.empty() ? "\"s" : ",\"s") + num(s.saleId) + "\":{\"SaleId\":" + num(s.saleId) +
                     ",\"GoodsType\":" + num(s.kind) + ",\"GoodsId\":" + num(s.goodsId) +
                     ",\"GoodsNum\":" + num(s.num) + ",\"EquipType\":" + num(s.equipType) + "}";
        return reply(1,
                     "{\"Equip\":[" + equips + "],\"WarBook\":[],\"Treasure\":[],\"Sale\":{" + sales + "}}");
    }
    case 16002:
    case 16003: {
        const std::string text = buy(m, &flag);
        return reply(flag, text);
    }
    case 16011: {
        const std::string text = reroll(m, &flag);
        return reply(flag, text);
    }
    case 16006: {
        const std::string text = inherit(m, &flag);
        return reply(flag, text);
    }
    case 16008: {
        const std::string text = strengthen(m, &flag);
        return reply(flag, text);
    }
    case 16012: {
        if (!m.para("EId")) return std::nullopt;
        const std::string text = evolve(m, &flag);
        return reply(flag, text);
    }
    default:
        return std::nullopt;
    }
}

int EquipPeerState::limitOf(int type) {
    const int i = indexOf(type);
    return i < 0 ? 0 : kLimit[i];
}

void EquipPeerState::setSuitPro(std::string json) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_suitPro = std::move(json);
}

// Raises a piece by one level ("Op" 1) or by kOneKeyLevels ("Op" 2), for copper and, from quality
// 2 on, one kPieceMaterial a level.
std::string EquipPeerState::strengthen(const WirePeer::Message& m, int* flag) {
    *flag = 2;
    Piece* p = findPiece(static_cast<int>(m.paraNumber("EquipId")));
    if (!p || indexOf(p->type) < 0) return R"({"-16008001":"No such piece"})";
    const long long op = m.paraNumber("Op");
    if (op != 1 && op != 2) return R"({"-16008002":"No such strengthening"})";
    const int levels = op == 1 ? 1 : kOneKeyLevels;
    // A raise has to fit as a whole; it is not cut down to the levels left. With a limit of 20,
    // "Op" 2 works from level 10 but is refused from 11, where "Op" 1 still works.
    if (p->level + levels > limitOf(p->type)) return R"({"-16008003":"At the limit"})";
    const int quality = qualityOf(p->type);
    int copper = 0;
    // Each level is priced by the level it reaches. At quality 2 from level 0, one level costs 50
    // * 1 * 2 = 100 and ten cost 50 * 55 * 2 = 5500.
    for (int k = 1; k <= levels; ++k)
        copper += 50 * (p->level + k) * quality;
    const int items = quality >= 2 ? levels : 0;
    if (m_copper < copper) return R"({"-16008004":"Not enough copper"})";
    if (items > 0 && m_bag.countOf(2, kPieceMaterial) < items) return R"({"-16008005":"Not enough items"})";
    if (items > 0) m_bag.take(2, kPieceMaterial, items);
    m_copper -= copper;
    p->level += levels;
    p->force += quality * levels;
    *flag = 1;
    // The set "SuitPro" is given out once, by the next successful 16008 or 16012, and is "{}"
    // again afterwards. A refusal returns earlier and leaves it in place.
    std::string suit = m_suitPro;
    m_suitPro = "{}";
    const std::string item = items > 0 ? "\"" + num(kPieceMaterial) + "\":" + num(items) : "";
    return "{\"SuitPro\":" + suit + ",\"Cost\":{\"Item\":{" + item + "},\"Coin\":{\"3\":" + num(copper) +
           "}}}";
}

// Turns a piece at its strengthening limit into the type kEvolvedStep higher, back at level 0.
// Type 1003 (quality 2) at level 20 costs 2000 copper and two kPieceMaterial and becomes 1103.
std::string EquipPeerState::evolve(const WirePeer::Message& m, int* flag) {
    *flag = 2;
    Piece* p = findPiece(static_cast<int>(m.paraNumber("EId")));
    if (!p || indexOf(p->type) < 0) return R"({"-16012001":"No such piece"})";
    if (p->level < limitOf(p->type)) return R"({"-16012002":"Not at the limit yet"})";
    // Read before the type changes, because the price, the items taken and the reply all go by the
    // old type's quality.
    const int quality = qualityOf(p->type);
    const int copper = 1000 * quality;
    if (m_copper < copper) return R"({"-16012003":"Not enough copper"})";
    if (m_bag.countOf(2, kPieceMaterial) < quality) return R"({"-16012004":"Not enough items"})";
    m_bag.take(2, kPieceMaterial, quality);
    m_copper -= copper;
    p->type += kEvolvedStep;
    p->level = 0;
    *flag = 1;
    std::string suit = m_suitPro;
    m_suitPro = "{}";
    return "{\"EquipType\":" + num(p->type) + ",\"SuitPro\":" + suit + ",\"GoodsNum\":{\"" +
           num(kPieceMaterial) + "\":" + num(quality) + "},\"Coin\":{\"3\":" + num(copper) + "}}";
}
