// BattleReportRewardCell: one slot of a defence report's rewards ("BattleReportRewardCell.ccbi" by tag):
// the award's icon, frame, name in its quality colour and "x<count>" (the count without its sign; above
// 100,000 in ten-thousands with "MillionContent"). A slot past the rewards is blank: no texts and the
// placeholder icon "equip_Placeholder.png". Main thread only.
#pragma once

#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class Array;
class LabelTTF;
class Sprite;
} // namespace engine

class BattleReportRewardCell : public BaseButton {
public:
    static BattleReportRewardCell* create(int index);
    bool initView();
    void setInfo(int index, engine::Array* rewards);
    // "x500", "x10" + "MillionContent" for 100,001.
    static std::string countText(int count);

    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getCountLabel() const { return m_pCount; }
    engine::Sprite* getIcon() const { return m_pIcon; }

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::Node* m_pFrameSize = nullptr;
    engine::Node* m_pIconSize = nullptr;
};
