// GoodsRowCell: one row of four goods cells of the blacksmith shop ("GoodsRowCell.ccbi", columns tagged
// 1 to 4), filled from the shop list by row number: row r shows positions 4r to 4r + 3 that exist, the
// other cells hidden with an empty label and index -1. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <array>

namespace engine {
class Scale9Sprite;
} // namespace engine
class GoodsGrid;

class GoodsRowCell : public engine::Layer {
public:
    static constexpr int kColumns = 4;

    // Both arguments are kept for the callers' form; the row does not use them.
    static GoodsRowCell* create(int row, bool kind);
    bool initView(int row, bool kind);

    // kind 1: the shop list.
    void setInfo(int row, int kind);
    GoodsGrid* getGoodsGrid(int column) const;
    engine::Scale9Sprite* getgoodsBg(int column) const;
    void setgoodsBg(int column, engine::Scale9Sprite* background);
    GoodsGrid* getgoodsGrid(int column) const { return getGoodsGrid(column); }
    void setgoodsGrid(int column, GoodsGrid* cell);

private:
    engine::Node* m_pRoot = nullptr;
    std::array<engine::RefPtr<engine::Scale9Sprite>, kColumns> m_backgrounds;
    std::array<engine::RefPtr<GoodsGrid>, kColumns> m_cells;
};
