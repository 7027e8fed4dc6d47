/*
 * Shows one reward band's text and its selected state. The band list calls setInfo and then
 * setSelected each time it shows a row, and setSelected alone when a touch moves the choice.
 */
#include "tower/heroRankInfoCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

heroRankInfoCell* heroRankInfoCell::create() {
    return engine::create<heroRankInfoCell>(&heroRankInfoCell::initView);
}

bool heroRankInfoCell::initView() {
    if (!CellView::init()) return false;
    return build({"heroRankInfoCell",
                  "heroRankInfoCell.ccbi",
                  {node(m_pUnselected, "1"), node(m_pSelected, "2"),
                   label(m_pLabel, "3", nullptr, {16, 26})}}) != nullptr;
}

void heroRankInfoCell::setInfo(int index, const std::vector<std::string>& texts) {
    if (!m_pLabel) return;
    // An index outside the texts empties the label instead of reading past the vector.
    m_pLabel->setString(index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[index].c_str() : "");
}

void heroRankInfoCell::setSelected(bool flag) {
    // Stored before the node checks, so isSelected answers correctly even when a node is not
    // bound.
    m_bSelected = flag;
    if (m_pUnselected) m_pUnselected->setVisible(!flag);
    if (m_pLabel) style()->setColor(m_pLabel, flag ? 45 : 26);
}
