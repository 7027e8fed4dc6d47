// How long a banner shows a text and how fast it scrolls: texts wider than the strip scroll right to
// left at 25 pixels a second (25 / the content scale factor in points); a text stays
// max(least, (width - strip) / speed + 2) seconds. Main thread only (reads the director's scale).
#pragma once

#include "engine/Director.h"

#include <algorithm>

namespace chatbanner {

inline float speed() {
    return 25.0f / engine::Director::sharedDirector()->getContentScaleFactor();
}

inline float showSeconds(float itemWidth, float stripWidth, float least) {
    return std::max(least, (itemWidth - stripWidth) / speed() + 2);
}

inline float scrollSeconds(float itemWidth) {
    return itemWidth / speed();
}

} // namespace chatbanner
