// EquipCell: one equipment slot of a general (parts 1 to 6): the worn piece's icon in its quality frame
// with its strengthen level, or the empty look. A tap calls the selector on the target with the shown
// equipment id as an engine::Integer (0 for an empty slot); the target is held weakly.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

class XItemIcon;

class EquipCell : public engine::Layer {
public:
    static EquipCell* create(int part, int index, engine::Object* target, engine::SEL_CallFuncO selector);
    bool initCell(int part, int index, engine::Object* target, engine::SEL_CallFuncO selector);

    // Shows the owned piece of that id; 0 (or an id without a record) empties the cell.
    void updataCell(int equipId);
    void unselected();
    void selectedCell();
    // What a tap on the cell does.
    void click();

    int getPart() const { return m_part; }
    int getIndex() const { return m_index; }
    int getEquipId() const { return m_equipId; }
    bool isSelectedCell() const { return m_selected; }
    XItemIcon* getIcon() const { return m_pIcon; }

private:
    void onIconTouched(engine::Object* icon);

    int m_part = 0;
    int m_index = 0;
    int m_equipId = 0;
    bool m_selected = false;
    XItemIcon* m_pIcon = nullptr;
    engine::CallFuncO m_tap;
};
