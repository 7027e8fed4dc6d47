// The main interface's top bar: made once when the interface lays itself out, and the source of the
// nodes goods fly to.
#include "city/MainUI.h"
#include "city/TopUI.h"

#include "engine/LabelTTF.h"
#include "widgets/XCustomButton.h"

void MainUI::initTopUI() {
    m_pTopUI = TopUI::create(true);
    if (m_pTopUI) addChild(m_pTopUI);
}

engine::LabelTTF* MainUI::getGoldLabel() const {
    return m_pTopUI ? m_pTopUI->getGoldLabel() : nullptr;
}

engine::LabelTTF* MainUI::getCopperLabel() const {
    return m_pTopUI ? m_pTopUI->getCopperLabel() : nullptr;
}

engine::Node* MainUI::getUserHead() const {
    if (!m_pTopUI) return nullptr;
    // Without a head picture goods still fly to where the head stands.
    if (engine::Node* head = m_pTopUI->getHeadButton()) return head;
    return m_pTopUI->getHeadFrame();
}
