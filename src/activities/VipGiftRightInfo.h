// VipGiftRightInfo: the chosen VIP tier's rewards, four a row: ceil(rewards / 4) rows, each half the
// grid's height, scrolling only past two rows. The panel hands on each tier chosen ("VIP_GIFT_EVENT"):
// toClickButton with an engine integer shows that tier (an index without a tier shows an empty grid).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ZZ_TableView;

class VipGiftRightInfo : public CellView, public ZZ_TableViewDelegate {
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
