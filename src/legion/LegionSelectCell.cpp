/*
 * Builds one filter button and switches its look between plain and chosen. The look is also the
 * record of the choice here: isShownSelected reads back the visibility that showSelect gave the
 * highlight.
 */
#include "legion/LegionSelectCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr int kPlainColour = 1032;
constexpr int kChosenColour = 1031;
} // namespace

LegionSelectCell* LegionSelectCell::create(int index) {
    return engine::create<LegionSelectCell>(&LegionSelectCell::initView, index);
}

const char* LegionSelectCell::keyOf(int index) {
    static const char* const keys[] = {"legionAll", "legionContribution", "Event"};
    // An index outside 0 to 2 gives an empty string, not null, because setInfo reads the first
    // character: -1 or 3 blanks the label.
    return index >= 0 && index < 3 ? keys[index] : "";
}

bool LegionSelectCell::initView(int index) {
    if (!BaseButton::init()) return false;
    buildLayout(this, {"LegionSelectCell",
                       "LegionSelectCell.ccbi",
                       {node(m_pHighlight, "1"), label(m_pLabel, "2", nullptr, {16, kPlainColour})}});
    setInfo(index);
    return true;
}

void LegionSelectCell::setInfo(int index) {
    const char* key = keyOf(index);
    if (m_pLabel) m_pLabel->setString(*key ? panelText(key).c_str() : "");
}

void LegionSelectCell::showSelect(bool selected) {
    if (m_pHighlight) m_pHighlight->setVisible(selected);
    if (!m_pLabel) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(m_pLabel, style->getFontSize16(), selected ? kChosenColour : kPlainColour,
                          "FZZhunYuan-M02S");
}
