#include "core/scenes/GameHooks.h"

void installGameHooks() {}
