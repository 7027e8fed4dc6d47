// An engine dictionary with string keys or integer keys (one kind per dictionary, set by the first key).
//
// - Iteration, allKeys and firstKey follow insertion order.
// - Setting a key to a different object removes the old entry and appends the new one, so a replaced
//   entry counts as stored last; setting the same object again changes nothing.
// - objectForKey gives null when missing; valueForKey gives the String, a box's decimal text, or ""
//   (also for containers). A string key is looked up by its bytes (any std::string_view: a literal, a
//   std::string or a slice of a text), hashed as stored keys are, without a copy.
// - Iteration tolerates removing the current element (or any other, or all) from inside the loop; entries
//   added during a loop (a replaced value included) are not visited by it, so replacing each value while
//   iterating ends. A removed element stays readable for the rest of its loop step: its key as it was,
//   its object null. Key references taken in a loop hold until it ends, whatever is stored meanwhile.
//   An iteration keeps the dictionary alive (it retains it and counts itself in it: like every Object,
//   one thread at a time).
// - Copy-constructing gives the same keys sharing the same values; copy() is the deep form.
// - copy() is deep for containers and value objects, shared for other objects.
//
// Storage: entries in insertion order in one vector; removal leaves a tombstone (null object) that is
// squeezed out once no iteration is running. Up to kLinearLimit entries a look-up scans the stored
// hashes; above that an open-addressing index (hash -> entry position) is built.
#pragma once

#include "engine/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Array;
class Dictionary;
class String;

// The element an iterator stands on: the iterator's own, re-pointed at each step, valid while it lives.
class DictElement {
public:
    const std::string& getStrKey() const;
    intptr_t getIntKey() const;
    Object* getObject() const;

private:
    friend class Dictionary;
    const Dictionary* m_dict = nullptr;
    std::size_t m_index = 0;
};

class Dictionary : public Object {
public:
    enum class KeyKind { None, String, Int };

    Dictionary() = default;
    Dictionary(const Dictionary& other);
    Dictionary& operator=(const Dictionary& other);
    ~Dictionary() override;
    static Dictionary* create();
    static Dictionary* createWithDictionary(const Dictionary* other);

    unsigned int count() const { return m_count; }
    KeyKind keyKind() const { return m_kind; }
    // Room for this many entries in all, so readers that know the size allocate once.
    void reserve(unsigned int capacity);

    Object* objectForKey(std::string_view key) const;
    Object* objectForKey(intptr_t key) const;
    const String* valueForKey(std::string_view key) const;
    const String* valueForKey(intptr_t key) const;

    void setObject(Object* object, const std::string& key);
    void setObject(Object* object, intptr_t key);
    // A string key by its bytes, and a value (not null) whose reference the dictionary takes over.
    struct KeyedValue {
        const char* key;
        std::size_t length;
        Object* value;
    };
    // Stores each value under its key in turn, as setObject would (a key given again keeps its last
    // value, stored last), taking over the caller's reference to each value: for readers that build a
    // dictionary from the keyed values of a file, in file order.
    void adoptInOrder(const KeyedValue* values, std::size_t count);
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeAllObjects();

    // Keys in insertion order: Strings or Integers.
    Array* allKeys() const;
    // The first key as text ("" when empty); integer keys as decimal text.
    std::string firstKey() const;

    Dictionary* copy() const;
    Object* duplicate() const override;

    // Visits the entries stored when it was made, in order, skipping removed ones. While any iterator
    // lives, entry positions stay put (removal only marks); the last one to go squeezes out the marks.
    class Iterator {
    public:
        Iterator() = default; // the end
        Iterator(const Iterator& o);
        Iterator(Iterator&& o) noexcept;
        Iterator& operator=(const Iterator& o);
        Iterator& operator=(Iterator&& o) noexcept;
        ~Iterator() { detach(); }

        DictElement* operator*() const { return &m_element; }
        DictElement* operator->() const { return &m_element; }
        Iterator& operator++() {
            ++m_element.m_index;
            skip();
            return *this;
        }
        bool operator==(const Iterator& o) const {
            return atEnd() == o.atEnd() && (atEnd() || m_element.m_index == o.m_element.m_index);
        }
        bool operator!=(const Iterator& o) const { return !(*this == o); }

    private:
        friend class Dictionary;
        explicit Iterator(const Dictionary* d);
        bool atEnd() const { return !m_element.m_dict || m_element.m_index >= m_limit; }
        void attach(const Dictionary* d);
        void detach();
        void skip();

        mutable DictElement m_element;
        std::size_t m_limit = 0;
    };
    Iterator begin() const { return m_entries.empty() ? Iterator() : Iterator(this); }
    Iterator end() const { return Iterator(); }

    // Look-ups scan this many entries before an index is built.
    static constexpr std::size_t kLinearLimit = 16;
    // The hash a string key is stored and looked up under (tests find keys that share one with it).
    static uint32_t stringKeyHash(std::string_view key);

private:
    friend class DictElement;
    struct Entry {
        std::string key;       // integer keys too, as decimal text
        RefPtr<Object> object; // null once removed
        // A string key's hash, or an integer key itself (its hash is made again from it): one word for
        // both keeps an entry at 48 bytes.
        uint64_t word = 0;
    };
    // An index slot: the entry's position + 1 (0 = empty) and its hash. A slot whose entry was removed
    // stays in the probe chain until a new entry takes it or the index is rebuilt.
    struct Slot {
        uint32_t hash;
        uint32_t position;
    };
    static constexpr std::size_t kNotFound = SIZE_MAX;

    bool acceptKind(KeyKind kind);
    std::size_t find(const char* key, std::size_t length, uint32_t hash) const;
    std::size_t find(intptr_t key, uint32_t hash) const;
    void store(Entry&& entry, std::size_t replaced);
    void removeAt(std::size_t position);
    void appendEntry(Entry&& entry);
    uint32_t hashOf(const Entry& e) const;
    void grow(std::size_t capacity);
    void indexInsert(uint32_t hash, std::size_t position);
    void rebuildIndex(std::size_t live);
    void compact();
    void compactIfWorthIt();
    void iterationEnded();
    void copyEntriesFrom(const Dictionary& other);
    const String* valueOf(Object* object) const;

    // From the small-object pool: a row's entries are made and dropped with the row.
    using Entries = std::vector<Entry, PoolAllocator<Entry>>;
    Entries m_entries;
    // Blocks outgrown while a loop ran: their keys stay where the loop's references point until it ends.
    std::unique_ptr<std::vector<Entries>> m_retired;
    std::unique_ptr<Slot[]> m_slots; // null up to kLinearLimit entries
    uint32_t m_slotMask = 0;         // slot count - 1
    uint32_t m_slotsUsed = 0;        // slots ever filled since the last rebuild
    unsigned int m_count = 0;        // live entries
    unsigned int m_removed = 0;      // tombstones in m_entries
    std::size_t m_first = 0;         // no live entry before this position
    mutable unsigned int m_iterators = 0;
    KeyKind m_kind = KeyKind::None;
};

inline const std::string& DictElement::getStrKey() const {
    return m_dict->m_entries[m_index].key;
}
inline intptr_t DictElement::getIntKey() const {
    return m_dict->m_kind == Dictionary::KeyKind::Int ? static_cast<intptr_t>(m_dict->m_entries[m_index].word)
                                                      : 0;
}
inline Object* DictElement::getObject() const {
    return m_dict->m_entries[m_index].object.get();
}

} // namespace engine
