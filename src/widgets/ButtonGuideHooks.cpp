/*
 * Forwards each guide request through a pointer that is never null, because an empty default table
 * stands in. Only the single entries need a test before the call.
 */
#include "widgets/ButtonGuideHooks.h"

namespace {
const ButtonGuideHooks g_none;
const ButtonGuideHooks* g_hooks = &g_none;
} // namespace

void installButtonGuideHooks(const ButtonGuideHooks* hooks) {
    g_hooks = hooks ? hooks : &g_none;
}

const ButtonGuideHooks& buttonGuideHooks() {
    return *g_hooks;
}

void guideRemoveClipAndNewindexCellByGuid() {
    if (g_hooks->removeClipAndNewindexCellByGuid) g_hooks->removeClipAndNewindexCellByGuid();
}

void guideRemoveTaskIndex() {
    if (g_hooks->removeTaskIndex) g_hooks->removeTaskIndex();
}

void guideRemoveTaskHand() {
    if (g_hooks->removeTaskHand) g_hooks->removeTaskHand();
}
