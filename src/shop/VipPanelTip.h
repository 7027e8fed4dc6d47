// VipPanelTip: the gifts of one VIP level ("VipPanelTip.ccbi"): the title and a grid of four gifts a
// row ("VipPanelTipCell.ccbi"), two rows in view, scrolling only past eight gifts. The grid is filled
// up to whole rows (at least two) with empty slots in the tip's own copy of the gifts, so the VIP
// panel's table never changes. A gift shows with "RewardType" and "GoodsId" of 1 or more and a count
// above 0: its frame, icon, name in its quality colour and "x" with the count (ten thousands and more
// in "TenThousand"); any other entry, and a slot past the gifts, is empty (no frame, icon or text).
// VipPanelTipCell: one row of four slots. Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class ZZ_TableView;

class VipPanelTipCell : public BaseView {
public:
    static constexpr int kSlots = 4;

    static VipPanelTipCell* create();
    bool initView();
    void setInfo(int row, engine::Array* gifts);
    engine::Sprite* getFrame(int slot) const { return m_pFrames[slot]; }
    engine::Sprite* getIcon(int slot) const { return m_pIcons[slot]; }
    engine::LabelTTF* getName(int slot) const { return m_pNames[slot]; }
    engine::LabelTTF* getCount(int slot) const { return m_pCounts[slot]; }
    // The count text of a gift: "x" and the count, in ten thousands from 10000.
    static std::string countText(float count);

private:
    engine::Sprite* m_pFrames[kSlots] = {};
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::LabelTTF* m_pNames[kSlots] = {};
    engine::LabelTTF* m_pCounts[kSlots] = {};
    int m_types[kSlots] = {};
    int m_ids[kSlots] = {};
    float m_nums[kSlots] = {};
    engine::Node* m_pFrameSize = nullptr;
    engine::Node* m_pIconSize = nullptr;
};

class VipPanelTip : public BaseView, public ZZ_TableViewDelegate {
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
