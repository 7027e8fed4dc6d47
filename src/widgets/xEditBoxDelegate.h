// xEditBoxDelegate: a listener for native edit boxes that checks the whole text on every change by type
// (0 account, 1 password, 2 number, 3 user name, any other value free text). A text that passes is set
// on the box and kept; one that fails puts back the last text that passed (the text at the start of
// editing until one passed). Then the callback, held weakly, runs with the box.
// Text is never logged. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/EditBox.h"

#include <string>

enum EditBoxDelegateType {
    kEditBoxDelegateAccount = 0,
    kEditBoxDelegatePassword = 1,
    kEditBoxDelegateNumber = 2,
    kEditBoxDelegateUserName = 3
};

class xEditBoxDelegate : public engine::Object, public engine::EditBoxDelegate {
public:
    explicit xEditBoxDelegate(int type = -1) : m_type(type) {}
    ~xEditBoxDelegate() override;

    void setCallBack(engine::Object* target, engine::SEL_CallFuncO selector);
    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    static bool isConformToAccount(const char* text);
    static bool isCOnformToPassWard(const char* text);
    static bool isConformToNum(const char* text);
    static bool isConformToUserName(const char* text);

    const std::string& getKeptText() const { return m_keptText; }

private:
    bool conforms(const std::string& text) const;

    std::string m_keptText;
    int m_type;
    engine::CallFuncO m_callback;
};
