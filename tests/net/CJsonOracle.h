// The cJSON-tree reader CJsonReader replaced, kept as the oracle its direct reader is held to, and a
// structural comparison of two results. Shared by the reader's tests and its differential fuzz target.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/JsonNull.h"
#include "tests/engine/ContainerDifference.h"

#include <cjson/cJSON.h>
#include <cstdio>
#include <string>

namespace cjson_oracle {

inline engine::Object* convert(const cJSON* n, bool inArray, bool haveInt);

inline engine::String* numberText(const cJSON* n, bool inArray) {
    char buf[512];
    if (inArray || n->valuedouble == static_cast<double>(n->valueint))
        std::snprintf(buf, sizeof buf, "%d", n->valueint);
    else
        std::snprintf(buf, sizeof buf, "%lf", n->valuedouble);
    return new engine::String(buf);
}

inline void fill(const cJSON* node, engine::Object* out, bool haveInt) {
    for (const cJSON* c = node->child; c; c = c->next) {
        engine::Object* v = convert(c, cJSON_IsArray(node), haveInt);
        if (auto* d = dynamic_cast<engine::Dictionary*>(out))
            d->setObject(v, c->string ? std::string(c->string) : std::string());
        else
            static_cast<engine::Array*>(out)->addObject(v);
        v->release();
    }
}

inline engine::Object* convert(const cJSON* n, bool inArray, bool haveInt) {
    switch (n->type & 0xFF) {
    case cJSON_String:
        return new engine::String(n->valuestring ? n->valuestring : "");
    case cJSON_Number:
        if (haveInt && (inArray || n->valuedouble == static_cast<double>(n->valueint)))
            return new engine::Integer(n->valueint);
        return numberText(n, inArray);
    case cJSON_True:
        return new engine::String("1");
    case cJSON_False:
        return new engine::String("0");
    case cJSON_NULL:
        return new JsonNull();
    case cJSON_Array: {
        auto* a = new engine::Array();
        fill(n, a, haveInt);
        return a;
    }
    default: {
        auto* d = new engine::Dictionary();
        fill(n, d, haveInt);
        return d;
    }
    }
}

// What CJsonReader gave before it read the text directly (auto-released, or null).
inline engine::Object* read(const char* text, std::size_t length, bool haveInt) {
    if (!text || length == 0) return nullptr;
    cJSON* root = cJSON_ParseWithLength(text, length);
    if (!root) return nullptr;
    engine::Object* result = nullptr;
    if (cJSON_IsObject(root) || cJSON_IsArray(root)) result = convert(root, false, haveInt);
    cJSON_Delete(root);
    return result ? result->autorelease() : nullptr;
}

inline std::string nullDifference(const engine::Object* a, const engine::Object* b, const std::string& at) {
    if (dynamic_cast<const JsonNull*>(a))
        return dynamic_cast<const JsonNull*>(b) ? std::string() : at + ": JsonNull against another type";
    return at + ": a value of unknown type";
}

// Empty when a and b hold the same values in the same order, else where they first differ.
inline std::string difference(const engine::Object* a, const engine::Object* b, const std::string& at = "$") {
    return container_difference::difference(a, b, at, &nullDifference);
}

} // namespace cjson_oracle
