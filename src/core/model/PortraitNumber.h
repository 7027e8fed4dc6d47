// portraitNumber: a portrait or badge number from the server goes into a picture's name only as a whole
// number: decimal digits with an optional sign, within int. Anything else (text, a fraction, digits
// followed by more) reads as 0, which the pictures treat as "none".
#pragma once

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

inline int portraitNumber(const std::string& text) {
    if (text.empty() || text.size() > 11) return 0;
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (i == text.size()) return 0;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return 0;
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0 || value > INT_MAX || value < INT_MIN) return 0;
    return static_cast<int>(value);
}
