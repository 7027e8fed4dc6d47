// AcademyPanel: the technologies of one tree as a horizontal grid two icons high ("AcademyPanel.ccbi"),
// sorted by the academy level their first level needs (ties keep the model's order).
//
// - Columns = ceil(items / 2), at least 5; the first row holds icons 0 to columns - 1, the second the
//   rest; five columns are in view and the grid scrolls only with more than 10 icons.
// - Choosing an open icon below its tree's highest level closes views 202 and 171 and asks the academy
//   for its detail ("ACADEMY_SHOW_SOLDIERINFO"); at the highest level the toast
//   "shuyuandadaozuigaodengjitip"; a locked one the toast "academyItemNeedAcaLevel" and the level.
// Main thread only.
#pragma once

#include "academy/AcademyItem.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ZZ_TableView;

class AcademyPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kMinColumns = 5;

    // The caller holds the one reference.
    AcademyPanel(engine::Dictionary* items, int academyLevel);
    ~AcademyPanel() override;

    // Rebuilds the grid; the tab panel's callback for this page.
    void refresh(engine::Object* sender = nullptr);
    AcademyItem* getItemByIndex(int index) const;
    std::size_t getItemCount() const { return m_items.size(); }
    int getColumns() const { return m_columns; }
    ZZ_TableView* getTable() const { return m_pTable; }
    void pointtabIndex(int viewId);
    // The selection buttons' handler (the sender's tag is the icon's index).
    void clickEvent(engine::Object* sender);
    void chooseItem(int index);

    // Orders the icons by the academy level their first level needs, smallest first, ties kept.
    void sortItem();
    // The bubble sort's order of needed levels: indexes into values, ties kept.
    static std::vector<int> sortedOrder(const std::vector<int>& values);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

private:
    void initTabelView();

    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pArea = nullptr;
    engine::RefPtr<engine::Dictionary> m_pModels;
    std::vector<engine::RefPtr<AcademyItem>> m_items;
    int m_columns = 0;
    int m_academyLevel = 0;
    ZZ_TableView* m_pTable = nullptr;
};
