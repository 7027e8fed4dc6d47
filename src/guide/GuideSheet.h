// GuideSheet: the guide's and the task panels' sprite sheets and their frame animations.
// - load(sheet): the sheet (a name under the skin folder, "newIndex.plist") in the frame cache; false
//   when it cannot be read.
// - animation(sheet, pattern, first, last, delay): a forever-repeating animation of the frames named by
//   pattern ("click%d.png") from first to last, each shown delay seconds; null when the sheet or any frame
//   is missing, so a caller shows nothing rather than a broken loop.
// Main thread only.
#pragma once

#include <string>

namespace engine {
class ActionInterval;
class SpriteFrame;
} // namespace engine

namespace GuideSheet {
bool load(const char* sheet);
engine::SpriteFrame* frame(const char* sheet, const std::string& name);
engine::ActionInterval* animation(const char* sheet, const char* pattern, int first, int last, float delay);
} // namespace GuideSheet
