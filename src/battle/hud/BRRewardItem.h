// BRRewardItem: one reward of the campaign reward strip: "name:", the frameless icon and the count, side
// by side (icon 5 after the name, count 3 after the icon); its width ends at the count's end.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/CellView.h"

class BRRewardItem : public CellView {
public:
    static BRRewardItem* create();
    // A reward dictionary ("RewardType", "GoodsId", "GoodsNum").
    void setData(engine::Dictionary* reward);
    float getWidth() const { return m_width; }
    // Where the parts go for labels and an icon of these widths.
    struct Places {
        float icon, count, width;
    };
    static Places placesFor(float nameWidth, float iconWidth, float countWidth);

private:
    float m_width = 0;
};
