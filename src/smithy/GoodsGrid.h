// GoodsGrid: one goods cell of the blacksmith shop ("goodsCell.ccbi"): the item's picture in a frame of
// its quality, a short label ("+level" for equipment and war books, "xcount" for props, none for gems)
// and a selected state.
//
// Rules:
// - A goods type other than 1, 2, 4 and 10, or an entry whose record is missing, shows an empty cell.
// - Selecting twice changes the frame once; unselecting an unselected cell changes nothing.
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
class Touch;
} // namespace engine

class GoodsGrid : public engine::Layer {
public:
    static GoodsGrid* create();
    bool initCell();

    void updataCell(int goodsType, int goodsCount, int goodsId, int saleId);
    void showSelectedState();
    void hideSelectedState();
    bool isInSprite(engine::Touch* touch) const;

    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    engine::LabelTTF* getgoodsSum() const { return m_pSum; }
    engine::Scale9Sprite* getFrame() const { return m_pFrame; }
    engine::Sprite* getPicture() const { return m_pPicture; }
    int getQuality() const { return m_quality; }
    bool isSelected() const { return m_selected; }

private:
    void showEmpty();
    void setFrame(const std::string& name);

    int m_index = -1;
    engine::Node* m_pRoot = nullptr;
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::LabelTTF* m_pSum = nullptr;
    engine::Node* m_pBox = nullptr;
    engine::Size m_cellSize;
    int m_goodsType = 0;
    int m_goodsId = 0;
    int m_quality = 0;
    bool m_selected = false;
};
