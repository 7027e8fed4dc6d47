/*
 * Stores copies of the text and the colour code just as given, without checking the code's form.
 */
#include "widgets/labelNodeMode.h"

#include "engine/Create.h"

labelNodeMode* labelNodeMode::create(const std::string& text, const std::string& code) {
    return engine::create<labelNodeMode>(&labelNodeMode::init, text, code);
}

bool labelNodeMode::init(const std::string& text, const std::string& code) {
    m_text = text;
    m_code = code;
    return true;
}
