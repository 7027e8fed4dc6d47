// BattleProgressBar: the HP bar over an army on the battle map: a KWProgressBar cut from a given sheet
// and two given pictures, its background left at the picture's own size and the bar kept a fixed margin
// from each side, so that a full bar is the background's width less the two margins. It answers to
// updataValue and countWidth as KWProgressBar does. Null when the sheet or a picture is missing.
// Main thread only.
#pragma once

#include "widgets/KWProgressBar.h"

class BattleProgressBar : public KWProgressBar {
public:
    static BattleProgressBar* create(float value, float maxValue, float offsetX, const char* sheet,
                                     const char* barFrame, const char* bgFrame, const char* labelKey);
    bool initBar(float value, float maxValue, float offsetX, const char* sheet, const char* barFrame,
                 const char* bgFrame, const char* labelKey);
};
