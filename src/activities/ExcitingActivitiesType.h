// ExcitingActivitiesType: the list of the server-opening activities, one row a position of
// ExcitingActivitiesCfg, five rows in view over the panel layout's holder (tag 3 under tag 0); it scrolls
// past five. Picking a row highlights it alone and tells the panel (an engine integer of the position).
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ExcitingActivitiesTypeCell;
class ZZ_TableView;

class ExcitingActivitiesType : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRowsInView = 5;
    static constexpr int kTableTag = 1000;

    static ExcitingActivitiesType* create(engine::Object* target, engine::SEL_CallFuncO selector);
    bool initWith(engine::Object* target, engine::SEL_CallFuncO selector);
    // holder: the list area the panel binds (tag 3 under tag 0 of its layout).
    void setPAnel(engine::Node* root, engine::Node* holder, int position);
    void updateCell();
    void offsetByIndex(int n);
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;

    int getSelectedType() const { return m_iSelectedType; }
    ZZ_TableView* getTable() const { return m_pTypeTable; }
    const std::vector<engine::RefPtr<ExcitingActivitiesTypeCell>>& getCells() const { return m_vecTypeCells; }

private:
    engine::CallFuncO m_callback;
    std::vector<engine::RefPtr<ExcitingActivitiesTypeCell>> m_vecTypeCells;
    engine::Node* m_pTypeRoot = nullptr;
    engine::Node* m_pTypeHolder = nullptr;
    ZZ_TableView* m_pTypeTable = nullptr;
    int m_iSelectedType = 0;
};
