#include "engine/Dictionary.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/ShortBytes.h"
#include "engine/String.h"
#include "engine/Value.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
uint64_t load64(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
uint32_t load32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint64_t finalMix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// Keys are mostly short field names and ids: eight bytes a step, the tail read in overlapping words.
// Inlined into every caller: a file's keys are hashed on the way into their entries, and the call made
// the entry wait for the hash instead of being laid out beside its multiplies.
[[gnu::always_inline]] inline uint32_t hashText(const char* p, std::size_t n) {
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ (n * 0xc2b2ae3d27d4eb4fULL);
    while (n > 8) {
        h = (h ^ load64(p)) * 0xff51afd7ed558ccdULL;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    uint64_t tail = 0;
    if (n >= 4)
        tail = load32(p) | (uint64_t(load32(p + n - 4)) << 32);
    else if (n > 0)
        tail = uint64_t(static_cast<unsigned char>(p[0])) |
               (uint64_t(static_cast<unsigned char>(p[n / 2])) << 8) |
               (uint64_t(static_cast<unsigned char>(p[n - 1])) << 16);
    // One multiply, its high half folded onto the low one: every bit of the key reaches the low bits the
    // index and the filter of keys seen use, in a third of the full mix's latency (every key of a file
    // read is hashed on the way into its entry).
    const unsigned __int128 product = static_cast<unsigned __int128>(h ^ tail) * 0x9e3779b97f4a7c15ULL;
    return static_cast<uint32_t>(static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64));
}

uint32_t hashInt(intptr_t key) {
    return static_cast<uint32_t>(finalMix(static_cast<uint64_t>(key)));
}
} // namespace

// Live entries only, with an index of its own; count and identity are fresh (Object's copy).
Dictionary::Dictionary(const Dictionary& other) : Object(other), m_kind(other.m_kind) {
    reserve(other.m_count);
    for (std::size_t i = other.m_first; i < other.m_entries.size(); ++i) {
        const Entry& e = other.m_entries[i];
        if (e.object) appendEntry(Entry(e));
    }
}

Dictionary& Dictionary::operator=(const Dictionary& other) {
    if (this == &other) return *this;
    RefPtr<Dictionary> keep(const_cast<Dictionary*>(&other)); // other may live inside one of our values
    removeAllObjects();
    m_kind = KeyKind::None;
    copyEntriesFrom(other);
    return *this;
}

void Dictionary::copyEntriesFrom(const Dictionary& other) {
    if (m_kind == KeyKind::None) m_kind = other.m_kind;
    // By position, re-reading the size: storing may release values whose destructors touch either side.
    for (std::size_t i = other.m_first; i < other.m_entries.size(); ++i) {
        const Entry& e = other.m_entries[i];
        if (!e.object) continue;
        if (other.m_kind == KeyKind::Int)
            setObject(e.object.get(), static_cast<intptr_t>(e.word));
        else
            setObject(e.object.get(), std::string(e.key));
    }
}

Dictionary::~Dictionary() {
    // Values go after the dictionary reads as empty: their destructors may look into it.
    removeAllObjects();
}

Dictionary* Dictionary::create() {
    return engine::create<Dictionary>();
}

Dictionary* Dictionary::createWithDictionary(const Dictionary* other) {
    if (!other) return create();
    return other->copy();
}

void Dictionary::reserve(unsigned int capacity) {
    grow(capacity);
    std::size_t room = std::max<std::size_t>(capacity, m_count);
    if (room > kLinearLimit && (!m_slots || m_slotMask + 1 < 2 * room + 2)) rebuildIndex(room);
}

bool Dictionary::acceptKind(KeyKind kind) {
    if (m_kind == KeyKind::None) m_kind = kind;
    if (m_kind != kind) {
        ENGINE_ASSERT(false, "Dictionary: string and integer keys cannot be mixed");
        return false;
    }
    return true;
}

std::size_t Dictionary::find(const char* key, std::size_t length, uint32_t hash) const {
    auto matches = [&](const Entry& e) {
        return static_cast<uint32_t>(e.word) == hash && e.object && e.key.size() == length &&
               sameShortBytes(e.key.data(), key, length);
    };
    if (!m_slots) {
        for (std::size_t i = m_first; i < m_entries.size(); ++i)
            if (matches(m_entries[i])) return i;
        return kNotFound;
    }
    for (uint32_t i = hash & m_slotMask;; i = (i + 1) & m_slotMask) {
        const Slot& s = m_slots[i];
        if (!s.position) return kNotFound;
        if (s.hash == hash && matches(m_entries[s.position - 1])) return s.position - 1;
    }
}

