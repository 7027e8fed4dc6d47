// GeneralAwardLayer: a horizontal strip of reward slots over a rectangle, padded with empty slots
// ({"RewardType": "0", "GoodsNum": "0", "GoodsId": "0"}) up to a minimum count, on a ZZ_TableView made by
// the first fill and reloaded by later ones. Each slot is rect width / minimum wide, its frame a square
// as high as the strip centred in it; the strip scrolls only with more rows than the minimum.
// A minimum below 1 is taken as 1. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class Array;
}
class ZZ_TableView;

class GeneralAwardLayer : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kSlotTag = 999;

    static GeneralAwardLayer* create(const engine::Rect& rect, engine::Array* rows, int minCount);
    bool initLayer(const engine::Rect& rect, engine::Array* rows, int minCount);

    void updataInfo(engine::Array* rows);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}

    engine::Array* getAwards() const { return m_pAwards.get(); }
    ZZ_TableView* getTableView() const { return m_pTableView; }
    const engine::Rect& getCellRect() const { return m_cellRect; }

private:
    float slotWidth() const;

    engine::RefPtr<engine::Array> m_pAwards;
    engine::Rect m_rect;
    int m_nMinCount = 1;
    engine::Rect m_cellRect;
    ZZ_TableView* m_pTableView = nullptr;
};
