#include "ui/PanelText.h"

#include "core/Global.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"

std::string panelText(const std::string& key, std::initializer_list<std::string> values) {
    engine::Array* filled = nullptr;
    if (values.size() != 0) {
        filled = engine::Array::create();
        for (const std::string& value : values)
            filled->addObject(engine::String::create(value));
    }
    return Singleton<LanguageManager>::instance()->getLanguageByKey(key, nullptr, filled);
}

void panelToast(const std::string& key, std::initializer_list<std::string> values) {
    toastText(panelText(key, values));
}

void toastText(const std::string& text, float fade) {
    toastTextAt(text, Singleton<Global>::instance()->getScreenCenter(), fade);
}

void toastTextAt(const std::string& text, const engine::Point& at, float fade) {
    CustomTip::showTip(text.c_str(), at, fade, 0);
}
