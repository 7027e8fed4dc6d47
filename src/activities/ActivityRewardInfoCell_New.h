// ActivityRewardInfoCell_New: a row of four reward slots ("ActivityRewardInfoCell_New.ccbi": the slots'
// places 1 to 4, the frame and icon width templates 5 and 6; each slot an
// "ActivityRewardInfoCellNode_New.ccbi": frame 1, icon 2, count 3, name 4). Row r shows the items
// numbered 4r+1 to 4r+4 of a contents dictionary ("RewardType<k>", "GoodsId<k>", "GoodsNum<k>"); a slot
// whose three values are not all 1 or more shows the placeholder frame and icon and no text. A count of
// 100000 or more reads in ten-thousands ("TenThousand"). A touch that begins on a filled slot's icon is
// taken, and its end shows that item's tip. Other panels fill their own cells with it (create, setInfo).
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class ActivityRewardInfoCell_New : public CellView {
public:
    static constexpr int kSlots = 4;

    static ActivityRewardInfoCell_New* create(int unused);
    bool initView(int unused);
    void setInfo(int row, engine::Dictionary* contents);
    static void showRewardInfo(int goodsId, int rewardType);
    // "x" and the amount, in ten-thousands from 100000.
    static std::string countText(int amount);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getGoodsId(int slot) const { return m_goodsId[slot]; }
    int getRewardType(int slot) const { return m_rewardType[slot]; }
    engine::LabelTTF* getName(int slot) const { return m_pNames[slot]; }
    engine::LabelTTF* getCount(int slot) const { return m_pCounts[slot]; }
    engine::Sprite* getIcon(int slot) const { return m_pIcons[slot]; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pPlaces[kSlots] = {};
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::Sprite* m_pFrames[kSlots] = {};
    engine::LabelTTF* m_pNames[kSlots] = {};
    engine::LabelTTF* m_pCounts[kSlots] = {};
    int m_goodsId[kSlots] = {};
    int m_rewardType[kSlots] = {};
    int m_goodsNum[kSlots] = {};
    engine::Node* m_pIconWidth = nullptr;
    engine::Node* m_pFrameWidth = nullptr;
    int m_touched = -1;
};
