/*
 * Holds the player's bag with its war books and treasures and derives the sorted views of it.
 * setBackPackListInfo refills the three source lists; rebuildSorted gives the entries sort keys
 * and writes m_pSortedBag and m_pEquipList, from which the props and resolvable views follow.
 * Derived remembers what the last build read, so an unchanged bag costs comparisons only and a
 * small change rewrites only the places that moved. Table rows are read inside a Pass, which
 * limits how often they are checked. The remaining sorts return arrays of their own or refill the
 * shared m_pWorkList.
 */
#include "core/model/BackPackModelList.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "core/model/BackPackModel.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

using engine::Array;
using engine::Dictionary;

namespace {
constexpr int kEquip = 1;
constexpr int kProp = 2;
constexpr int kWarBook = 4;
constexpr int kGem = 10;
// Both ends belong to the range that getTaskposByGoodsId looks for.
constexpr int kGuideFirst = 1101;
constexpr int kGuideLast = 1120;

using Entries = std::vector<BackPackModel*>;

// The pointers hold no reference, so the list must keep its entries while the result is in use.
// Nulls and objects of other classes are skipped, and a null list gives an empty result.
Entries entriesOf(const Array* list) {
    Entries out;
    if (!list) return out;
    out.reserve(list->count());
    for (engine::Object* o : *list)
        if (auto* e = dynamic_cast<BackPackModel*>(o)) out.push_back(e);
    return out;
}

Array* arrayOf(const Entries& entries) {
    Array* out = Array::createWithCapacity(static_cast<unsigned int>(entries.size()));
    for (BackPackModel* e : entries)
        out->addObject(e);
    return out;
}

EquipModel* equipRecord(int id) {
    return Singleton<EquipListModel>::instance()->getEquipModelById(id);
}

// What the views read of a table row: equipment slot, quality and decomposition; the quality of gems,
// war books and props. A row missing from its table reads as zeros, not found.
struct RowFacts {
    int slot = 0;
    int quality = 0;
    int canResolve = 0;
    // Set for equipment only; for the other tables a missing row shows as quality 0.
    bool found = false;
};

// The values are the goods kinds, and they form the upper half of the row keys made in factsIn.
enum class Table { Equip = 1, Prop = 2, WarBook = 4, Gem = 10 };

// One entry's place in the sorted bag: its group (slot 3, 1, 2, 4, 5, 6 as 0-5, gems 6, war books 7,
// props 8; -1 left out) and the keys inside the group.
struct SortedKey {
    BackPackModel* entry = nullptr;
    int group = -1;
    int strength = 0;
    int quality = 0;
    // The entry's place in the bag, the last tie-break.
    int index = 0;
    // Compares all fields, entry and index included; rebuildSorted finds the changed keys with it.
    bool operator==(const SortedKey&) const = default;
};
// Group, then strengthen level highest first, ascending quality, bag order: a strict order, so an
// entry put back in its place gives what one stable sort of the bag gives.
bool sortedBefore(const SortedKey& a, const SortedKey& b) {
    if (a.group != b.group) return a.group < b.group;
    // Two slot 3 pieces at level 5 with qualities 4 and 2 come out as 2, then 4, and a slot 3
    // piece at level 6 stands before both.
    if (a.strength != b.strength) return a.strength > b.strength;
    if (a.quality != b.quality) return a.quality < b.quality;
    return a.index < b.index;
}
// Above this many changed entries one sort of the whole bag is cheaper than taking them out and
// putting each back in its place.
constexpr std::size_t kMergeLimit = 32;
constexpr int kGemGroup = 6;
constexpr int kBookGroup = 7;
constexpr int kPropGroup = 8;
// Indexed by slots 1 to 6, with a filler at 0; the caller checks the range first. Slot 3 maps to
// group 0 and so leads the bag.
constexpr int kGroupOfSlot[] = {-1, 1, 2, 0, 3, 4, 5};
} // namespace

// What is kept between calls: cached table rows, the war book index, the keys and order of the
// last build, and the marks by which keysStand sees that nothing changed. The entry, book and seen
// pointers are raw and hold no reference; order does hold the entries it lists.
struct BackPackModelList::Derived {
    // A row's facts, kept with the row: a table that reads its file again hands out new rows, and a kept
    // row cannot be freed for another to take its address. A file's rows are replaced only all at once
    // (a new read of the file), so one kept row of each file, checked at the start of every pass, stands
    // for all of that file's rows (tables counts the times one did not); a row kept while its file had
    // none (unsure: the file could not be read yet) is checked against the table once per pass.
    struct KeptRow {
        engine::RefPtr<engine::Dictionary> row;
        RowFacts facts;
        // The pass that last used the row; 0 means none yet, and makes factsIn read the facts even
        // when the row is null.
        unsigned int pass = 0;
        unsigned int tables = 0;
        // Set when the file had a sentinel at the last check; the row then needs no check until
        // Derived::tables moves on.
        bool sure = false;
    };
    std::unordered_map<long long, KeptRow> rows;
    struct Sentinel {
        long long key = 0;
        engine::RefPtr<engine::Dictionary> row;
    };
    // The goods file (equipment, props, war books) and the gem file.
    Sentinel sentinels[2];
    // Starts at 1 so that a new KeptRow or Front, whose own number is 0, counts as out of date.
    unsigned int tables = 1;
    // A small direct-mapped front of rows: what this pass already checked, without hashing into rows.
    struct Front {
        long long key = 0;
        unsigned int pass = 0;
        unsigned int tables = 0;
        bool sure = false;
        RowFacts facts;
    };
    static constexpr int kFrontBits = 8;
    // Keys that share a slot overwrite each other; the one pushed out is found in rows again.
    Front front[1 << kFrontBits];
    unsigned int pass = 0;
    // The number of Pass objects alive; the outermost one alone starts a new pass.
    int depth = 0;
    // The owned war books by id (the first of an id), as of the list seen in booksPass.
    std::vector<std::pair<const WarbookModel*, int>> booksSeen;
    // Open addressing by id, a power of two of slots at least twice the books; a null book is empty.
    std::vector<std::pair<int, WarbookModel*>> books;
    unsigned int booksPass = 0;

