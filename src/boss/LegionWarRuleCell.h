// LegionWarRuleCell: one line of the legion war's rules ("LegionWarRuleCell.ccbi", the line in its
// tag-1 label). Main thread only.
#pragma once

#include "ui/CellView.h"

namespace engine {
class Array;
class LabelTTF;
} // namespace engine

class LegionWarRuleCell : public CellView {
public:
    static LegionWarRuleCell* create();
    bool init() override;
    // The line at index of lines (nothing past their end).
    void setInfo(int index, engine::Array* lines);
    engine::LabelTTF* getLine() const { return m_pLine; }

private:
    engine::LabelTTF* m_pLine = nullptr;
};
