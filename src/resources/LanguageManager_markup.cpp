// Rich-text markup for HTMLLabelTTF: font elements in the style sheet's colours, the two-colour form
// that sets values apart, and the port through which the ui hangs a rich-text label under a text label.
#include "core/base/StringUtils.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/CJsonPrintObject.h"
#include "resources/LanguageManager.h"
#include "resources/MarkupPort.h"
#include "ui/base/SystemStyle.h"

#include <cstdio>

using engine::Array;
using engine::String;

// Works in one pass over the input, so the ampersands it writes are not escaped again. Text must
// go through it only once, though: a second call would replace the ampersands of the first and
// show the codes to the player. UTF-8 characters pass through whole, because none of their bytes
// equals one of the five signs.
std::string LanguageManager::escapeMarkup(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The text is inserted as it stands, so it may carry markup of its own. Plain text such as names
// or values has to go through escapeMarkup first, as the callers below do.
std::string LanguageManager::getHTMLText(const std::string& text, int colour, int size) {
    const engine::Color3B rgb = style()->getColorValue(colour);
    char digits[8];
    // Two digits per channel with a leading zero keep the code at six: 255, 128, 0 gives ff8000.
    // With the closing NUL that takes seven of the eight bytes.
    std::snprintf(digits, sizeof digits, "%02x%02x%02x", rgb.r, rgb.g, rgb.b);
    return buffer("<font size=" + StringUtils::intToString(size) + " color='#" + digits + "'>" + text +
                  "</font>");
}

std::string LanguageManager::getHTMLText(const std::string& text, int colour, int size, Array* values,
                                         int valueColour, int valueSize, const std::string& separator) {
    Array* pieces = componentsSeparatedByString(text, separator);
    const unsigned int valueCount = values ? values->count() : 0;
    engine::Dictionary* elements = engine::Dictionary::create();
    engine::Dictionary* valueElements = engine::Dictionary::create();
    for (unsigned int i = 0; i < pieces->count(); ++i) {
        const std::string piece = static_cast<String*>(pieces->objectAtIndex(i))->getString();
        const std::string number = StringUtils::intToString(static_cast<int>(i));
        bool isValue = false;
        for (unsigned int j = 0; j < valueCount && !isValue; ++j) {
            // A piece counts as a value only if it is the whole placeholder, so the template needs
            // the separator on both sides of it. With "|" as separator, "Costs |{S0}| gold" gives
            // three pieces and the middle one takes value 0. A placeholder with no matching value
            // stays visible in the plain colour.
            if (piece != "{S" + StringUtils::intToString(static_cast<int>(j)) + "}") continue;
            auto* value = dynamic_cast<String*>(values->objectAtIndex(j));
            const std::string shown = escapeMarkup(value ? value->getString() : std::string());
            valueElements->setObject(String::create(getHTMLText(shown, valueColour, valueSize)), number);
            isValue = true;
        }
        if (!isValue) elements->setObject(String::create(getHTMLText(piece, colour, size)), number);
    }
    CJsonPrintObject::Print(elements);
    CJsonPrintObject::Print(valueElements);
    // Each piece number was stored in just one of the two dictionaries, so this merge overwrites
    // nothing and leaves an element for each piece.
    for (engine::DictElement* entry : *valueElements)
        elements->setObject(entry->getObject(), entry->getStrKey());
    CJsonPrintObject::Print(elements);

    std::string markup;
    // Joining by piece number restores the order of the template, whatever order the dictionary
    // would give when iterated.
    for (unsigned int i = 0; i < pieces->count(); ++i) {
        const String* element = elements->valueForKey(StringUtils::intToString(static_cast<int>(i)));
        markup += element ? element->getString() : std::string();
    }
    return buffer(std::move(markup));
}

// Only the second part is escaped. The catalogue text behind key goes in as it is, so markup
// written there takes effect.
std::string LanguageManager::SpellHTMlLabel(const std::string& key, int colour, const std::string& text,
                                            int textColour, int size) {
    std::string markup = getHTMLText(getLanguageByKey(key, nullptr, nullptr), colour, size);
    return markup + getHTMLText(escapeMarkup(text), textColour, size);
}

// Both parts come from the caller as plain text, so both are escaped, unlike the catalogue text in
// SpellHTMlLabel.
std::string LanguageManager::SpellHTMlLabelByTwoSpell(const std::string& first, int colour,
                                                      const std::string& second, int secondColour, int size) {
    std::string markup = getHTMLText(escapeMarkup(first), colour, size);
    return markup + getHTMLText(escapeMarkup(second), secondColour, size);
}

// The label is built behind the port, so this class needs no knowledge of the ui type. A null
// label is logged and gives null, which callers must check for.
engine::Sprite* LanguageManager::createHTML(engine::LabelTTF* label) {
    if (!label) {
        engine::log("LanguageManager: no label to hang a rich-text label under");
        return nullptr;
    }
    return markupPort().createHTML(label);
}
