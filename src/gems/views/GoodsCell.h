// GoodsCell: a square grid cell of one item ("goodsCell.ccbi", or "goodsCell1.ccbi" for another layout
// variant: frame tag 0, picture tag 1, number tag 2, picture box tag 3, mark tag 4): the picture in its
// quality frame and a number (strengthen level, use level or count), dimmed to opacity 100 when the
// item is not of the active class. Classes: 1 equipment, 2 prop, 4 war book, 5 treasure.
//
// Rules:
// - create: for equipment the id names an owned record, for props the goods id, for war books and
//   treasures an owned item's id; a missing record leaves the picture and the number unset. Id 0 is
//   the empty cell.
// - updataCell: for equipment the id is an equipment type; the count shows when it is 1 or more.
// - hideCellLogo / showCellLogo switch the mark in the second layout, else the picture and number.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <cstdint>

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine

class GoodsCell : public engine::Layer {
public:
    static GoodsCell* create(unsigned id, int itemClass, int unused, int activeClass, int layoutVariant);
    bool initCell(unsigned id, int itemClass, int activeClass, int layoutVariant);

    void updataCell(unsigned id, int itemClass, int count);
    void hideCellLogo();
    void showCellLogo();
    void hideCellBytag();

    uint16_t getItemId() const { return m_itemId; }
    engine::Sprite* getPicture() const { return m_pPicture; }
    engine::LabelTTF* getNumber() const { return m_pNumber; }
    engine::Scale9Sprite* getFrame() const { return m_pFrame; }
    engine::Node* getMark() const { return m_pMark; }
    bool isMarkShown() const { return m_bMarkShown; }
    const std::string& getFrameName() const { return m_frameName; }

private:
    void fitPicture();

    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::LabelTTF* m_pNumber = nullptr;
    engine::Node* m_pMark = nullptr;
    engine::Node* m_pBox = nullptr;
    uint16_t m_itemClass = 0;
    uint16_t m_itemId = 0;
    uint16_t m_layoutVariant = 0;
    bool m_bMarkShown = false;
    bool m_bHiddenByTag = false;
    std::string m_frameName;
};
