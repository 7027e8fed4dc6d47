// heroRankRewardCell: one reward slot of a rank band ("heroRankRewardCell.ccbi" by tag): frame, icon,
// name in its quality colour and "x" count (ten-thousands with "TenThousand" from 100,000 on); a slot
// past the band's rewards shows the empty frame and the placeholder icon. Main thread only.
#pragma once

#include "ui/CellView.h"

#include <string>

namespace engine {
class Array;
class LabelTTF;
class Sprite;
} // namespace engine

class heroRankRewardCell : public CellView {
public:
    static heroRankRewardCell* create();
    bool initView();
    void setInfo(int index, engine::Array* rewards, int count);
    // "x" and the amount; from 100,000 on in ten-thousands followed by the text of "TenThousand".
    static std::string countText(int goodsNum);

    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getCount() const { return m_pCount; }
    engine::Sprite* getFrame() const { return m_pFrame; }
    engine::Sprite* getIcon() const { return m_pIcon; }

private:
    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::Node* m_pFrameSize = nullptr;
    engine::Node* m_pIconSize = nullptr;
};
