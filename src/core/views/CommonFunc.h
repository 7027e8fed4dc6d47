// CommonFunc: static helpers that panels and battle views share: frame animations from numbered sprite
// frames, the message of a failed reply as a toast, checking and deducting a cost by cost type, the
// scale that makes a full-screen picture cover the window, and a timing log line.
//
// Cost types: 1 gold (at the VIP-discounted price, Global::getGoldDiscount), 8 Scoin; 2 to 7 are always
// affordable and deduct nothing; any other type is an assertion, counted as affordable, deducting nothing.
// Main thread only; the one state is the time stamp of the timing log.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Animation.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"

class CommonFunc {
public:
    // Frames named by pattern (one decimal conversion, as "eff_%02d.png") from first to last, from the
    // sprite-frame cache, delay seconds each: played loops times, or for ever when loops < 1. Null when no
    // frame was found (also for last < first). Frames missing from the cache are skipped (logged).
    static engine::ActionInterval* createAnimate(const char* pattern, int first, int last, int loops,
                                                 float delay);
    // The animation createAnimate plays, to be shared by many sprites (an animation is never changed by
    // playing it): wrap it with animateOf for each one. While the frame cache stays as it was, the same
    // animation is handed out again as long as anything still holds it: never change one handed out.
    static engine::Animation* createAnimation(const char* pattern, int first, int last, int loops,
                                              float delay);
    // One player of the animation: loops as the animation says, or for ever when loops < 1.
    static engine::ActionInterval* animateOf(engine::Animation* animation, int loops);
    // The text of the reply's first "message" entry as a toast at the screen centre (0.2 s, default size);
    // without a "message" entry the language manager shows the text of the reply's codes.
    static void showErrorMessage(engine::Dictionary* reply);
    // Whether the player can pay; with tell, a shortage is shown (the gold prompt, or a toast of
    // "NotEnoughScoin").
    static bool isEnoughCost(int type, int amount, bool tell);
    static void deductCost(int type, int amount);
    // The larger of window width / width and window height / height; 1 (and an assertion) when that is
    // not a positive number.
    static float getFullPicScale(float width, float height);
    static float getFullPicScale(const engine::Size& size);
    // Logs "[::b](a):<milliseconds since the previous call>"; the first call shows milliseconds since 1970.
    static void printFuncCallTime(const char* a, const char* b, const char* c);
};
