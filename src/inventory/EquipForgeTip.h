// EquipForgeTip: the equipment forge tip that the backpack's look-up button opens for a suit equipment.
// So far the least form: a layer built whole by its constructor for an equipment id and a mode (the
// backpack passes 1), carrying the equipment's name; the caller places and adds it. The forge and suit
// pages join this same class. Main thread only.
#pragma once

#include "engine/Layer.h"

class EquipForgeTip : public engine::Layer {
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 200;

    // The caller holds the one reference.
    EquipForgeTip(int equipId, int mode);
    int getEquipId() const { return m_equipId; }
    int getMode() const { return m_mode; }

private:
    int m_equipId;
    int m_mode;
};
