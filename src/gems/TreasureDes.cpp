/*
 * Builds a help tip by binding a background and nine labels from the layout, then writing one set
 * of numbered texts into them. The kind picks the text prefix and the number of lines. Touch
 * handling afterwards depends on the bound background alone.
 */
#include "gems/TreasureDes.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Touch.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"

#include <string>
#include <vector>

TreasureDes* TreasureDes::create(int kind) {
    return engine::create<TreasureDes>([kind](TreasureDes* tip) { return tip->initView(kind); });
}

bool TreasureDes::initView(int kind) {
    if (!BaseButton::init()) return false;
    PanelTouch::follow(this);
    setTouchEnabled(true);
    std::vector<PanelRow> rows{node(m_pBackground, "0")};
    for (int n = 1; n <= kLines; ++n)
        rows.push_back(label(m_lines[n - 1], std::to_string(n), nullptr, {14, 26}));
    m_pRoot = buildLayout(this, {"TreasureDes", "TreasureTip.ccbi", rows});
    if (!m_pRoot) return false;
    const bool synthesis = kind == 1;
    const int shown = synthesis ? 8 : kLines;
    // The synthesis help has eight lines, so label 9 keeps the text and visibility the layout gave
    // it; the refining help needs it and turns it on.
    if (!synthesis && m_lines[kLines - 1]) m_lines[kLines - 1]->setVisible(true);
    for (int n = 1; n <= shown; ++n)
        if (m_lines[n - 1])
            m_lines[n - 1]->setString(
                panelText((synthesis ? "sysTip" : "refinedTip") + std::to_string(n)).c_str());
    return true;
}

void TreasureDes::registerWithTouchDispatcher() {
    BaseButton::registerWithTouchDispatcher();
}

bool TreasureDes::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !m_pBackground || !m_pBackground->getParent()) return false;
    // boundingBox is in the coordinates of the background's parent, so the touch is converted to
    // that space and not to the background's own.
    return m_pBackground->boundingBox().containsPoint(
        m_pBackground->getParent()->convertTouchToNodeSpace(touch));
}
