// RegisteredView: the registration window (view 232). setBingding(false): a registration also stores
// the new account in the local settings file; true: it does not. So far the window, its binding flag
// and whether its text fields were asked for; the fields and the submit join this same class. Main
// thread only.
#pragma once

#include "ui/BaseView.h"

class RegisteredView : public BaseView {
public:
    static constexpr unsigned int kViewId = 232;
    static RegisteredView* create();

    void createEditBox() { m_editBoxes = true; }
    bool hasEditBoxes() const { return m_editBoxes; }
    void setBingding(bool binding) { m_bBingding = binding; }
    bool getBingding() const { return m_bBingding; }

private:
    bool m_editBoxes = false;
    bool m_bBingding = false;
};
