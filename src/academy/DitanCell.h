// DitanCell: one prayer grade of the blessing altar ("DitanCell.ccbi"): the grade's picture and name
// (index 0 peaceful "qifu1.png", 1 devout "qifu2.png", anything else fanatical "qifu3.png") and its
// price. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine

class DitanCell : public engine::Layer {
public:
    static DitanCell* create(int index);
    bool initView(int index);

    // The price stored under the index (an integer key); empty when the prices lack the grade.
    void setInfo(engine::Dictionary* prices, int index);

    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getPrice() const { return m_pPrice; }
    engine::Sprite* getPicture() const { return m_pPicture; }

private:
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    engine::Sprite* m_pPicture = nullptr;
};
