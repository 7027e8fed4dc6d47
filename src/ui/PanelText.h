// Texts and toasts by language key, for panels (BaseView::text, BaseView::toast) and for the code beside
// them that is not a panel. Placeholders "{S0}", "{S1}"... take the values in order; a key without a text
// reads as the key itself. A toast shows at the screen's centre and fades over kToastFadeSeconds unless
// its caller gives a fade or a place of its own (toastText, toastTextAt). Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <initializer_list>
#include <string>

inline constexpr float kToastFadeSeconds = 0.2f;

std::string panelText(const std::string& key, std::initializer_list<std::string> values = {});
// The text of prefix + the decimal kind, or "" when the language table has none (a type, grade or state
// from a reply out of the table's range shows nothing, never a key).
std::string kindText(const std::string& prefix, long long kind,
                     std::initializer_list<std::string> values = {});
void panelToast(const std::string& key, std::initializer_list<std::string> values = {});
// A toast of a text already worked out (a server's message, a composed line); fade in seconds; nothing
// for an empty text.
void toastText(const std::string& text, float fade = kToastFadeSeconds);
// The same toast centred on a point of the running scene (over the control it answers).
void toastTextAt(const std::string& text, const engine::Point& at, float fade = kToastFadeSeconds);
