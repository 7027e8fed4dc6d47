// TreasurePropCell: one line of a gem's special property list ("TreasurePopCell.ccbi"): a label (root tag
// 1) in the default face at size 15, colour 26, empty until refreshLabel. The index does not change the
// cell. Main thread only.
#pragma once

#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

class TreasurePropCell : public BaseButton {
public:
    static TreasurePropCell* create(int index);
    bool initView(int index);
    void refreshLabel(const std::string& text);
    engine::LabelTTF* getLabel() const { return m_pLabel; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
};
