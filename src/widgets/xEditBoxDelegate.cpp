/*
 * Filters a native edit box by testing its whole text after each change and undoing a change that
 * fails. The start of editing seeds m_keptText; each later change goes through conforms, which
 * picks the test by type, and then either replaces the kept text or is replaced by it.
 */
#include "widgets/xEditBoxDelegate.h"

#include "core/base/StringUtils.h"
#include "ui/xTextInput.h"

using namespace engine;

xEditBoxDelegate::~xEditBoxDelegate() = default;

void xEditBoxDelegate::setCallBack(Object* target, SEL_CallFuncO selector) {
    m_callback = CallFuncO(target, selector);
}

void xEditBoxDelegate::editBoxEditingDidBegin(EditBox* editBox) {
    if (editBox) m_keptText = editBox->getText();
}

void xEditBoxDelegate::editBoxEditingDidEnd(EditBox*) {}

void xEditBoxDelegate::editBoxReturn(EditBox*) {}

bool xEditBoxDelegate::conforms(const std::string& text) const {
    switch (m_type) {
    case kEditBoxDelegateAccount:
        return isConformToAccount(text.c_str());
    case kEditBoxDelegatePassword:
        return isCOnformToPassWard(text.c_str());
    case kEditBoxDelegateNumber:
        return isConformToNum(text.c_str());
    case kEditBoxDelegateUserName:
        return isConformToUserName(text.c_str());
    default:
        return true;
    }
}

void xEditBoxDelegate::editBoxTextChanged(EditBox* editBox, const std::string& text) {
    if (!editBox) return;
    // The callback may release this delegate, so it is held until the call is over.
    RefPtr<Object> hold(this);
    // Handled before the test, since the account, password and number patterns need at least one
    // character. The kept text stays and the callback does not run.
    if (text.empty()) {
        editBox->setText("");
        return;
    }
    if (conforms(text)) {
        m_keptText = text;
        editBox->setText(text.c_str());
    } else {
        // For an account, "ab1" followed by "-" fails, so "ab1" is put back; the callback below
        // still runs.
        editBox->setText(m_keptText.c_str());
    }
    m_callback.invoke(editBox);
}

bool xEditBoxDelegate::isConformToAccount(const char* text) {
    return StringUtils::regUtil("^[0-9a-zA-Z_]{1,}$", text);
}

bool xEditBoxDelegate::isCOnformToPassWard(const char* text) {
    return StringUtils::regUtil("^[0-9a-zA-Z]{1,}$", text);
}

bool xEditBoxDelegate::isConformToNum(const char* text) {
    return StringUtils::regUtil("^[0-9]$", text);
}

bool xEditBoxDelegate::isConformToUserName(const char* text) {
    return xTextInput::isConformToUserName(text);
}
