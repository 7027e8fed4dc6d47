/*
 * Keeps one opener, replaced by each install; null makes opening do nothing.
 */
#include "core/views/GameMenuHook.h"

namespace {
OpenGameMenuFn g_open = nullptr;
}

void installGameMenuOpener(OpenGameMenuFn open) {
    g_open = open;
}

void openGameMenu() {
    if (g_open) g_open();
}
