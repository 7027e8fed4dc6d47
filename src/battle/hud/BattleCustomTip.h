// BattleCustomTip: the battle's toast, a short text on the battle sheet's shadow plate that climbs 32 in
// 1 s from its point, waits 0.5 s and fades; it is gone 1.5 s plus the fade time after it appeared
// (the text fades from 1.5 s on). An empty text, or a battle sheet that does not load, shows nothing.
// Main thread only.
#pragma once

#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"

#include <string>

class BattleCustomTip : public CustomTip {
public:
    static constexpr const char* kSheet = "skin1024_768/battle_ui.plist";
    static constexpr const char* kPlate = "battle_shadowTipBg.png";

    // The toast, or null when nothing is shown; a font size of 0 is the style sheet's size 20.
    static BattleCustomTip* showTip(const char* text, const engine::Point& point, float fadeTime,
                                    int fontSize);
    // A text at the screen centre, fade 0.2 s, the default size: the battle controller's refusals.
    static BattleCustomTip* showCentreTip(const std::string& text);
    // The server message of a reply at the screen centre, fade 0.2 s.
    static BattleCustomTip* showMessageTip(engine::Dictionary* reply);

    // The battle's own toast (it hides the city's initTip).
    bool initTip(const char* text, const engine::Point& point, float fadeTime, int fontSize);
};
