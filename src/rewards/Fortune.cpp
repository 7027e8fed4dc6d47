#include "rewards/Fortune.h"

#include "engine/Create.h"

Fortune* Fortune::create() {
    return engine::create<Fortune>(&Fortune::init);
}
