/*
 * Loads one ranking row from its layout, gives its four labels a common font and fills them with
 * text. init has to succeed before setInfo, because the labels are null until buildLayout binds
 * them.
 */
#include "boss/CorpsBossKilledCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

CorpsBossKilledCell* CorpsBossKilledCell::create() {
    return engine::create<CorpsBossKilledCell>(&CorpsBossKilledCell::init);
}

// Finds a label by its name in the layout. A null name is turned into an empty string first, since
// a std::string can't be built from a null pointer, and an unknown name gives null.
engine::LabelTTF* CorpsBossKilledCell::getLabel(const char* member) const {
    const std::string name(member ? member : "");
    return name == "labelRanking" ? m_pRank
           : name == "labelName"  ? m_pName
           : name == "labelHurt"  ? m_pHurt
           : name == "labelLV"    ? m_pLevel
                                  : nullptr;
}

bool CorpsBossKilledCell::init() {
    if (!engine::Layer::init()) return false;
    if (!buildLayout(this, {"CorpsBossKilledCell",
                            "WorldBossTranscriptCell.ccbi",
                            {named(node(m_pRank, "labelRanking")), named(node(m_pName, "labelName")),
                             named(node(m_pHurt, "labelHurt")), named(node(m_pLevel, "labelLV"))},
                            PanelLayout::Load::Owned}))
        return false;
    SystemStyle* style = ::style();
    for (engine::LabelTTF* label : {m_pRank, m_pName, m_pHurt, m_pLevel})
        style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(16)), 28, "FZZhunYuan-M02S");
    return true;
}

// Writes all four labels, so a row that is filled again keeps nothing of its last entry. With
// level 35 and hurt 1200 the labels read "LV35" and "1200".
void CorpsBossKilledCell::setInfo(int rank, const std::string& name, int level, long long hurt) {
    if (m_pRank) m_pRank->setString(std::to_string(rank).c_str());
    if (m_pName) m_pName->setString(name.c_str());
    if (m_pHurt) m_pHurt->setString(std::to_string(hurt).c_str());
    if (m_pLevel) m_pLevel->setString(("LV" + std::to_string(level)).c_str());
}
