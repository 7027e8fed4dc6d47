// RechargeGiftsCell: one first-recharge reward: its quality frame, icon and name with "x" and the
// count (above 10000 in ten-thousands with "TenThousand") in the quality colour. Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class RechargeGiftsCell : public CellView {
public:
    static RechargeGiftsCell* create(int index);
    bool initView(int index);

    // The count after the name: above 10000 (not 10000 itself) divided by 10000 with "TenThousand".
    static std::string countText(float count);

    void setInfo(int index, engine::Array* rewards);
    int getAwardType() const { return m_awardType; }
    int getGoodsId() const { return m_goodsId; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }

private:
    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pNode3 = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pFrameSize = nullptr;
    engine::Node* m_pIconSize = nullptr;
    int m_awardType = 0;
    int m_goodsId = 0;
};
