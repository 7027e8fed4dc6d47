/*
 * Substitutes a value into a copy of the stored effect text, which itself stays unchanged.
 */
#include "config/InternalAffairsConfig.h"

std::string InternalAffairsConfig::getEffect(const std::string& value) const {
    std::string text = m_effect;
    const std::string placeholder = "{S0}";
    // The search resumes past the inserted text, so a value that contains "{S0}" cannot loop
    // forever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}
