#include "city/BaoXiangIcon.h"

#include "engine/Create.h"

BaoXiangIcon* BaoXiangIcon::create() {
    return engine::create<BaoXiangIcon>(&BaoXiangIcon::init);
}
