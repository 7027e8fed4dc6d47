// MessagePrompt: the shared shortage and confirmation dialog.
//
// So far only what the standard prompts are built with: the prompt type (1 gold shortage, ...), a value
// and an argument. Its texts, buttons and their callbacks join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class MessagePrompt : public BaseView {
public:
    MessagePrompt(int promptType, int value, int arg)
        : m_promptType(promptType), m_value(value), m_arg(arg) {}

    int getPromptType() const { return m_promptType; }
    int getValue() const { return m_value; }
    int getArg() const { return m_arg; }

private:
    int m_promptType;
    int m_value;
    int m_arg;
};
