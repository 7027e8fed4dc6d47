/*
 * Builds the quantity input from its layout and wires the two buttons to step the number in a text
 * field. The field exists only between showPanel and hidePanel, and its text is the sole store of
 * the count, so both buttons read it back through getCount before writing the new value. The
 * maximum has to be set before showPanel, which copies it into the new field.
 */
#include "smithy/PropsInputPanel.h"

#include "engine/Create.h"
#include "engine/MenuItem.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"

#include <cstdlib>
#include <string>

namespace {
constexpr int kMinusTag = 3;
constexpr int kPlusTag = 4;
} // namespace

PropsInputPanel* PropsInputPanel::create() {
    return engine::create<PropsInputPanel>(&PropsInputPanel::initView);
}

bool PropsInputPanel::initView() {
    if (!BaseView::init()) return false;
    engine::Node* menu = nullptr;
    engine::Node* box = nullptr;
    engine::MenuItem* minus = nullptr;
    engine::MenuItem* plus = nullptr;
    m_pRoot = build({"PropsInputPanel",
                     "PropsInput.ccbi",
                     {
                         node(menu, "0"),
                         node(box, "1"),
                         node(minus, "0/" + std::to_string(kMinusTag)),
                         node(plus, "0/" + std::to_string(kPlusTag)),
                     }});
    if (!m_pRoot) return false;
    setmenu(menu);
    settextBox(box);
    if (plus) plus->setTarget(this, menu_selector(PropsInputPanel::plusButton));
    if (minus) minus->setTarget(this, menu_selector(PropsInputPanel::minusButton));
    m_max = 0;
    return true;
}

void PropsInputPanel::showPanel() {
    setVisible(true);
    // A second call while the field exists keeps the text already entered.
    if (m_pField || !m_pRoot) return;
    m_pField = xTextField::create("", engine::Size(200, 30), engine::kTextAlignmentCenter,
                                  SystemStyle::kDefFontName, 25, true);
    if (!m_pField) return;
    m_pField->setMaxChar(kMaxChars);
    m_pField->setInputType(kInputTypeNumber);
    if (m_pTextBox) m_pField->setPosition(m_pTextBox->getPosition());
    m_pRoot->addChild(m_pField);
    m_pField->setContentText(std::to_string(m_max).c_str());
}

void PropsInputPanel::hidePanel() {
    setVisible(false);
    if (m_pField) m_pField->removeFromParentAndCleanup(true);
    // Cleared so that the next showPanel builds a new field, starting again from the current
    // maximum.
    m_pField = nullptr;
}

int PropsInputPanel::getCount() {
    const char* text = m_pField ? m_pField->getContentText() : nullptr;
    // atoi gives 0 for empty text, so plus then writes 1 if the maximum allows it.
    return text ? std::atoi(text) : 0;
}

void PropsInputPanel::plusButton(engine::Object*) {
    if (!m_pField) return;
    const int v = getCount();
    if (v < m_max) m_pField->setContentText(std::to_string(v + 1).c_str());
}

void PropsInputPanel::minusButton(engine::Object*) {
    if (!m_pField) return;
    const int v = getCount();
    // Stops at 1: from 2 it writes 1, from 1 or 0 it leaves the text alone.
    if (v - 1 > 0) m_pField->setContentText(std::to_string(v - 1).c_str());
}
