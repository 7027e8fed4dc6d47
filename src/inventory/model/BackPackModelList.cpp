/*
 * Keeps the player's bag and derives from it a sorted view, a props-first view and a view of
 * resolvable equipment. A full reply replaces the bag, war book and treasure lists and then
 * rebuilds the views; the last two views rebuild the sorted one first, since they read it through
 * its running string keys. The views share their records with the bag, so a value written while
 * sorting shows everywhere. Adding or removing a bag entry does not touch the views until the next
 * rebuild. Nested rebuilds share one cache of table rows.
 */
#include "inventory/model/BackPackModelList.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "inventory/model/BackPackModel.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/EquipModel.h"
#include "inventory/model/TreasureModel.h"
#include "inventory/model/WarbookModel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <vector>

using engine::Array;
using engine::Dictionary;

namespace {
// Goods types as the entries carry them. An entry of a type other than these four stays in the bag
// but does not appear in the sorted view.
constexpr int kEquip = 1;
constexpr int kProp = 2;
constexpr int kWarBook = 4;
constexpr int kGem = 10;
// Both ends of this goods id range are included in the search by getTaskposByGoodsId.
constexpr int kGuideFirst = 1101;
constexpr int kGuideLast = 1120;
// The slot groups in the order the sorted bag lists them.
constexpr int kSlotOrder[] = {3, 1, 2, 4, 5, 6};

using Entries = std::vector<BackPackModel*>;

// Copies the pointers out, so the source array can be changed while the result is walked. Objects
// of another class are skipped, and a null list gives an empty result.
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

GoodsConfig* goods() {
    return Singleton<GoodsConfig>::instance();
}

EquipModel* equipRecord(int id) {
    return Singleton<EquipListModel>::instance()->getEquipModelById(id);
}

EquipConfig* equipConfig(int type) {
    // The test comes before the cast because a type of -1 would turn into 4294967295 as an
    // unsigned number.
    return type > 0 ? goods()->getEquipCfgByType(static_cast<unsigned int>(type)) : nullptr;
}

// What the views read of a table row: equipment slot, quality and decomposition; the quality of gems,
// war books and props. A row missing from its table reads as zeros, not found.
struct RowFacts {
    int slot = 0;
    int quality = 0;
    int canResolve = 0;
    // Set only for equipment rows. The other tables leave it false even when the row exists, so
    // test it only on facts from Table::Equip.
    bool found = false;
};

// The rows read during one rebuild of the views, each once: the tables make a new record for every
// look-up, and a bag of hundreds of entries holds only a few dozen types.
struct RowCache {
    std::unordered_map<long long, RowFacts> rows;
    // The owned war books by id, made on first use.
    bool booksIndexed = false;
    // Borrowed pointers into the war book list. They hold only while that list is unchanged, so
    // fill the list before the first look-up by id in a rebuild.
    std::unordered_map<int, WarbookModel*> books;
};
// Null outside a rebuild; the look-ups then read the tables and lists directly.
RowCache* g_rows = nullptr;

// Installs a row cache for as long as the outermost scope lives. When setBackPackListInfo calls
// getEquipSequenceListInfo, the inner scope finds a cache in place, owns nothing and leaves it
// alone at its end. Once the outermost scope ends, the cached rows are gone, so the next rebuild
// reads the tables afresh. Copying is barred because a copied owner would clear the pointer a
// second time.
class RowScope {
public:
    RowScope() : m_owner(g_rows == nullptr) {
        if (m_owner) g_rows = &m_cache;
    }
    ~RowScope() {
        if (m_owner) g_rows = nullptr;
    }
    RowScope(const RowScope&) = delete;
    RowScope& operator=(const RowScope&) = delete;

private:
    bool m_owner;
    RowCache m_cache;
};

// The numbers form the upper half of the cache key, so each table needs its own.
enum class Table { Equip = 1, Prop = 2, WarBook = 4, Gem = 10 };

RowFacts readFacts(Table table, int type) {
    RowFacts facts;
    switch (table) {
    case Table::Equip:
        if (EquipConfig* cfg = equipConfig(type))
            facts = {cfg->getEquipPart(), cfg->getQuality(), cfg->getCanResolve(), true};
        break;
    case Table::Prop:
        if (PropConfig* cfg = goods()->getPropConfigByType(type)) facts.quality = cfg->getQuality();
        break;
    case Table::WarBook:
        if (WarBookConfig* cfg = goods()->getWarBookConfigByType(type)) facts.quality = cfg->getQuality();
        break;
    case Table::Gem:
        if (TreasureData* cfg = goods()->getEquipGemCfgBytype(type)) facts.quality = cfg->getGemQuality();
        break;
    }
    return facts;
}

RowFacts factsOf(Table table, int type) {
    if (!g_rows) return readFacts(table, type);
    // The table number fills the upper 32 bits and the type the lower 32: Equip (1) with type 5
    // gives 4294967296 + 5 = 4294967301. The unsigned cast keeps a negative type from spreading
    // its sign bits over the table number.
    const long long key = static_cast<long long>(table) << 32 | static_cast<unsigned int>(type);
    auto it = g_rows->rows.find(key);
    // A missing row is stored as zeros as well, so it is looked up only once per rebuild.
    if (it == g_rows->rows.end()) it = g_rows->rows.emplace(key, readFacts(table, type)).first;
    return it->second;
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
    // A negative index, such as the kNone from a failed search, gives null, so callers can pass a
    // search result on unchecked.
    if (!list || index < 0 || static_cast<unsigned int>(index) >= list->count()) return nullptr;
    return dynamic_cast<BackPackModel*>(list->objectAtIndex(static_cast<unsigned int>(index)));
}

// Index of the first entry that matches; -1 when none does.
int indexWhere(const Array* list, const std::function<bool(const BackPackModel*)>& match) {
    if (!list) return BackPackModelList::kNone;
    for (unsigned int i = 0; i < list->count(); ++i) {
        auto* e = dynamic_cast<BackPackModel*>(list->objectAtIndex(i));
        if (e && match(e)) return static_cast<int>(i);
    }
    return BackPackModelList::kNone;
}

// Stable sort by key, highest first.
Entries byStrengtheningHighestFirst(Entries entries) {
    // Entries with equal values keep the order they came in. The callers sort by quality first and
    // rely on this to make quality the tie-breaker.
    std::stable_sort(entries.begin(), entries.end(), BackPackModelList::orderBy);
    return entries;
}
} // namespace

