// BattleReportLossCell: one slot of a defence report's losses ("BattleReportLossCell.ccbi" by tag): the
// soldier type's icon and name, "x<lost>", and its technology level's badge ("Level3_<2 x level>.png").
// A slot past the losses is blank: no texts, the placeholder icon and no badge. Main thread only.
#pragma once

#include "widgets/BaseButton.h"

#include <vector>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine

class BattleReportLossCell : public BaseButton {
public:
    static BattleReportLossCell* create(int index);
    bool initView();
    void setInfo(int index, engine::Dictionary* losses, engine::Dictionary* techLevels,
                 const std::vector<int>& types);

    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getCountLabel() const { return m_pCount; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::Sprite* getTech() const { return m_pTech; }

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::Sprite* m_pTech = nullptr;
    engine::Node* m_pFrameSize = nullptr;
    engine::Node* m_pIconSize = nullptr;
};
