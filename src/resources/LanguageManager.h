// LanguageManager: the texts the player sees.
//
// So far only the text of server messages, which the server connections show: a reply's "message"
// entry maps codes to texts composed by the server (the language table is not consulted). The
// language table lookups join this same class. Results are C strings into one text buffer, valid
// until the next call. Main thread only.
#pragma once

#include "core/Singleton.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class LanguageManager : public Singleton<LanguageManager> {
public:
    // The text of the first entry of message (its key + ":null" for a JSON null), with the named
    // placeholders replaced by the values at the same positions; "" for a null or empty message.
    const char* getMessageByServerMsg(engine::Dictionary* message, engine::Array* placeholders,
                                      engine::Array* values);
    // Shows the text of reply["message"] as a toast at the screen centre (0.2 s, default size).
    void printMessageByServerMsg(engine::Dictionary* reply);

    // Replaces every placeholder text by the value at its position (a missing value leaves it).
    static std::string replaceNamed(std::string text, engine::Array* placeholders, engine::Array* values);

private:
    std::string m_buffer;
};
