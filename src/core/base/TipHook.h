// TipHook: the short toast at the centre of the screen that the lower layers show (a failed reply, a
// text that cannot be formatted) without knowing the tip widget. The game installs CustomTip's at
// start-up; until then nothing is shown.
#pragma once

#include <string>

using CentreTipFn = void (*)(const std::string& text, float fadeSeconds);

void installCentreTip(CentreTipFn show);
// Main thread only.
void showCentreTip(const std::string& text, float fadeSeconds);
