// EquipCell: one equipment slot of a general as a button: the part's silhouette, the icon of the piece
// shown, its quality frame (unselected or selected), its level and a selection light.
//
// Rules:
// - The cell value is the owned equipment id last shown (0: empty). A tap calls the owner back with a
//   new engine Integer holding it; the cell never unselects its siblings (the owner does).
// - A touch is claimed when it begins inside the cell; a claimed touch that holds an item selects the
//   cell at once. It calls back when it ends while it is still the buttons' last touch, wherever it ends.
//   A touch cancelled, or ending after another touch began, calls nothing back and takes off the mark it
//   put on (a cell already chosen stays chosen).
// - updataCell leaves the frame as it was; an id without a record shows an empty slot.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "inventory/views/EquipCellLook.h"
#include "widgets/BaseButton.h"

class EquipCell : public BaseButton {
public:
    // part: 1 to 6. initial: an owned equipment type shown at creation (0: empty).
    static EquipCell* create(int part, int initial, engine::Object* target, engine::SEL_CallFuncO selector);
    bool initCell(int part, int initial, engine::Object* target, engine::SEL_CallFuncO selector);

    void updataCell(int equipId);
    void unselected();
    void selectedCell();
    void updatelightbg(bool on);

    int getCellValue() const { return m_cellValue; }
    int getEquipType() const { return m_equipType; }
    const EquipCellLook& look() const { return m_look; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void putBackLook();

    EquipCellLook m_look;
    int m_equipType = 0;
    int m_cellValue = 0;
    engine::Object* m_pTarget = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    bool m_litByTouch = false; // the touch under way put the mark on
};
