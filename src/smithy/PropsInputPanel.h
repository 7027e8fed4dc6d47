// PropsInputPanel: a small quantity input ("PropsInput.ccbi"): a text field for the count between a minus
// (menu item tag 3) and a plus button (tag 4). showPanel puts a two-digit number field over the text box
// (tag 1) holding the maximum; the buttons keep the count within 1 and the maximum; the entered count
// is the field's text. hidePanel takes the field away. Main thread only.
#pragma once

#include "ui/BaseView.h"

class xTextField;

class PropsInputPanel : public BaseView {
public:
    static constexpr int kMaxChars = 2;

    static PropsInputPanel* create();
    bool initView();

    void setNum(int maximum) { m_max = maximum; }
    int getNum() const { return m_max; }
    void showPanel();
    void hidePanel();
    void plusButton(engine::Object* sender = nullptr);
    void minusButton(engine::Object* sender = nullptr);

    engine::Node* getmenu() const { return m_pMenu.get(); }
    void setmenu(engine::Node* menu) { m_pMenu = menu; }
    engine::Node* gettextBox() const { return m_pTextBox.get(); }
    void settextBox(engine::Node* box) { m_pTextBox = box; }
    xTextField* getTextField() const { return m_pField; }
    // The field's count (0 without a field or a number).
    int getCount();

private:
    engine::Node* m_pRoot = nullptr;
    engine::RefPtr<engine::Node> m_pMenu;
    engine::RefPtr<engine::Node> m_pTextBox;
    xTextField* m_pField = nullptr;
    int m_max = 0;
};
