// LoginRewardCell_Bottom: one reward of a login day: its quality frame, icon, name in the quality colour
// and amount. A touch that begins and ends on the icon shows the item's tip (the touch is swallowed);
// any other touch passes on. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class LoginRewardCell_Bottom : public engine::Layer {
public:
    static LoginRewardCell_Bottom* create();
    bool init() override;

    // The amount's text: "x" and the amount, from 10000 on in ten-thousands (whole ones above 100000)
    // followed by the text of "TenThousand".
    static std::string amountText(int amount);

    // The reward at row of a day's rewards; without the shared icon sheet the cell stays as it was.
    void setInfo(int row, engine::Array* rewards);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    engine::LabelTTF* getNumLabel() const { return m_numLabel; }
    engine::Sprite* getIcon() const { return m_rewardIcon; }
    int getGoodsId() const { return m_goodsId; }
    int getRewardType() const { return m_rewardType; }

private:
    bool onIcon(engine::Touch* touch) const;

    engine::Node* m_layoutRoot = nullptr;
    engine::Sprite* m_rewardFrame = nullptr;
    engine::Sprite* m_rewardIcon = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    engine::LabelTTF* m_numLabel = nullptr;
    engine::Node* m_iconSizeRef = nullptr;
    engine::Node* m_frameSizeRef = nullptr;
    int m_goodsId = 0;
    int m_rewardType = 0;
    bool m_touchOnIcon = false;
};
