// Texts and toasts by language key, for panels (BaseView::text, BaseView::toast) and for the code beside
// them that is not a panel. Placeholders "{S0}", "{S1}"... take the values in order; a key without a text
// reads as the key itself. A toast shows at the screen's centre. Main thread only.
#pragma once

#include <initializer_list>
#include <string>

std::string panelText(const std::string& key, std::initializer_list<std::string> values = {});
void panelToast(const std::string& key, std::initializer_list<std::string> values = {});
// A toast of a text already worked out (a server's message, a composed line); fade in seconds.
void toastText(const std::string& text, float fade = 0.2f);
