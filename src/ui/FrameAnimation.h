// Frame animations from the sprite-frame cache: the frames named stem1.png .. stemN.png.
// Main thread only.
#pragma once

#include <string>

namespace engine {
class Animation;
class ActionInterval;
} // namespace engine

// The cached frames stem + 1 .. stem + count + ".png" at delay seconds a frame; missing ones are skipped.
engine::Animation* frameAnimation(const std::string& stem, int count, float delay);

// Plays those frames once; when none is cached, a wait of the length the frames would have taken, so a
// sequence keeps its timing and its later steps.
engine::ActionInterval* playFramesOnce(const std::string& stem, int count, float delay);
