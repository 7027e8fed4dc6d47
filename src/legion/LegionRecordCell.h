// LegionRecordCell: one row of the legion log ("LegionRecordCell.ccbi"): the entry's time of day and its
// line (LegionLogLines) in a rich-text label under the text label. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
}
class HTMLLabelTTF;
class RevengeModel;

class LegionRecordCell : public engine::Layer {
public:
    static LegionRecordCell* create(int index);
    bool initView(int index);
    void refreshTimeAndAward(const RevengeModel* entry, int index);
    engine::LabelTTF* getTimeLabel() const { return m_pTime; }
    HTMLLabelTTF* getLine() const { return m_pLine; }

private:
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pText = nullptr;
    HTMLLabelTTF* m_pLine = nullptr; // a child of the text label
};
