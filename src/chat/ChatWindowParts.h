// The parts the private and legion chat windows build alike over their layouts: the one-line entry, the
// send and emoticon buttons, the close button, the emoticon codes a tap appends, the touch set-up and the
// test that hides the emoticon panel. Each window keeps its own channel, sending and layout. Main thread
// only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"

#include <string>

namespace engine {
class Layer;
class Node;
} // namespace engine
class XCustomButton;
class xTextField;

namespace ChatWindowParts {

// The text an emoticon number puts in a message: "&" and two digits.
std::string emoticonCode(int number);
// Appends number's code to entry while the text stays within maxBytes; false when it would not fit.
bool appendEmoticon(xTextField* entry, int number, int maxBytes);
// A message that did not arrive: its text back into the entry, only while the entry is empty (a text
// typed since stays).
void giveBack(xTextField* entry, const std::string& text);
// The entry over frame (its size and place), added to root: arial at the 18-point size, at most
// maxBytes, the text moving with the caret. Null without a frame.
xTextField* addEntry(engine::Node* root, engine::Node* frame, int maxBytes, bool password);
// The send and emoticon buttons at their places, added to root.
void addButtons(engine::Node* root, engine::Object* target, engine::SEL_CallFunc send,
                engine::Node* sendPlace, engine::SEL_CallFunc express, engine::Node* expressPlace);
// The close button, added to place; null when it is not made or there is no place.
XCustomButton* addCloseButton(engine::Node* place, engine::Object* target, engine::SEL_CallFunc close);
// One touch at a time, just ahead of the panels.
void takeTouches(engine::Layer* window);
// Whether a touch that ends at `at` misses both the emoticon panel (its box from the bottom of the
// screen) and the entry lifted above it.
bool missesEmoticons(engine::Node* panel, engine::Node* entry, const engine::Point& at);

} // namespace ChatWindowParts
