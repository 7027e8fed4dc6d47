/*
 * Passes each toast to the one installed function pointer and drops it while that is null.
 */
#include "core/base/TipHook.h"

namespace {
CentreTipFn g_show = nullptr;
}

void installCentreTip(CentreTipFn show) {
    g_show = show;
}

void showCentreTip(const std::string& text, float fadeSeconds) {
    if (g_show) g_show(text, fadeSeconds);
}