// The containers exist from construction on, so the methods below use them without a null check.
BackPackModelList::BackPackModelList()
    : m_pBagList(Array::create()), m_pWorkList(Array::create()), m_pSortedBag(Dictionary::create()),
      m_pPropsFirstList(Array::create()), m_pEquipList(Array::create()), m_pPropsList(Array::create()),
      m_pResolvableDict(Dictionary::create()), m_pWarBookList(Array::create()),
      m_pTreasureList(Array::create()) {}

BackPackModelList::~BackPackModelList() {
    for (Array* list : {m_pBagList.get(), m_pWorkList.get(), m_pPropsFirstList.get(), m_pEquipList.get(),
                        m_pPropsList.get(), m_pWarBookList.get(), m_pTreasureList.get()})
        list->removeAllObjects();
    m_pSortedBag->removeAllObjects();
    m_pResolvableDict->removeAllObjects();
}

// Replaces the contents instead of merging: a null body leaves the lists and views empty and the
// size 0. Returns the resolvable view, which is rebuilt last.
Dictionary* BackPackModelList::setBackPackListInfo(const Dictionary* body) {
    RowScope rows;
    m_pBagList->removeAllObjects();
    m_pWarBookList->removeAllObjects();
    m_pTreasureList->removeAllObjects();
    m_nFull = body ? body->valueForKey("Full")->intValue() : 0;
    setSize(body ? body->valueForKey("Size")->intValue() : 0);
    if (body) {
        // A key that is absent or holds another kind of object casts to null, and that section
        // just stays empty.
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
    // Both calls after this one rebuild the sorted view again for themselves; the cache opened at
    // the top spares them repeated table reads.
    getEquipSequenceListInfo();
    getPropsListInfo();
    return setEquipPurpleForegoing();
}

// Rebuilds the sorted view in the order equipment by slot group, gems, war books, props. Equipment
// goes into the equipment list too. Equipment whose table row is missing, or whose slot is not 1
// to 6, is left out.
Dictionary* BackPackModelList::getEquipSequenceListInfo() {
    RowScope rows;
    m_pSortedBag->removeAllObjects();
    m_pEquipList->removeAllObjects();
    // Sized 7 so that a slot number from 1 to 6 indexes directly; index 0 stays empty.
    Entries slots[7];
    Entries props, books, gems;
    for (BackPackModel* e : entriesOf(m_pBagList.get())) {
        switch (e->getGoodsType()) {
        case kEquip: {
            const int slot = factsOf(Table::Equip, e->getEquipType()).slot;
            if (slot >= 1 && slot <= 6) slots[slot].push_back(e);
            break;
        }
        case kProp:
            props.push_back(e);
            break;
        case kWarBook:
            books.push_back(e);
            break;
        case kGem:
            gems.push_back(e);
            break;
        default:
            break;
        }
    }
    // One counter runs through all groups, so the keys have no gaps: after two pieces of equipment
    // the first gem gets key "2". The loops that read the view from 0 to count() depend on this.
    int counter = 0;
    auto insert = [&](const Entries& group, bool equipment) {
        for (BackPackModel* e : group) {
            m_pSortedBag->setObject(e, keyOf(counter++));
            if (equipment) m_pEquipList->addObject(e);
        }
    };
    for (int slot : kSlotOrder) {
        // Quality ascending first, then level descending. Entries with level 3 quality 4, level 5
        // quality 2 and level 3 quality 1 end up as level 5 quality 2, level 3 quality 1, level 3
        // quality 4.
        engine::RefPtr<Array> byQuality(equipQualitySort(arrayOf(slots[slot])));
        insert(entriesOf(equipStrengTheningOrderBy(byQuality.get())), true);
    }
    // Gems get a strengthening of 0, so the second sort leaves them in ascending quality. Gems and
    // war books with a quality outside 1 to 5 drop out in the first sort.
    engine::RefPtr<Array> gemGroup(StrengTheningOrderBy(QualitySort(arrayOf(gems))));
    engine::RefPtr<Array> bookGroup(StrengTheningOrderBy(QualitySort(arrayOf(books))));
    insert(entriesOf(gemGroup.get()), false);
    insert(entriesOf(bookGroup.get()), false);
    // Props keep their bag order and pass no quality filter.
    insert(props, false);
    return m_pSortedBag.get();
}

BackPackModel* BackPackModelList::getEquipSequenceInfo(const std::string& key) const {
    return dynamic_cast<BackPackModel*>(m_pSortedBag->objectForKey(key));
}

// Splits the sorted view in one pass: props go straight into both lists, the rest is held back and
// appended to the props-first list in sorted order.
Array* BackPackModelList::getPropsListInfo() {
    RowScope rows;
    m_pPropsFirstList->removeAllObjects();
    m_pPropsList->removeAllObjects();
    getEquipSequenceListInfo();
    Entries rest;
    for (unsigned int i = 0; i < m_pSortedBag->count(); ++i) {
        BackPackModel* e = getEquipSequenceInfo(keyOf(static_cast<int>(i)));
        if (!e) continue;
        if (e->getGoodsType() == kProp) {
            m_pPropsFirstList->addObject(e);
            m_pPropsList->addObject(e);
        } else {
            rest.push_back(e);
        }
    }
    for (BackPackModel* e : rest)
        m_pPropsFirstList->addObject(e);
    return m_pPropsFirstList.get();
}

BackPackModel* BackPackModelList::getPropsInfo(const std::string& key) const {
    char* end = nullptr;
    const long index = std::strtol(key.c_str(), &end, 10);
    // The whole key must be a number: "12" reads entry 12, "12a" gives null. The test for an empty
    // key matters because strtol reads it as 0 and would return the first entry. A number too
    // large for an int fails here or falls past the end of the list in entryAt.
    if (key.empty() || *end != '\0' || index < 0 || index > INT32_MAX) return nullptr;
    return entryAt(m_pPropsFirstList.get(), static_cast<int>(index));
}

// Picks equipment by the table's resolve flag, not by quality, and keeps the sorted order under
// keys counted from "0".
Dictionary* BackPackModelList::setEquipPurpleForegoing() {
    RowScope rows;
    m_pResolvableDict->removeAllObjects();
    getEquipSequenceListInfo();
    int counter = 0;
    for (unsigned int i = 0; i < m_pSortedBag->count(); ++i) {
        BackPackModel* e = getEquipSequenceInfo(keyOf(static_cast<int>(i)));
        if (!e || e->getGoodsType() != kEquip) continue;
        EquipModel* record = equipRecord(e->getGoodsId());
        // The type comes from the owned equipment record, not from the bag entry, so an entry
        // without such a record is left out.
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
    // Clamps to 0 up to kMaxSize: -3 becomes 0, and a size above the limit becomes the limit with
    // a warning in the log.
    m_nSize = size > kMaxSize ? kMaxSize : size > 0 ? size : 0;
}

// Entries behind the removed one move down by one, so an index found earlier must be looked up
// again. An index out of range is ignored.
void BackPackModelList::byKeyRemoveBackPackInfo(int index) {
    if (!getBackPackInfo(index)) return;
    m_pBagList->removeObjectAtIndex(static_cast<unsigned int>(index));
}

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

// Does not check for an entry with the same id: two calls add two entries, and removeEquip takes
// away one per call.
void BackPackModelList::insertEquip(int equipId) {
    BackPackModel* e = BackPackModel::create();
    e->setGoodsType(kEquip);
    e->setGoodsId(equipId);
    m_pBagList->addObject(e);
}

void BackPackModelList::removeEquip(int equipId) {
    removeWarBookOrTreasure(equipId, kEquip);
}

void BackPackModelList::insertWarBookOrTreasure(int id, int kind, int type) {
    BackPackModel* e = BackPackModel::create();
    e->setGoodsId(id);
    e->setGoodsType(kind);
    // A type of 0 or below is not written, so the new record keeps the value it was created with.
    if (type > 0) e->setEquipType(type);
    m_pBagList->addObject(e);
}

// Removes at most one entry, the first that matches both id and kind. Without a match the index is
// kNone, which the removal ignores.
void BackPackModelList::removeWarBookOrTreasure(int id, int kind) {
    byKeyRemoveBackPackInfo(indexWhere(m_pBagList.get(), [id, kind](const BackPackModel* e) {
        return e->getGoodsId() == id && e->getGoodsType() == kind;
    }));
}

// Returns a new array in bag order; adding to it or removing from it leaves the bag as it is.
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

BackPackModel* BackPackModelList::getposByGoodsId() const {
    // Turns the position counted from 1 back into an index: a match at index 4 comes back as 5 and
    // is read at 4. No match gives -1 - 1 = -2, which reads as null.
    return getBackPackInfo(getTaskposByGoodsId() - 1);
}

// Gives the place of the first entry in the id range, counted from 1, so a match at index 0
// returns 1; without a match it returns -1.
int BackPackModelList::getTaskposByGoodsId() const {
    const int index = indexWhere(m_pBagList.get(), [](const BackPackModel* e) {
        return e->getGoodsId() >= kGuideFirst && e->getGoodsId() <= kGuideLast;
    });
    return index == kNone ? -1 : index + 1;
}

// Adds up the stacks of the id whatever their goods type. The sum is 64 bits wide and is clamped
// at the end: two stacks of 2000000000 make 4000000000 and return 2147483647.
int BackPackModelList::getPropQuantity(int id) const {
    long long sum = 0;
    for (BackPackModel* e : entriesOf(m_pBagList.get()))
        if (e->getGoodsId() == id) sum += e->getGoodsNum();
    return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

// Inside a rebuild this reads an index by id, otherwise it searches the list. Both give the first
// book with the id, since emplace keeps the earlier one when an id repeats.
WarbookModel* BackPackModelList::getWarBooKModelByGoodsId(int id) const {
    if (g_rows) {
        if (!g_rows->booksIndexed) {
            // A flag marks the index as made, because an empty map could also mean an empty list,
            // which would then be walked at each look-up.
            g_rows->booksIndexed = true;
            for (engine::Object* o : *m_pWarBookList)
                if (auto* w = dynamic_cast<WarbookModel*>(o)) g_rows->books.emplace(w->getEquipId(), w);
        }
        auto it = g_rows->books.find(id);
        return it == g_rows->books.end() ? nullptr : it->second;
    }
    return firstOf<WarbookModel>(m_pWarBookList.get(),
                                 [id](const WarbookModel* w) { return w->getEquipId() == id; });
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

WarbookModel* BackPackModelList::getWarBooKModelByGeneralId() const {
    // A general id of 0 or below does not count as a match here.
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

// Adds only entries whose pair of goods id and goods type is not in the bag yet. An entry already
// there keeps its old values, and of two equal pairs in one dictionary only the first is added.
void BackPackModelList::setNewEquipOrTreasureData(const Dictionary* dict) {
    auto* gs = dict ? dynamic_cast<Dictionary*>(dict->objectForKey("GS")) : nullptr;
    if (!gs) return;
    for (engine::DictElement* e : *gs) {
        auto* info = dynamic_cast<Dictionary*>(e->getObject());
        if (!info) continue;
        BackPackModel* entry = BackPackModel::create(info);
        if (!getModelByGoodsId(entry->getGoodsId(), entry->getGoodsType())) m_pBagList->addObject(entry);
    }
}

bool BackPackModelList::insertEquipModelByIdAndType(int equipId, int type) {
    if (equipId > 0) Singleton<EquipListModel>::instance()->insertEquipModelByIdAndType(equipId, type);
    return true;
}

// Sorts by quality, lowest first, with bag order kept among equals. Each quality is read once into
// a pair, so comparing needs no table look-up. Unlike QualitySort, it takes the type from the
// entry and does not limit quality to 1 to 5.
Array* BackPackModelList::equipQualitySort(const Array* entries) {
    std::vector<std::pair<int, BackPackModel*>> keyed;
    for (BackPackModel* e : entriesOf(entries)) {
        // Equipment without its row is not listed.
        const RowFacts facts = factsOf(Table::Equip, e->getEquipType());
        if (facts.found) keyed.emplace_back(facts.quality, e);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Entries out;
    for (const auto& k : keyed)
        out.push_back(k.second);
    return arrayOf(out);
}

// Writes the strengthen level from the equipment record into each entry, 0 without a record, and
// sorts by it. The value stays on the shared entry until another sort overwrites it.
Array* BackPackModelList::equipStrengTheningOrderBy(const Array* entries) {
    Entries list = entriesOf(entries);
    for (BackPackModel* e : list) {
        EquipModel* record = equipRecord(e->getGoodsId());
        e->setStrengthening(record ? record->getStrengthenLevel() : 0);
    }
    return arrayOf(byStrengtheningHighestFirst(list));
}

// The look-up key differs by goods type: equipment and war books take the type from their owned
// record, props use the goods id, gems the entry's own type. A missing record or row gives 0,
// which makes QualitySort drop the entry.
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
        // Keeps qualities 1 to 5 only; this also removes entries whose quality could not be found.
        if (quality >= 1 && quality <= 5) keyed.emplace_back(quality, e);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Entries out;
    for (const auto& k : keyed)
        out.push_back(k.second);
    return arrayOf(out);
}

// Sets the sort value by goods type and sorts by it. For equipment that is the sum of four
// attributes, not the level that equipStrengTheningOrderBy writes, so the two orders can differ.
// Props and unlisted types are left out.
Array* BackPackModelList::StrengTheningOrderBy(const Array* entries) const {
    Entries kept;
    for (BackPackModel* e : entriesOf(entries)) {
        switch (e->getGoodsType()) {
        case kEquip: {
            EquipModel* r = equipRecord(e->getGoodsId());
            // Casting the first term makes the whole chain of additions 64 bits wide, so the sum
            // can't overflow before the clamp. Values of 30, 20, 10 and 5 give 65.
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
            continue;
        }
        kept.push_back(e);
    }
    return arrayOf(byStrengtheningHighestFirst(kept));
}

bool BackPackModelList::orderBy(const BackPackModel* a, const BackPackModel* b) {
    // Must stay a strict comparison: std::stable_sort needs equal entries to compare false both
    // ways.
    return a->getStrengthening() > b->getStrengthening();
}

// Returns the shared work list, which the next call of this method or of
// getWarAndTreasureInfoBytype empties and refills; copy it to keep a result. Equipment is ordered
// by strengthen level, war books and gems by the value StrengTheningOrderBy sets. Props give an
// empty list.
Array* BackPackModelList::getWarOrTreasureBytype(int kind) {
    RowScope rows;
    m_pWorkList->removeAllObjects();
    engine::RefPtr<Array> byQuality(QualitySort(getGoodsInfobyGoodType(kind)));
    Array* ordered =
        kind == kEquip ? equipStrengTheningOrderBy(byQuality.get()) : StrengTheningOrderBy(byQuality.get());
    m_pWorkList->addObjectsFromArray(ordered);
    return m_pWorkList.get();
}

// Differs from getWarOrTreasureBytype only for equipment, which is ordered here by the sum of its
// attributes.
Array* BackPackModelList::getWarAndTreasureInfoBytype(int kind) {
    RowScope rows;
    m_pWorkList->removeAllObjects();
    engine::RefPtr<Array> byQuality(QualitySort(getGoodsInfobyGoodType(kind)));
    m_pWorkList->addObjectsFromArray(StrengTheningOrderBy(byQuality.get()));
    return m_pWorkList.get();
}
