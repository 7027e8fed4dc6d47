// BossAward: one reward slot of a legion boss's tier ("legionitem1.ccbi" by tag): the quality frame,
// the icon scaled to its frame and "x" with the quantity; a touch on the icon of a slot holding a
// reward opens its item tip.
//
// Rules:
// - Without an item the frame is the empty "equip_Unselected.png" and no quantity shows; an item of
//   goods id 0 shows the empty frame alone. The damage-ranking tier's rewards show no quantity.
// - Touches at the panel grade: only one on the icon of a slot holding a reward is claimed (and then
//   swallowed); every other touch passes on.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class BossInfoItem;

class BossAward : public BaseView {
public:
    static BossAward* create(engine::Object* target, engine::SEL_CallFunc selector, BossInfoItem* item);
    bool initView(engine::Object* target, engine::SEL_CallFunc selector, BossInfoItem* item);
    static void showTip(int goodsId, int rewardType);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool holdsReward() const { return m_bHasItem && m_goodsId != 0; }
    int getGoodsId() const { return m_goodsId; }
    int getRewardType() const { return m_rewardType; }
    engine::LabelTTF* getCount() const { return m_pCount; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::Scale9Sprite* getFrame() const { return m_pFrame; }

private:
    engine::Size m_frameSize;
    engine::Node* m_pRoot = nullptr;
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pIconFrame = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFunc m_selector = nullptr;
    bool m_bHasItem = false;
    int m_goodsId = 0;
    int m_rewardType = 0;
};
