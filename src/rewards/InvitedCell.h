// InvitedCell: one column of the code entry's reward list ("InvitedCell.ccbi": the upper slot's frame 1,
// icon 2, name 3 and amount 4; the lower slot's 5 to 8; the frame and icon width markers 9 and 10). A
// column shows two rewards of the entry's reward record ("GoodsId", "RewardType", "GoodsNum" numbered
// from 1): with "RewardPos" below 9 the upper slot shows reward c + 1 and the lower c + 5 (four columns:
// 1-4 above, 5-8 below), otherwise 2c + 1 and 2c + 2.
//
// Rules:
// - An empty slot (class below 1) shows the placeholder icon and no name or amount; its frame stays.
//   Frames and icons are scaled to the markers' widths, each by its own size.
// - A touch is taken only when it begins on one of the two icons; when it ends, each icon it ends on shows
//   its reward's item tip, for a slot with a class of 1 or more.
// - Nothing changes when the shared icon sheet cannot be loaded.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <utility>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine

class InvitedCell : public engine::Layer {
public:
    static InvitedCell* create(int index);
    bool initView();
    void setInfo(int column, engine::Dictionary* record, int rewardPos);
    void showTip(int goodsId, int rewardType);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The reward numbers a column shows (upper, lower).
    static std::pair<int, int> rewardsOf(int column, int rewardPos);

    engine::Sprite* getIcon(bool upper) const { return upper ? m_upperIcon : m_lowerIcon; }
    engine::LabelTTF* getName(bool upper) const { return upper ? m_upperName : m_lowerName; }
    engine::LabelTTF* getNum(bool upper) const { return upper ? m_upperNum : m_lowerNum; }
    int getGoodsId(bool upper) const { return upper ? m_upperGoodsId : m_lowerGoodsId; }
    int getType(bool upper) const { return upper ? m_upperType : m_lowerType; }

private:
    void showSlot(engine::Dictionary* record, int reward, engine::Sprite* frame, engine::Sprite* icon,
                  engine::LabelTTF* name, engine::LabelTTF* num, int& goodsId, int& type);
    bool onIcon(engine::Touch* touch, engine::Sprite* icon) const;

    engine::Node* m_layoutRoot = nullptr;
    engine::Sprite* m_upperIcon = nullptr;
    engine::Sprite* m_upperFrame = nullptr;
    engine::LabelTTF* m_upperName = nullptr;
    engine::LabelTTF* m_upperNum = nullptr;
    engine::Sprite* m_lowerIcon = nullptr;
    engine::Sprite* m_lowerFrame = nullptr;
    engine::LabelTTF* m_lowerName = nullptr;
    engine::LabelTTF* m_lowerNum = nullptr;
    int m_upperGoodsId = 0;
    int m_lowerGoodsId = 0;
    int m_upperType = 0;
    int m_lowerType = 0;
    engine::Node* m_frameSizeRef = nullptr;
    engine::Node* m_iconSizeRef = nullptr;
    bool m_touchOnIcon = false;
};
