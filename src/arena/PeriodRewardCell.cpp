/*
 * Collects the nodes of four slots into parallel arrays at creation, bundles them by index into
 * ArenaSlot values, and from then on draws through those slots, with setInfo picking each record
 * out of one flat list.
 */
#include "arena/PeriodRewardCell.h"

#include "arena/model/ArenaShopModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"

PeriodRewardCell* PeriodRewardCell::create(int row) {
    return engine::create<PeriodRewardCell>(&PeriodRewardCell::initView, row);
}

bool PeriodRewardCell::initView(int) {
    if (!CellView::init()) return false;
    // The slots' frames name pictures of this sheet.
    loadSlotFrames();
    if (!build({"PeriodRewardCell",
                "PeriodRewardCell.ccbi",
                {nodes(m_pFrames, "", 1, "/1"), nodes(m_pIcons, "", 1, "/2"),
                 labels(m_pCounts, "", 1, {15, 28}, "/3"), labels(m_pNames, "", 1, {15, 28}, "/4"),
                 nodes(m_pIconFrames, "", 1, "/5")}}))
        return false;
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    // This must follow build, which fills the arrays. Each slot also gets its frame's size as laid
    // out, or a default size where the frame is missing.
    for (int i = 0; i < kSlots; ++i)
        m_slots[i] = {m_pFrames[i],
                      m_pIcons[i],
                      m_pIconFrames[i],
                      m_pNames[i],
                      m_pCounts[i],
                      nullptr,
                      m_pFrames[i] ? m_pFrames[i]->getContentSize() : engine::Size()};
    return true;
}

void PeriodRewardCell::setInfo(int row, const std::vector<engine::RefPtr<ArenaShopModel>>& records) {
    for (int i = 0; i < kSlots; ++i) {
        // Row 2, slot 1 gives 2 * 4 + 1 = 9. A negative row would wrap to a huge unsigned number,
        // so row is tested before the index is used.
        const std::size_t at = static_cast<std::size_t>(row) * kSlots + static_cast<std::size_t>(i);
        const ArenaShopModel* record = row >= 0 && at < records.size() ? records[at].get() : nullptr;
        if (!record) continue;
        if (record->getGoodsId() < 1)
            m_slots[i].showEmpty();
        else
            m_slots[i].showAward(record->getRewardType(), record->getGoodsId(),
                                 ("x" + std::to_string(record->getGoodsNum())).c_str());
    }
}

void PeriodRewardCell::registerWithTouchDispatcher() {
    CellView::registerWithTouchDispatcher();
}
