// PassRewardCell: one reward of a chapter chest ("PassRewardCell.ccbi": icon 1, its width reference 2,
// count 3, name 4). A count of 10000 or more shows in ten thousands ("TenThousand"). Main thread only.
#pragma once

#include "ui/CellView.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine

class PassRewardCell : public CellView {
public:
    static PassRewardCell* create();
    bool init() override;
    void setData(engine::Dictionary* reward);
    // The count's text.
    static std::string countText(int count);
    engine::LabelTTF* getCountLabel() const { return m_pCount; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pIconWidth = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::LabelTTF* m_pName = nullptr;
};