    // The mask stands in for a remainder, so size must be a power of two. The multiplier is odd,
    // so ids that differ in their low bits stay in different slots.
    static std::size_t slotOf(int id, std::size_t size) {
        return (static_cast<std::uint32_t>(id) * 2654435761u) & (size - 1);
    }
    // Probes from the slot of the id until the book or an empty slot turns up. It ends because
    // indexBooks makes more slots than there are books; before the first indexing the table is
    // empty and the answer is null.
    WarbookModel* bookOf(int id) const {
        if (books.empty()) return nullptr;
        for (std::size_t i = slotOf(id, books.size());; i = (i + 1) & (books.size() - 1)) {
            if (!books[i].second) return nullptr;
            if (books[i].first == id) return books[i].second;
        }
    }
    void indexBook(WarbookModel* w) {
        for (std::size_t i = slotOf(w->getEquipId(), books.size());; i = (i + 1) & (books.size() - 1)) {
            if (!books[i].second) {
                books[i] = {w->getEquipId(), w};
                return;
            }
            // The first of an id stands.
            if (books[i].first == w->getEquipId()) return;
        }
    }
    // The sorted bag's keys as last gathered (every entry, in bag order) and the order they gave.
    std::vector<SortedKey> gathered;
    std::vector<SortedKey> lastGathered;
    std::vector<SortedKey> sorted;
    // Scratch of the merge: the changed entries and the changed places.
    std::vector<SortedKey> moved;
    std::vector<char> changed;
    std::vector<engine::RefPtr<BackPackModel>> order;
    unsigned int propsOfCount = 0;
    // How many of the order's last entries are props.
    std::size_t propsAtEnd = 0;
    // The places of the order the last rebuild wrote: [movedFrom, movedTo).
    std::size_t movedFrom = 0;
    std::size_t movedTo = 0;
    // The texts "0", "1" and so on, grown on demand and kept, so that a rebuild does not format
    // them again. A reference from keyOf holds only until a later call grows the vector.
    std::vector<std::string> keys;
    // What the last read of the keys saw, so that a view can tell it would read the same: the key
    // stamp, the bag's objects, the war book list, the table rows read, the equipment listed; and the
    // Strengthening stamp after the read's own writes.
    bool read = false;
    unsigned long long keysSeen = 0;
    unsigned long long strengtheningSeen = 0;
    // Compared by address and not to be dereferenced, as an object may be gone by then. A new
    // entry at an old address is still noticed, because the BackPackModel constructor writes the
    // key stamp.
    std::vector<const engine::Object*> bagSeen;
    std::vector<const engine::Object*> bookListSeen;
    // The unsure rows the read used.
    std::vector<std::pair<long long, const engine::Dictionary*>> rowsRead;
    unsigned int tablesSeen = 0;
    unsigned int equipmentSeen = 0;
    // Reads of every entry's keys.
    unsigned long long reads = 0;
    unsigned long long sortedBuilds = 0;
    // The rebuild that the props views were made from. Equal to sortedBuilds they are current; one
    // behind, movedFrom and movedTo cover all that they missed.
    unsigned long long propsBuiltFrom = 0;

    const std::string& keyOf(std::size_t n) {
        while (keys.size() <= n)
            keys.push_back(std::to_string(keys.size()));
        return keys[n];
    }
};

