/*
 * Binds one row's layout, writes its grade text during creation and afterwards only switches the
 * highlight, whose visibility is itself the selected state: there is no separate flag to keep in
 * step.
 */
#include "gems/SynthesisDanCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"

#include <string>

SynthesisDanCell* SynthesisDanCell::create(int row, engine::Object* target, engine::SEL_CallFuncO selector) {
    return engine::create<SynthesisDanCell>(
        [&](SynthesisDanCell* cell) { return cell->initView(row, target, selector); });
}

bool SynthesisDanCell::initView(int row, engine::Object* target, engine::SEL_CallFuncO selector) {
    if (!BaseButton::init()) return false;
    m_pRoot = buildLayout(this, {"SynthesisDanCell",
                                 "synthesisDanCell.ccbi",
                                 {node(m_pHighlight, "1"), label(m_pLabel, "2", nullptr, {14, 45})}});
    // Must follow buildLayout, which binds the label that setInfo writes to.
    setInfo(row, target, selector);
    return true;
}

void SynthesisDanCell::setInfo(int row, engine::Object*, engine::SEL_CallFuncO) {
    // Row 0 gives 10 and row 8 gives 2, so grades fall as rows rise.
    if (m_pLabel) m_pLabel->setString((std::to_string(10 - row) + panelText("gradejie")).c_str());
}

void SynthesisDanCell::showSelect(bool show) {
    if (m_pHighlight) m_pHighlight->setVisible(show);
}

bool SynthesisDanCell::isShownSelected() const {
    return m_pHighlight && m_pHighlight->isVisible();
}
