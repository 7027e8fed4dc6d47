// SynthesisDanCell: one row of the synthesis grade list ("synthesisDanCell.ccbi"): its highlight (tag 1)
// and the grade text (tag 2, "10 - row" and "gradejie"). Main thread only.
#pragma once

#include "engine/Callback.h"
#include "widgets/BaseButton.h"

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

class SynthesisDanCell : public BaseButton {
public:
    static SynthesisDanCell* create(int row, engine::Object* target, engine::SEL_CallFuncO selector);
    bool initView(int row, engine::Object* target, engine::SEL_CallFuncO selector);
    void setInfo(int row, engine::Object* target, engine::SEL_CallFuncO selector);
    void showSelect(bool show);

    engine::LabelTTF* getLabel() const { return m_pLabel; }
    bool isShownSelected() const;

private:
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    engine::Node* m_pHighlight = nullptr;
};