namespace {

// One pass over the tables: rows are checked against their table once in it. Nested passes share it.
// At the start of a pass: whether each file's kept row is still its table's.
void checkTables(BackPackModelList::Derived& d);

class Pass {
public:
    explicit Pass(BackPackModelList::Derived& d) : m_d(d) {
        // A nested Pass must not raise the number: unsure rows and the war book list would then be
        // checked again in the middle of a build.
        if (m_d.depth++ == 0) {
            ++m_d.pass;
            checkTables(m_d);
        }
    }
    ~Pass() { --m_d.depth; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    BackPackModelList::Derived& m_d;
};

// Lets functions that have no instance at hand, such as the comparator orderByQuality, use the row
// cache of the bag.
BackPackModelList::Derived& store() {
    return bag()->derived();
}

engine::Dictionary* rowOf(Table table, int type) {
    switch (table) {
    case Table::Equip:
        // Types of 0 and below are turned away before the cast, which would make 4294967295 of -1.
        return type > 0 ? goods()->getEquipCfgDicByType(static_cast<unsigned int>(type)) : nullptr;
    case Table::Prop:
        return goods()->getPropCfgDicByType(type);
    case Table::WarBook:
        return goods()->getWarBookCfgDicByType(type);
    case Table::Gem:
        return goods()->getEquipGemCfgDicBytype(type);
    }
    return nullptr;
}

RowFacts readFacts(Table table, const engine::Dictionary* row) {
    RowFacts facts;
    if (!row) return facts;
    switch (table) {
    case Table::Equip:
        if (EquipConfig* cfg = EquipConfig::createByCfg(row))
            facts = {cfg->getEquipPart(), cfg->getQuality(), cfg->getCanResolve(), true};
        break;
    case Table::Prop:
        if (PropConfig* cfg = PropConfig::create(row)) facts.quality = cfg->getQuality();
        break;
    case Table::WarBook:
        if (WarBookConfig* cfg = WarBookConfig::createByCfg(row)) facts.quality = cfg->getQuality();
        break;
    case Table::Gem: {
        engine::RefPtr<TreasureData> gem = engine::RefPtr<TreasureData>::adopt(new TreasureData());
        gem->setGemCfg(row);
        facts.quality = gem->getGemQuality();
        break;
    }
    }
    return facts;
}

int fileOf(Table table) {
    return table == Table::Gem ? 1 : 0;
}
// Undoes the packing of factsIn: key 0x400000007 gives table 4, the war books, and typeOf gives 7.
Table tableOf(long long key) {
    return static_cast<Table>(key >> 32);
}
// The way through unsigned int brings negative types back: -1 was packed as 0xffffffff.
int typeOf(long long key) {
    return static_cast<int>(static_cast<unsigned int>(key & 0xffffffff));
}

void checkTables(BackPackModelList::Derived& d) {
    // One row for each file is looked up here, two at most, however many rows are cached.
    for (BackPackModelList::Derived::Sentinel& s : d.sentinels)
        if (s.row && rowOf(tableOf(s.key), typeOf(s.key)) != s.row.get()) {
            // The file was read again: every kept row is read again once.
            s.row = nullptr;
            // Puts all of rows and front out of date at once, also those of the file that did not
            // change.
            ++d.tables;
        }
}

// Inside a pass of d.
RowFacts factsIn(BackPackModelList::Derived& d, Table table, int type) {
    // The type is made unsigned first, so a negative one cannot spread its sign bits into the
    // table half. War book type 7 gives 0x400000007.
    const long long key = static_cast<long long>(table) << 32 | static_cast<unsigned int>(type);
    // The shift by 56 leaves the top eight bits of the product, an index from 0 to 255.
    BackPackModelList::Derived::Front& front =
        d.front[(static_cast<unsigned long long>(key) * 0x9E3779B97F4A7C15ull) >>
                (64 - BackPackModelList::Derived::kFrontBits)];
    // Sure facts hold until tables moves on, unsure ones only in the pass that stored them.
    if (front.key == key && front.tables == d.tables && (front.sure || front.pass == d.pass))
        return front.facts;
    BackPackModelList::Derived::KeptRow& kept = d.rows[key];
    if (kept.tables != d.tables || (!kept.sure && kept.pass != d.pass)) {
        engine::Dictionary* row = rowOf(table, type);
        // If the table still hands out the same row, the facts read from it stand and the config
        // object is not built again.
        if (kept.pass == 0 || row != kept.row.get()) {
            kept.facts = readFacts(table, row);
            kept.row = row;
        }
        BackPackModelList::Derived::Sentinel& sentinel = d.sentinels[fileOf(table)];
        // The first row a file yields becomes its sentinel. Until then sure stays false and the
        // row is asked for again in the next pass; afterwards even a missing row is sure, since
        // the file has been read.
        if (!sentinel.row && row) sentinel = {key, row};
        kept.sure = sentinel.row != nullptr;
        kept.tables = d.tables;
    }
    // rebuildSorted collects the unsure rows of its pass by this mark. An unsure hit in front may
    // skip it, because such a hit comes only after this line has run for the row in the same pass.
    kept.pass = d.pass;
    front = {key, d.pass, d.tables, kept.sure, kept.facts};
    return kept.facts;
}

// Inside a caller's Pass this adds only a level of depth. Called alone it opens a pass each time
// and looks at the sentinels again, so a loop over many entries is cheaper with a Pass around it.
RowFacts factsOf(Table table, int type) {
    BackPackModelList::Derived& d = store();
    Pass pass(d);
    return factsIn(d, table, type);
}

std::string keyOf(int n) {
    return std::to_string(n);
}

template <class T> T* firstOf(const Array* list, const std::function<bool(const T*)>& match) {
    if (!list) return nullptr;
    for (engine::Object* o : *list)
        if (auto* r = dynamic_cast<T*>(o); r && match(r)) return r;
    return nullptr;
}

BackPackModel* entryAt(const Array* list, int index) {
    // An index out of range gives null, so callers can hand over the result of indexWhere without
    // testing it for no match.
    if (!list || index < 0 || static_cast<unsigned int>(index) >= list->count()) return nullptr;
    return dynamic_cast<BackPackModel*>(list->objectAtIndex(static_cast<unsigned int>(index)));
}

// Index of the first entry that matches; -1 when none does.
int indexWhere(const Array* list, const std::function<bool(const BackPackModel*)>& match) {
    if (!list) return BackPackModelList::kNone;
    for (unsigned int i = 0; i < list->count(); ++i) {
        // Objects of other classes are passed over but still counted, so the index fits
        // objectAtIndex of the same list.
        auto* e = dynamic_cast<BackPackModel*>(list->objectAtIndex(i));
        if (e && match(e)) return static_cast<int>(i);
    }
    return BackPackModelList::kNone;
}

// Stable sort by key, highest first.
Entries byStrengtheningHighestFirst(Entries entries) {
    // Entries of equal Strengthening stay in the order they came in, which is how an earlier sort
    // by quality survives as the tie-break.
    std::stable_sort(entries.begin(), entries.end(), BackPackModelList::orderBy);
    return entries;
}
} // namespace

BackPackModelList::BackPackModelList()
    : m_pBagList(Array::create()), m_pWorkList(Array::create()), m_pSortedBag(Dictionary::create()),
      m_pPropsFirstList(Array::create()), m_pEquipList(Array::create()), m_pPropsList(Array::create()),
      m_pResolvableDict(Dictionary::create()), m_pWarBookList(Array::create()),
      m_pTreasureList(Array::create()), m_pDerived(std::make_unique<Derived>()) {}

BackPackModelList::~BackPackModelList() {
    // Someone may still hold one of these lists; emptying them lets go of the entries now instead
    // of when the last holder leaves.
    for (Array* list : {m_pBagList.get(), m_pWorkList.get(), m_pPropsFirstList.get(), m_pEquipList.get(),
                        m_pPropsList.get(), m_pWarBookList.get(), m_pTreasureList.get()})
        list->removeAllObjects();
    m_pSortedBag->removeAllObjects();
    m_pResolvableDict->removeAllObjects();
}

Dictionary* BackPackModelList::setBackPackListInfo(const Dictionary* body) {
    // Held to the end, so that the views built below share one check of the tables.
    Pass pass(derived());
    m_pBagList->removeAllObjects();
    m_pWarBookList->removeAllObjects();
    m_pTreasureList->removeAllObjects();
    m_nFull = ReplyNumber::intOf(body, "Full");
    setSize(ReplyNumber::intOf(body, "Size"));
    if (body) {
        // The order in which this dictionary is walked becomes the bag order, and with it the last
        // tie-break of the sorted views.
        if (auto* gs = dynamic_cast<Dictionary*>(body->objectForKey("GS")))
            for (engine::DictElement* e : *gs) {
                auto* entry = dynamic_cast<Dictionary*>(e->getObject());
                // An entry the server does not name by a bag id cannot be used, sold or found again.
                if (entry && entry->objectForKey("BagId"))
                    m_pBagList->addObject(BackPackModel::create(entry));
                else
                    engine::log("BackPackModelList: a bag entry without its bag id is left out");
            }
        if (auto* trs = dynamic_cast<Array*>(body->objectForKey("TRS")))
            for (engine::Object* o : *trs)
                if (TreasureModel* t = TreasureModel::create(dynamic_cast<Dictionary*>(o)))
                    m_pTreasureList->addObject(t);
        if (auto* wbs = dynamic_cast<Array*>(body->objectForKey("WBS")))
            for (engine::Object* o : *wbs)
                if (WarbookModel* w = WarbookModel::create(dynamic_cast<Dictionary*>(o)))
                    m_pWarBookList->addObject(w);
    }
    // The first call sorts. The two after it call rebuildSorted again, which then normally finds
    // that the keys stand and returns early.
    getEquipSequenceListInfo();
    getPropsListInfo();
    return setEquipPurpleForegoing();
}

Dictionary* BackPackModelList::getEquipSequenceListInfo() {
    // The same dictionary is returned on each call and changed in place, with the keys "0", "1"
    // and so on in sorted order.
    rebuildSorted();
    return m_pSortedBag.get();
}

// Goes up when rebuildSorted reads the entries' keys again, and stays while keysStand answers
// true.
unsigned long long BackPackModelList::keyReads() const {
    return derived().reads;
}

// Tells whether a new reading would give the same keys. The stamp and the counts come first, being
// cheap, then both lists object by object, and the table rows last.
bool BackPackModelList::keysStand() const {
    const Derived& d = derived();
    // The counts must be compared before the loops below, which index bagSeen and bookListSeen
    // without a bound. Those of m_pSortedBag and m_pEquipList show whether a view was emptied or
    // extended elsewhere.
    if (!d.read || SortKeyStamp::keys() != d.keysSeen || m_pSortedBag->count() != d.order.size() ||
        m_pEquipList->count() != d.equipmentSeen || m_pBagList->count() != d.bagSeen.size() ||
        m_pWarBookList->count() != d.bookListSeen.size())
        return false;
    std::size_t i = 0;
    for (engine::Object* o : *m_pBagList)
        if (o != d.bagSeen[i++]) return false;
    i = 0;
    for (engine::Object* o : *m_pWarBookList)
        if (o != d.bookListSeen[i++]) return false;
    // tables moves only at the start of a Pass, so the caller opens one first, as rebuildSorted
    // does.
    if (d.tables != d.tablesSeen) return false;
    // These rows were read while their file had no sentinel, so tables says nothing about them and
    // each is looked up again.
    for (const auto& [key, row] : d.rowsRead)
        if (rowOf(tableOf(key), typeOf(key)) != row) return false;
    return true;
}

// Brings m_pSortedBag, m_pEquipList and order up to date. It returns false when the keys stand or
// turn out equal once read again, and true after a build, even one that moved nothing. A build
// either patches the kept sorted vector or sorts anew, then writes the moved places if the counts
// are unchanged and everything otherwise. It leaves propsAtEnd, movedFrom, movedTo and
// sortedBuilds for getPropsListInfo.
bool BackPackModelList::rebuildSorted() {
    Derived& d = derived();
    Pass pass(d);
    if (keysStand()) {
        // Nothing the keys come from changed: the views stand; Strengthening written over elsewhere is
        // written back from the keys.
        if (SortKeyStamp::strengthening() != d.strengtheningSeen) {
            for (const SortedKey& k : d.sorted)
                if (k.group != kPropGroup) k.entry->setStrengthening(k.strength);
            // Taken after the writes above, which touch the stamp themselves; taken earlier, the
            // next call would see a difference and write them all again.
            d.strengtheningSeen = SortKeyStamp::strengthening();
        }
        return false;
    }
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    // Has to run before the loop, because bookOf finds only books indexed here.
    indexBooks();
    std::vector<SortedKey>& keys = d.gathered;
    keys.resize(m_pBagList->count());
    // Taken before the keys are read, so that a key written during the reading makes the next call
    // read again.
    d.keysSeen = SortKeyStamp::keys();
    d.bagSeen.clear();
    d.bagSeen.reserve(m_pBagList->count());
    std::size_t n = 0;
    unsigned int kept = 0;
    unsigned int equipment = 0;
    for (engine::Object* o : *m_pBagList) {
        d.bagSeen.push_back(o);
        // The bag holds only entries; its class is final, so the exact type is the test.
        if (!o || typeid(*o) != typeid(BackPackModel)) continue;
        auto* e = static_cast<BackPackModel*>(o);
        // Written in place: a key built aside and copied in costs more than the rest of the step.
        SortedKey& k = keys[n];
        // Counts entries only, so keys[i].index equals i; the merge below relies on it when it
        // looks up changed by index.
        k.index = static_cast<int>(n++);
        k.entry = e;
        // The vector is reused, so this element may still hold an older key; each field has to be
        // set anew.
        k.group = -1;
        k.strength = 0;
        k.quality = 0;
        switch (e->getGoodsType()) {
        case kEquip: {
            const RowFacts facts = factsIn(d, Table::Equip, e->getEquipType());
            // Leaving the switch here keeps group at -1: the entry stays out of the views but
            // keeps its place in keys, so the next reading can be compared place by place.
            if (!facts.found || facts.slot < 1 || facts.slot > 6) break;
            EquipModel* record = equips->getEquipModelById(e->getGoodsId());
            k.group = kGroupOfSlot[facts.slot];
            // A piece whose owned record is not found sorts as level 0.
            k.strength = record ? record->getStrengthenLevel() : 0;
            k.quality = facts.quality;
            ++equipment;
            break;
        }
        case kGem: {
            const int quality = factsIn(d, Table::Gem, e->getEquipType()).quality;
            if (quality < 1 || quality > 5) break;
            k.group = kGemGroup;
            k.quality = quality;
            break;
        }
        case kWarBook: {
            WarbookModel* book = d.bookOf(e->getGoodsId());
            const int quality = book ? factsIn(d, Table::WarBook, book->getEquipType()).quality : 0;
            // A missing book has quality 0 and leaves here, so book is not null below.
            if (quality < 1 || quality > 5) break;
            k.group = kBookGroup;
            k.strength = book->getStrengthenLevel();
            k.quality = quality;
            break;
        }
        case kProp:
            // No row is read and strength and quality stay 0, so the props keep their bag order.
            k.group = kPropGroup;
            break;
        default:
            break;
        }
        if (k.group >= 0) ++kept;
        // The orderings write the key they sort by into the entry; a prop keeps its own.
        if (k.group >= 0 && k.group != kPropGroup) e->setStrengthening(k.strength);
    }
    keys.resize(n);
    ++d.reads;
    d.read = true;
    d.strengtheningSeen = SortKeyStamp::strengthening();
    d.equipmentSeen = equipment;
    d.bookListSeen.clear();
    for (engine::Object* o : *m_pWarBookList)
        d.bookListSeen.push_back(o);
    d.tablesSeen = d.tables;
    d.rowsRead.clear();
    // Rows used earlier in the same pass are collected too; they only add comparisons to
    // keysStand.
    for (const auto& [key, row] : d.rows)
        if (row.pass == d.pass && !row.sure) d.rowsRead.emplace_back(key, row.row.get());
    // The kept sorted vector can be patched only if the number of entries is unchanged and the
    // last result is still in place.
    const bool sameEntries = keys.size() == d.lastGathered.size() && d.sorted.size() == d.order.size() &&
                             m_pSortedBag->count() == d.order.size();
    bool merge = sameEntries;
    std::size_t changes = 0;
    if (sameEntries) {
        d.changed.assign(keys.size(), 0);
        // Ends at the 33rd change, when the whole bag is going to be sorted anyway.
        for (std::size_t i = 0; i < keys.size() && changes <= kMergeLimit; ++i)
            if (!(keys[i] == d.lastGathered[i])) {
                // Another object at this place means the bag was shifted or an entry replaced, so
                // the indexes in the kept keys can no longer be relied on.
                if (keys[i].entry != d.lastGathered[i].entry) {
                    merge = false;
                    break;
                }
                d.changed[i] = 1;
                ++changes;
            }
        // The stamps were renewed above, so the next call can stop at keysStand although nothing
        // was written here.
        if (merge && changes == 0 && d.order.size() == kept && m_pEquipList->count() == equipment)
            return false;
        merge = merge && changes <= kMergeLimit;
    }
    if (merge) {
        // The same entries in the same places with a few keys changed: the others keep their order, so
        // the changed ones are taken out and put back each in its place.
        d.moved.clear();
        // An entry that has just become -1 is taken out below and not put back; one that was -1
        // before is only inserted.
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (d.changed[i] && keys[i].group >= 0) d.moved.push_back(keys[i]);
        // The old keys have to go before anything is inserted, because lower_bound needs what
        // remains to be in order.
        d.sorted.erase(std::remove_if(d.sorted.begin(), d.sorted.end(),
                                      [&d](const SortedKey& k) {
                                          return d.changed[static_cast<std::size_t>(k.index)] != 0;
                                      }),
                       d.sorted.end());
        // No two keys tie, since their indexes differ, so each entry has exactly one place, the
        // one a full sort would give it.
        for (const SortedKey& k : d.moved)
            d.sorted.insert(std::lower_bound(d.sorted.begin(), d.sorted.end(), k, sortedBefore), k);
    } else {
        d.sorted.clear();
        for (const SortedKey& k : keys)
            if (k.group >= 0) d.sorted.push_back(k);
        // A plain sort is enough, as the index settles what would otherwise be ties.
        std::sort(d.sorted.begin(), d.sorted.end(), sortedBefore);
    }
    if (d.sorted.size() == d.order.size() && m_pSortedBag->count() == d.order.size() &&
        m_pEquipList->count() == equipment) {
        // As many entries as before: only the places whose entry moved are written.
        d.movedFrom = d.sorted.size();
        // An empty range to begin with, its start past the last place and its end at 0. If places
        // 3 and 7 change it becomes [3, 8), and place 5 inside it may be unchanged.
        d.movedTo = 0;
        for (std::size_t i = 0; i < d.sorted.size(); ++i) {
            BackPackModel* e = d.sorted[i].entry;
            if (d.order[i].get() == e) continue;
            d.movedFrom = std::min(d.movedFrom, i);
            d.movedTo = i + 1;
            m_pSortedBag->setObject(e, d.keyOf(i));
            // The equipment groups 0 to 5 lead the order, so place i of the bag is also place i of
            // m_pEquipList. The equal equipment count checked above keeps i inside that list.
            if (d.sorted[i].group < kGemGroup) m_pEquipList->setObject(e, static_cast<unsigned int>(i));
            d.order[i] = e;
        }
    } else {
        d.movedFrom = 0;
        d.movedTo = d.sorted.size();
        // A shorter order written over the old one would leave the keys past its end behind, so
        // both views are emptied first.
        m_pSortedBag->removeAllObjects();
        m_pEquipList->removeAllObjects();
        m_pSortedBag->reserve(kept);
        d.order.clear();
        d.order.reserve(kept);
        for (std::size_t i = 0; i < d.sorted.size(); ++i) {
            BackPackModel* e = d.sorted[i].entry;
            m_pSortedBag->setObject(e, d.keyOf(i));
            if (d.sorted[i].group < kGemGroup) m_pEquipList->addObject(e);
            d.order.emplace_back(e);
        }
    }
    d.propsAtEnd = 0;
    // Props have the highest group number, so they form one run at the end, counted here from the
    // back.
    for (std::size_t i = d.sorted.size(); i > 0 && d.sorted[i - 1].group == kPropGroup; --i)
        ++d.propsAtEnd;
    // Swapping keeps the storage of both vectors; what is now in gathered is overwritten by the
    // next reading.
    std::swap(d.lastGathered, d.gathered);
    ++d.sortedBuilds;
    return true;
}

// Reads the view as the last rebuild left it, without starting one. The key has to be the exact
// text of the place, such as "12".
BackPackModel* BackPackModelList::getEquipSequenceInfo(const std::string& key) const {
    return dynamic_cast<BackPackModel*>(m_pSortedBag->objectForKey(key));
}

// Keeps two arrays: the whole sorted bag with its props moved to the front, and the props alone.
// With five entries of which the last two are props, places 3 and 4 become 0 and 1, and places 0
// to 2 become 2 to 4.
Array* BackPackModelList::getPropsListInfo() {
    Derived& d = derived();
    Pass pass(d);
    rebuildSorted();
    if (d.propsBuiltFrom == d.sortedBuilds && m_pPropsFirstList->count() == d.order.size() &&
        m_pPropsList->count() == d.propsOfCount)
        return m_pPropsFirstList.get();
    // The props are the sorted bag's last group: the order is the rest, then the props.
    const std::size_t rest = d.order.size() - d.propsAtEnd;
    // The number of props shifts the other entries, so places can be rewritten singly only while
    // that number is the same.
    if (m_pPropsFirstList->count() == d.order.size() && m_pPropsList->count() == d.propsOfCount &&
        d.propsOfCount == d.propsAtEnd) {
        // As many props as before: only the places whose entry moved are written; right after the
        // rebuild that moved them, only those the rebuild wrote.
        const bool lastOnly = d.propsBuiltFrom + 1 == d.sortedBuilds;
        // movedFrom and movedTo describe the latest rebuild only. If the views are two or more
        // rebuilds behind, each place is compared instead.
        for (std::size_t i = lastOnly ? d.movedFrom : 0; i < (lastOnly ? d.movedTo : d.order.size()); ++i) {
            BackPackModel* e = d.order[i].get();
            const std::size_t j = i < rest ? d.propsAtEnd + i : i - rest;
            if (m_pPropsFirstList->objectAtIndex(static_cast<unsigned int>(j)) == e) continue;
            m_pPropsFirstList->setObject(e, static_cast<unsigned int>(j));
            if (j < d.propsAtEnd) m_pPropsList->setObject(e, static_cast<unsigned int>(j));
        }
    } else {
        m_pPropsFirstList->removeAllObjects();
        m_pPropsList->removeAllObjects();
        for (std::size_t j = rest; j < d.order.size(); ++j) {
            m_pPropsFirstList->addObject(d.order[j].get());
            m_pPropsList->addObject(d.order[j].get());
        }
        for (std::size_t j = 0; j < rest; ++j)
            m_pPropsFirstList->addObject(d.order[j].get());
    }
    d.propsOfCount = m_pPropsList->count();
    d.propsBuiltFrom = d.sortedBuilds;
    return m_pPropsFirstList.get();
}

// The whole key must be a number: "", "12a" and "-1" give null. strtol also takes leading blanks
// and zeros, so "007" finds place 7, unlike the exact text that getEquipSequenceInfo needs.
BackPackModel* BackPackModelList::getPropsInfo(const std::string& key) const {
    char* end = nullptr;
    const long index = std::strtol(key.c_str(), &end, 10);
    if (key.empty() || *end != '\0' || index < 0 || index > INT32_MAX) return nullptr;
    return entryAt(m_pPropsFirstList.get(), static_cast<int>(index));
}

Dictionary* BackPackModelList::setEquipPurpleForegoing() {
    Derived& d = derived();
    Pass pass(d);
    m_pResolvableDict->removeAllObjects();
    // Has to come before the loop, which walks order to give the result the sequence of the sorted
    // bag.
    rebuildSorted();
    int counter = 0;
    for (const auto& held : d.order) {
        BackPackModel* e = held.get();
        if (e->getGoodsType() != kEquip) continue;
        // The table type comes from the owned record here, not from the entry's EquipType. The
        // counter moves only for accepted pieces, so the keys run "0", "1", "2" without gaps.
        EquipModel* record = equipRecord(e->getGoodsId());
        if (record && factsOf(Table::Equip, record->getEquipType()).canResolve == 1)
            m_pResolvableDict->setObject(e, keyOf(counter++));
    }
    return m_pResolvableDict.get();
}

BackPackModel* BackPackModelList::getEquipPurpleInfo(const std::string& key) const {
    return dynamic_cast<BackPackModel*>(m_pResolvableDict->objectForKey(key));
}

BackPackModel* BackPackModelList::getBackPackInfo(int index) const {
    return entryAt(m_pBagList.get(), index);
}

void BackPackModelList::setSize(int size) {
    if (size > kMaxSize) engine::logWarn("BackPackModelList: bag size %d read as %d", size, kMaxSize);
    m_nSize = size > kMaxSize ? kMaxSize : size > 0 ? size : 0;
}

// An index that finds no entry is ignored, so a failed search can be passed in. The views are not
// touched here; the next rebuildSorted sees that the bag's count has changed.
void BackPackModelList::byKeyRemoveBackPackInfo(int index) {
    if (!getBackPackInfo(index)) return;
    m_pBagList->removeObjectAtIndex(static_cast<unsigned int>(index));
}

// The key is a place in m_pBagList and holds only until an entry before it is removed.
int BackPackModelList::byBagIdGetKey(int bagId) const {
    return indexWhere(m_pBagList.get(), [bagId](const BackPackModel* e) { return e->getBagId() == bagId; });
}

int BackPackModelList::byPositionGetKey(int position) const {
    return indexWhere(m_pBagList.get(),
                      [position](const BackPackModel* e) { return e->getPosition() == position; });
}

BackPackModel* BackPackModelList::byPositionGetBackPackInfo(int position) const {
    return getBackPackInfo(byPositionGetKey(position));
}

void BackPackModelList::insertEquip(int equipId) {
    BackPackModel* e = BackPackModel::create();
    e->setGoodsType(kEquip);
    e->setGoodsId(equipId);
    m_pBagList->addObject(e);
}

void BackPackModelList::removeEquip(int equipId) {
    removeWarBookOrTreasure(equipId, kEquip);
}

// Makes the bag entry only; the owned record is added by addWarBookModel or addTreasureModel. A
// type of 0 or less leaves EquipType at 0.
void BackPackModelList::insertWarBookOrTreasure(int id, int kind, int type) {
    BackPackModel* e = BackPackModel::create();
    e->setGoodsId(id);
    e->setGoodsType(kind);
    if (type > 0) e->setEquipType(type);
    m_pBagList->addObject(e);
}

// Takes out the first entry that has both the id and the kind, since ids of different kinds may
// coincide. The owned record stays in its list.
void BackPackModelList::removeWarBookOrTreasure(int id, int kind) {
    byKeyRemoveBackPackInfo(indexWhere(m_pBagList.get(), [id, kind](const BackPackModel* e) {
        return e->getGoodsId() == id && e->getGoodsType() == kind;
    }));
}

Array* BackPackModelList::getGoodsInfobyGoodType(int kind) const {
    Entries out;
    for (BackPackModel* e : entriesOf(m_pBagList.get()))
        if (e->getGoodsType() == kind) out.push_back(e);
    return arrayOf(out);
}

BackPackModel* BackPackModelList::getModelByGoodsId(int goodsId, int goodsType) const {
    return getBackPackInfo(indexWhere(m_pBagList.get(), [goodsId, goodsType](const BackPackModel* e) {
        return e->getGoodsId() == goodsId && e->getGoodsType() == goodsType;
    }));
}

BackPackModel* BackPackModelList::getPropModelByCarType(int id) const {
    return getModelByGoodsId(id, kProp);
}

// The position counts from 1, hence the 1 taken off. Without a match -1 becomes -2, and that gives
// null.
BackPackModel* BackPackModelList::getposByGoodsId() const {
    return getBackPackInfo(getTaskposByGoodsId() - 1);
}

// A match at index 0 is returned as 1.
int BackPackModelList::getTaskposByGoodsId() const {
    const int index = indexWhere(m_pBagList.get(), [](const BackPackModel* e) {
        return e->getGoodsId() >= kGuideFirst && e->getGoodsId() <= kGuideLast;
    });
    return index == kNone ? -1 : index + 1;
}

int BackPackModelList::getPropQuantity(int id) const {
    // Entries of 99, 99 and 12 give 210. The sum is kept in 64 bits and then clamped, so large
    // counts cannot wrap round.
    long long sum = 0;
    for (BackPackModel* e : entriesOf(m_pBagList.get()))
        if (e->getGoodsId() == id) sum += e->getGoodsNum();
    return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

void BackPackModelList::indexBooks() const {
    Derived& d = derived();
    // The list is looked at once in a pass, so a book added while a pass is open is found only
    // from the next one on.
    if (d.booksPass == d.pass) return;
    d.booksPass = d.pass;
    // The index stands while the list holds the same books under the same ids.
    const unsigned int n = m_pWarBookList->count();
    bool same = d.booksSeen.size() == n;
    for (unsigned int i = 0; same && i < n; ++i) {
        engine::Object* o = m_pWarBookList->objectAtIndex(i);
        auto* w = o && typeid(*o) == typeid(WarbookModel) ? static_cast<const WarbookModel*>(o) : nullptr;
        // The id is compared as well as the address, because a book can be given another id
        // without moving. Objects of other classes are noted as null, which keeps the places in
        // step.
        same = w == d.booksSeen[i].first && (!w || w->getEquipId() == d.booksSeen[i].second);
    }
    if (same) return;
    d.booksSeen.clear();
    std::size_t size = 1;
    // Three books need 7 slots and get 8; no books get a single empty slot, at which bookOf ends
    // at once.
    while (size < 2 * static_cast<std::size_t>(n) + 1)
        size *= 2;
    d.books.assign(size, {0, nullptr});
    for (engine::Object* o : *m_pWarBookList) {
        auto* w = o && typeid(*o) == typeid(WarbookModel) ? static_cast<WarbookModel*>(o) : nullptr;
        d.booksSeen.emplace_back(w, w ? w->getEquipId() : 0);
        if (w) d.indexBook(w);
    }
}

WarbookModel* BackPackModelList::getWarBooKModelByGoodsId(int id) const {
    Derived& d = derived();
    Pass pass(d);
    indexBooks();
    return d.bookOf(id);
}

TreasureModel* BackPackModelList::getTreasuremodelByGoodsId(int id) const {
    return firstOf<TreasureModel>(m_pTreasureList.get(),
                                  [id](const TreasureModel* t) { return t->getEquipId() == id; });
}

WarbookModel* BackPackModelList::getWarBooKModelByGeneralId(int generalId) const {
    return firstOf<WarbookModel>(
        m_pWarBookList.get(), [generalId](const WarbookModel* w) { return w->getGeneralId() == generalId; });
}

TreasureModel* BackPackModelList::getTreasuremodelByGeneralId(int generalId) const {
    return firstOf<TreasureModel>(m_pTreasureList.get(), [generalId](const TreasureModel* t) {
        return t->getGeneralId() == generalId;
    });
}

// Takes the first record with a general id of 1 or more, whichever general that is.
WarbookModel* BackPackModelList::getWarBooKModelByGeneralId() const {
    return firstOf<WarbookModel>(m_pWarBookList.get(),
                                 [](const WarbookModel* w) { return w->getGeneralId() >= 1; });
}

TreasureModel* BackPackModelList::getTreasuremodelByGeneralId() const {
    return firstOf<TreasureModel>(m_pTreasureList.get(),
                                  [](const TreasureModel* t) { return t->getGeneralId() >= 1; });
}

void BackPackModelList::addWarBookModel(WarbookModel* book) {
    if (book) m_pWarBookList->addObject(book);
}

void BackPackModelList::addTreasureModel(TreasureModel* treasure) {
    if (treasure) m_pTreasureList->addObject(treasure);
}

void BackPackModelList::setNewEquipOrTreasureData(const Dictionary* dict) {
    auto* gs = dict ? dynamic_cast<Dictionary*>(dict->objectForKey("GS")) : nullptr;
    if (!gs) return;
    for (engine::DictElement* e : *gs) {
        auto* info = dynamic_cast<Dictionary*>(e->getObject());
        if (!info) continue;
        BackPackModel* entry = BackPackModel::create(info);
        // Goods already in the bag under the same id and kind keep their entry unchanged. A pair
        // that occurs twice in the reply is added once, since the second finds the first.
        if (!getModelByGoodsId(entry->getGoodsId(), entry->getGoodsType())) m_pBagList->addObject(entry);
    }
}

bool BackPackModelList::insertEquipModelByIdAndType(int equipId, int type) {
    if (equipId > 0) Singleton<EquipListModel>::instance()->insertEquipModelByIdAndType(equipId, type);
    return true;
}

Array* BackPackModelList::equipQualitySort(const Array* entries) {
    std::vector<std::pair<int, BackPackModel*>> keyed;
    for (BackPackModel* e : entriesOf(entries)) {
        // Equipment without its row is not listed.
        const RowFacts facts = factsOf(Table::Equip, e->getEquipType());
        if (facts.found) keyed.emplace_back(facts.quality, e);
    }
    // Lowest quality first. The qualities were gathered beforehand, so the comparisons do not go
    // to the tables.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Entries out;
    for (const auto& k : keyed)
        out.push_back(k.second);
    return arrayOf(out);
}

Array* BackPackModelList::equipStrengTheningOrderBy(const Array* entries) {
    Entries list = entriesOf(entries);
    for (BackPackModel* e : list) {
        EquipModel* record = equipRecord(e->getGoodsId());
        // The write moves the Strengthening stamp, after which rebuildSorted puts its own values
        // back when the keys stand.
        e->setStrengthening(record ? record->getStrengthenLevel() : 0);
    }
    return arrayOf(byStrengtheningHighestFirst(list));
}

// Equipment and war books reach their row through the owned record, props by their own id and gems
// by EquipType. No record, no row or another kind gives 0.
int BackPackModelList::qualityOf(const BackPackModel* e) const {
    switch (e->getGoodsType()) {
    case kEquip: {
        EquipModel* record = equipRecord(e->getGoodsId());
        return record ? factsOf(Table::Equip, record->getEquipType()).quality : 0;
    }
    case kProp:
        return factsOf(Table::Prop, e->getGoodsId()).quality;
    case kWarBook: {
        WarbookModel* book = getWarBooKModelByGoodsId(e->getGoodsId());
        return book ? factsOf(Table::WarBook, book->getEquipType()).quality : 0;
    }
    case kGem:
        return factsOf(Table::Gem, e->getEquipType()).quality;
    default:
        return 0;
    }
}

Array* BackPackModelList::QualitySort(const Array* entries) const {
    std::vector<std::pair<int, BackPackModel*>> keyed;
    for (BackPackModel* e : entriesOf(entries)) {
        const int quality = qualityOf(e);
        // Drops what qualityOf could not find as well, since that comes back as 0.
        if (quality >= 1 && quality <= 5) keyed.emplace_back(quality, e);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Entries out;
    for (const auto& k : keyed)
        out.push_back(k.second);
    return arrayOf(out);
}

Array* BackPackModelList::StrengTheningOrderBy(const Array* entries) const {
    Entries kept;
    for (BackPackModel* e : entriesOf(entries)) {
        switch (e->getGoodsType()) {
        case kEquip: {
            EquipModel* r = equipRecord(e->getGoodsId());
            // Equipment is ranked here by the sum of its four added values, not by its strengthen
            // level. The first operand is widened, so the whole sum is done in 64 bits before the
            // clamp.
            const long long sum = r ? static_cast<long long>(r->getAddForce()) + r->getAddWit() +
                                          r->getAddLeader() + r->getAddSpeed()
                                    : 0;
            e->setStrengthening(static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX)));
            break;
        }
        case kGem:
            e->setStrengthening(0);
            break;
        case kWarBook: {
            WarbookModel* book = getWarBooKModelByGoodsId(e->getGoodsId());
            e->setStrengthening(book ? book->getStrengthenLevel() : 0);
            break;
        }
        default:
            // Goes on with the next entry of the loop, so props and other kinds do not reach
            // push_back below.
            continue;
        }
        kept.push_back(e);
    }
    return arrayOf(byStrengtheningHighestFirst(kept));
}

bool BackPackModelList::orderBy(const BackPackModel* a, const BackPackModel* b) {
    // Equal values must answer false both ways round, as the sort requires of its comparator.
    return a->getStrengthening() > b->getStrengthening();
}

Array* BackPackModelList::getWarOrTreasureBytype(int kind) {
    Pass pass(derived());
    // ChuanChengSort and getWarAndTreasureInfoBytype refill the same list, so a result holds only
    // until the next call of one of the three.
    m_pWorkList->removeAllObjects();
    // Quality is sorted first so that it settles ties in the stable sort that follows: levels 3,
    // 5, 3 with qualities 2, 4, 1 come out as level 5, then level 3 with quality 1, then level 3
    // with quality 2.
    engine::RefPtr<Array> byQuality(QualitySort(getGoodsInfobyGoodType(kind)));
    Array* ordered =
        kind == kEquip ? equipStrengTheningOrderBy(byQuality.get()) : StrengTheningOrderBy(byQuality.get());
    m_pWorkList->addObjectsFromArray(ordered);
    return m_pWorkList.get();
}

bool BackPackModelList::orderByQuality(const BackPackModel* a, const BackPackModel* b) {
    return factsOf(Table::Equip, a->getEquipType()).quality >
           factsOf(Table::Equip, b->getEquipType()).quality;
}

Array* BackPackModelList::equipQualityOrderBy(const Array* entries) {
    Entries list = entriesOf(entries);
    // Highest quality first, the reverse of equipQualitySort. Equipment without its row is kept
    // and counts as quality 0.
    std::stable_sort(list.begin(), list.end(), orderByQuality);
    return arrayOf(list);
}

Array* BackPackModelList::equipChuanChengStrengTheningOrderBy(const Array* entries) {
    return arrayOf(byStrengtheningHighestFirst(entriesOf(entries)));
}

Array* BackPackModelList::StrenghSort(const Array* entries) {
    Array* out = Array::create();
    // An entry of another quality, or without its row, falls into none of the three groups and is
    // left out.
    for (const int quality : {3, 2, 1}) {
        Array* group = Array::create();
        for (BackPackModel* e : entriesOf(entries))
            if (factsOf(Table::Equip, e->getEquipType()).quality == quality) group->addObject(e);
        out->addObjectsFromArray(equipChuanChengStrengTheningOrderBy(group));
    }
    return out;
}

Array* BackPackModelList::ChuanChengSort(const Dictionary* entries) {
    Pass pass(derived());
    m_pWorkList->removeAllObjects();
    if (!entries) return m_pWorkList.get();
    Array* equipment = Array::create();
    for (engine::DictElement* e : *entries) {
        auto* entry = dynamic_cast<Dictionary*>(e->getObject());
        if (!entry) continue;
        // These are new entries, not those of the bag. Making one writes the key stamp, so the
        // next rebuildSorted reads the bag's keys again.
        BackPackModel* model = BackPackModel::create(entry);
        if (model && model->getGoodsType() == kEquip) equipment->addObject(model);
    }
    m_pWorkList->addObjectsFromArray(StrenghSort(equipQualityOrderBy(equipment)));
    return m_pWorkList.get();
}

Array* BackPackModelList::getWarAndTreasureInfoBytype(int kind) {
    Pass pass(derived());
    m_pWorkList->removeAllObjects();
    engine::RefPtr<Array> byQuality(QualitySort(getGoodsInfobyGoodType(kind)));
    // Unlike getWarOrTreasureBytype, this ranks equipment too by its added values, not by its
    // strengthen level.
    m_pWorkList->addObjectsFromArray(StrengTheningOrderBy(byQuality.get()));
    return m_pWorkList.get();
}
