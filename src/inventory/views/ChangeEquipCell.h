// ChangeEquipCell: the general equipment panel's slot: the look of EquipCell on a plain layer without
// touch handling (the panel drives it). It shows a piece by type and level, or by owned id.
//
// Rules:
// - Empty for the frame means an equipment type of 0 or below; unselected(1, type) shows the empty frame
//   whatever the type and still stores it.
// - selectedCell turns the light (tag 99) on whenever the frame picture was found, the empty one too.
// - The level text is always the plain "+" and the level.
// - updataCell with an id that has no record shows an empty slot.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "inventory/views/EquipCellLook.h"

class ChangeEquipCell : public engine::Layer {
public:
    static constexpr int kLightTag = 99;

    static ChangeEquipCell* create(int part, int initial, engine::Object* target,
                                   engine::SEL_CallFuncO selector);
    bool initCell(int part, int initial, engine::Object* target, engine::SEL_CallFuncO selector);
    ~ChangeEquipCell() override;

    void unselected(int forceEmpty, int equipType);
    void selectedCell();
    void updatelogoLevel(int equipType, int level);
    void setbgIsVisible(bool visible);
    void updataCell(int equipId);
    void updatelightbg(bool on);

    int getCellValue() const { return m_cellValue; }
    int getEquipType() const { return m_equipType; }
    const EquipCellLook& look() const { return m_look; }

private:
    EquipCellLook m_look;
    int m_equipType = 0;
    int m_cellValue = 0;
    engine::Object* m_pTarget = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
};
