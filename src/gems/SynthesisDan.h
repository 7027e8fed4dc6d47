// SynthesisDan: the synthesis page's drop-down list of the one-key grade ("synthesisDan.ccbi"): nine rows,
// grades 10 down to 2, four visible; folded at first. Unfolding shows the list and takes touches; a touch
// outside the list's background folds it and goes on to the page. Choosing a row of another grade while
// unfolded makes it the chosen grade and tells the owner; the row of the current grade changes nothing.
// Main thread only.
#pragma once

#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>

namespace engine {
class LabelTTF;
class Node;
class Sprite;
} // namespace engine
class Synthesis;
class SynthesisDanCell;
class XCustomButton;
class ZZ_TableView;

class SynthesisDan : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRows = 9;
    static constexpr int kRowTag = 101;

    static SynthesisDan* create(int kind, Synthesis* owner, engine::SEL_CallFuncO selector);
    ~SynthesisDan() override;
    bool initView(int kind, Synthesis* owner, engine::SEL_CallFuncO selector);
    void updateShowDanCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    void unselectAllTaskCell();
    void openUp(engine::Object* sender);
    void roundin(engine::Object* sender);
    // Targeted at the panel grade, not swallowing (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Slides the grade table's container: away to the table area's height (then the table hides) when
    // shown, back to (0, 0) (then the table shows) when not; a repeated state changes nothing, and a
    // new slide stops the one still running. Nothing of the page calls it.
    void showTaskItem(bool show);
    // Shows the grade table for data other than null (else hides it), at offset (0, 0).
    void settaskItemVisible(engine::Node* node, void* data);
    void afterItemMove();

    bool isOpen() const { return m_open; }
    int getKind() const { return m_kind; }
    int getChosenGrade() const { return m_chosenGrade; }
    ZZ_TableView* getGradeTable() const { return m_pTable; }
    engine::LabelTTF* getGradeLabel() const { return m_pGradeLabel; }
    engine::Node* getListPart() const { return m_pListPart; }
    engine::Node* getTableArea() const { return m_pTableArea; }
    XCustomButton* getFoldButton() const { return m_pFoldBtn; }
    XCustomButton* getUnfoldButton() const { return m_pUnfoldBtn; }
    SynthesisDanCell* rowCell(int row) const;

private:
    // The list opened (the fold button, the down arrow, touches taken) or folded, told to the owner.
    void showOpen(bool open);
    void showGrade();

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pListPart = nullptr;
    engine::Node* m_pListBg = nullptr;
    engine::Node* m_pTableArea = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::LabelTTF* m_pLayoutLabel = nullptr;
    engine::Node* m_pArrowPlace = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    int m_kind = 0;
    int m_chosenGrade = 2;
    engine::WeakPtr<Synthesis> m_pOwner;
    engine::SEL_CallFuncO m_selector = nullptr;
    XCustomButton* m_pFoldBtn = nullptr;
    XCustomButton* m_pUnfoldBtn = nullptr;
    engine::Sprite* m_pArrow = nullptr;
    engine::LabelTTF* m_pGradeLabel = nullptr;
    std::map<int, engine::WeakPtr<SynthesisDanCell>> m_rowCells;
    bool m_open = false;
    bool m_taskItemShown = false;
};
