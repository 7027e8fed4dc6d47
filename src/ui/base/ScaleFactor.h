// ScaleFactor: the scale the art is shown at, by window width in points (w) and the content scale
// factor (c), the first matching band winning: w < 480 -> 0.75 c; < 800 -> c; < 960 -> 1.5; < 1280 ->
// 2 c; else 4; a width that compares with none of them -> c. The 800-960 band and the top band are
// fixed numbers. The relative scale compares the window in pixels with 480 x 320 at that scale and
// takes the smaller ratio. Main thread only.
#pragma once

class ScaleFactor {
public:
    static float getScaleFactor();
    static float getRelativeScaleFactor();
};

// The relative scale, as the building upgrade dialog and the city's bottom buttons lay out with it.
inline float getRelativeScaleFactor() {
    return ScaleFactor::getRelativeScaleFactor();
}