std::size_t Dictionary::find(intptr_t key, uint32_t hash) const {
    if (!m_slots) {
        for (std::size_t i = m_first; i < m_entries.size(); ++i) {
            const Entry& e = m_entries[i];
            if (static_cast<intptr_t>(e.word) == key && e.object) return i;
        }
        return kNotFound;
    }
    for (uint32_t i = hash & m_slotMask;; i = (i + 1) & m_slotMask) {
        const Slot& s = m_slots[i];
        if (!s.position) return kNotFound;
        if (s.hash != hash) continue;
        const Entry& e = m_entries[s.position - 1];
        if (static_cast<intptr_t>(e.word) == key && e.object) return s.position - 1;
    }
}

Object* Dictionary::objectForKey(std::string_view key) const {
    if (m_kind != KeyKind::String) return nullptr;
    // An empty view may point nowhere; the byte comparison wants a real pointer even for no bytes.
    const char* bytes = key.empty() ? "" : key.data();
    std::size_t i = find(bytes, key.size(), hashText(bytes, key.size()));
    return i == kNotFound ? nullptr : m_entries[i].object.get();
}

uint32_t Dictionary::stringKeyHash(std::string_view key) {
    return hashText(key.empty() ? "" : key.data(), key.size());
}

Object* Dictionary::objectForKey(intptr_t key) const {
    if (m_kind != KeyKind::Int) return nullptr;
    std::size_t i = find(key, hashInt(key));
    return i == kNotFound ? nullptr : m_entries[i].object.get();
}

const String* Dictionary::valueOf(Object* object) const {
    if (auto* s = dynamic_cast<String*>(object)) return s;
    if (!object) return String::create("");
    return String::create(boxedValueText(object));
}

const String* Dictionary::valueForKey(std::string_view key) const {
    return valueOf(objectForKey(key));
}
const String* Dictionary::valueForKey(intptr_t key) const {
    return valueOf(objectForKey(key));
}

void Dictionary::grow(std::size_t capacity) {
    if (capacity <= m_entries.capacity()) return;
    if (!m_iterators) {
        m_entries.reserve(capacity);
        return;
    }
    // A loop may hold references to keys: the old block keeps its key texts until the loops end.
    Entries bigger;
    bigger.reserve(capacity);
    for (Entry& e : m_entries)
        bigger.push_back(Entry{e.key, std::move(e.object), e.word});
    if (!m_retired) m_retired = std::make_unique<std::vector<Entries>>();
    m_retired->push_back(std::move(m_entries));
    m_entries = std::move(bigger);
}

uint32_t Dictionary::hashOf(const Entry& e) const {
    return m_kind == KeyKind::Int ? hashInt(static_cast<intptr_t>(e.word)) : static_cast<uint32_t>(e.word);
}

void Dictionary::appendEntry(Entry&& entry) {
    if (m_entries.size() == m_entries.capacity()) grow(std::max<std::size_t>(4, 2 * m_entries.size()));
    uint32_t hash = hashOf(entry);
    m_entries.push_back(std::move(entry));
    ++m_count;
    if (m_slots)
        indexInsert(hash, m_entries.size() - 1);
    else if (m_entries.size() > kLinearLimit)
        rebuildIndex(m_count + m_count / 2 + 1);
}

void Dictionary::indexInsert(uint32_t hash, std::size_t position) {
    if ((m_slotsUsed + 1) * 2 > m_slotMask + 1) {
        rebuildIndex(m_count + m_count / 2 + 1); // places the new entry too
        return;
    }
    for (uint32_t i = hash & m_slotMask;; i = (i + 1) & m_slotMask) {
        Slot& s = m_slots[i];
        // An empty slot, or one left by a removed entry (the chain past it stays intact).
        if (s.position && m_entries[s.position - 1].object) continue;
        if (!s.position) ++m_slotsUsed;
        s = Slot{hash, static_cast<uint32_t>(position + 1)};
        return;
    }
}

void Dictionary::rebuildIndex(std::size_t room) {
    // At most half full once `room` entries are in.
    std::size_t size = 16;
    while (size < 2 * room + 2)
        size *= 2;
    m_slots.reset(new Slot[size]());
    m_slotMask = static_cast<uint32_t>(size - 1);
    m_slotsUsed = 0;
    for (std::size_t p = m_first; p < m_entries.size(); ++p) {
        const Entry& e = m_entries[p];
        if (!e.object) continue;
        const uint32_t hash = hashOf(e);
        uint32_t i = hash & m_slotMask;
        while (m_slots[i].position)
            i = (i + 1) & m_slotMask;
        m_slots[i] = Slot{hash, static_cast<uint32_t>(p + 1)};
        ++m_slotsUsed;
    }
}

