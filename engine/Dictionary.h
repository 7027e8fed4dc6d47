// An engine dictionary with string keys or integer keys (one kind per dictionary, set by the first key).
//
// - Iteration, allKeys and firstKey follow insertion order.
// - Setting a key to a different object removes the old entry and appends the new one, so a replaced
//   entry counts as stored last; setting the same object again changes nothing.
// - objectForKey gives null when missing; valueForKey gives the String, a box's decimal text, or ""
//   (also for containers).
// - Iteration tolerates removing the current element (or any other, or all) from inside the loop; entries
//   added during a loop (a replaced value included) are not visited by it, so replacing each value while
//   iterating ends.
// - Copy-constructing gives the same keys sharing the same values; copy() is the deep form.
// - copy() is deep for containers and value objects, shared for other objects.
#pragma once

#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Array;
class String;

class DictElement {
public:
    const std::string& getStrKey() const { return m_strKey; }
    intptr_t getIntKey() const { return m_intKey; }
    Object* getObject() const { return m_object.get(); }

private:
    friend class Dictionary;
    std::string m_strKey;
    intptr_t m_intKey = 0;
    RefPtr<Object> m_object;
    bool m_removed = false;
    uint64_t m_serial = 0; // insertion order; increases along the list
    std::shared_ptr<DictElement> m_next;
    DictElement* m_prev = nullptr;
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

    Object* objectForKey(const std::string& key) const;
    Object* objectForKey(intptr_t key) const;
    const String* valueForKey(const std::string& key) const;
    const String* valueForKey(intptr_t key) const;

    void setObject(Object* object, const std::string& key);
    void setObject(Object* object, intptr_t key);
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeAllObjects();

    // Keys in insertion order: Strings or Integers.
    Array* allKeys() const;
    // The first key as text ("" when empty); integer keys as decimal text.
    std::string firstKey() const;

    Dictionary* copy() const;
    Object* duplicate() const override;

    class Iterator {
    public:
        // Visits elements inserted before serial `limit`.
        Iterator(std::shared_ptr<DictElement> e, uint64_t limit) : m_e(std::move(e)), m_limit(limit) {
            skip();
        }
        DictElement* operator*() const { return m_e.get(); }
        DictElement* operator->() const { return m_e.get(); }
        Iterator& operator++() {
            if (m_e) m_e = m_e->m_next;
            skip();
            return *this;
        }
        bool operator!=(const Iterator& o) const { return m_e != o.m_e; }
        bool operator==(const Iterator& o) const { return m_e == o.m_e; }

    private:
        void skip() {
            while (m_e && m_e->m_removed)
                m_e = m_e->m_next;
            if (m_e && m_e->m_serial >= m_limit) m_e = nullptr;
        }
        std::shared_ptr<DictElement> m_e;
        uint64_t m_limit;
    };
    Iterator begin() const { return Iterator(m_head, m_nextSerial); }
    Iterator end() const { return Iterator(nullptr, 0); }

private:
    bool acceptKind(KeyKind kind);
    void append(std::shared_ptr<DictElement> e);
    void unlink(DictElement* e);
    void copyEntriesFrom(const Dictionary& other);
    const String* valueOf(Object* object) const;

    KeyKind m_kind = KeyKind::None;
    unsigned int m_count = 0;
    uint64_t m_nextSerial = 1;
    std::shared_ptr<DictElement> m_head;
    DictElement* m_tail = nullptr;
    std::unordered_map<std::string, std::shared_ptr<DictElement>> m_strIndex;
    std::unordered_map<intptr_t, std::shared_ptr<DictElement>> m_intIndex;
};

} // namespace engine
