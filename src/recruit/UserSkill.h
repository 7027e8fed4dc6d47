// UserSkill: the list of the skills of one skill type (1 unique, 3 specialist) from the skill table;
// a page of the skill tab panels (views 323 and 553).
//
// The rows load at the first refresh (a type without rows tries again at the next); four are in view.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class xTab;

class ZZ_TableView;

class UserSkill : public BaseView, public ZZ_TableViewDelegate {
public:
    explicit UserSkill(int type);
    static UserSkill* create(int type);

    // The two-page tab panel of types 1 and 3 (view 323's row frames it, the first page loading once
    // shown), null when it cannot be made.
    static xTab* makeSkillTabs();

    int getType() const { return m_type; }
    // Loads the rows on the first call; later calls change nothing.
    void refresh(engine::Object* sender = nullptr);

    engine::Array* getRows() const { return m_pRows.get(); }
    ZZ_TableView* getTable() const { return m_pTable; }
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

private:
    void initTableView();

    int m_type;
    engine::RefPtr<engine::Array> m_pRows;
    engine::Node* m_pArea = nullptr;
    ZZ_TableView* m_pTable = nullptr;
};
