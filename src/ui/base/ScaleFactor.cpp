/*
 * Picks an art scale from the window width, then measures how well the window fits 480 x 320 at
 * that scale.
 */
#include "ui/base/ScaleFactor.h"

#include "engine/Director.h"

float ScaleFactor::getScaleFactor() {
    engine::Director* director = engine::Director::sharedDirector();
    const float w = director->getWinSize().width;
    const float c = director->getContentScaleFactor();
    if (w < 480) return c * 0.75f;
    if (w >= 480 && w < 800) return c;
    if (w >= 800 && w < 960) return 1.5f;
    if (w >= 960 && w < 1280) return c * 2;
    if (w >= 1280) return 4;
    return c;
}

float ScaleFactor::getRelativeScaleFactor() {
    engine::Director* director = engine::Director::sharedDirector();
    const engine::Size win = director->getWinSize();
    const float c = director->getContentScaleFactor();
    const float scale = getScaleFactor();
    // A 1024 x 768 window with c = 1 has scale 2: rx = 1024 / 960 = 1.07, ry = 768 / 640 = 1.2, so
    // 1.07 is returned.
    const float rx = win.width * c / (scale * 480);
    const float ry = win.height * c / (scale * 320);
    return rx > ry ? ry : rx;
}
