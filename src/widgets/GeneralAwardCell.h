// GeneralAwardCell: one reward slot: the award's quality frame (a nine-slice over the frame rectangle),
// its picture inset in the frame and the count at the picture's lower right ("x12"; above 99999 in tens
// of thousands; nothing below 1). An award row is {"RewardType", "GoodsId", "GoodsNum"}, decimal texts.
// Null without the icon sheet; an update then changes nothing. Main thread only.
#pragma once

#include "core/views/BaseCell.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class XScale9Sprite;

class GeneralAwardCell : public BaseCell {
public:
    static GeneralAwardCell* create(engine::Dictionary* row, const engine::Size& size,
                                    const engine::Rect& rect);
    bool initCell(engine::Dictionary* row, const engine::Size& size, const engine::Rect& rect);

    void updataCell(engine::Dictionary* row);

    XScale9Sprite* getFrame() const { return m_pFrame; }
    engine::LabelTTF* getCountLabel() const { return m_pCountLabel; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    // The count text of a count.
    static std::string countText(int count);

private:
    // Steps 2 to 8 of a fill: the frame, picture and count of the row, built or re-initialised.
    bool show(engine::Dictionary* row);

    XScale9Sprite* m_pFrame = nullptr;
    engine::LabelTTF* m_pCountLabel = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Size m_cellSize;
    engine::Rect m_frameRect;
};
