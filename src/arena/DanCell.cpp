/*
 * Shows one grade as a row whose nodes are built once, after which its name and highlight can be
 * changed independently.
 */
#include "arena/DanCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"

DanCell* DanCell::create(int row) {
    return engine::create<DanCell>(&DanCell::initView, row);
}

bool DanCell::initView(int) {
    if (!CellView::init()) return false;
    return build(
               {"DanCell", "DanCell.ccbi", {node(m_pSelect, "1"), label(m_pName, "2", nullptr, {16, 26})}}) !=
           nullptr;
}

void DanCell::setInfo(int row) {
    // The row number is part of the text key: row 3 shows the text stored under "Dan3".
    if (m_pName) m_pName->setString(text("Dan" + std::to_string(row)).c_str());
}

void DanCell::showSelect(bool on) {
    if (m_pSelect) m_pSelect->setVisible(on);
}

bool DanCell::isSelectShown() const {
    return m_pSelect && m_pSelect->isVisible();
}
