#include "net/base/JsonNull.h"

JsonNull* JsonNull::Null() {
    auto* n = new JsonNull();
    n->autorelease();
    return n;
}
