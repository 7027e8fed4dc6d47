// JsonNull: the engine object that stands for a JSON null inside engine dictionaries and arrays.
// There is no shared instance: code recognises a null by the object's class.
#pragma once

#include "engine/Object.h"

class JsonNull : public engine::Object {
public:
    // A new auto-released instance on every call.
    static JsonNull* Null();
};
