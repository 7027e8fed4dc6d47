/*
 * Makes a bastion whose numbers are 0 until set.
 */
#include "battle/scenes/Bastions.h"

#include "engine/Create.h"

Bastions* Bastions::create() {
    return engine::create<Bastions>();
}
