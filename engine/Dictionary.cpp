#include "engine/Dictionary.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"

namespace engine {

// The implicit copy would share the element chain between two dictionaries.
Dictionary::Dictionary(const Dictionary& other) : Object(other) {
    copyEntriesFrom(other);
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
    for (DictElement* e : other) {
        if (other.m_kind == KeyKind::Int)
            setObject(e->m_object.get(), e->m_intKey);
        else
            setObject(e->m_object.get(), e->m_strKey);
    }
}

Dictionary::~Dictionary() {
    // Break the chain iteratively so a long dictionary does not recurse in its destructor.
    std::shared_ptr<DictElement> e = std::move(m_head);
    while (e)
        e = std::move(e->m_next);
}

Dictionary* Dictionary::create() {
    auto* d = new Dictionary();
    d->autorelease();
    return d;
}

Dictionary* Dictionary::createWithDictionary(const Dictionary* other) {
    if (!other) return create();
    return other->copy();
}

bool Dictionary::acceptKind(KeyKind kind) {
    if (m_kind == KeyKind::None) m_kind = kind;
    if (m_kind != kind) {
        ENGINE_ASSERT(false, "Dictionary: string and integer keys cannot be mixed");
        return false;
    }
    return true;
}

Object* Dictionary::objectForKey(const std::string& key) const {
    if (m_kind != KeyKind::String) return nullptr;
    auto it = m_strIndex.find(key);
    return it == m_strIndex.end() ? nullptr : it->second->m_object.get();
}

Object* Dictionary::objectForKey(intptr_t key) const {
    if (m_kind != KeyKind::Int) return nullptr;
    auto it = m_intIndex.find(key);
    return it == m_intIndex.end() ? nullptr : it->second->m_object.get();
}

const String* Dictionary::valueOf(Object* object) const {
    if (auto* s = dynamic_cast<String*>(object)) return s;
    if (!object) return String::create("");
    return String::create(boxedValueText(object));
}

const String* Dictionary::valueForKey(const std::string& key) const {
    return valueOf(objectForKey(key));
}
const String* Dictionary::valueForKey(intptr_t key) const {
    return valueOf(objectForKey(key));
}

void Dictionary::append(std::shared_ptr<DictElement> e) {
    e->m_serial = m_nextSerial++;
    e->m_prev = m_tail;
    DictElement* raw = e.get();
    if (m_tail)
        m_tail->m_next = std::move(e);
    else
        m_head = std::move(e);
    m_tail = raw;
    ++m_count;
}

void Dictionary::unlink(DictElement* e) {
    // The element keeps its own m_next, so an iterator standing on it can still move on.
    e->m_removed = true;
    std::shared_ptr<DictElement> self = e->m_prev ? e->m_prev->m_next : m_head;
    if (e->m_next) e->m_next->m_prev = e->m_prev;
    if (e->m_prev)
        e->m_prev->m_next = e->m_next;
    else
        m_head = e->m_next;
    if (m_tail == e) m_tail = e->m_prev;
    e->m_prev = nullptr;
    --m_count;
    RefPtr<Object> released = std::move(e->m_object);
}

void Dictionary::setObject(Object* object, const std::string& key) {
    if (!object) {
        log("Dictionary: ignoring a null value for key %s", key.c_str());
        return;
    }
    if (!acceptKind(KeyKind::String)) return;
    RefPtr<Object> keep(object); // the old value may own the new one: hold it until it is stored
    auto it = m_strIndex.find(key);
    if (it != m_strIndex.end()) {
        if (it->second->m_object.get() == object) return;
        unlink(it->second.get());
        m_strIndex.erase(it);
    }
    auto e = std::make_shared<DictElement>();
    e->m_strKey = key;
    e->m_object = object;
    m_strIndex.emplace(key, e);
    append(std::move(e));
}

void Dictionary::setObject(Object* object, intptr_t key) {
    if (!object) {
        log("Dictionary: ignoring a null value for key %ld", static_cast<long>(key));
        return;
    }
    if (!acceptKind(KeyKind::Int)) return;
    RefPtr<Object> keep(object);
    auto it = m_intIndex.find(key);
    if (it != m_intIndex.end()) {
        if (it->second->m_object.get() == object) return;
        unlink(it->second.get());
        m_intIndex.erase(it);
    }
    auto e = std::make_shared<DictElement>();
    e->m_intKey = key;
    e->m_strKey = std::to_string(key);
    e->m_object = object;
    m_intIndex.emplace(key, e);
    append(std::move(e));
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto it = m_strIndex.find(key);
    if (it == m_strIndex.end()) return;
    auto hold = it->second;
    m_strIndex.erase(it);
    unlink(hold.get());
}

void Dictionary::removeObjectForKey(intptr_t key) {
    auto it = m_intIndex.find(key);
    if (it == m_intIndex.end()) return;
    auto hold = it->second;
    m_intIndex.erase(it);
    unlink(hold.get());
}

void Dictionary::removeAllObjects() {
    for (auto e = m_head; e; e = e->m_next)
        e->m_removed = true;
    std::shared_ptr<DictElement> old = std::move(m_head);
    m_tail = nullptr;
    m_count = 0;
    m_strIndex.clear();
    m_intIndex.clear();
    for (auto e = old; e; e = e->m_next)
        RefPtr<Object> released = std::move(e->m_object);
    while (old)
        old = std::move(old->m_next);
}

Array* Dictionary::allKeys() const {
    Array* keys = Array::createWithCapacity(m_count);
    for (DictElement* e : *this) {
        if (m_kind == KeyKind::Int)
            keys->addObject(Integer::create(static_cast<int>(e->m_intKey)));
        else
            keys->addObject(String::create(e->m_strKey));
    }
    return keys;
}

std::string Dictionary::firstKey() const {
    for (DictElement* e : *this)
        return e->m_strKey;
    return std::string();
}

Dictionary* Dictionary::copy() const {
    auto* d = static_cast<Dictionary*>(duplicate());
    d->autorelease();
    return d;
}

Object* Dictionary::duplicate() const {
    auto* d = new Dictionary();
    for (DictElement* e : *this) {
        RefPtr<Object> v = copyElement(e->m_object.get());
        if (m_kind == KeyKind::Int)
            d->setObject(v.get(), e->m_intKey);
        else
            d->setObject(v.get(), e->m_strKey);
    }
    return d;
}

} // namespace engine
