// LegionSelectCell: one filter of the legion log ("LegionSelectCell.ccbi"): a highlight and the filter's
// name (0 "legionAll", 1 "legionContribution", 2 "Event"), colour 1031 when chosen, 1032 when not.
// Main thread only.
#pragma once

#include "widgets/BaseButton.h"

namespace engine {
class LabelTTF;
}

class LegionSelectCell : public BaseButton {
public:
    static LegionSelectCell* create(int index);
    bool initView(int index);
    void setInfo(int index);
    void showSelect(bool selected);
    // The language key of a filter's name; empty for an index that names none.
    static const char* keyOf(int index);

    bool isShownSelected() const { return m_pHighlight && m_pHighlight->isVisible(); }
    engine::LabelTTF* getLabel() const { return m_pLabel; }

private:
    engine::Node* m_pHighlight = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
};
