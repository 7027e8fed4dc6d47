// ArenaDan: the arena shop's drop-down list of the dan grades 0 to 4 ("ArenaDan.ccbi"): the current
// grade's name, the expand and collapse arrows and, while expanded, a list of the five grades, four to
// the frame. Choosing another grade calls the shop back with it (an engine integer).
//
// Rules:
// - The expanded state is Global's scratch value (1 expanded, 0 collapsed); the shop writes 0 as it
//   opens. Rows react only while expanded; choosing the selected row again changes nothing.
// - Expanded, the list takes touches at the panel grade without swallowing, and tells the shop's cells
//   through TaskIndexController's scratch value whether a touch began inside the list (1) or not (0);
//   it claims only the former.
// - Expanding and collapsing remove the shop's item tip.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class DanCell;
class XCustomButton;
class ZZ_TableView;

class ArenaDan : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kGrades = 5;
    static constexpr int kCellTag = 2;

    static ArenaDan* create(int grade, engine::Object* target, engine::SEL_CallFuncO selector);
    void openUp(engine::Object* sender);
    void roundin(engine::Object* sender);
    void updateShowDanCell();
    void unselectAllTaskCell();
    void setCurrentGrade(int grade);

    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    // Targeted at the panel grade, not swallowing (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::LabelTTF* getCurrentLabel() const { return m_pCurrent; }
    engine::Node* getContainer() const { return m_pContainer; }
    XCustomButton* getCollapseButton() const { return m_pCollapse; }
    XCustomButton* getExpandButton() const { return m_pExpand; }
    ZZ_TableView* getList() const { return m_pList; }
    int getSelected() const { return m_selected; }
    DanCell* getShownCell(int row) const;

private:
    bool initView(int grade, engine::Object* target, engine::SEL_CallFuncO selector);
    void setExpanded(bool expanded);
    void collapseTip();
    void onCollapse() { openUp(nullptr); }
    void onExpand() { roundin(nullptr); }

    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pListFrame = nullptr;
    engine::LabelTTF* m_pCurrent = nullptr;
    engine::Node* m_pAnchor = nullptr;
    XCustomButton* m_pCollapse = nullptr;
    XCustomButton* m_pExpand = nullptr;
    ZZ_TableView* m_pList = nullptr;
    engine::WeakPtr<DanCell> m_cells[kGrades];
    int m_selected = 0;
    engine::CallFuncO m_callback;
};
