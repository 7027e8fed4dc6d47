// labelNodeMode: one segment of a multi-line label: its visible text (UTF-8, without markers) and its
// five-character colour code, or "" for plain text.
#pragma once

#include "engine/Object.h"

#include <string>

class labelNodeMode : public engine::Object {
public:
    static labelNodeMode* create(const std::string& text, const std::string& code);
    bool init(const std::string& text, const std::string& code);

    const std::string& getText() const { return m_text; }
    const std::string& getCode() const { return m_code; }

private:
    std::string m_text;
    std::string m_code;
};
