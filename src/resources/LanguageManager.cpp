#include "resources/LanguageManager.h"

#include "core/CustomTip.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/JsonNull.h"

static const std::string s_empty;

std::string LanguageManager::replaceNamed(std::string text, engine::Array* placeholders,
                                          engine::Array* values) {
    if (!placeholders || placeholders->count() == 0) return text;
    const unsigned int valueCount = values ? values->count() : 0;
    for (unsigned int i = 0; i < placeholders->count(); ++i) {
        auto* name = dynamic_cast<engine::String*>(placeholders->objectAtIndex(i));
        if (!name) break;
        if (i >= valueCount || name->getString().empty()) continue;
        auto* value = dynamic_cast<engine::String*>(values->objectAtIndex(i));
        const std::string with = value ? value->getString() : std::string();
        std::size_t at = 0;
        while ((at = text.find(name->getString(), at)) != std::string::npos) {
            text.replace(at, name->getString().size(), with);
            at += with.size();
        }
    }
    return text;
}

const char* LanguageManager::getMessageByServerMsg(engine::Dictionary* message, engine::Array* placeholders,
                                                   engine::Array* values) {
    if (!message || message->count() == 0) return s_empty.c_str();
    const std::string key = message->firstKey();
    engine::Object* value = message->objectForKey(key);
    std::string text;
    if (dynamic_cast<JsonNull*>(value)) {
        text = key + ":null";
    } else if (auto* s = dynamic_cast<engine::String*>(value)) {
        text = s->getString();
    }
    m_buffer = replaceNamed(text, placeholders, values);
    return m_buffer.c_str();
}

void LanguageManager::printMessageByServerMsg(engine::Dictionary* reply) {
    auto* message = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("message")) : nullptr;
    const std::string text = getMessageByServerMsg(message, nullptr, nullptr);
    CustomTip::showTip(text.c_str(), Singleton<Global>::instance()->getScreenCenter(), 0.2f, 0);
}
