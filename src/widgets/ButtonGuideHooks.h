// ButtonGuideHooks: what a completed button click asks of the guide above the widgets: take away the
// new-player guide's mask and pointer, the guide's leftover pointer and the task guide's hand. The game
// installs the guide's answers at start-up; until then (benchmarks, fuzz targets, widget tests) a click
// asks nothing. Main thread only.
#pragma once

struct ButtonGuideHooks {
    void (*removeClipAndNewindexCellByGuid)() = nullptr;
    void (*removeTaskIndex)() = nullptr;
    void (*removeTaskHand)() = nullptr;
};

// The hooks must outlive every click; null restores the default (nothing asked).
void installButtonGuideHooks(const ButtonGuideHooks* hooks);
const ButtonGuideHooks& buttonGuideHooks();

// Each runs the installed answer when there is one.
void guideRemoveClipAndNewindexCellByGuid();
void guideRemoveTaskIndex();
void guideRemoveTaskHand();
