/*
 * Turns JSON text into engine dictionaries and arrays by parsing it with cJSON and walking the
 * resulting tree. The public entry points lead to read, which accepts an object or array as root;
 * fillDictionary and fillArray then call convert for each child, and convert calls them back for
 * nested containers. The haveInt flag is passed down the whole walk and decides whether whole
 * numbers become Integer objects or text.
 */
#include "net/CJsonReader.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/JsonNull.h"

#include <algorithm>
#include <charconv>
#include <cjson/cJSON.h>
#include <cstdio>
#include <cstring>

namespace {

// Values are built with one reference that their container takes over: no trip through the pool.
template <typename T> struct Owned {
    T* p;
    explicit Owned(T* v) : p(v) {}
    // Gives up the builder's reference once the container has taken its own. There is no null
    // test, so callers must skip a null value before making an Owned.
    ~Owned() { p->release(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
};

engine::String* intText(int v) {
    // The longest int, -2147483648, needs 11 characters. to_chars writes no terminator, hence the
    // explicit length.
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return new engine::String(buf, static_cast<std::size_t>(r.ptr - buf));
}

// The text "%lf" gives (six decimals, correctly rounded), without going through printf.
engine::String* fractionText(double v) {
    char buf[400]; // the largest double has 309 integer digits
    // 1.5 becomes "1.500000".
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (r.ec != std::errc()) {
        int n = std::snprintf(buf, sizeof buf, "%lf", v);
        // snprintf returns a negative number on error and the untruncated length otherwise; the
        // clamp keeps the count within the buffer.
        return new engine::String(buf, static_cast<std::size_t>(std::clamp(n, 0, int(sizeof buf) - 1)));
    }
    return new engine::String(buf, static_cast<std::size_t>(r.ptr - buf));
}

bool isIntegral(const cJSON* n) {
    // cJSON limits valueint to the int range, so 3000000000 compares unequal to 2147483647 and is
    // written by fractionText as "3000000000.000000".
    return n->valuedouble == static_cast<double>(n->valueint);
}

// The value of one member (inArray false) or element (inArray true), as a new object with one
// reference, or null for a node type the parser never produces.
engine::Object* convert(const cJSON* n, bool inArray, bool haveInt);

unsigned int childCount(const cJSON* node) {
    unsigned int n = 0;
    for (const cJSON* c = node->child; c; c = c->next)
        ++n;
    return n;
}

void fillDictionary(const cJSON* node, engine::Dictionary* out, bool haveInt) {
    // Adds to the present count because the CReader methods may be given a container that already
    // has entries.
    out->reserve(out->count() + childCount(node));
    for (const cJSON* c = node->child; c; c = c->next) {
        engine::Object* v = convert(c, false, haveInt);
        if (!v) continue;
        Owned<engine::Object> hold(v);
        // A child without a name is stored under the empty key; building a std::string from a null
        // pointer is not allowed.
        out->setObject(v, c->string ? std::string(c->string) : std::string());
    }
}

void fillArray(const cJSON* node, engine::Array* out, bool haveInt) {
    out->reserve(out->count() + childCount(node));
    for (const cJSON* c = node->child; c; c = c->next) {
        engine::Object* v = convert(c, true, haveInt);
        if (!v) continue;
        Owned<engine::Object> hold(v);
        out->addObject(v);
    }
}

engine::Object* convert(const cJSON* n, bool inArray, bool haveInt) {
    // The mask removes the flag bits cJSON keeps above the type, which would otherwise match no
    // case.
    switch (n->type & 0xFF) {
    case cJSON_String:
        return new engine::String(n->valuestring ? n->valuestring : "");
    case cJSON_Number:
        // Elements use valueint directly: 2.7 becomes 2 in an array but "2.700000" as a member.
        // haveInt does not affect fractions.
        if (inArray)
            return haveInt ? static_cast<engine::Object*>(new engine::Integer(n->valueint))
                           : intText(n->valueint);
        if (!isIntegral(n)) return fractionText(n->valuedouble);
        return haveInt ? static_cast<engine::Object*>(new engine::Integer(n->valueint))
                       : intText(n->valueint);
    case cJSON_True:
        // Booleans are text even when haveInt is set.
        return new engine::String("1");
    case cJSON_False:
        return new engine::String("0");
    case cJSON_NULL:
        // An object stands for null, so the member or element keeps its place instead of being
        // skipped like a null pointer.
        return new JsonNull();
    case cJSON_Array: {
        auto* a = new engine::Array();
        fillArray(n, a, haveInt);
        return a;
    }
    case cJSON_Object: {
        auto* d = new engine::Dictionary();
        fillDictionary(n, d, haveInt);
        return d;
    }
    default:
        return nullptr;
    }
}

} // namespace

engine::Object* CJsonReader::CJsonToObject(const char* text) {
    return text ? read(text, std::strlen(text), false) : nullptr;
}

// The text needs no terminator here, as parsing stays within length.
engine::Object* CJsonReader::CJsonToObject(const char* text, std::size_t length) {
    return read(text, length, false);
}

engine::Object* CJsonReader::CJsonToObjectHaveInt(const char* text) {
    return text ? read(text, std::strlen(text), true) : nullptr;
}

engine::Object* CJsonReader::CJsonToObjectHaveInt(const char* text, std::size_t length) {
    return read(text, length, true);
}

// Returns null for empty or unparsable text and for a root that is a plain value such as 5.
engine::Object* CJsonReader::read(const char* text, std::size_t length, bool haveInt) {
    if (!text || length == 0) return nullptr;
    cJSON* root = cJSON_ParseWithLength(text, length);
    if (!root) return nullptr;
    engine::Object* result = nullptr;
    if (cJSON_IsObject(root)) {
        auto* d = new engine::Dictionary();
        haveInt ? CReaderDictionryHaveInt(root, d) : CReaderDictionry(root, d);
        result = d;
    } else if (cJSON_IsArray(root)) {
        auto* a = new engine::Array();
        haveInt ? CReaderArrayHaveInt(root, a) : CReaderArray(root, a);
        result = a;
    }
    // Deleted only after the walk, which reads the tree's nodes; a plain-value root is freed here
    // too.
    cJSON_Delete(root);
    // The caller gets no reference of its own and must retain the result to keep it.
    return result ? result->autorelease() : nullptr;
}

// This and the three methods below add to the given container without clearing it; neither pointer
// may be null.
void CJsonReader::CReaderDictionry(const cJSON* node, engine::Dictionary* out) {
    fillDictionary(node, out, false);
}
void CJsonReader::CReaderArray(const cJSON* node, engine::Array* out) {
    fillArray(node, out, false);
}
void CJsonReader::CReaderDictionryHaveInt(const cJSON* node, engine::Dictionary* out) {
    fillDictionary(node, out, true);
}
void CJsonReader::CReaderArrayHaveInt(const cJSON* node, engine::Array* out) {
    fillArray(node, out, true);
}
