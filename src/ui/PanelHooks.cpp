/*
 * Holds the one process-wide hook table, which install replaces whole.
 */
#include "ui/PanelHooks.h"

namespace {
PanelHooks g_hooks;
} // namespace

void PanelHooks::install(const PanelHooks& hooks) {
    g_hooks = hooks;
}

const PanelHooks& PanelHooks::get() {
    return g_hooks;
}
