/*
 * Turns engine containers into JSON text by building a temporary cJSON tree, printing it into the
 * caller's string and freeing it within the same call. CObjectToJson picks the walk for a
 * Dictionary or an Array; both walks get a node per element from valueNode, which goes back
 * through CObjectToJson for a value that is not a leaf, so nesting is handled by recursion. No
 * state is kept between calls.
 */
#include "net/CJsonWriter.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/JsonNull.h"

#include <cjson/cJSON.h>
#include <typeinfo>

namespace {
// Compares the dynamic type itself, so a subclass of Dictionary or Array does not match, as it
// would with dynamic_cast.
bool isExactly(const engine::Object* o, const std::type_info& t) {
    return o && typeid(*o) == t;
}
} // namespace

void CJsonWriter::ObjectToJson(engine::Object* object, std::string& out) {
    if (!object) {
        engine::log("object cant't be NULL!");
        return;
    }
    cJSON* root = cJSON_CreateObject();
    if (!root) return;
    CObjectToJson(object, root);
    // cJSON allocates the text separately from the tree, hence two releases; if printing fails,
    // out keeps its old content.
    char* text = cJSON_PrintUnformatted(root);
    if (text) {
        out.assign(text);
        cJSON_free(text);
    }
    cJSON_Delete(root);
}

cJSON* CJsonWriter::valueNode(engine::Object* value) {
    // Keys and texts are referenced, not copied: the containers outlive the tree.
    if (auto* s = dynamic_cast<engine::String*>(value)) return cJSON_CreateStringReference(s->getCString());
    if (auto* i = dynamic_cast<engine::Integer*>(value)) return cJSON_CreateNumber(i->getValue());
    if (dynamic_cast<JsonNull*>(value)) return cJSON_CreateNull();
    cJSON* node = cJSON_CreateObject();
    if (node) CObjectToJson(value, node);
    return node;
}

void CJsonWriter::CObjectToJson(engine::Object* object, cJSON* node) {
    ENGINE_ASSERT(object != nullptr, "CJsonWriter::CObjectToJson error!");
    if (!object || !node) return;
    if (isExactly(object, typeid(engine::Dictionary)))
        CdictionryToJson(object, node);
    else if (isExactly(object, typeid(engine::Array)))
        CArrayToJson(object, node);
}

void CJsonWriter::CdictionryToJson(engine::Object* dictionary, cJSON* node) {
    auto* d = static_cast<engine::Dictionary*>(dictionary);
    for (engine::DictElement* e : *d) {
        cJSON* v = valueNode(e->getObject());
        if (v) cJSON_AddItemToObjectCS(node, e->getStrKey().c_str(), v);
    }
}

void CJsonWriter::CArrayToJson(engine::Object* array, cJSON* node) {
    // Retagging works because the node is still an empty object here, with no keyed children.
    node->type = cJSON_Array;
    for (engine::Object* o : *static_cast<engine::Array*>(array)) {
        cJSON* v = valueNode(o);
        if (v) cJSON_AddItemToArray(node, v);
    }
}