void Dictionary::compact() {
    std::size_t w = 0;
    for (std::size_t r = m_first; r < m_entries.size(); ++r) {
        if (!m_entries[r].object) continue;
        if (w != r) m_entries[w] = std::move(m_entries[r]);
        ++w;
    }
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(w), m_entries.end());
    m_removed = 0;
    m_first = 0;
    if (m_entries.size() > kLinearLimit) {
        rebuildIndex(m_count + m_count / 2 + 1);
    } else {
        m_slots.reset();
        m_slotMask = 0;
        m_slotsUsed = 0;
    }
}

// Never while iterating (positions must hold). Small ones at once; indexed ones once half is removed,
// so removals stay amortised constant.
void Dictionary::compactIfWorthIt() {
    if (m_iterators || !m_removed) return;
    if (!m_slots || m_removed >= m_count) compact();
}

void Dictionary::iterationEnded() {
    m_retired.reset(); // keys only: their objects moved on
    compactIfWorthIt();
}

void Dictionary::removeAt(std::size_t position) {
    RefPtr<Object> released = std::move(m_entries[position].object); // goes once all is consistent
    --m_count;
    ++m_removed;
    while (m_first < m_entries.size() && !m_entries[m_first].object)
        ++m_first;
    compactIfWorthIt();
}

void Dictionary::store(Entry&& entry, std::size_t replaced) {
    // The old value may be the last owner of the key text or of the new value: the entry holds its own
    // copies, and the old value is released last.
    RefPtr<Object> released;
    if (replaced != kNotFound) {
        released = std::move(m_entries[replaced].object);
        --m_count;
        ++m_removed;
        while (m_first < m_entries.size() && !m_entries[m_first].object)
            ++m_first;
    }
    appendEntry(std::move(entry));
    if (replaced != kNotFound) compactIfWorthIt();
}

void Dictionary::setObject(Object* object, const std::string& key) {
    if (!object) {
        log("Dictionary: ignoring a null value for key %s", key.c_str());
        return;
    }
    if (!acceptKind(KeyKind::String)) return;
    uint32_t hash = hashText(key.data(), key.size());
    std::size_t found = find(key.data(), key.size(), hash);
    if (found != kNotFound && m_entries[found].object.get() == object) return;
    // The key may live in one of our entries (a key read during iteration): copy it before storing.
    store(Entry{key, RefPtr<Object>(object), hash}, found);
}

void Dictionary::adoptInOrder(const KeyedValue* values, std::size_t count) {
    if (!acceptKind(KeyKind::String)) {
        for (std::size_t i = 0; i < count; ++i)
            values[i].value->release();
        return;
    }
    // Into an empty dictionary, a key whose bit of the hashes seen so far is clear is new: most keys of
    // a row need no look-up (256 bits, so that rows of forty fields mostly find theirs clear).
    const bool fresh = m_count == 0;
    uint64_t seen[4] = {};
    reserve(static_cast<unsigned int>(m_count + count));
    for (std::size_t i = 0; i < count; ++i) {
        const KeyedValue& v = values[i];
        const uint32_t hash = hashText(v.key, v.length);
        uint64_t& word = seen[(hash >> 6) & 3];
        const uint64_t bit = uint64_t(1) << (hash & 63);
        const bool maybeStored = !fresh || (word & bit);
        word |= bit;
        const std::size_t found = maybeStored && m_count ? find(v.key, v.length, hash) : kNotFound;
        if (found == kNotFound && m_entries.size() < m_entries.capacity()) {
            // Made in its place: a file's keys are copied once.
            Entry& e = m_entries.emplace_back();
            e.key.append(v.key, v.length);
            e.object = RefPtr<Object>::adopt(v.value);
            e.word = hash;
            ++m_count;
            if (m_slots)
                indexInsert(hash, m_entries.size() - 1);
            else if (m_entries.size() > kLinearLimit)
                rebuildIndex(m_count + m_count / 2 + 1);
        } else if (found != kNotFound && m_entries[found].object.get() == v.value) {
            v.value->release();
        } else {
            store(Entry{std::string(v.key, v.length), RefPtr<Object>::adopt(v.value), hash}, found);
        }
    }
}

void Dictionary::setObject(Object* object, intptr_t key) {
    if (!object) {
        log("Dictionary: ignoring a null value for key %ld", static_cast<long>(key));
        return;
    }
    if (!acceptKind(KeyKind::Int)) return;
    uint32_t hash = hashInt(key);
    std::size_t found = find(key, hash);
    if (found != kNotFound && m_entries[found].object.get() == object) return;
    store(Entry{std::to_string(key), RefPtr<Object>(object), static_cast<uint64_t>(key)}, found);
}

