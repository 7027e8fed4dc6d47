// VipPanelTip: the gifts of one VIP level ("VipPanelTip.ccbi"): the title and a grid of four gifts a
// row ("VipPanelTipCell.ccbi"), two rows in view, scrolling only past eight gifts. The grid is filled
// up to whole rows (at least two) with empty slots in the tip's own copy of the gifts, so the VIP
// panel's table never changes. A gift shows with "RewardType" and "GoodsId" of 1 or more and a count
// above 0: its frame, icon, name in its quality colour and "x" with the count (ten thousands and more
// in "TenThousand"); any other entry, and a slot past the gifts, is empty (no frame, icon or text).
// Its rows are VipPanelTipCell, four slots each. Main thread only.
#pragma once

#include "engine/Array.h"
#include "shop/VipPanelTipCell.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class ZZ_TableView;

class VipPanelTip : public CellView, public ZZ_TableViewDelegate {
public:
    // The caller holds the one reference; gifts is copied.
    VipPanelTip(const std::string& title, engine::Array* gifts);
    void initView(const std::string& title);
    void setVipGiftData();
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;

    engine::Array* getGifts() const { return m_pGifts.get(); }
    int getGiftCount() const { return m_count; }
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::LabelTTF* getTitle() const { return m_pTitle; }

private:
    engine::RefPtr<engine::Array> m_pGifts;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::Node* m_pHolder = nullptr;
    ZZ_TableView* m_pTable = nullptr; // a child
    int m_count = 0;
};
