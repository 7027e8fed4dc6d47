#include "core/scenes/GameHooks.h"

#include "core/base/TipHook.h"
#include "core/views/CustomTip.h"

void installGameHooks() {
    installCentreTip(&CustomTip::showCentreTip);
}
