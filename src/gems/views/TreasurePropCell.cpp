/*
 * Creation fails when the layout cannot be built, whereas a label missing from the layout is
 * tolerated, because initView and refreshLabel both test the pointer before writing; initView
 * blanks the layout's own text.
 */
#include "gems/views/TreasurePropCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"

TreasurePropCell* TreasurePropCell::create(int index) {
    return engine::create<TreasurePropCell>(
        [index](TreasurePropCell* cell) { return cell->initView(index); });
}

bool TreasurePropCell::initView(int) {
    if (!BaseButton::init()) return false;
    m_pRoot = buildLayout(
        this, {"TreasurePropCell", "TreasurePopCell.ccbi", {label(m_pLabel, "1", nullptr, {15, 26})}});
    if (!m_pRoot) return false;
    if (m_pLabel) m_pLabel->setString("");
    return true;
}

void TreasurePropCell::refreshLabel(const std::string& text) {
    if (m_pLabel) m_pLabel->setString(text.c_str());
}
