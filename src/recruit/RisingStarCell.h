// RisingStarCell: a row of the star-rising list ("risingstarCell.ccbi"): head, name in its quality
// colour, "LV." and level, stars, the advance icon of an advanced general, the top-star mark at 5 stars.
// A reused cell resets every field before it shows its new general. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

class RisingModel;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class RisingStarCell : public engine::Layer {
public:
    static RisingStarCell* create(int index);
    void setIsSelected(bool selected);
    bool isSelected() const;
    void updategMess(RisingModel* record, int index, int advanceNum, int level,
                     const std::string& advanceFrame);

    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }
    engine::Sprite* getAdvance() const { return m_pAdvance; }
    engine::Node* getTopStar() const { return m_pTopStar; }

private:
    bool initView(int index);

    engine::Node* m_pHighlight = nullptr;
    engine::Node* m_pTopStar = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pHead = nullptr;
    engine::Node* m_pHeadRef = nullptr;
    engine::Sprite* m_pStar = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Sprite* m_pAdvance = nullptr;
    engine::Sprite* m_pPosition = nullptr;
    engine::Point m_namePos;
    engine::Point m_advancePos;
};
