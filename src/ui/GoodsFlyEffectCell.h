// GoodsFlyEffectCell: the picture of one flying award ("EffectGoodsCell.ccbi"): its icon in the quality
// frame of the award's quality, the icon stretched over the icon box. No cell without the icon sheet or
// the layout. Main thread only.
#pragma once

#include "engine/Layer.h"

class GoodsFlyEffectCell : public engine::Layer {
public:
    static GoodsFlyEffectCell* create(int awardClass, int awardId);
    bool initCell(int awardClass, int awardId);

    // The layout's root, a child of the cell.
    engine::Node* getCellContent() const { return m_pCellContent; }

private:
    engine::Node* m_pCellContent = nullptr;
};