void Dictionary::removeObjectForKey(const std::string& key) {
    if (m_kind != KeyKind::String) return;
    std::size_t i = find(key.data(), key.size(), hashText(key.data(), key.size()));
    if (i != kNotFound) removeAt(i);
}

void Dictionary::removeObjectForKey(intptr_t key) {
    if (m_kind != KeyKind::Int) return;
    std::size_t i = find(key, hashInt(key));
    if (i != kNotFound) removeAt(i);
}

void Dictionary::removeAllObjects() {
    if (m_entries.empty()) return;
    if (!m_iterators) {
        Entries old;
        old.swap(m_entries);
        m_slots.reset();
        m_slotMask = 0;
        m_slotsUsed = 0;
        m_count = 0;
        m_removed = 0;
        m_first = 0;
        for (Entry& e : old) // in insertion order, once the dictionary reads as empty
            e.object = nullptr;
        return;
    }
    // Positions must hold for the running iterations: mark everything removed.
    std::vector<RefPtr<Object>> released;
    released.reserve(m_count);
    for (std::size_t i = m_first; i < m_entries.size(); ++i)
        if (m_entries[i].object) released.push_back(std::move(m_entries[i].object));
    m_removed += m_count;
    m_count = 0;
    m_first = m_entries.size();
    if (m_slots) {
        std::fill(m_slots.get(), m_slots.get() + m_slotMask + 1, Slot{0, 0});
        m_slotsUsed = 0;
    }
    for (RefPtr<Object>& r : released)
        r = nullptr;
}

Array* Dictionary::allKeys() const {
    Array* keys = Array::createWithCapacity(m_count);
    for (std::size_t i = m_first; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        if (!e.object) continue;
        if (m_kind == KeyKind::Int)
            keys->addObject(Integer::create(static_cast<int>(static_cast<intptr_t>(e.word))));
        else
            keys->addObject(String::create(e.key));
    }
    return keys;
}

std::string Dictionary::firstKey() const {
    for (std::size_t i = m_first; i < m_entries.size(); ++i)
        if (m_entries[i].object) return m_entries[i].key;
    return std::string();
}

Dictionary* Dictionary::copy() const {
    auto* d = static_cast<Dictionary*>(duplicate());
    d->autorelease();
    return d;
}

Object* Dictionary::duplicate() const {
    auto* d = new Dictionary();
    d->m_kind = m_kind;
    d->reserve(m_count);
    for (std::size_t i = m_first; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        if (!e.object) continue;
        // Keys are already unique: no look-up needed.
        d->appendEntry(Entry{e.key, copyElement(e.object.get()), e.word});
    }
    return d;
}

// ---------------------------------------------------------------- Iterator

Dictionary::Iterator::Iterator(const Dictionary* d) {
    attach(d);
    m_element.m_index = d->m_first;
    m_limit = d->m_entries.size();
    skip();
}

Dictionary::Iterator::Iterator(const Iterator& o) : m_limit(o.m_limit) {
    if (o.m_element.m_dict) attach(o.m_element.m_dict);
    m_element.m_index = o.m_element.m_index;
}

Dictionary::Iterator::Iterator(Iterator&& o) noexcept : m_element(o.m_element), m_limit(o.m_limit) {
    o.m_element.m_dict = nullptr;
}

Dictionary::Iterator& Dictionary::Iterator::operator=(const Iterator& o) {
    if (this != &o) {
        Iterator copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Dictionary::Iterator& Dictionary::Iterator::operator=(Iterator&& o) noexcept {
    if (this != &o) {
        detach();
        m_element = o.m_element;
        m_limit = o.m_limit;
        o.m_element.m_dict = nullptr;
    }
    return *this;
}

void Dictionary::Iterator::attach(const Dictionary* d) {
    m_element.m_dict = d;
    const_cast<Dictionary*>(d)->retain();
    ++d->m_iterators;
}

void Dictionary::Iterator::detach() {
    const Dictionary* d = m_element.m_dict;
    if (!d) return;
    m_element.m_dict = nullptr;
    auto* self = const_cast<Dictionary*>(d);
    if (--d->m_iterators == 0) self->iterationEnded();
    self->release();
}

void Dictionary::Iterator::skip() {
    if (!m_element.m_dict) return;
    const Entries& entries = m_element.m_dict->m_entries;
    while (m_element.m_index < m_limit && !entries[m_element.m_index].object)
        ++m_element.m_index;
}

} // namespace engine
