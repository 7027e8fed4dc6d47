// NoticeBuild: the pieces the login notice panels (maintenance, announcement, version prompt) build
// alike: the outlined title, a scrolling text over a content area and a centred text button, all
// placed from nodes of the panel's layout. The priorities are relative to the grade-1 menu priority P
// (P taken as a 16-bit number for the scrolling text). Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/base/SystemStyle.h"

#include <string>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine
class XButton;
class XScrollLabel;

namespace NoticeBuild {

// The grade-1 menu priority P.
int menuPriority();
// Face SystemStyle::kDefFontName at size 28 in colour 1013, outline (56, 22, 0) width 3, shadow (0, -3)
// with opacity 255 and blur 3. A null label is ignored.
void styleTitle(engine::LabelTTF* label);
// A scrolling text of area's size at area's position, its view at area's world position, touch
// priority P - 150, added to root. Null when area or root is missing.
XScrollLabel* addScrollText(engine::Node* root, engine::Node* area, const std::string& text);
// A text button (style 2, default font size) centred at place's position, touch priority priority,
// added to root. Null when it cannot be built.
XButton* addButton(engine::Node* root, engine::Node* place, const std::string& text, engine::Object* target,
                   engine::SEL_CallFunc action, int layout2, int layout3, int priority);
// Opens a link only when it is http(s) with a host; anything else is logged and not opened.
void openLink(const std::string& link);

} // namespace NoticeBuild
