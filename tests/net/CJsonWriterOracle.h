// The cJSON-tree writer CJsonWriter replaced, kept as the oracle its direct writer is held to: the
// containers become a cJSON tree that is printed in cJSON's formatted form (cJSON_Print).
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/JsonNull.h"

#include <cjson/cJSON.h>
#include <string>
#include <typeinfo>

namespace cjson_writer_oracle {

inline void fill(engine::Object* object, cJSON* node);

inline cJSON* valueNode(engine::Object* value) {
    // Keys and texts are referenced, not copied: the containers outlive the tree.
    if (auto* s = dynamic_cast<engine::String*>(value)) return cJSON_CreateStringReference(s->getCString());
    if (auto* i = dynamic_cast<engine::Integer*>(value)) return cJSON_CreateNumber(i->getValue());
    if (dynamic_cast<JsonNull*>(value)) return cJSON_CreateNull();
    cJSON* node = cJSON_CreateObject();
    if (node) fill(value, node);
    return node;
}

// Fills node (an empty object node) from object by its exact class; an Array turns it into an array node.
inline void fill(engine::Object* object, cJSON* node) {
    if (!object || !node) return;
    if (typeid(*object) == typeid(engine::Dictionary)) {
        for (engine::DictElement* e : *static_cast<engine::Dictionary*>(object)) {
            cJSON* v = valueNode(e->getObject());
            if (v) cJSON_AddItemToObjectCS(node, e->getStrKey().c_str(), v);
        }
    } else if (typeid(*object) == typeid(engine::Array)) {
        node->type = cJSON_Array;
        for (engine::Object* o : *static_cast<engine::Array*>(object)) {
            cJSON* v = valueNode(o);
            if (v) cJSON_AddItemToArray(node, v);
        }
    }
}

// What CJsonWriter::ObjectToJson wrote before it wrote the text directly; a null object leaves out alone.
inline void write(engine::Object* object, std::string& out) {
    if (!object) return;
    cJSON* root = cJSON_CreateObject();
    if (!root) return;
    fill(object, root);
    char* text = cJSON_Print(root);
    if (text) {
        out.assign(text);
        cJSON_free(text);
    }
    cJSON_Delete(root);
}

} // namespace cjson_writer_oracle
