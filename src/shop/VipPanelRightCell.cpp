/*
 * Shows one privilege line, looked up by row in the dictionary of the level's lines that create or
 * setLines handed over.
 */
#include "shop/VipPanelRightCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "ui/PanelLayout.h"

#include <string>

using namespace engine;

VipPanelRightCell* VipPanelRightCell::create(Dictionary* lines) {
    return engine::create<VipPanelRightCell>(&VipPanelRightCell::initView, lines);
}

bool VipPanelRightCell::initView(Dictionary* lines) {
    if (!CellView::init()) return false;
    m_pLines = lines;
    return build({"VipPanelRightCell", "VipPanelRightCell.ccbi", {label(m_pText, "1", nullptr, {16, 28})}}) !=
           nullptr;
}

void VipPanelRightCell::setInfo(int row) {
    if (!m_pText) return;
    // Keys count from 1, so row 0 reads "1". Without a line the label is emptied, so a reused row
    // keeps no old text.
    const String* line = m_pLines ? m_pLines->valueForKey(std::to_string(row + 1)) : nullptr;
    m_pText->setString(line ? line->getCString() : "");
}
