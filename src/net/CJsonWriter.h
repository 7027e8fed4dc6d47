// CJsonWriter: engine containers to JSON text, on cJSON.
//
// - A Dictionary (exactly that class) becomes an object with its members in key order, an Array an
//   array; inside them String becomes a JSON string, Integer a number, JsonNull null, and any other
//   value a nested node by the same rules, so Float, Double and Bool are written as empty objects.
//   Any other top-level object gives "{}".
// - The text is printed without formatting whitespace (the peers parse JSON; payloads stay small).
// - A null object logs "object cant't be NULL!" and leaves out unchanged.
// Any thread, for containers no other thread changes meanwhile.
#pragma once

#include "engine/Object.h"

#include <string>

struct cJSON;

class CJsonWriter {
public:
    static void ObjectToJson(engine::Object* object, std::string& out);

private:
    // Fills node (an empty object node) from object; an Array turns it into an array node.
    static void CObjectToJson(engine::Object* object, cJSON* node);
    static void CdictionryToJson(engine::Object* dictionary, cJSON* node);
    static void CArrayToJson(engine::Object* array, cJSON* node);
    static cJSON* valueNode(engine::Object* value);
};
