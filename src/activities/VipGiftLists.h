// The VIP gifts' two lists: the tiers on the left (VipGiftType, one VipGiftTypeCell a tier) and the
// chosen tier's rewards on the right (VipGiftRightInfo, four a row). Choosing a tier posts
// "VIP_GIFT_EVENT" with its index, which the panel and the reward grid hear.
//
// Rules:
// - Tier list: a row a sixth of the list's height, scrolling only past six tiers. A tier row shows
//   "rechargeCostLabel" with its cost and its held mark exactly when the tier is held; the chosen row
//   shows its highlight and its cost in colour id 1002, every other row none and 28.
// - Choosing (a tap, or the panel's choice of tier 0 with no cell): every row unselected, the row chosen
//   selected, then the event.
// - Reward grid: ceil(rewards / 4) rows, each half the grid's height, scrolling only past two rows; an
//   event with an engine integer shows that tier (an index without a tier shows an empty grid).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Geometry.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class VipGiftModel;
class ZZ_TableView;

class VipGiftTypeCell : public BaseView {
public:
    // Null on no tiers or an unreadable layout.
    static VipGiftTypeCell* create(int row, engine::Array* tiers);
    bool initView(int row, engine::Array* tiers);
    void setInfo(int row);
    void setSelected(bool selected);

    int getRow() const { return m_row; }
    bool isSelected() const { return m_bSelected; }
    engine::Node* getHighlight() const { return m_pHighlight; }
    engine::LabelTTF* getCostLabel() const { return m_pCost; }
    engine::Node* getHeldMark() const { return m_pHeld; }

private:
    int m_row = 0;
    bool m_bSelected = false;
    engine::RefPtr<engine::Array> m_pTiers;
    engine::Node* m_pHighlight = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pHeld = nullptr;
};

class VipGiftType : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTableTag = 100;
    static constexpr int kCellTag = 1;

    // Null when tiers is null.
    static VipGiftType* create(const engine::Point& position, const engine::Rect& rect, engine::Array* tiers);
    ~VipGiftType() override;
    bool initTable(const engine::Point& position, const engine::Rect& rect, engine::Array* tiers);
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    void unselectCell();

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Array* getRowCells() const { return m_pCells.get(); }

private:
    engine::RefPtr<engine::Array> m_pTiers;
    engine::RefPtr<engine::Array> m_pCells;
    ZZ_TableView* m_pTable = nullptr;
    VipGiftTypeCell* m_pFirst = nullptr;
};

class VipGiftRightInfo : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTableTag = 100;
    static constexpr int kCellTag = 1;
    static constexpr int kAcross = 4;

    // Null when rewards is null.
    static VipGiftRightInfo* create(const engine::Point& position, const engine::Rect& rect,
                                    engine::Array* rewards);
    ~VipGiftRightInfo() override;
    bool initInfo(const engine::Point& position, const engine::Rect& rect, engine::Array* rewards);
    void toClickButton(engine::Object* object);
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;

    int getShownTier() const { return m_shown; }
    ZZ_TableView* getTable() const { return m_pTable; }

private:
    // The shown tier's rewards, or null.
    engine::Dictionary* shownRewards() const;
    void fitRows();

    engine::RefPtr<engine::Array> m_pRewards;
    ZZ_TableView* m_pTable = nullptr;
    int m_shown = 0;
};
