// AltarTipPanel: what a heaven ten-draw brought ("rewardPanel1.ccbi"): a strip of award cells, four in
// view (scrolling with more). A touch outside the tip closes it, then tells its target.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Callback.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ZZ_TableView;

class AltarTipPanel : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kCellsInView = 4;

    // The caller holds the one reference; entries are draw "Result" dictionaries.
    AltarTipPanel(engine::Object* target, engine::SEL_CallFunc selector, engine::Array* entries);

    void initDate(engine::Array* entries);
    void closeMyself();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // Targeted and swallowing at the panel grade + 1 (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Array* getEntries() const { return m_pEntries.get(); }

private:
    void initTableView();

    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFunc m_selector = nullptr;
    engine::RefPtr<engine::Array> m_pEntries;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pArea = nullptr;
    ZZ_TableView* m_pTable = nullptr;
};
