/*
 * Builds a one-label row from its layout file and writes the given text into it.
 */
#include "buildings/CommonCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"

CommonCell* CommonCell::create(const std::string&, const std::string& labelText) {
    return engine::create<CommonCell>([&](CommonCell* row) { return row->initCell(labelText); });
}

bool CommonCell::initCell(const std::string& labelText) {
    if (!engine::Layer::init()) return false;
    if (!buildLayout(this, {"CommonCell", "commomCell.ccbi", {label(this, &CommonCell::setsumLvText, "2")}}))
        return false;
    // Has to follow buildLayout, which binds the label through setsumLvText; until then m_pLabel
    // is null and setLable does nothing.
    setLable(labelText);
    return true;
}

void CommonCell::setLable(const std::string& text) {
    if (m_pLabel) m_pLabel->setString(text.c_str());
}
