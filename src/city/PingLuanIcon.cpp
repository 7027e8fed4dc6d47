#include "city/PingLuanIcon.h"

#include "engine/Create.h"

PingLuanIcon* PingLuanIcon::create() {
    return engine::create<PingLuanIcon>(&PingLuanIcon::init);
}
