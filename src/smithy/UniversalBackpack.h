// UniversalBackpack: the inheritance panel's bag picker: a vertical list over the picker area whose rows
// (UniversalBackpackCell) show four bag pieces each from UniversalBackpackModel's rows; the panel asks
// for as many rows as the bag holds (size / 4), and rows past the model's show empty frames.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ZZ_TableView;

class UniversalBackpack : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRowContentTag = 1;

    static UniversalBackpack* create();
    // The rows that hold a number of pieces, four a row.
    static int rowsFor(int pieces) { return pieces > 0 ? (pieces + 3) / 4 : 0; }
    ~UniversalBackpack() override;

    void setScaleProportion(int n) { m_scaleProportion = n; }
    void setBackPackSpacing(int n) { m_spacing = n; }
    void setBackPackShowInfo(int visibleRows, int rowCount, engine::Node* area);
    void setBackPackDate(engine::Array* rows) { m_rows = rows; }
    void initBackpack();
    void UpdateCell();
    void setisScroll(bool on);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    ZZ_TableView* getTable() const { return m_pTable; }
    int getRowCount() const { return m_rowCount; }

private:
    bool initView();

    int m_rowCount = -1;
    int m_visibleRows = -1;
    ZZ_TableView* m_pTable = nullptr;
    engine::WeakPtr<engine::Node> m_area;
    engine::RefPtr<engine::Array> m_rows;
    int m_scaleProportion = 0;
    int m_spacing = 50;
};
