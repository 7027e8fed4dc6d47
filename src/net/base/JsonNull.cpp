/*
 * Hands back a fresh null marker through the engine's create helper.
 */
#include "net/base/JsonNull.h"

#include "engine/Create.h"

JsonNull* JsonNull::Null() {
    return engine::create<JsonNull>();
}
