// BlinkMark: the blinking frame ("emailblink.plist", "blink_1.png" to "blink_14.png" at 0.1 s each) put on
// a function button that has news, with the button bobbing 7 points up and back every 1.8 s. One mark a
// button: a button that already has a child of the tag gets nothing. Main thread only.
#pragma once

#include <string>

namespace engine {
class Animation;
class Node;
} // namespace engine

class BlinkMark {
public:
    // False (nothing added) when the button already has a child of the tag or there is no button.
    static bool addTo(engine::Node* button, int tag);
    // The frames stem + first .. stem + last + ".png" of the frame cache at delay each; missing frames
    // are skipped.
    static engine::Animation* framesOf(const std::string& stem, int first, int last, float delay);
};
