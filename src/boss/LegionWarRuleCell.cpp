/*
 * Builds one list row from its layout and copies a single text out of the caller's array into the
 * row's label; a bad index or an element that is not a string leaves the label's former text
 * standing.
 */
#include "boss/LegionWarRuleCell.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "ui/PanelLayout.h"

LegionWarRuleCell* LegionWarRuleCell::create() {
    return engine::create<LegionWarRuleCell>(&LegionWarRuleCell::init);
}

bool LegionWarRuleCell::init() {
    if (!CellView::init()) return false;
    return build({"LegionWarRuleCell", "LegionWarRuleCell.ccbi", {label(m_pLine, "1", nullptr, {14, 26})}}) !=
           nullptr;
}

void LegionWarRuleCell::setInfo(int index, engine::Array* lines) {
    if (!m_pLine || !lines || index < 0 || static_cast<unsigned int>(index) >= lines->count()) return;
    if (auto* line = dynamic_cast<engine::String*>(lines->objectAtIndex(static_cast<unsigned int>(index))))
        m_pLine->setString(line->getCString());
}
