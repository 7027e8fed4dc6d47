/*
 * Loads one row of the hurt ranking from its layout, styles its three labels alike and fills them
 * with text. The labels exist only once init has succeeded.
 */
#include "boss/CorpsHurtListCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

CorpsHurtListCell* CorpsHurtListCell::create() {
    return engine::create<CorpsHurtListCell>(&CorpsHurtListCell::init);
}

bool CorpsHurtListCell::init() {
    if (!engine::Layer::init()) return false;
    if (!buildLayout(this, {"CorpsHurtListCell",
                            "corps_hurt_list_cell.ccbi",
                            {named(node(m_pRank, "labelRanking")), named(node(m_pName, "labelName")),
                             named(node(m_pHurt, "labelHurt"))},
                            PanelLayout::Load::Owned}))
        return false;
    SystemStyle* style = ::style();
    for (engine::LabelTTF* label : {m_pRank, m_pName, m_pHurt})
        style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(16)), 26, "FZZhunYuan-M02S");
    return true;
}

// Overwrites each label it has, so a row used for another entry shows nothing of the previous one.
// A label that was not bound is passed over.
void CorpsHurtListCell::setInfo(int rank, const std::string& name, long long hurt) {
    if (m_pRank) m_pRank->setString(std::to_string(rank).c_str());
    if (m_pName) m_pName->setString(name.c_str());
    if (m_pHurt) m_pHurt->setString(std::to_string(hurt).c_str());
}
