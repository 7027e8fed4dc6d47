/*
 * Looks up language texts with their placeholder values and shows toasts. The toast functions pass
 * down a chain, panelToast to toastText to toastTextAt, so a change to how a toast is shown
 * belongs in the last one.
 */
#include "ui/PanelText.h"

#include "core/Global.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"

namespace {
engine::Array* filledWith(std::initializer_list<std::string> values) {
    // No values give a null array, not an empty one, so the lookup gets the same argument as a
    // call without replacements.
    if (values.size() == 0) return nullptr;
    engine::Array* filled = engine::Array::create();
    for (const std::string& value : values)
        filled->addObject(engine::String::create(value));
    return filled;
}
} // namespace

std::string panelText(const std::string& key, std::initializer_list<std::string> values) {
    return texts()->getLanguageByKey(key, nullptr, filledWith(values));
}

std::string kindText(const std::string& prefix, long long kind, std::initializer_list<std::string> values) {
    return texts()->getKindText(prefix, kind, filledWith(values));
}

void panelToast(const std::string& key, std::initializer_list<std::string> values) {
    toastText(panelText(key, values));
}

void toastText(const std::string& text, float fade) {
    toastTextAt(text, global()->getScreenCenter(), fade);
}

void toastTextAt(const std::string& text, const engine::Point& at, float fade) {
    CustomTip::showTip(text.c_str(), at, fade, 0);
}
